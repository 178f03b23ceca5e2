// A second visit plays without a network: the service worker keeps the page's files.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, reachMainMenu, reloadGame, state } from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

describe('offline', () => {
  const phone = gameForSuite({ open: false });

  test('the second visit starts and plays with the server gone', async () => {
    const { page, context, server } = phone;
    await openGame(page, server.url);
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('marksman-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    for (const file of ['/', '/page.js', '/marksman.js', '/marksman.wasm', '/marksman-font.woff2']) {
      assert.ok(cached.includes(file), `${file} is cached: ${cached}`);
    }

    await server.close();
    await context.setOffline(true);
    const served = server.requests.length;
    await reloadGame(page);
    assert.equal(server.requests.length, served, 'nothing reached the server');
    assert.equal((await state(page)).screen, '');
    const menu = await reachMainMenu(page);
    assert.equal(menu.screenNumber, 2);
  });
});
