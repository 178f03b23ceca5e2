// The page draws only frames that change, and F3 shows what the frames cost.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { frames, reachMainMenu, reachStage, tap } from '../support/game.mjs';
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
// phone of 3 gives the first, a screen of 1.5 the second, without waiting for slow frames.
for (const deviceScaleFactor of [3, 1.5]) describe(`kept layers at ${deviceScaleFactor} device pixels per CSS pixel`, () => {
  const phone = gameForSuite({ deviceScaleFactor });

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
  const compare = (page) => page.evaluate(() => {
    Module._marksman_draw();
    Module._marksman_draw();
    const layer = Module.marksmanCanvas;
    if (layer.scaledLayers() > 0 || layer.restlessRuns() > 0 || Module._marksman_restless_layers() > 0) return null;
    const canvas = document.getElementById('canvas');
    const ctx = canvas.getContext('2d');
    const pixels = () => ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    const kept = pixels();
    Module._marksman_keep_layers(0);
    Module._marksman_draw();
    const afresh = pixels();
    Module._marksman_keep_layers(1);
    Module._marksman_draw();
    let differing = 0;
    for (let i = 0; i < kept.length; ++i) differing += kept[i] !== afresh[i] ? 1 : 0;
    return { differing, layers: Module.marksmanCanvas.layerCount() };
  });

  test('a frame composited from kept layers is the frame drawn afresh, byte for byte', async () => {
    const { page } = phone;
    const width = await page.evaluate(() => document.getElementById('canvas').width);
    assert.equal(width, Math.round(844 * Math.min(deviceScaleFactor, 2)), 'the canvas\'s width in device pixels');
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
      const { differing, layers } = await keptAndAfresh(page);
      assert.ok(layers > 0, `${name}: no layer was kept`);
      assert.equal(differing, 0, `${name}: ${differing} bytes differ`);
    }
  });
});
