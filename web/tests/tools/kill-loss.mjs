// What a browser killed outright loses of the save: each run plays the first stage on a fresh
// profile, firing a shot a second, while it watches what the page's storage has acknowledged
// (IndexedDB, or localStorage for a page of an earlier version); at a random moment it kills
// the browser's whole process group, launches it again on the same profile and compares.
// Prints, per run, when it killed and how old the oldest acknowledged change it lost was.
// Usage: node tools/kill-loss.mjs [RUNS] [SITE...]  (default 16 runs of build-web/site)
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchKillable } from '../support/killable.mjs';
import { SITE, frames, get, localEntries, openGame, savedEntries, waitFor, waitForState } from '../support/game.mjs';
import { serve } from '../support/server.mjs';

const runs = Number(process.argv[2] ?? 16);
const sites = process.argv.length > 3 ? process.argv.slice(3) : [SITE];

const entriesOf = async (page) => ({ ...(await localEntries(page)), ...(await savedEntries(page)) });

// A small generator of its own, so that the kill moments repeat from one measurement to the next.
function moments(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 4294967296;
  };
}

async function reachFirstStage(device) {
  const { page } = device;
  await device.tap('play1');
  await waitForState(page, (s) => s.screen === 'gmenu', 'the main menu');
  await device.tap('stage1');
  await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
  await device.tap('kateg1');
  await waitForState(page, (s) => s.screen === 'kateg1', 'the stage select');
  await frames(page, 2);
  await device.tap('start1');
  await waitForState(page, (s) => s.screen === 'lev1', 'the first stage');
}

async function oneRun(url, killAfterMs) {
  const profile = await mkdtemp(join(tmpdir(), 'marksman-kill-'));
  let device = await launchKillable(profile);
  try {
    await openGame(device.page, url);
    const start = Date.now();
    // Every text each key has been acknowledged with, in order, with when it was first seen.
    const seen = new Map();
    let watching = true;
    const watch = (async () => {
      while (watching) {
        const entries = await entriesOf(device.page).catch(() => null);
        if (!entries || !watching) break;
        const now = Date.now() - start;
        for (const [key, text] of Object.entries(entries)) {
          const history = seen.get(key) ?? [];
          if (history.at(-1)?.text !== text) history.push({ text, at: now });
          seen.set(key, history);
        }
        await new Promise((done) => setTimeout(done, 100));
      }
    })();
    const play = (async () => {
      await reachFirstStage(device);
      for (let shot = 0; shot < 10 && watching; ++shot) {
        const before = (await get(device.page, 'brojac1')).frame;
        await device.tap('Fbtn_mc');
        await waitFor(device.page, async () => (await get(device.page, 'brojac1')).frame > before, 'the shot');
        await new Promise((done) => setTimeout(done, 1000));
      }
    })().catch(() => {});
    await new Promise((done) => setTimeout(done, killAfterMs));
    watching = false;
    const killedAt = Date.now() - start;
    await device.kill();
    await Promise.allSettled([watch, play]);

    device = await launchKillable(profile);
    await openGame(device.page, url);
    const after = await entriesOf(device.page);
    let oldestLoss = null;
    const lostKeys = [];
    for (const [key, history] of seen) {
      // A text never seen landed after the last look, so it is newer than everything seen.
      const kept = after[key] === undefined ? -1 : history.findIndex((h) => h.text === after[key]);
      const lost = after[key] !== undefined && kept < 0 ? [] : history.slice(kept + 1);
      if (lost.length === 0) continue;
      lostKeys.push(key.replace('marksman/', ''));
      oldestLoss = Math.max(oldestLoss ?? 0, killedAt - lost[0].at);
    }
    return { killedAt, oldestLoss, lostKeys };
  } finally {
    await device.kill().catch(() => {});
    await rm(profile, { recursive: true, force: true });
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};

const server = await Promise.all(sites.map((site) => serve(site)));
try {
  const results = sites.map(() => []);
  const random = moments(2024);
  for (let run = 0; run < runs; ++run) {
    // The shots start some four seconds in; the kill falls anywhere in the ten seconds of shooting.
    const killAfter = 4000 + Math.round(random() * 11000);
    // Each site gets the same moment, run by run, in turn.
    for (let i = 0; i < sites.length; ++i) {
      const result = await oneRun(server[i].url, killAfter);
      results[i].push(result);
      const loss = result.oldestLoss === null ? 'nothing lost'
        : `lost from ${(result.oldestLoss / 1000).toFixed(1)} s back (${result.lostKeys.length} keys: ` +
          `${result.lostKeys.slice(0, 4).join(' ')}${result.lostKeys.length > 4 ? ' ...' : ''})`;
      console.log(`${sites[i]} run ${run + 1}: killed at ${(result.killedAt / 1000).toFixed(1)} s, ${loss}`);
    }
  }
  for (let i = 0; i < sites.length; ++i) {
    const losses = results[i].filter((r) => r.oldestLoss !== null).map((r) => r.oldestLoss / 1000);
    const range = losses.length ? `, oldest loss median ${median(losses).toFixed(1)} s (${Math.min(...losses).toFixed(1)}` +
      `-${Math.max(...losses).toFixed(1)} s)` : '';
    console.log(`${sites[i]}: ${losses.length} of ${results[i].length} runs lost acknowledged progress${range}`);
  }
} finally {
  await Promise.all(server.map((s) => s.close()));
}
