// On an 844 x 390 phone every text a player must read and every control stands large enough,
// measured from the artwork's own bounds on each screen of the way into a stage and out.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  frames, get, reachMainMenu, tap, waitFor, waitForState,
} from '../support/game.mjs';
import { measure } from '../support/legibility.mjs';
import { gameForSuite } from '../support/suite.mjs';

// About 11 CSS px of type and 44 CSS px of finger, less a little for the rounding of boxes.
const SMALLEST_TEXT_PX = 10.8;
const SMALLEST_CONTROL_PX = 43.5;

describe('legible at phone size', () => {
  const phone = gameForSuite();
  const seen = [];

  const look = async (screen) => {
    const { page } = phone;
    await frames(page, 3);
    const m = await measure(page);
    seen.push({ screen, ...m });
    if (process.env.MARKSMAN_LEGIBILITY_REPORT) {
      console.log(`${screen}: text ${m.text?.px.toFixed(1)} px (${m.text?.path} "${m.text?.text}"), ` +
                  `control ${m.control?.px.toFixed(1)} px (${m.control?.path})`);
    }
  };

  test('every screen on the way into a stage and out of it', async () => {
    const { page } = phone;
    await waitFor(page, async () => (await get(page, 'play1')).alpha > 0.5, 'the intro to show its play button', 15000);
    await look('intro');
    await reachMainMenu(page);
    await look('main menu');
    await tap(page, 'opti1');
    await waitFor(page, async () => (await get(page, 'menu99')).x === 667, 'the options panel');
    await look('options panel');
    await tap(page, 'menu99/close1');
    await waitFor(page, async () => (await get(page, 'menu99')).x === -1200, 'the options panel to close');
    await tap(page, 'profile1a');
    await waitFor(page, async () => (await get(page, 'profile1b')).y === 400, 'the profile panel');
    await look('profile panel');
    await tap(page, 'profile1b');
    await waitFor(page, async () => (await get(page, 'profile1b')).y === 1400, 'the profile panel to close');

    await tap(page, 'stage1');
    await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
    await look('category menu');
    await tap(page, 'kateg1');
    await waitForState(page, (s) => s.screen === 'kateg1', 'the stage select');
    await look('stage select');
    await tap(page, 'info1');
    await waitFor(page, async () => (await get(page, 'info1a')).y === 400, 'the info panel');
    await look('info panel');
    await tap(page, 'info1a');
    await waitFor(page, async () => (await get(page, 'info1a')).y === 1400, 'the info panel to close');

    await tap(page, 'start1');
    await waitForState(page, (s) => s.screen === 'lev1', 'the first stage');
    await look('how-to card');
    await tap(page, 'headbanner1/timestart2');
    await waitFor(page, async () => (await get(page, 'headbanner1')).y === -1500, 'the how-to card to go');
    await look('clock-start card');
    await tap(page, 'timebanner1/timestart1');
    await waitFor(page, async () => (await get(page, 'timebanner1')).y === -1500, 'the clock to start');
    await look('stage in play');
    await tap(page, 'menu1');
    await waitFor(page, async () => (await get(page, 'menu99')).x === 667, 'the in-stage menu');
    await look('in-stage menu');
    await tap(page, 'menu99/close1');
    await waitFor(page, async () => (await get(page, 'menu99')).x === -1200, 'the in-stage menu to close');
    await waitFor(page, async () => (await get(page, 'finish1')).y === 375, 'the clock to bring the result panel', 25000);
    await look('result panel');

    if (process.env.MARKSMAN_LEGIBILITY_REPORT) console.log(JSON.stringify(seen));
    for (const s of seen) {
      assert.ok(s.texts > 0, `${s.screen} shows text`);
      assert.ok(s.text.px >= SMALLEST_TEXT_PX,
                `${s.screen}: "${s.text.text}" (${s.text.path}) is ${s.text.px.toFixed(1)} CSS px high`);
      assert.ok(s.control.px >= SMALLEST_CONTROL_PX,
                `${s.screen}: ${s.control.path} is ${s.control.px.toFixed(1)} CSS px across`);
    }
  });
});
