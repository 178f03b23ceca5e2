// Frames a second of the page while the aim swings, against reference pages in the same
// browser: an empty page and pages that composite one, two and six canvas-sized bitmaps a
// frame. Every subject is measured at each CPU throttle in interleaved rounds, so that a
// machine busy with something else slows all of them alike.
import { PHONE, launchPhone } from './browser.mjs';
import {
  Fingers, frames, get, openGame, reachMainMenu, reachStage, toPage,
} from './game.mjs';
import { serve } from './server.mjs';

export const RATES = [1, 4, 6];
const SECONDS = 3;
const SWING_MS = 400;

// A page of its own that composites `images` canvas-sized bitmaps (with alpha, as the game's
// layers have) each animation frame while it is measured; 0 is the empty page.
const referencePage = (images) => `<!doctype html><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{width:100vw;height:100vh;display:block}</style>
<canvas id="c"></canvas><script>
const c = document.getElementById('c');
c.width = Math.round(innerWidth * devicePixelRatio);
c.height = Math.round(innerHeight * devicePixelRatio);
const ctx = c.getContext('2d', { alpha: false });
const sources = [];
for (let k = 0; k < ${images}; ++k) {
  const s = new OffscreenCanvas(c.width, c.height);
  const g = s.getContext('2d');
  const grad = g.createLinearGradient(0, 0, c.width, c.height);
  grad.addColorStop(0, 'rgba(51,68,85,' + (k ? 0.5 : 1) + ')');
  grad.addColorStop(1, 'rgba(170,136,85,0.9)');
  g.fillStyle = grad;
  g.fillRect(0, 0, c.width, c.height);
  sources.push(s);
}
window.running = false;
let shift = 0;
const step = () => {
  if (!window.running) return;
  shift = (shift + 1) % 8;
  for (const s of sources) ctx.drawImage(s, shift - 4, 0);
  requestAnimationFrame(step);
};
window.start = () => { window.running = true; requestAnimationFrame(step); };
window.stop = () => { window.running = false; };
</script>`;

// Animation frames a second over a number of seconds.
export const countFrames = (page, seconds) => page.evaluate((s) => new Promise((done) => {
  let count = 0;
  let start = null;
  const step = (t) => {
    if (start === null) start = t;
    if (t - start >= s * 1000) {
      done((count * 1000) / (t - start));
      return;
    }
    count += 1;
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
}), seconds);

async function reference(browser, images) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.setContent(referencePage(images));
  const cdp = await context.newCDPSession(page);
  return {
    name: images === 0 ? 'empty page' : `${images} drawImage${images > 1 ? 's' : ''} a frame`,
    cdp,
    measure: async () => {
      await page.evaluate(() => window.start());
      try {
        return { fps: await countFrames(page, SECONDS), bytes: null };
      } finally {
        await page.evaluate(() => window.stop());
      }
    },
    close: () => context.close(),
  };
}

// The joystick held right and left in turn, so that the aim never rests. The points are found
// before the throttle, which would slow the page's answers.
async function swinging(fingers, points, measure) {
  await fingers.press(1, points[0]);
  let done = false;
  const result = measure().finally(() => { done = true; });
  let side = 1;
  while (!done) {
    await fingers.move(1, points[side]);
    side = side === 1 ? 2 : 1;
    await new Promise((r) => setTimeout(r, SWING_MS));
  }
  await fingers.lift(1);
  return result;
}

