// The page's console on a first visit: a player's stays quiet, and the developer log shows
// only when the address asks for it (?log=1, or the test seam's ?test=1), as the desktop
// prints it only with --verbose.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { PHONE } from '../support/browser.mjs';
import { frames, openGame, pagePointOf, reachMainMenu } from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

describe('the console', () => {
  const phone = gameForSuite({ open: false });

  // A first visit in a browser of its own (nothing saved yet), from the intro through its play
  // button at playAt to the main menu; answers the game's console lines.
  async function firstVisit(query, playAt) {
    const context = await phone.browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      const lines = [];
      page.on('console', (message) => {
        if (message.text().startsWith('marksman: ')) lines.push(message.text());
      });
      await page.goto(phone.server.url + query);
      await page.waitForFunction(() => document.documentElement.classList.contains('ready'), null,
        { timeout: 30000 });
      await page.touchscreen.tap(playAt.x, playAt.y);
      // Well past the move to the main menu.
      await frames(page, 120);
      return lines;
    } finally {
      await context.close();
    }
  }

  test('is quiet for a player and shows the same log when asked', async () => {
    // The seam's own visit finds the play button and shows what the log says on the way.
    const context = await phone.browser.newContext(PHONE);
    let playAt;
    let seamLines;
    try {
      const page = await context.newPage();
      seamLines = [];
      page.on('console', (message) => {
        if (message.text().startsWith('marksman: ')) seamLines.push(message.text());
      });
      await openGame(page, phone.server.url);
      playAt = await pagePointOf(page, 'play1');
      const menu = await reachMainMenu(page);
      assert.ok(menu.log.length > 0, 'the seam still reads the log');
      assert.deepEqual(seamLines, menu.log.map((line) => `marksman: ${line}`), 'the seam shows what it reads');
    } finally {
      await context.close();
    }

    assert.deepEqual(await firstVisit('', playAt), [], "a player's console");
    assert.deepEqual(await firstVisit('?log=0', playAt), [], 'only log=1 asks');
    // The same lines up to the main menu; the ad service may add its own after it.
    const asked = await firstVisit('?log=1', playAt);
    assert.deepEqual(asked.slice(0, seamLines.length), seamLines, 'the log when asked for');
  });
});
