// The page draws only frames that change, F3 shows what the frames cost, and the canvas shows
// the same pixels whether its layers were kept or drawn afresh, in a worker or on the page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { frames, openGame, reachMainMenu, reachStage, tap } from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

// Counts the frames that reach the canvas from now until the returned function is awaited.
const countDraws = async (page) => {
  await page.evaluate(() => {
    const layer = Module.marksmanCanvas;
    const draw = layer.draw;
    let draws = 0;
    layer.draw = (...args) => {
      draws += 1;
      return draw(...args);
    };
    window.stopCountingDraws = () => {
      layer.draw = draw;
      return draws;
    };
  });
  return () => page.evaluate(() => window.stopCountingDraws());
};

// How many frames reach the canvas over the next `count` animation frames.
const drawsOver = async (page, count) => {
  const drawn = await countDraws(page);
  await frames(page, count);
  return drawn();
};

describe('frames', () => {
  const phone = gameForSuite();

  test('an idle screen draws nothing until something on it changes', async () => {
    const { page } = phone;
    await reachMainMenu(page);
    // The menu's entrance settles first.
    await frames(page, 90);
    assert.equal(await drawsOver(page, 30), 0, 'the idle main menu drew');
    // Counted from before the tap: a page that falls behind may draw the whole opening
    // before a count begun after the tap could see it.
    const drawn = await countDraws(page);
    await tap(page, 'opti1');
    await frames(page, 10);
    assert.ok((await drawn()) > 0, 'the options panel opening drew nothing');
  });

  test('F3 shows the frame statistics and hides them again', async () => {
    const { page } = phone;
    const shown = () => page.evaluate(() => {
      const panel = document.getElementById('frame-stats');
      return panel ? { display: panel.style.display, text: panel.textContent } : null;
    });
    await page.keyboard.press('F3');
    await page.waitForFunction(() => /fps=\d+ check=/.test(document.getElementById('frame-stats')?.textContent ?? ''));
    assert.equal((await shown()).display, 'block');
    await page.keyboard.press('F3');
    assert.equal((await shown()).display, 'none');
  });
});

// The page holds at most 2 device pixels per CSS pixel, and 1.5 once its frames fall behind: a
// phone of 3 gives the first, a screen of 1.5 the second, without waiting for slow frames. Each
// is drawn by the canvas's worker and, as where a browser has none, by the page itself.
const drawers = { 'in a worker': '', 'on the page': '&offscreen=0' };
for (const deviceScaleFactor of [3, 1.5]) for (const [drawer, query] of Object.entries(drawers)) {
  describe(`kept layers at ${deviceScaleFactor} device pixels per CSS pixel, drawn ${drawer}`, () => {
    const phone = gameForSuite({ deviceScaleFactor, query });

    // The whole canvas from the layers (and the still runs of them) the game's frames kept, and
    // then drawn again with every layer afresh. A layer that grows or shrinks (the scene's pulse)
    // is scaled, a likeness only, and an object that changed frame after frame is drawn directly,
    // off the whole pixels a layer stands on. A page that falls behind runs several ticks a frame,
    // so even a slow animation can leave either behind: two draws of the standing tree settle them
    // (a kept layer stays kept through both), and the comparison still skips a frame that has one,
    // or a still run drawn straight because it kept changing.
    const keptAndAfresh = async (page) => {
      for (let tries = 0; tries < 300; ++tries) {
        const compared = await compare(page);
        if (compared) return compared;
        await frames(page, 1);
      }
      throw new Error('every frame scaled a layer or drew a restless one directly');
    };
    // Every call runs before the first answer is awaited, so that no frame of the game's comes
    // between them, whichever thread draws the canvas.
    const compare = (page) => page.evaluate(async () => {
      const layer = Module.marksmanCanvas;
      Module._marksman_draw();
      Module._marksman_draw();
      const restless = Module._marksman_restless_layers();
      const keptShot = layer.snapshot();
      Module._marksman_keep_layers(0);
      Module._marksman_draw();
      const afreshShot = layer.snapshot();
      Module._marksman_keep_layers(1);
      Module._marksman_draw();
      const kept = await keptShot, afresh = await afreshShot;
      if (kept.scaledLayers > 0 || kept.restlessRuns > 0 || restless > 0) return null;
      let differing = 0;
      for (let i = 0; i < kept.pixels.length; ++i) differing += kept.pixels[i] !== afresh.pixels[i] ? 1 : 0;
      return { differing, layers: kept.layerCount, width: kept.width };
    });

    test('a frame composited from kept layers is the frame drawn afresh, byte for byte', async () => {
      const { page } = phone;
      assert.equal(await page.evaluate(() => Module.marksmanCanvas.inWorker()), query === '', 'where the canvas is drawn');
      const screens = {
        intro: async () => {},
        'main menu': () => reachMainMenu(page),
        'options panel': () => tap(page, 'opti1'),
        'first stage': async () => {
          await tap(page, 'menu99/close1');
          await reachStage(page, 1, 1);
        },
      };
      for (const [name, reach] of Object.entries(screens)) {
        await reach();
        await frames(page, 60);
        const { differing, layers, width } = await keptAndAfresh(page);
        assert.equal(width, Math.round(844 * Math.min(deviceScaleFactor, 2)), `${name}: the canvas's width in device pixels`);
        assert.ok(layers > 0, `${name}: no layer was kept`);
        assert.equal(differing, 0, `${name}: ${differing} bytes differ`);
      }
    });
  });
}

describe('the canvas\'s worker', () => {
  // The service worker claims the page once installed and would serve the worker's script from
  // its cache, past the route that refuses it.
  const phone = gameForSuite({ open: false, serviceWorkers: 'block' });

  test('a page whose worker cannot start draws the canvas itself, frames and all', async () => {
    const { page, server } = phone;
    await page.route('**/marksman-canvas.js', (route) => route.fulfill({ status: 404, body: '' }));
    await openGame(page, server.url);
    assert.equal(await page.evaluate(() => Module.marksmanCanvas.inWorker()), false);
    await reachMainMenu(page);
    await frames(page, 30);
    const { width, colours } = await page.evaluate(async () => {
      const shot = await Module.marksmanCanvas.snapshot();
      const seen = new Set();
      for (let i = 0; i < shot.pixels.length; i += 4 * 101) seen.add(shot.pixels.slice(i, i + 3).join());
      return { width: shot.width, colours: seen.size };
    });
    assert.equal(width, 844 * 2);
    assert.ok(colours > 20, `the main menu shows ${colours} colours`);
  });
});
