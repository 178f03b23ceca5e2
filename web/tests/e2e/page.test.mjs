// The page on a phone held in landscape: it fills the screen crisply, starts by touch, and
// tells a player holding it upright to turn it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  frames, get, reachMainMenu, reloadGame, shoot, state, tap, toPage,
  waitForState,
} from '../support/game.mjs';
import { gameForSuite } from '../support/suite.mjs';

describe('the page on a phone', () => {
  const phone = gameForSuite();

  test('holds two device pixels per CSS pixel of a 3x phone and fits the screen in the middle', async () => {
    const { page } = phone;
    const canvas = await page.evaluate(async () => {
      const { width, height } = await Module.marksmanCanvas.stats();
      return { width, height, css: document.getElementById('canvas').getBoundingClientRect().toJSON() };
    });
    assert.deepEqual([canvas.width, canvas.height], [844 * 2, 390 * 2]);
    assert.deepEqual([canvas.css.width, canvas.css.height], [844, 390]);
    // 390 CSS pixels of height hold the 750 logical units; the bars share what is left of 844.
    const topLeft = await toPage(page, 0, 0);
    const bottomRight = await toPage(page, 1334, 750);
    assert.ok(Math.abs(bottomRight.y - 390) < 0.5 && Math.abs(topLeft.y) < 0.5, JSON.stringify([topLeft, bottomRight]));
    assert.ok(Math.abs(topLeft.x - (844 - bottomRight.x)) < 0.5, 'bars of equal width');
    assert.ok(Math.abs((bottomRight.x - topLeft.x) / (bottomRight.y - topLeft.y) - 1334 / 750) < 0.01);
    // The phone is wider than the screen: its margins show the intro's scene beyond it, no bars.
    const margins = await page.evaluate(async ([left, right]) => {
      const { width, pixels } = await Module.marksmanCanvas.snapshot();
      const dpr = width / document.getElementById('canvas').getBoundingClientRect().width;
      const bare = [];
      for (const x of [1, left / 2, left - 1, right + 1, (right + 844) / 2, 843]) {
        for (let y = 5; y < 390; y += 40) {
          const at = (Math.floor(y * dpr) * width + Math.floor(x * dpr)) * 4;
          const [r, g, b] = pixels.subarray(at, at + 3);
          const bar = r === 6 && g === 6 && b === 7, background = r === 0x1e && g === 0x23 && b === 0x29;
          if (bar || background) bare.push([x, y]);
        }
      }
      return bare;
    }, [topLeft.x, bottomRight.x]);
    assert.deepEqual(margins, [], 'every margin pixel shows artwork');
  });

  test('only the canvas takes the browser gestures away', async () => {
    const actions = await phone.page.evaluate(() => ({
      canvas: getComputedStyle(document.getElementById('canvas')).touchAction,
      body: getComputedStyle(document.body).touchAction,
    }));
    assert.deepEqual(actions, { canvas: 'none', body: 'auto' });
  });

  test('the seam cannot be replaced or changed by a script', async () => {
    const kept = await phone.page.evaluate(() => {
      const seam = window.marksman;
      try { window.marksman = {}; } catch (e) { /* strict code throws; the seam stays */ }
      try { seam.state = () => null; } catch (e) { /* the same */ }
      return window.marksman === seam && typeof window.marksman.state() === 'object';
    });
    assert.equal(kept, true);
  });

  test('a tap on the play button reaches the main menu with a click sound', async () => {
    const { page } = phone;
    await state(page);
    const menu = await reachMainMenu(page);
    assert.equal(menu.screenNumber, 2);
    assert.ok(menu.sounds.includes('Click1'), JSON.stringify(menu.sounds));
    assert.equal(menu.radius, 50);
    assert.equal(await get(page, 'play1'), null, 'the intro is gone');
    await shoot(page, 'main-menu');
    const screen = await page.evaluate(() => ({
      fullscreen: document.fullscreenElement !== null,
      hint: document.getElementById('hint').classList.contains('shown'),
      orientation: screen.orientation?.type,
    }));
    assert.ok(screen.fullscreen || screen.hint, `the first tap asks for full screen: ${JSON.stringify(screen)}`);
  });

  test('a tap in the margin beside the screen reaches nothing', async () => {
    const { page } = phone;
    const before = await state(page);
    const left = await toPage(page, 0, 0);
    await page.touchscreen.tap(left.x / 2, 200);
    await frames(page, 5);
    const after = await state(page);
    assert.equal(after.screen, before.screen);
    assert.deepEqual(after.sounds, []);
  });

  test('the seam names the object a touch at a screen point reaches', async () => {
    const { page } = phone;
    const target = (x, y) => page.evaluate(([a, b]) => window.marksman.target(a, b), [x, y]);
    const p = await page.evaluate(() => window.marksman.point('opti1'));
    assert.deepEqual(await target(p.x, p.y), { path: 'opti1' });
    assert.equal(await target(-1, 10), null, 'off the screen a touch reaches nothing');
  });

  test('a tap on the options button opens the options panel in the middle', async () => {
    const { page } = phone;
    await tap(page, 'opti1');
    await frames(page, 3);
    assert.equal((await get(page, 'menu99')).x, 667);
  });
});