// A game page on a stage (category, stage) as it stands on arrival, before the first shot: it
// shows the same thing however long it is measured, the aim alone moving.
async function stagePage(browser, url, query, label, category, stage) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  if (category !== 1) {
    // The page takes localStorage's entries over only where the game never started, so the
    // unlocks go in before the first start, on a page of the same origin that is not the game.
    await page.goto(`${url}no-such-page`);
    await page.evaluate(() => {
      localStorage.setItem('marksman/levelUnl1', JSON.stringify({ unlock4: 2500, unlock6C: 2500 }));
      localStorage.setItem('marksman/levelU4', JSON.stringify({ score9d: 30 }));
    });
  }
  await openGame(page, url, query);
  await reachMainMenu(page);
  await reachStage(page, category, stage);
  await frames(page, 60);
  const fingers = await Fingers.on(page);
  const joystick = await get(page, 'joystick');
  const points = [];
  for (const dx of [0, 30, -30]) points.push(await toPage(page, joystick.x + dx, joystick.y));
  return {
    name: label,
    page,
    cdp: fingers.cdp,
    measure: async () => {
      const composited = () => page.evaluate(async () => (await Module.marksmanCanvas.stats?.())?.compositedBytes?.mean ?? null);
      await composited();
      const fps = await swinging(fingers, points, () => countFrames(page, SECONDS));
      return { fps, bytes: await composited() };
    },
    canvas: () => page.evaluate(async () => {
      const size = (await Module.marksmanCanvas.stats?.()) ?? canvas;
      return `${size.width} x ${size.height}${Module.marksmanCanvas.inWorker?.() ? ', in a worker' : ''}`;
    }),
    close: () => context.close(),
  };
}

// Runs `rounds` interleaved rounds over the reference pages and, for each site ({ label, folder,
// query }: a built page, and what to add to its address), stage 1 and long range 10; answers { name: { rate: [fps...] } } and each game page's canvas size.
export async function measureFps(sites, { rounds = 3, log = console.log } = {}) {
  const servers = await Promise.all(sites.map((s) => serve(s.folder)));
  const phone = await launchPhone();
  const subjects = [];
  try {
    for (const images of [0, 1, 2, 6]) subjects.push(await reference(phone.browser, images));
    for (const [k, site] of sites.entries()) {
      const tag = sites.length > 1 ? `${site.label}: ` : '';
      subjects.push(await stagePage(phone.browser, servers[k].url, site.query ?? '', `${tag}stage 1`, 1, 1));
      subjects.push(await stagePage(phone.browser, servers[k].url, site.query ?? '', `${tag}long range 10`, 4, 10));
    }
    const canvases = {};
    for (const s of subjects) if (s.canvas) canvases[s.name] = await s.canvas();
    const fps = Object.fromEntries(subjects.map((s) => [s.name, Object.fromEntries(RATES.map((r) => [r, []]))]));
    const bytes = Object.fromEntries(subjects.map((s) => [s.name, []]));
    for (let round = 0; round < rounds; ++round) {
      for (const rate of RATES) {
        for (const s of subjects) {
          await s.cdp.send('Emulation.setCPUThrottlingRate', { rate });
          try {
            const measured = await s.measure();
            fps[s.name][rate].push(measured.fps);
            if (measured.bytes !== null) bytes[s.name].push(measured.bytes);
          } finally {
            await s.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
          }
        }
      }
      log(`  round ${round + 1} of ${rounds} done`);
    }
    // The page may have lowered its density while it was measured.
    for (const s of subjects) if (s.canvas && canvases[s.name] !== await s.canvas()) canvases[s.name] += ` then ${await s.canvas()}`;
    return { fps, canvases, bytes };
  } finally {
    for (const s of subjects) await s.close().catch(() => {});
    await phone.close();
    for (const server of servers) await server.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The table as Markdown: medians with the range of the rounds.
export function fpsTable({ fps, canvases, bytes }) {
  const cell = (xs) => `${median(xs).toFixed(1)} (${Math.min(...xs).toFixed(1)}–${Math.max(...xs).toFixed(1)})`;
  const lines = [`| page | ${RATES.map((r) => `CPU ${r}x`).join(' | ')} |`, `|---|${RATES.map(() => '---|').join('')}`];
  for (const [name, byRate] of Object.entries(fps)) {
    const mb = bytes[name]?.length ? `, ${(median(bytes[name]) / 2 ** 20).toFixed(1)} MB of bitmaps composited a frame` : '';
    const label = canvases[name] ? `${name} (canvas ${canvases[name]}${mb})` : name;
    lines.push(`| ${label} | ${RATES.map((r) => cell(byRate[r])).join(' | ')} |`);
  }
  return lines.join('\n');
}
