// Figures of the web page in headless Chromium on a phone-sized screen, each beside a reference
// measured in the same run: what the page weighs gzipped, the time from navigation to the first
// drawn frame, what a frame costs on idle screens and on the heaviest stage while aiming (next to
// one full-canvas drawImage), and the frames a second with the CPU throttled as a phone's is.
// It prints what it measured and asserts nothing. Usage: node bench.mjs (after build-web.sh);
// MARKSMAN_SITE=folder measures another build. The figures of the drawing layer's calls are of
// the page drawing its own canvas (?offscreen=0): a worker's calls cannot be timed from the page.
// `node bench.mjs fps [label=folder[#query] ...]` prints only
// the frames a second of stage 1 and long range 10 at each CPU throttle beside the reference
// pages, for each build named (the one built when none is), all in the same interleaved rounds.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { PHONE, launchPhone } from './support/browser.mjs';
import {
  Fingers, SITE, frames, get, openGame, reachMainMenu, reachStage, reloadGame, state, toPage,
  waitFor, waitForState,
} from './support/game.mjs';
import { countFrames, fpsTable, measureFps } from './support/fps.mjs';
import { serve } from './support/server.mjs';

const RUNS = 3;
const FRAMES = 120;
const THROTTLE = 4;
const FPS_SECONDS = 4;

