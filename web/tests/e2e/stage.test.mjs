// A stage played to its end on the phone: ten taps of the fire button bring the result panel,
// the best score is saved, and the panel's button leads back to the stage select.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  get, reachMainMenu, reachStage, shoot, state, store, tap, waitFor, waitForState,
} from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

describe('a stage', () => {
  const phone = gameForSuite();

  test('ten shots bring the result panel, the best score is kept, and the panel leads back', async () => {
    const { page } = phone;
    await reachMainMenu(page);
    await reachStage(page, 1, 1);

    let counter = (await get(page, 'brojac1')).frame;
    for (let shot = 1; shot <= 10; ++shot) {
      await tap(page, 'Fbtn_mc');
      const before = counter;
      await waitFor(page, async () => (counter = (await get(page, 'brojac1')).frame) > before, `shot ${shot} to count`);
    }
    await waitFor(page, async () => (await get(page, 'finish1')).y === 375, 'the result panel');
    await shoot(page, 'result-panel');

    const played = await state(page);
    assert.ok(played.cpuScore > 0, 'the first shot, fired at the bull, scores');
    const saved = (await store(page)).levelU1;
    assert.equal(Number(saved.score1), played.cpuScore, 'the score of the run is the best score');

    await tap(page, 'finish1/menuF1');
    await waitForState(page, (s) => s.screen === 'kateg1', 'the stage select');
  });
});
