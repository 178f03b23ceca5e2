// The page draws only frames that change, and F3 shows what the frames cost.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { frames, reachMainMenu, tap } from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

// How many frames reached the canvas over the next `count` animation frames.
const drawsOver = (page, count) => page.evaluate(async (n) => {
  const layer = Module.marksmanCanvas;
  const draw = layer.draw;
  let draws = 0;
  layer.draw = (...args) => {
    draws += 1;
    return draw(...args);
  };
  for (let i = 0; i < n; ++i) await new Promise((done) => requestAnimationFrame(done));
  layer.draw = draw;
  return draws;
}, count);

describe('frames', () => {
  const phone = gameForSuite();

  test('an idle screen draws nothing until something on it changes', async () => {
    const { page } = phone;
    await reachMainMenu(page);
    // The menu's entrance settles first.
    await frames(page, 90);
    assert.equal(await drawsOver(page, 30), 0, 'the idle main menu drew');
    await tap(page, 'opti1');
    assert.ok(await drawsOver(page, 10) > 0, 'the options panel opening drew nothing');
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
