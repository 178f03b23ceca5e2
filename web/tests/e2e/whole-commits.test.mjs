// A flush lands all of its writes on the device or none: a purchase (the purse and the locks,
// one flush) that the storage refuses leaves both as they were on the device, stays pending
// and lands whole once the storage takes it. A save that an earlier version kept in
// localStorage is moved across once, with nothing lost; a record's first write does not grow.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import {
  SITE, find, frames, hidePage, localEntries, openGame, reachMainMenu, reachStage, refuseCommits, reloadGame,
  savedEntries, state, storageWorks, store, tap, waitFor, waitForState,
} from '../support/game.mjs';
import { serve } from '../support/server.mjs';

// Puts entries into the origin's localStorage before the game has ever started there.
async function seedLocalStorage(page, url, entries) {
  await page.goto(url + 'no-such-page');
  await page.evaluate((all) => {
    for (const [key, text] of Object.entries(all)) localStorage.setItem(key, text);
  }, entries);
}

const device = async (page, key) => {
  const text = (await savedEntries(page))[`marksman/${key}`];
  return text === undefined ? undefined : JSON.parse(text);
};

describe('whole commits', () => {
  let server;
  let phone;

  before(async () => {
    server = await serve(SITE);
  });

  beforeEach(async () => {
    phone = await launchPhone();
  });

  afterEach(async () => {
    await phone?.close();
  });

  after(async () => {
    await server?.close();
  });

  const PURCHASES = [
    { refusal: 'at once', storageBack: false },
    { refusal: 'at once', storageBack: true },
    { refusal: 'once it travelled', storageBack: false },
    { refusal: 'once it travelled', storageBack: true },
  ];

  for (const { refusal, storageBack } of PURCHASES) {
    const ending = storageBack ? 'lands whole when the storage takes it again' : 'leaves the device as it was';
    test(`a purchase that the storage refuses ${refusal} ${ending}`, async () => {
      const { page } = phone;
      await seedLocalStorage(page, server.url, { 'marksman/levelC1': '{"coin1":1000}' });
      await openGame(page, server.url);
      await reachMainMenu(page);
      await tap(page, 'stage1');
      await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
      await frames(page, 2);

      await refuseCommits(page, refusal);
      const [lock] = (await find(page, 'unlock2')).paths;
      await tap(page, lock);
      const refused = await waitForState(page, (s) => s.log.some((line) => line.startsWith('Save flush failed')),
                                         'the refusal');
      assert.ok(refused.log.some((line) => line.startsWith('Save flush failed, 2 writes kept')),
                JSON.stringify(refused.log));
      const held = await store(page);
      assert.equal(held.levelC1.coin1, 700, 'the game goes on with the purchase');
      assert.equal(held.levelUnl1.unlock2, 2500);
      assert.equal((await device(page, 'levelC1')).coin1, 1000, 'no write of the refused flush landed');
      assert.equal((await device(page, 'levelUnl1')).unlock2, '320');

      if (storageBack) {
        await storageWorks(page);
        await hidePage(page);
        await waitFor(page, async () => (await device(page, 'levelC1')).coin1 === 700, 'the purse to land');
        assert.equal((await device(page, 'levelUnl1')).unlock2, 2500, 'with the lock, in the same commit');
        const landed = await state(page);
        assert.ok(landed.log.some((line) => line.startsWith('Save commits land again')), JSON.stringify(landed.log));
      }

      await reloadGame(page);
      const opened = await store(page);
      const coins = storageBack ? 700 : 1000;
      const lockY = storageBack ? 2500 : '320';
      assert.deepEqual([opened.levelC1.coin1, opened.levelUnl1.unlock2], [coins, lockY]);
    });
  }

  test('moves a localStorage save across once, every entry as it was', async () => {
    const { page } = phone;
    const scores = '{"score1":45,"score10":"0","score11":null,"score2":"0","score3":"0","score4":"0",' +
                   '"score5":"0","score6":"0","score7":"0","score8":"0","score9":"0"}';
    const old = {
      'marksman/levelC1': '{"coin1":1000}',
      'marksman/levelU1': scores,
      'marksman/levelO1': '{"sensNum": 70',
      'marksman-damaged/levelSt1': 'kept from long ago',
    };
    await seedLocalStorage(page, server.url, old);
    await openGame(page, server.url);
    const opened = await state(page);
    assert.ok(opened.log.some((line) => line.includes('"levelO1"') && line.includes('marksman-damaged/levelO1')),
              JSON.stringify(opened.log));
    const saved = await savedEntries(page);
    assert.equal(saved['marksman/levelC1'], old['marksman/levelC1']);
    assert.equal(saved['marksman/levelU1'], scores, 'the text as it stood, null and all');
    assert.equal(saved['marksman-damaged/levelO1'], old['marksman/levelO1']);
    assert.equal(saved['marksman-damaged/levelSt1'], old['marksman-damaged/levelSt1']);
    assert.deepEqual(await localEntries(page), {}, 'localStorage gives up what moved');
    assert.equal((await store(page)).levelU1.score1, 45);

    // Whatever localStorage holds later is not the save any more.
    await page.evaluate(() => localStorage.setItem('marksman/levelC1', '{"coin1":5}'));
    await reloadGame(page);
    assert.equal((await store(page)).levelC1.coin1, 1000);
  });

  test('a record takes on the device the room it always will: its first write does not grow', async () => {
    const { page } = phone;
    await openGame(page, server.url);
    await reachMainMenu(page);
    const created = await device(page, 'levelU1');
    await reachStage(page, 1, 1);
    await tap(page, 'Fbtn_mc');
    await waitFor(page, async () => (await device(page, 'levelU1'))?.score1 > 0, 'the first best score to land');

    const held = (await store(page)).levelU1;
    assert.equal(held.score11, null, 'the game holds the five unused fields with no value');
    assert.equal(held.score15, null);
    const first = await device(page, 'levelU1');
    assert.deepEqual(Object.keys(first).sort(), Object.keys(created).sort(), 'the device keeps the created fields');
    assert.equal(first.score1, held.score1);
  });
});