describe('the page going away', () => {
  const phone = gameForSuite();

  const introFrame = async (page) => (await get(page, 'intro1')).frame;

  // The intro's title animation runs for 26 ticks from the start and then rests, so a page
  // loaded afresh has ticks to show.
  const ways = {
    unfocused: ["window.dispatchEvent(new Event('blur'))", "window.dispatchEvent(new Event('focus'))"],
    hidden: [
      "Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });" +
        "document.dispatchEvent(new Event('visibilitychange'))",
      "Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });" +
        "document.dispatchEvent(new Event('visibilitychange'))",
    ],
  };
  for (const [how, [away, back]] of Object.entries(ways)) {
    test(`holds the game still while ${how}, and goes on where it stood`, async () => {
      const { page } = phone;
      // A page that falls behind (a loaded machine) may run the whole title before the page
      // can be sent away; it is then loaded again, so the hold is seen while ticks are left.
      let held = 26;
      for (let tries = 0; tries < 5 && held >= 26; ++tries) {
        await reloadGame(page);
        await page.evaluate(away);
        held = await introFrame(page);
      }
      assert.ok(held < 26, `the intro still runs when the page goes away (frame ${held})`);
      await frames(page, 15);
      assert.equal(await introFrame(page), held);
      await page.evaluate(back);
      await frames(page, 10);
      assert.ok((await introFrame(page)) > held);
    });
  }
});

describe('the page held upright', () => {
  const phone = gameForSuite({ viewport: { width: 390, height: 844 } });

  const shown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');

  test('asks to turn the device and holds the game still until it is turned', async () => {
    const { page } = phone;
    assert.equal(await shown(page), true);
    await shoot(page, 'portrait');
    const held = (await get(page, 'intro1')).frame;
    await frames(page, 20);
    assert.equal((await get(page, 'intro1')).frame, held, 'the intro waits while the card is up');

    await page.setViewportSize({ width: 844, height: 390 });
    await frames(page, 20);
    assert.equal(await shown(page), false);
    assert.ok((await get(page, 'intro1')).frame > held, 'the intro plays once the device is turned');
  });
});

describe('the page in a desktop browser', () => {
  const desktop = gameForSuite({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false });

  test('the mouse clicks through to the main menu, and a wide window shows no turn card', async () => {
    const { page } = desktop;
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
    const p = await page.evaluate(() => {
      const q = window.marksman.point('play1');
      return window.marksman.screenToPage(q.x, q.y);
    });
    await page.mouse.click(p.x, p.y);
    const menu = await waitForState(page, (s) => s.screen === 'gmenu', 'the main menu');
    assert.ok(menu.sounds.includes('Click1'));
  });

  test('without ?test=1 the page plays but shows no seam', async () => {
    // A profile of its own: in the suite's, the page would wait for the suite's page to close.
    const context = await desktop.browser.newContext();
    const plain = await context.newPage();
    await plain.goto(desktop.server.url);
    await plain.waitForFunction(() => document.documentElement.classList.contains('ready'));
    assert.equal(await plain.evaluate(() => typeof window.marksman), 'undefined');
    await context.close();
  });
});
