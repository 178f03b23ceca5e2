// The game plays in one tab at a time: a second tab of it shows that the game is open
// elsewhere, starts nothing and writes nothing, and takes over, from the save as the first tab
// left it, once that tab is closed.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  frames, openGame, reachMainMenu, savedEntries, shoot, store, tap, waitFor, waitForGame, waitForState,
} from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

const elsewhere = (page) => page.evaluate(() => ({
  marked: document.documentElement.classList.contains('elsewhere'),
  shown: getComputedStyle(document.getElementById('elsewhere')).display !== 'none',
  started: window.marksman !== undefined || document.querySelector('script[src="marksman.js"]') !== null,
}));

describe('two tabs of the game', () => {
  const phone = gameForSuite({ open: false });

  test('the second waits behind a card and takes over when the first closes', async () => {
    const { context, server, page: first } = phone;
    await openGame(first, server.url);
    await reachMainMenu(first);
    await tap(first, 'opti1');
    await frames(first, 3);
    await tap(first, 'menu99/sensUP');
    await waitForState(first, (s) => s.radius === 60, 'the raised sensitivity');

    const second = await context.newPage();
    await second.goto(server.url + '?test=1');
    await waitFor(second, async () => (await elsewhere(second)).shown, 'the open-elsewhere card');
    await shoot(second, 'open-elsewhere');
    assert.deepEqual(await elsewhere(second), { marked: true, shown: true, started: false });
    // The first plays on undisturbed, and its writes land.
    await tap(first, 'menu99/sensUP');
    await waitForState(first, (s) => s.radius === 70, 'the sensitivity raised again');
    await waitFor(first, async () => JSON.parse((await savedEntries(first))['marksman/levelO1']).sensNum === 70,
                  'the options to land');
    assert.equal((await elsewhere(second)).started, false);

    await first.close();
    await waitForGame(second);
    assert.deepEqual(await elsewhere(second), { marked: false, shown: false, started: true });
    assert.equal((await store(second)).levelO1.sensNum, 70, 'the save as the first tab left it');
    const menu = await reachMainMenu(second);
    assert.equal(menu.radius, 70);
  });
});
