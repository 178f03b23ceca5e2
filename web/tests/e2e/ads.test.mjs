// The house ads on the page: a rewarded video is a card that takes every touch while the game
// stands still behind it, then pays its coins and gives the game back.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  frames, get, reachMainMenu, shoot, state, store, tap, waitFor,
} from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

describe('house ads', () => {
  const phone = gameForSuite();

  test('a rewarded video holds the game, takes the touches and pays 50 coins', async () => {
    const { page } = phone;
    const menu = await reachMainMenu(page);
    assert.ok(menu.adCalls.includes('loadRewardedVideo marksman-startup'), JSON.stringify(menu.adCalls));
    await waitFor(page, async () => (await get(page, 'rew1')).alpha === 1, 'the video button to show');

    await tap(page, 'rew1');
    const asked = await state(page);
    assert.ok(asked.adCalls.includes('showRewardedVideo'), JSON.stringify(asked.adCalls));
    await frames(page, 10);
    await shoot(page, 'rewarded-video');

    const panel = (await get(page, 'menu99')).x;
    await tap(page, 'opti1');
    await frames(page, 5);
    assert.equal((await get(page, 'menu99')).x, panel, 'the options button behind the card took no tap');

    await waitFor(page, async () => (await store(page)).levelC1?.coin1 === 50, 'the reward', 10000);
    await frames(page, 5);
    await tap(page, 'opti1');
    await frames(page, 3);
    assert.equal((await get(page, 'menu99')).x, 667, 'the game takes touches again');
  });
});
