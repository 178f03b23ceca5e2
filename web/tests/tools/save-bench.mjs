// What a flush of the save costs the page in headless Chromium on a profile on the disk, beside
// localStorage measured in the same run: the main thread's time to hand one record over
// (setItem, or an IndexedDB transaction's put and commit; 200 back to back, as the browser's
// clock is coarse) and, for IndexedDB, the time until a transaction has landed, with strict
// durability (what the page asks for) and with relaxed (the median of 200, one at a time as the
// store sends them). Three runs give the median and the range. Prints what it measured and
// asserts nothing.
// Usage: node tools/save-bench.mjs (after build-web.sh)
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchKillable } from '../support/killable.mjs';
import { SITE } from '../support/game.mjs';
import { serve } from '../support/server.mjs';

const RUNS = 3;
const FLUSHES = 200;

function measure(flushes) {
  const record = JSON.stringify(Object.fromEntries(
    Array.from({ length: 10 }, (_, i) => [`score${i + 1}`, i === 0 ? 90 : '0'])));
  const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const open = () => new Promise((done) => {
    const request = indexedDB.open('save-bench', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('entries');
    request.onsuccess = () => done(request.result);
  });
  const flushToDatabase = (database, durability, i) => new Promise((done) => {
    const t0 = performance.now();
    const transaction = database.transaction('entries', 'readwrite', { durability });
    transaction.objectStore('entries').put(record + i, 'marksman/levelU1');
    transaction.commit();
    transaction.oncomplete = () => done({ landed: performance.now() - t0 });
  });
  const handOver = (database, durability) => {
    const t0 = performance.now();
    let last = null;
    for (let i = 0; i < flushes; ++i) {
      last = database.transaction('entries', 'readwrite', { durability });
      last.objectStore('entries').put(record + i, `marksman/levelU${i}`);
      last.commit();
    }
    const each = (performance.now() - t0) / flushes;
    return new Promise((done) => { last.oncomplete = () => done(each); });
  };
  return (async () => {
    const t0 = performance.now();
    for (let i = 0; i < flushes; ++i) localStorage.setItem(`save-bench/levelU${i}`, record + i);
    const out = { 'setItem': (performance.now() - t0) / flushes };
    for (let i = 0; i < flushes; ++i) localStorage.removeItem(`save-bench/levelU${i}`);
    const database = await open();
    for (const durability of ['strict', 'relaxed']) {
      out[`${durability} handed`] = await handOver(database, durability);
      const landed = [];
      for (let i = 0; i < flushes; ++i) landed.push((await flushToDatabase(database, durability, i)).landed);
      out[`${durability} landed`] = median(landed);
    }
    database.close();
    await new Promise((done) => { indexedDB.deleteDatabase('save-bench').onsuccess = done; });
    return out;
  })();
}

const server = await serve(SITE);
const profile = await mkdtemp(join(tmpdir(), 'marksman-bench-'));
const browser = await launchKillable(profile);
try {
  await browser.page.goto(server.url + 'no-such-page');
  const runs = [];
  for (let run = 0; run < RUNS; ++run) runs.push(await browser.page.evaluate(measure, FLUSHES));
  for (const name of Object.keys(runs[0])) {
    const values = runs.map((r) => r[name]).sort((a, b) => a - b);
    console.log(`${name.padEnd(16)} ${values[1].toFixed(3)} ms (${values[0].toFixed(3)}-${values[2].toFixed(3)})`);
  }
} finally {
  await browser.kill();
  await server.close();
  await rm(profile, { recursive: true, force: true });
}
