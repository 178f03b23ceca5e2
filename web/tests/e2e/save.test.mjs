// The save in localStorage: it outlives a reload, a damaged entry is moved aside and the game
// starts it anew, and writes that the browser refuses are kept and stored by a later flush.
import assert from 'node:assert/strict';
import { after, afterEach, beforeEach, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import {
  SITE, frames, openGame, reachMainMenu, reloadGame, savedEntries, state, store, tap, waitForState,
} from '../support/game.mjs';
import { serve } from '../support/server.mjs';

describe('the save', () => {
  let server;
  let phone;

  beforeEach(async () => {
    server ??= await serve(SITE);
    phone = await launchPhone();
    await openGame(phone.page, server.url);
  });

  afterEach(async () => {
    await phone?.close();
  });

  after(async () => {
    await server?.close();
  });

  // The options panel's sensitivity button raises the sensitivity from 50 to 60 and saves it.
  async function raiseSensitivity(page) {
    await tap(page, 'opti1');
    await frames(page, 3);
    await tap(page, 'menu99/sensUP');
    return waitForState(page, (s) => s.radius === 60, 'the raised sensitivity');
  }

  test('survives a reload, every record as it was', async () => {
    const { page } = phone;
    await reachMainMenu(page);
    await raiseSensitivity(page);
    const saved = await store(page);
    assert.equal(saved.levelO1.sensNum, 60);
    const entries = await savedEntries(page);
    assert.deepEqual(JSON.parse(entries['marksman/levelO1']), saved.levelO1, 'one JSON value per key');

    await reloadGame(page);
    assert.deepEqual(await store(page), saved);
    const menu = await reachMainMenu(page);
    assert.equal(menu.radius, 60);
    assert.ok(!menu.log.some((line) => line.includes('created')), JSON.stringify(menu.log));
  });

  test('moves a damaged entry aside, keeps its text and starts that record anew', async () => {
    const { page } = phone;
    await reachMainMenu(page);
    await raiseSensitivity(page);
    const damaged = '{"sensNum": 60, "sound1": "1"';
    await page.evaluate((text) => localStorage.setItem('marksman/levelO1', text), damaged);

    await reloadGame(page);
    const opened = await state(page);
    assert.ok(opened.log.some((line) => line.includes('"levelO1"') && line.includes('marksman-damaged/levelO1')),
              JSON.stringify(opened.log));
    const entries = await savedEntries(page);
    assert.equal(entries['marksman-damaged/levelO1'], damaged);
    assert.equal((await store(page)).levelO1, undefined);

    const menu = await reachMainMenu(page);
    assert.equal(menu.radius, 50, 'the options start anew');
    assert.deepEqual(Object.keys(JSON.parse((await savedEntries(page))['marksman/levelO1'])).sort(),
                     ['sensNum', 'sound1', 'speedXNum', 'speedYNum', 'vibra1']);
  });

  test('keeps the writes a full storage refuses and stores them with the next flush', async () => {
    const { page } = phone;
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      window.storageFull = true;
      Storage.prototype.setItem = function (key, value) {
        if (window.storageFull && String(key).startsWith('marksman/')) {
          throw new DOMException('the quota is used up', 'QuotaExceededError');
        }
        return setItem.call(this, key, value);
      };
    });
    const menu = await reachMainMenu(page);
    assert.ok(menu.log.some((line) => line.startsWith('Save flush failed')), JSON.stringify(menu.log));
    assert.deepEqual(await savedEntries(page), {});
    const created = await store(page);
    assert.ok(Object.keys(created).length > 10, 'the game still holds its new save');

    await page.evaluate(() => { window.storageFull = false; });
    await raiseSensitivity(page);
    const entries = await savedEntries(page);
    const now = await store(page);
    assert.deepEqual(Object.keys(entries).sort(), Object.keys(now).map((k) => `marksman/${k}`).sort());
    for (const [key, value] of Object.entries(now)) {
      assert.deepEqual(JSON.parse(entries[`marksman/${key}`]), value, key);
    }
  });

  test('stores what is pending when the page is hidden', async () => {
    const { page } = phone;
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      window.storageFull = true;
      Storage.prototype.setItem = function (key, value) {
        if (window.storageFull && String(key).startsWith('marksman/')) {
          throw new DOMException('the quota is used up', 'QuotaExceededError');
        }
        return setItem.call(this, key, value);
      };
    });
    await reachMainMenu(page);
    assert.deepEqual(await savedEntries(page), {});

    await page.evaluate(() => {
      window.storageFull = false;
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const entries = await savedEntries(page);
    assert.equal(Object.keys(entries).length, Object.keys(await store(page)).length);
  });
});
