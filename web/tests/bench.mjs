// Figures of the web page in headless Chromium on a phone-sized screen: the time from
// navigation to the first drawn frame, and the cost of drawing one frame of a few screens.
// It prints what it measured and asserts nothing. Usage: node bench.mjs (after build-web.sh)
import { launchPhone } from './support/browser.mjs';
import {
  SITE, frames, get, openGame, reachMainMenu, reachStage, reloadGame, state, tap, waitFor, waitForState,
} from './support/game.mjs';
import { serve } from './support/server.mjs';

const FRAMES = 120;

// Times the page's own draw of the current picture, one frame per animation frame as the game
// draws: the program's part alone (tree walk and recording, the drawing layer stubbed out), the
// canvas calls too, and with Chromium made to rasterise the frame before the clock stops.
function timeFrames(page) {
  return page.evaluate(async (count) => {
    const canvas = document.getElementById('canvas');
    const ctx = canvas.getContext('2d');
    const nextFrame = () => new Promise((done) => requestAnimationFrame(done));
    const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    const run = async (after) => {
      const times = [];
      for (let i = 0; i < count; ++i) {
        await nextFrame();
        const t0 = performance.now();
        Module._marksman_draw();
        after();
        times.push(performance.now() - t0);
      }
      return median(times);
    };
    const layer = Module.marksmanCanvas.draw;
    Module.marksmanCanvas.draw = () => {};
    const program = await run(() => {});
    Module.marksmanCanvas.draw = layer;
    const calls = await run(() => {});
    const raster = await run(() => ctx.getImageData(0, 0, 1, 1));
    return { program, calls, raster, paths: Module.marksmanCanvas.pathCount() };
  }, FRAMES);
}

function report(name, f) {
  const ms = (x) => `${x.toFixed(1).padStart(5)} ms`;
  console.log(`${name.padEnd(26)} program ${ms(f.program)}   with canvas calls ${ms(f.calls)}   ` +
              `with raster ${ms(f.raster)}   (${f.paths} paths cached)`);
}

const server = await serve(SITE);
const phone = await launchPhone();
try {
  const { page } = phone;
  const loads = [];
  for (let i = 0; i < 3; ++i) {
    await openGame(page, server.url);
    loads.push(await page.evaluate(() => performance.getEntriesByName('marksman-first-frame')[0]?.startTime ?? NaN));
  }
  console.log(`page load to first frame: ${loads.map((ms) => `${ms.toFixed(0)} ms`).join(', ')} ` +
              '(first visit, then from the service worker cache)');
  console.log(`canvas ${await page.evaluate(() => `${canvas.width} x ${canvas.height}`)} device pixels, ` +
              `median of ${FRAMES} frames each (headless, software raster):`);

  await frames(page, 30);
  report('intro (live scene)', await timeFrames(page));
  await reachMainMenu(page);
  await frames(page, 30);
  report('main menu', await timeFrames(page));
  await tap(page, 'opti1');
  await frames(page, 30);
  report('main menu, options open', await timeFrames(page));
  await tap(page, 'menu99/close1');
  await tap(page, 'stage1');
  await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
  await frames(page, 30);
  report('category menu', await timeFrames(page));
  await tap(page, 'kateg1');
  await waitForState(page, (s) => s.screen === 'kateg1', 'the first category');
  await tap(page, 'start1');
  await waitForState(page, (s) => s.screen === 'lev1', 'the first stage');
  await frames(page, 30);
  report('first stage', await timeFrames(page));

  // The heaviest stage, as the native benchmark plays it: the long range's last stage through
  // its scope, ten shots fired and the result panel up. The save opens it before the page loads.
  await page.evaluate(() => {
    const edit = (key, fields) => {
      const entry = `marksman/${key}`;
      localStorage.setItem(entry, JSON.stringify({ ...JSON.parse(localStorage.getItem(entry)), ...fields }));
    };
    edit('levelUnl1', { unlock4: 2500, unlock6C: 2500 });
    edit('levelU4', { score9d: 30 });
  });
  await reloadGame(page);
  await reachMainMenu(page);
  await reachStage(page, 4, 10);
  await frames(page, 30);
  report('long range 10, no shot', await timeFrames(page));
  for (let shot = 0; shot < 10; ++shot) {
    await tap(page, 'Fbtn_mc');
    await frames(page, 20);
  }
  await waitFor(page, async () => (await get(page, 'finish1')).y === 375, 'the result panel');
  const { holes } = await state(page);
  report(`long range 10, ${holes} holes`, await timeFrames(page));
} finally {
  await phone.close();
  await server.close();
}
