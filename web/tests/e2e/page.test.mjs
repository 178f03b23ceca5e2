// The page on a phone held in landscape: it fills the screen crisply, starts by touch, and
// tells a player holding it upright to turn it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import { SITE, frames, get, openGame, reachMainMenu, shoot, state, tap, toPage } from '../support/game.mjs';
import { serve } from '../support/server.mjs';

describe('the page on a phone', () => {
  let server;
  let phone;

  before(async () => {
    server = await serve(SITE);
    phone = await launchPhone();
    await openGame(phone.page, server.url);
  });

  after(async () => {
    await phone?.close();
    await server?.close();
  });

  test('draws every device pixel and letterboxes the screen in the middle', async () => {
    const { page } = phone;
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.getBoundingClientRect().toJSON() };
    });
    assert.deepEqual([canvas.width, canvas.height], [844 * 3, 390 * 3]);
    assert.deepEqual([canvas.css.width, canvas.css.height], [844, 390]);
    // 390 CSS pixels of height hold the 750 logical units; the bars share what is left of 844.
    const topLeft = await toPage(page, 0, 0);
    const bottomRight = await toPage(page, 1334, 750);
    assert.ok(Math.abs(bottomRight.y - 390) < 0.5 && Math.abs(topLeft.y) < 0.5, JSON.stringify([topLeft, bottomRight]));
    assert.ok(Math.abs(topLeft.x - (844 - bottomRight.x)) < 0.5, 'bars of equal width');
    assert.ok(Math.abs((bottomRight.x - topLeft.x) / (bottomRight.y - topLeft.y) - 1334 / 750) < 0.01);
  });

  test('only the canvas takes the browser gestures away', async () => {
    const actions = await phone.page.evaluate(() => ({
      canvas: getComputedStyle(document.getElementById('canvas')).touchAction,
      body: getComputedStyle(document.body).touchAction,
    }));
    assert.deepEqual(actions, { canvas: 'none', body: 'auto' });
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
  });

  test('a tap on the letterbox bar reaches nothing', async () => {
    const { page } = phone;
    const before = await state(page);
    const left = await toPage(page, 0, 0);
    await page.touchscreen.tap(left.x / 2, 200);
    await frames(page, 5);
    const after = await state(page);
    assert.equal(after.screen, before.screen);
    assert.deepEqual(after.sounds, []);
  });

  test('a tap on the options button opens the options panel in the middle', async () => {
    const { page } = phone;
    await tap(page, 'opti1');
    await frames(page, 3);
    assert.equal((await get(page, 'menu99')).x, 667);
  });
});

describe('the page held upright', () => {
  let server;
  let phone;

  before(async () => {
    server = await serve(SITE);
    phone = await launchPhone({ viewport: { width: 390, height: 844 } });
    await openGame(phone.page, server.url);
  });

  after(async () => {
    await phone?.close();
    await server?.close();
  });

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
