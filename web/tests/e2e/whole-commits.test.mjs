// A flush lands all of its writes on the device or none: a medal earned on a stage (best score,
// medal and purse, one flush) or a purchase (purse and locks) that the storage refuses leaves
// the device as it was, stays pending and lands whole once the storage takes it. A save that an earlier version kept in
// localStorage is moved across once, with nothing lost; a record's first write does not grow.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import {
  Fingers, SITE, find, frames, get, hidePage, localEntries, openGame, reachMainMenu, reachStage, refuseCommits, reloadGame,
  savedEntries, state, storageWorks, store, tap, toPage, waitFor, waitForState,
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

// Each shot's recoil kicks the aim off the bull by a random amount; the thumb brings it back
// near where it stood when the stage began before the next shot.
async function steerBack(page, fingers, stick, target) {
  for (let step = 0; step < 40; ++step) {
    const aim = (await state(page)).aim;
    const dx = target.x - aim.x;
    const dy = target.y - aim.y;
    const off = Math.hypot(dx, dy);
    if (off < 4) return;
    const reach = Math.min(40, 4 + off);
    await fingers.press(1, await toPage(page, stick.x, stick.y));
    await fingers.move(1, await toPage(page, stick.x + (dx / off) * reach, stick.y + (dy / off) * reach));
    await frames(page, Math.max(1, Math.min(10, Math.round(off / 4))));
    await fingers.lift(1);
    await frames(page, 2);
  }
}

// Plays the first stage until the running score earns bronze; answers the game's own records.
async function earnBronze(page) {
  await reachStage(page, 1, 1);
  const fingers = await Fingers.on(page);
  try {
    const stick = await get(page, 'joystick');
    const target = (await state(page)).aim;
    for (let shot = 1; shot <= 10; ++shot) {
      if (shot > 1) await steerBack(page, fingers, stick, target);
      const before = (await get(page, 'brojac1')).frame;
      const fire = await page.evaluate(() => window.marksman.point('Fbtn_mc'));
      await fingers.press(2, await toPage(page, fire.x, fire.y));
      await fingers.lift(2);
      await waitFor(page, async () => (await get(page, 'brojac1')).frame > before, `shot ${shot} to count`);
      await frames(page, 3);
      const held = await store(page);
      if (held.levelM1.medal1 === 'bronze') return held;
    }
  } finally {
    await fingers.detach();
  }
  throw new Error(`ten shots earned no medal: ${JSON.stringify(await state(page))}`);
}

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

  for (const storageBack of [false, true]) {
    const ending = storageBack ? 'lands whole when the storage takes it again' : 'leaves the device as it was';
    test(`a medal that the storage refuses ${ending}`, async () => {
      const { page } = phone;
      await openGame(page, server.url);
      await reachMainMenu(page);
      const created = { levelU1: await device(page, 'levelU1'), levelM1: await device(page, 'levelM1') };
      await refuseCommits(page, 'once it travelled');
      const held = await earnBronze(page);
      await waitForState(page, (s) => s.log.some((line) => line.startsWith('Save flush failed')), 'the refusal');
      assert.ok(held.levelU1.score1 >= 30 && held.levelC1.coin1 === 25, JSON.stringify(held));
      const onDevice = async () => ({ levelU1: await device(page, 'levelU1'), levelM1: await device(page, 'levelM1'),
                                      levelC1: await device(page, 'levelC1') });
      assert.deepEqual(await onDevice(), { ...created, levelC1: { coin1: 0 } }, 'nothing of the medal landed');

      let kept = { score1: '0', medal1: 'none', money1: 0, coin1: 0 };
      if (storageBack) {
        await storageWorks(page);
        await hidePage(page);
        await waitFor(page, async () => (await device(page, 'levelC1')).coin1 === 25, 'the purse to land');
        const now = await store(page);
        kept = { score1: now.levelU1.score1, medal1: 'bronze', money1: 25, coin1: 25 };
        const landed = await onDevice();
        assert.deepEqual([landed.levelU1.score1, landed.levelM1], [kept.score1, now.levelM1], 'with the medal');
      }

      await reloadGame(page);
      const opened = await store(page);
      assert.deepEqual({ score1: opened.levelU1.score1, ...opened.levelM1, coin1: opened.levelC1.coin1 }, kept);
    });
  }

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

  test('where IndexedDB is missing, localStorage keeps the save and a refused write undoes its flush', async () => {
    const { page } = phone;
    await page.addInitScript(() => {
      delete window.indexedDB;
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    });
    await seedLocalStorage(page, server.url, { 'marksman/levelC1': '{"coin1":1000}' });
    await openGame(page, server.url);
    const menu = await reachMainMenu(page);
    assert.ok(menu.log.includes('IndexedDB cannot be used here; the save is kept in localStorage'),
              JSON.stringify(menu.log));
    assert.equal(Object.keys(await localEntries(page)).length, 54);

    // The locks' record is refused after the purse's has been written: the purse goes back.
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (String(key) === 'marksman/levelUnl1') throw new DOMException('the quota is used up', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    });
    await tap(page, 'stage1');
    await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
    await frames(page, 2);
    await tap(page, (await find(page, 'unlock2')).paths[0]);
    await waitForState(page, (s) => s.log.some((line) => line.startsWith('Save flush failed, 2 writes kept')),
                       'the refusal');
    const entries = await localEntries(page);
    assert.deepEqual([JSON.parse(entries['marksman/levelC1']).coin1, JSON.parse(entries['marksman/levelUnl1']).unlock2],
                     [1000, '320']);
  });

  test('a save in IndexedDB that cannot be opened is left as it is, and this run is kept in memory', async () => {
    const { page } = phone;
    await seedLocalStorage(page, server.url, { 'marksman/levelC1': '{"coin1":1000}' });
    await openGame(page, server.url);
    await reachMainMenu(page);
    const saved = await savedEntries(page);

    await page.addInitScript(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('the disk cannot be read', 'UnknownError');
      };
    });
    await reloadGame(page);
    const menu = await reachMainMenu(page);
    assert.ok(menu.log.includes('The save in IndexedDB cannot be read now; progress of this run is kept in memory only'),
              JSON.stringify(menu.log));
    assert.deepEqual(await localEntries(page), {}, 'nothing of the new game goes to localStorage');
    const reader = await phone.context.newPage();
    await reader.goto(server.url + 'no-such-page');
    assert.deepEqual(await savedEntries(reader), saved, 'the save is as it was');
  });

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