// Every animation-frame callback's time is summed, so a frame's script time is known whatever
// the program does inside it; the drawing layer's entry point is timed on its own.
function instrument() {
  const raf = window.requestAnimationFrame.bind(window);
  const bench = { script: 0, recording: false, raster: false, draws: 0, drawMs: 0 };
  window.__bench = bench;
  window.requestAnimationFrame = (callback) => raf((t) => {
    const t0 = performance.now();
    try {
      callback(t);
    } finally {
      bench.script += performance.now() - t0;
    }
  });
  const hook = () => {
    const layer = window.Module?.marksmanCanvas;
    if (!layer || layer.timed) return;
    const draw = layer.draw;
    const ctx = document.getElementById('canvas').getContext('2d');
    layer.draw = function (...args) {
      // Whatever was drawn before is rasterised first, so that it is not counted here.
      if (bench.raster) ctx.getImageData(0, 0, 1, 1);
      const t0 = performance.now();
      const result = draw.apply(this, args);
      // Reading a pixel makes Chromium rasterise everything drawn so far.
      if (bench.raster) ctx.getImageData(0, 0, 1, 1);
      bench.drawMs += performance.now() - t0;
      bench.draws += 1;
      return result;
    };
    layer.timed = true;
  };
  const poll = setInterval(() => {
    hook();
    if (window.Module?.marksmanCanvas?.timed) clearInterval(poll);
  }, 1);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const summary = (xs) => ({ median: median(xs), min: Math.min(...xs), max: Math.max(...xs) });
const fmt = (s, unit, digits = 2) =>
  `${s.median.toFixed(digits)} ${unit} (${s.min.toFixed(digits)}–${s.max.toFixed(digits)})`;

// Per-frame figures over count animation frames: script time of the whole frame, time inside the
// drawing layer, and how many frames drew at all.
function sampleFrames(page, count, raster) {
  return page.evaluate(async ([n, withRaster]) => {
    const b = window.__bench;
    const next = () => new Promise((done) => requestAnimationFrame(done));
    b.raster = withRaster;
    await next();
    const script = [], draw = [];
    let drew = 0;
    let lastScript = b.script, lastDraw = b.drawMs, lastDraws = b.draws;
    for (let i = 0; i < n; ++i) {
      await next();
      script.push(b.script - lastScript);
      draw.push(b.drawMs - lastDraw);
      if (b.draws > lastDraws) drew += 1;
      lastScript = b.script;
      lastDraw = b.drawMs;
      lastDraws = b.draws;
    }
    b.raster = false;
    const mid = (xs) => xs.sort((x, y) => x - y)[Math.floor(xs.length / 2)];
    return { script: mid(script), draw: mid(draw), drew };
  }, [count, raster]);
}

// One full-canvas drawImage a frame, the plain canvas call the figures are read against.
function drawImageReference(page, count) {
  return page.evaluate(async (n) => {
    const canvas = document.getElementById('canvas');
    const ctx = canvas.getContext('2d');
    const source = new OffscreenCanvas(canvas.width, canvas.height);
    const s = source.getContext('2d');
    const g = s.createLinearGradient(0, 0, canvas.width, canvas.height);
    g.addColorStop(0, '#345');
    g.addColorStop(1, '#a85');
    s.fillStyle = g;
    s.fillRect(0, 0, canvas.width, canvas.height);
    const next = () => new Promise((done) => requestAnimationFrame(done));
    const mid = (xs) => xs.sort((x, y) => x - y)[Math.floor(xs.length / 2)];
    const run = async (raster) => {
      const times = [];
      for (let i = 0; i < n; ++i) {
        await next();
        // The game's own frame is rasterised first, so that it is not counted here.
        ctx.getImageData(0, 0, 1, 1);
        const t0 = performance.now();
        ctx.drawImage(source, 0, 0);
        if (raster) ctx.getImageData(0, 0, 1, 1);
        times.push(performance.now() - t0);
      }
      return mid(times);
    };
    const calls = await run(false);
    const raster = await run(true);
    // The game paints its whole picture again over the reference.
    Module._marksman_draw();
    return { calls, raster };
  }, count);
}

// What compositing costs in this browser by the kind of bitmap, with the raster: a bitmap the
// size of the canvas with and without an alpha channel, one two and a half times that size
// standing partly off the canvas (a big layer that keeps a margin round what shows), half of
// a canvas-sized bitmap taken as a sub-rectangle, and a whole one under a clip to a quarter of
// the canvas (what painting only a changed box would do). A median of five calls a frame.
function compositeReferences(page, count) {
  return page.evaluate(async (n) => {
    const canvas = document.getElementById('canvas');
    const ctx = canvas.getContext('2d');
    const W = canvas.width, H = canvas.height;
    const bitmap = (w, h, alpha) => {
      const surface = new OffscreenCanvas(w, h);
      const s = surface.getContext('2d', { alpha });
      const g = s.createLinearGradient(0, 0, w, h);
      g.addColorStop(0, '#345');
      g.addColorStop(1, 'rgba(170, 136, 85, 0.9)');
      s.fillStyle = g;
      s.fillRect(0, 0, w, h);
      return surface;
    };
    const frame = bitmap(W, H, true), opaque = bitmap(W, H, false);
    const BW = Math.round(W * 1.6), BH = Math.round(H * 1.6);
    const big = bitmap(BW, BH, true), bigOpaque = bitmap(BW, BH, false);
    const kinds = {
      'canvas-sized': () => ctx.drawImage(frame, 0, 0),
      'canvas-sized, opaque': () => ctx.drawImage(opaque, 0, 0),
      '2.5 canvases, partly off': () => ctx.drawImage(big, -Math.floor((BW - W) / 2), -Math.floor((BH - H) / 2)),
      '2.5 canvases, opaque': () => ctx.drawImage(bigOpaque, -Math.floor((BW - W) / 2), -Math.floor((BH - H) / 2)),
      'half of one, sub-rectangle': () => ctx.drawImage(frame, 0, 0, W / 2, H, 0, 0, W / 2, H),
      'canvas-sized, clipped to 1/4': () => {
        ctx.save();
        ctx.beginPath();
        ctx.rect(W / 4, H / 4, W / 2, H / 2);
        ctx.clip();
        ctx.drawImage(frame, 0, 0);
        ctx.restore();
      },
    };
    const next = () => new Promise((done) => requestAnimationFrame(done));
    const mid = (xs) => xs.sort((x, y) => x - y)[Math.floor(xs.length / 2)];
    const out = {};
    for (const [kind, draw] of Object.entries(kinds)) {
      const times = [];
      for (let i = 0; i < n; ++i) {
        await next();
        ctx.getImageData(0, 0, 1, 1);
        const t0 = performance.now();
        for (let k = 0; k < 5; ++k) draw();
        ctx.getImageData(0, 0, 1, 1);
        times.push((performance.now() - t0) / 5);
      }
      out[kind] = mid(times);
    }
    Module._marksman_draw();
    return out;
  }, count);
}

const centreOf = (node) => ({ x: node.bounds[0] + node.bounds[2] / 2, y: node.bounds[1] + node.bounds[3] / 2 });
const distance = (d) => Math.hypot(d.x, d.y);

class Thumb {
  constructor(page, fingers, centre) {
    this.page = page;
    this.fingers = fingers;
    this.centre = centre;
  }

  static async on(page, fingers) {
    const joystick = await get(page, 'joystick');
    return new Thumb(page, fingers, { x: joystick.x, y: joystick.y });
  }

  async hold(dx, dy) {
    const p = await toPage(this.page, this.centre.x + dx, this.centre.y + dy);
    if (!this.fingers.down.has(1)) await this.fingers.press(1, await toPage(this.page, this.centre.x, this.centre.y));
    await this.fingers.move(1, p);
  }

  async lift() {
    if (this.fingers.down.has(1)) await this.fingers.lift(1);
  }
}

// Steers the crosshair onto the bull as a player does after the recoil: pushes the joystick
// towards the bull for a few frames, lets it rest, looks again, and pushes less as it closes in.
async function steerOnto(page, thumb, bullPath) {
  let gain = 1;
  let last = Infinity;
  for (let step = 0; step < 60; ++step) {
    const cross = await get(page, 'player2');
    const bull = centreOf(await get(page, bullPath));
    const d = { x: bull.x - cross.x, y: bull.y - cross.y };
    const off = distance(d);
    if (off < 1.5) break;
    if (off > last) gain /= 2;
    last = off;
    const push = Math.min(40, Math.max(3, gain * off));
    await thumb.hold((d.x / off) * push, (d.y / off) * push);
    await frames(page, 4);
    await thumb.hold(0, 0);
    await frames(page, 2);
  }
  await thumb.lift();
}

async function fire(page, fingers) {
  const p = await toPage(page, ...Object.values(centreOf(await get(page, 'Fbtn_mc'))));
  await fingers.press(2, p);
  await fingers.lift(2);
}

// Moves the aim every frame while measure runs: the thumb turns round the joystick, and on a
// stage that is over already the fire button is tapped every half second.
async function whileAiming(page, fingers, thumb, measure, { firing = false } = {}) {
  let done = false;
  const result = measure().finally(() => { done = true; });
  let angle = 0;
  let lastShot = Date.now();
  while (!done) {
    await thumb.hold(Math.cos(angle) * 30, Math.sin(angle) * 30);
    angle += Math.PI / 4;
    if (firing && Date.now() - lastShot >= 500) {
      await fire(page, fingers);
      lastShot = Date.now();
    }
    await new Promise((r) => setTimeout(r, 120));
  }
  await thumb.lift();
  return result;
}

async function pageWeight(server) {
  const files = [...new Set(server.requests)].map((p) => (p.endsWith('/') ? p + 'index.html' : p));
  const rows = [];
  for (const file of [...new Set(files)]) {
    try {
      const body = await readFile(join(SITE, file));
      const packed = /\.(png|woff2)$/.test(file) ? body.length : gzipSync(body).length;
      rows.push({ file, raw: body.length, gzip: packed });
    } catch {
      // asked for, not there (a 404)
    }
  }
  return rows.sort((a, b) => b.gzip - a.gzip);
}

async function loadFigures(browser, url) {
  const first = [], throttled = [], revisit = [], script = [];
  for (let run = 0; run < RUNS; ++run) {
    for (const rate of [1, THROTTLE]) {
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await openGame(page, url);
      const at = await page.evaluate(() => performance.getEntriesByName('marksman-first-frame')[0].startTime);
      if (rate === 1) {
        first.push(at);
        const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
        script.push(metrics.ScriptDuration * 1000);
        // The second visit comes from the service worker's cache.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
        revisit.push(await page.evaluate(() => performance.getEntriesByName('marksman-first-frame')[0].startTime));
      } else {
        throttled.push(at);
      }
      await context.close();
    }
  }
  return { first: summary(first), throttled: summary(throttled), revisit: summary(revisit), script: summary(script) };
}

async function idleFigures(page, label) {
  await frames(page, 30);
  const runs = [];
  for (let run = 0; run < RUNS; ++run) runs.push(await sampleFrames(page, FRAMES, false));
  console.log(`  ${label.padEnd(30)} script ${fmt(summary(runs.map((r) => r.script)), 'ms', 3)} a frame, ` +
              `${median(runs.map((r) => r.drew))} of ${FRAMES} frames drew`);
}

async function fpsFigures(sites) {
  console.log(`frames a second over 3 s while the joystick swings right and left every 0.4 s, on stages as ` +
              'they stand before the first shot; medians of interleaved rounds (range):');
  console.log(fpsTable(await measureFps(sites)));
}

if (process.argv[2] === 'fps') {
  // label=folder, or label=folder#query to add '&name=value' to the page's address.
  const named = process.argv.slice(3).map((arg) => {
    const [label, where] = arg.includes('=') ? [arg.slice(0, arg.indexOf('=')), arg.slice(arg.indexOf('=') + 1)] : [arg, arg];
    const [folder, query = ''] = where.split('#');
    return { label, folder, query };
  });
  await fpsFigures(named.length ? named : [{ label: 'this build', folder: SITE }]);
  process.exit(0);
}

const server = await serve(SITE);
const phone = await launchPhone();
try {
  const { page, context } = phone;
  await context.addInitScript(instrument);

  const load = await loadFigures(phone.browser, server.url);
  const weight = await pageWeight(server);
  const total = weight.reduce((sum, r) => sum + r.gzip, 0);
  console.log(`page weight, gzipped, every file a first visit fetches: ${(total / 1024).toFixed(1)} KiB`);
  for (const r of weight) console.log(`  ${r.file.padEnd(28)} ${(r.gzip / 1024).toFixed(1).padStart(7)} KiB  (raw ${(r.raw / 1024).toFixed(1)} KiB)`);
  console.log(`load to first frame, medians of ${RUNS} (range):`);
  console.log(`  first visit ${fmt(load.first, 'ms', 0)}; with the CPU throttled ${THROTTLE}x ${fmt(load.throttled, 'ms', 0)}; ` +
              `second visit (service worker) ${fmt(load.revisit, 'ms', 0)}`);
  console.log(`  script run before the first frame ${fmt(load.script, 'ms', 0)}`);

  await openGame(page, server.url, '&offscreen=0');
  const fingers = await Fingers.on(page);
  const cdp = fingers.cdp;
  console.log(`canvas ${await page.evaluate(() => `${canvas.width} x ${canvas.height}`)} device pixels; ` +
              `medians of ${RUNS} runs of ${FRAMES} frames (range of the runs):`);
  console.log('idle screens:');
  await idleFigures(page, 'intro, after its title');
  await reachMainMenu(page);
  await idleFigures(page, 'main menu');
  const first = await reachStage(page, 1, 1);
  await idleFigures(page, 'stage 1, nothing held');

  const thumb = await Thumb.on(page, fingers);
  const stageFps = [];
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
  for (let run = 0; run < RUNS; ++run) stageFps.push(await whileAiming(page, fingers, thumb, () => countFrames(page, FPS_SECONDS)));
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const aimed = await state(page);

  // The heaviest stage: the long range's last stage through its scope, every shot steered onto
  // the bull, ten hits (twenty holes, the scene's and the spotting scope's) and the result panel.
  // The save lives in IndexedDB, one JSON text a key, which the page reads as it starts.
  await page.evaluate(() => new Promise((done, fail) => {
    const request = indexedDB.open('marksman');
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const database = request.result;
      const transaction = database.transaction('entries', 'readwrite');
      const entries = transaction.objectStore('entries');
      const edit = (key, fields) => {
        const read = entries.get(`marksman/${key}`);
        read.onsuccess = () => {
          const was = read.result ? JSON.parse(read.result) : {};
          entries.put(JSON.stringify({ ...was, ...fields }), `marksman/${key}`);
        };
      };
      edit('levelUnl1', { unlock4: 2500, unlock6C: 2500 });
      edit('levelU4', { score9d: 30 });
      transaction.oncomplete = () => {
        database.close();
        done();
      };
      transaction.onerror = () => fail(transaction.error);
    };
  }));
  await reloadGame(page);
  await reachMainMenu(page);
  await reachStage(page, 4, 10);
  await frames(page, 30);
  const range = await Thumb.on(page, fingers);
  for (let shot = 0; shot < 10; ++shot) {
    const before = (await state(page)).holes;
    await steerOnto(page, range, 'mc_scene/mc_in/t1/bod10');
    await fire(page, fingers);
    await waitForState(page, (s) => s.holes > before, `shot ${shot + 1} to land`).catch(() => {});
    await frames(page, 20);
  }
  await waitFor(page, async () => (await get(page, 'finish1'))?.y === 375, 'the result panel');
  const { holes, cpuScore } = await state(page);
  console.log(`  ${`long range 10, ${holes} holes`.padEnd(30)} (score ${cpuScore})`);
  await idleFigures(page, 'long range 10, result panel');

  const calls = [], raster = [], script = [], drew = [];
  for (let run = 0; run < RUNS; ++run) {
    const r = await whileAiming(page, fingers, range, () => sampleFrames(page, FRAMES, false), { firing: true });
    calls.push(r.draw);
    script.push(r.script);
    drew.push(r.drew);
    raster.push((await whileAiming(page, fingers, range, () => sampleFrames(page, FRAMES, true), { firing: true })).draw);
  }
  const reference = [];
  for (let run = 0; run < RUNS; ++run) reference.push(await drawImageReference(page, FRAMES / 2));
  const kinds = [];
  for (let run = 0; run < RUNS; ++run) kinds.push(await compositeReferences(page, 20));
  const heavyFps = [];
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
  for (let run = 0; run < RUNS; ++run) {
    heavyFps.push(await whileAiming(page, fingers, range, () => countFrames(page, FPS_SECONDS), { firing: true }));
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });

  console.log(`the heaviest stage while aiming (the aim moves every frame, a shot every 30 frames), ${median(drew)} of ${FRAMES} frames drew:`);
  console.log(`  canvas calls ${fmt(summary(calls), 'ms')} a frame; with the raster ${fmt(summary(raster), 'ms')}; ` +
              `the whole frame's script ${fmt(summary(script), 'ms')}`);
  console.log(`  reference, one full-canvas drawImage: the call ${fmt(summary(reference.map((r) => r.calls)), 'ms')}; ` +
              `with the raster ${fmt(summary(reference.map((r) => r.raster)), 'ms')}`);
  console.log('one drawImage with the raster, by the bitmap composited:');
  for (const kind of Object.keys(kinds[0])) {
    console.log(`  ${kind.padEnd(30)} ${fmt(summary(kinds.map((k) => k[kind])), 'ms')}`);
  }
  console.log(`frames a second while aiming, CPU throttled ${THROTTLE}x, ${FPS_SECONDS} s each:`);
  console.log(`  stage 1 ${fmt(summary(stageFps), 'fps', 1)} (the aim went from ${JSON.stringify(first.aim)} to ${JSON.stringify(aimed.aim)})`);
  console.log(`  long range 10 ${fmt(summary(heavyFps), 'fps', 1)}`);
} finally {
  await phone.close();
  await server.close();
}
await fpsFigures([{ label: 'this build', folder: SITE }]);
