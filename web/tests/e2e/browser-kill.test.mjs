// The browser killed outright, as a phone's system kills it to free memory: whatever the save
// had acknowledged is there when the browser comes back on the same profile.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchKillable } from '../support/killable.mjs';
import {
  SITE, frames, localEntries, openGame, savedEntries, store, waitFor, waitForState,
} from '../support/game.mjs';
import { serve } from '../support/server.mjs';

// The text of a save entry as the page's storage acknowledged it (a page of an earlier version
// kept its save in localStorage, so this test tells how that one fared too).
async function acknowledgedText(page, key) {
  return (await savedEntries(page))[`marksman/${key}`] ?? (await localEntries(page))[`marksman/${key}`];
}

describe('the browser killed', () => {
  let server;
  let profile;
  let device;

  before(async () => {
    // One server for both launches: the save belongs to the page's origin, port and all.
    server = await serve(SITE);
    profile = await mkdtemp(join(tmpdir(), 'marksman-profile-'));
  });

  after(async () => {
    await device?.kill().catch(() => {});
    await server?.close();
    await rm(profile, { recursive: true, force: true });
  });

  test('loses nothing the save had acknowledged', async () => {
    device = await launchKillable(profile);
    let { page } = device;
    await openGame(page, server.url);
    await device.tap('play1');
    await waitForState(page, (s) => s.screen === 'gmenu', 'the main menu');
    await device.tap('opti1');
    await frames(page, 3);
    await device.tap('menu99/sensUP');
    await waitForState(page, (s) => s.radius === 60, 'the raised sensitivity');
    await waitFor(page, async () => JSON.parse((await acknowledgedText(page, 'levelO1')) ?? '{}').sensNum === 60,
                  'the save to acknowledge the options');
    const acknowledged = await store(page);

    await device.kill();
    device = await launchKillable(profile);
    page = device.page;
    await openGame(page, server.url);
    assert.deepEqual(await store(page), acknowledged);
  });
});
