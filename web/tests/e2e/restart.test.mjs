// Progress outlives a restart of the browser: the same browser profile opened again finds the
// save where the game left it.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';

import { PHONE, findChromium } from '../support/browser.mjs';
import { SITE, frames, openGame, reachMainMenu, store, tap, waitForState } from '../support/game.mjs';
import { serve } from '../support/server.mjs';

const ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--mute-audio'];

// One run of the browser on a profile folder, closed whole at the end.
async function withBrowser(profile, url, play) {
  const context = await chromium.launchPersistentContext(profile, {
    ...PHONE, executablePath: findChromium(), headless: true, args: ARGS,
  });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await openGame(page, url);
    return await play(page);
  } finally {
    await context.close();
  }
}

describe('a restart of the browser', () => {
  let server;
  let profile;

  before(async () => {
    server = await serve(SITE);
    profile = await mkdtemp(join(tmpdir(), 'marksman-profile-'));
  });

  after(async () => {
    await server?.close();
    if (profile) await rm(profile, { recursive: true, force: true });
  });

  test('keeps the options and every record', async () => {
    const saved = await withBrowser(profile, server.url, async (page) => {
      await reachMainMenu(page);
      await tap(page, 'opti1');
      await frames(page, 3);
      await tap(page, 'menu99/sensUP');
      await waitForState(page, (s) => s.radius === 60, 'the raised sensitivity');
      return store(page);
    });
    assert.equal(saved.levelO1.sensNum, 60);

    const reopened = await withBrowser(profile, server.url, async (page) => {
      await reachMainMenu(page);
      const s = await waitForState(page, (st) => st.radius === 60, 'the sensitivity after the restart');
      assert.equal(s.radius, 60);
      return store(page);
    });
    assert.deepEqual(reopened, saved);
  });
});
