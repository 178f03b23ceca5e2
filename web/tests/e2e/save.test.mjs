// The save in the page's storage: it outlives a reload, a damaged entry is moved aside and the
// game starts it anew, and writes that the browser refuses are kept and stored by a later flush.
import assert from 'node:assert/strict';
import { after, afterEach, beforeEach, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import {
  SITE, frames, hidePage, openGame, reachMainMenu, refuseCommits, reloadGame, savedEntries, state, storageWorks,
  store, tap, waitFor, waitForState,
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
    await page.evaluate((text) => new Promise((done) => {
      indexedDB.open('marksman').onsuccess = (event) => {
        const database = event.target.result;
        const transaction = database.transaction('entries', 'readwrite');
        transaction.objectStore('entries').put(text, 'marksman/levelO1');
        transaction.oncomplete = () => {
          database.close();
          done();
        };
      };
    }), damaged);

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
    await refuseCommits(page, 'at once');
    const menu = await reachMainMenu(page);
    assert.ok(menu.log.some((line) => line.startsWith('Save flush failed')), JSON.stringify(menu.log));
    assert.deepEqual(await savedEntries(page), {});
    const created = await store(page);
    assert.ok(Object.keys(created).length > 10, 'the game still holds its new save');

    await storageWorks(page);
    await raiseSensitivity(page);
    const now = await store(page);
    let entries = {};
    await waitFor(page, async () => Object.keys(entries = await savedEntries(page)).length > 0, 'the commit');
    assert.deepEqual(Object.keys(entries).sort(), Object.keys(now).map((k) => `marksman/${k}`).sort());
    for (const [key, value] of Object.entries(now)) {
      assert.deepEqual(JSON.parse(entries[`marksman/${key}`]), value, key);
    }
  });

  test('stores what is pending when the page is hidden', async () => {
    const { page } = phone;
    await refuseCommits(page, 'at once');
    await reachMainMenu(page);
    assert.deepEqual(await savedEntries(page), {});

    await storageWorks(page);
    await hidePage(page);
    const count = Object.keys(await store(page)).length;
    await waitFor(page, async () => Object.keys(await savedEntries(page)).length === count, 'the commit');
  });
});
