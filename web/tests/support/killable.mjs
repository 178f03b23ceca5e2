// A Chromium of our own, on a profile folder of its own, that a test can kill outright as a
// phone's system kills a browser (SIGKILL to its whole process group, no chance to write
// anything more) and launch again on the same profile. Played through the DevTools protocol:
// the profile's own browser context is the one that keeps what the page stores.
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

import { findChromium } from './browser.mjs';
import { pagePointOf } from './game.mjs';

// As playwright launches it (its sandbox off), so both kinds of test run alike.
const FLAGS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--no-default-browser-check',
               '--disable-background-networking', '--disable-component-update', '--disable-sync', '--mute-audio',
               '--remote-debugging-port=0', '--window-size=844,390'];

// Resolves to { browser, page, tap(path), kill() } with a phone-sized touch page.
export async function launchKillable(profile) {
  const child = spawn(findChromium(), [...FLAGS, `--user-data-dir=${profile}`, 'about:blank'],
                      { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((done, fail) => {
    let seen = '';
    const timer = setTimeout(() => fail(new Error(`chromium gave no DevTools address: ${seen}`)), 30000);
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      const found = /DevTools listening on (ws:\S+)/.exec(seen);
      if (!found) return;
      clearTimeout(timer);
      done(found[1]);
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      fail(new Error(`chromium ended (${code}): ${seen}`));
    });
  });
  child.stderr.resume();
  const browser = await chromium.connectOverCDP(endpoint);
  const [context] = browser.contexts();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const ended = new Promise((done) => child.once('exit', done));
  return {
    browser,
    page,
    tap: async (path) => {
      const p = await pagePointOf(page, path);
      const point = { x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    },
    kill: async () => {
      process.kill(-child.pid, 'SIGKILL');
      await ended;
      await browser.close().catch(() => {});
    },
  };
}
