// Every device plays: a laptop's browser with a mouse and keys only (no touch at all), a game
// pad, and a phone whose thumb is on the joystick when the game goes away.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import {
  Fingers, SITE, frames, get, openGame, pagePointOf, reachMainMenu, reachStage, shoot, state, toPage,
  waitFor, waitForState,
} from '../support/game.mjs';
import { serve } from '../support/server.mjs';

// A laptop's browser window: no touch screen at all.
const LAPTOP = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false };

async function click(page, path) {
  const p = await pagePointOf(page, path);
  await page.mouse.click(p.x, p.y);
}

// From the intro to the first category's stage select with mouse clicks alone.
async function clickToStageSelect(page) {
  await click(page, 'play1');
  await waitForState(page, (s) => s.screen === 'gmenu', 'the main menu');
  await click(page, 'stage1');
  await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
  await click(page, 'kateg1');
  await waitForState(page, (s) => s.screen === 'kateg1', 'the stage select');
}

// From the intro to stage 1 with mouse clicks alone.
async function clickToStage(page) {
  await clickToStageSelect(page);
  await frames(page, 2);
  await click(page, 'start1');
  return waitForState(page, (s) => s.screen === 'lev1', 'stage 1');
}

const counter = async (page) => (await get(page, 'brojac1')).frame;

async function expectShot(page, before, what) {
  await waitFor(page, async () => (await counter(page)) > before, what);
}

// Counts the page's wake lock requests and how many it holds now.
function watchWakeLock() {
  window.wakeWatch = { requests: 0, held: 0 };
  if (!navigator.wakeLock) return;
  const request = navigator.wakeLock.request.bind(navigator.wakeLock);
  navigator.wakeLock.request = (type) => {
    window.wakeWatch.requests += 1;
    return request(type).then((lock) => {
      window.wakeWatch.held += 1;
      lock.addEventListener('release', () => { window.wakeWatch.held -= 1; });
      return lock;
    });
  };
}

// One standard-mapping pad whose state the test sets. No controller can be plugged into the
// headless browser, so the Gamepad API itself is stood in for.
function fakePad() {
  const pad = { connected: true, axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
  window.fakePad = pad;
  navigator.getGamepads = () => [pad.connected ? pad : null];
}

describe('every device', () => {
  let server;

  before(async () => {
    server = await serve(SITE);
  });

  after(async () => {
    await server?.close();
  });

  async function on(options, play, init) {
    const device = await launchPhone(options);
    try {
      if (init) await device.page.addInitScript(init);
      await openGame(device.page, server.url);
      await play(device.page);
    } finally {
      await device.close();
    }
  }

  test('with a mouse alone, a click on FIRE fires and a drag on the joystick aims', () => on(LAPTOP, async (page) => {
    const entered = await clickToStage(page);
    const before = await counter(page);
    await click(page, 'Fbtn_mc');
    await expectShot(page, before, 'a clicked shot to count');
    const shot = await waitForState(page, (s) => s.cpuScore > 0, 'the clicked shot at the bull to score');
    assert.ok(shot.holes > entered.holes, 'the shot left a hole');

    const joystick = await get(page, 'joystick');
    await page.mouse.move(...Object.values(await toPage(page, joystick.x, joystick.y)));
    await page.mouse.down();
    const right = await toPage(page, joystick.x + 90, joystick.y);
    await page.mouse.move(right.x, right.y, { steps: 4 });
    const held = await waitForState(page, (s) => s.isDragging && s.aim.x > entered.aim.x, 'the dragged aim to move');
    await page.mouse.up();
    const let_go = await waitForState(page, (s) => !s.isDragging, 'the joystick let go');
    assert.ok(let_go.aim.x >= held.aim.x);
    await shoot(page, 'laptop-mouse-stage');
  }));

  test('with keys alone, the arrows aim, Space fires and Escape goes back', () => on(LAPTOP, async (page) => {
    const entered = await clickToStage(page);
    await page.keyboard.down('ArrowRight');
    const held = await waitForState(page, (s) => s.isDragging && s.aim.x > entered.aim.x + 20, 'the arrow to aim right');
    await page.keyboard.up('ArrowRight');
    const stopped = await waitForState(page, (s) => !s.isDragging, 'the key to let the joystick go');
    await frames(page, 10);
    assert.equal((await state(page)).aim.x, stopped.aim.x, 'the aim stands once the key is up');
    assert.equal(held.aim.y, entered.aim.y, 'right is right only');

    const before = await counter(page);
    await page.keyboard.press('Space');
    await expectShot(page, before, 'Space to fire');

    await page.keyboard.press('Escape');
    await waitFor(page, async () => (await get(page, 'menu99')).x === 667, 'Escape to open the in-stage menu');
    await page.keyboard.press('Escape');
    await waitFor(page, async () => (await get(page, 'menu99')).x === -1200, 'Escape to close it again');
    assert.equal((await state(page)).screen, 'lev1');
    // A key held while the window loses its focus lets the joystick go.
    await page.keyboard.down('KeyA');
    await waitForState(page, (s) => s.isDragging, 'A to hold the joystick');
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await page.keyboard.up('KeyA');
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    const resumed = await waitForState(page, (s) => !s.isDragging, 'the lost focus to let go');
    await frames(page, 20);
    assert.equal((await state(page)).aim.x, resumed.aim.x, 'nothing steers once back');
  }));

  test('on a stage select Escape is the back button', () => on(LAPTOP, async (page) => {
    await clickToStageSelect(page);
    await page.keyboard.press('Escape');
    await waitForState(page, (s) => s.screen === 'lmenu', 'Escape to lead back');
  }));

  test('a game pad aims with its left stick and fires with A and the right trigger', () => on(LAPTOP, async (page) => {
    const entered = await clickToStage(page);
    await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
    await page.evaluate(() => { window.fakePad.axes[0] = 1; });
    await waitForState(page, (s) => s.isDragging && s.aim.x > entered.aim.x + 20, 'the stick to aim right');
    await page.evaluate(() => { window.fakePad.axes[0] = 0; });
    await waitForState(page, (s) => !s.isDragging, 'the centred stick to let go');

    for (const [what, press, release] of [
      ['A', () => { window.fakePad.buttons[0] = { pressed: true, value: 1 }; },
       () => { window.fakePad.buttons[0] = { pressed: false, value: 0 }; }],
      ['the right trigger', () => { window.fakePad.buttons[7] = { pressed: true, value: 1 }; },
       () => { window.fakePad.buttons[7] = { pressed: false, value: 0 }; }],
    ]) {
      const before = await counter(page);
      await page.evaluate(press);
      await expectShot(page, before, `${what} to fire`);
      await page.evaluate(release);
      await frames(page, 3);
    }

    // Unplugged mid-aim: the joystick lets go.
    await page.evaluate(() => { window.fakePad.axes[0] = -1; });
    await waitForState(page, (s) => s.isDragging, 'the stick to hold the joystick');
    await page.evaluate(() => {
      window.fakePad.connected = false;
      window.dispatchEvent(new Event('gamepaddisconnected'));
    });
    await waitForState(page, (s) => !s.isDragging, 'the unplugged pad to let go');
  }, fakePad));

  test('on a phone a pause lets go of the held joystick, and the screen stays on only while a stage plays',
    () => on({}, async (page) => {
      await reachMainMenu(page);
      await frames(page, 5);
      assert.equal(await page.evaluate(() => window.wakeWatch.held), 0, 'a menu lets the screen sleep');
      const entered = await reachStage(page, 1, 1);
      await waitFor(page, () => page.evaluate(() => window.wakeWatch.held === 1), 'the stage to keep the screen on');

      const fingers = await Fingers.on(page);
      try {
        const joystick = await get(page, 'joystick');
        await fingers.press(1, await toPage(page, joystick.x, joystick.y));
        await fingers.move(1, await toPage(page, joystick.x + 90, joystick.y));
        await waitForState(page, (s) => s.isDragging && s.aim.x > entered.aim.x, 'the thumb to aim');

        await page.evaluate(() => window.dispatchEvent(new Event('blur')));
        await waitFor(page, () => page.evaluate(() => window.wakeWatch.held === 0), 'the pause to let the screen sleep');
        await fingers.lift(1);
        await page.evaluate(() => window.dispatchEvent(new Event('focus')));
        const resumed = await waitForState(page, (s) => !s.isDragging, 'the pause to have let go');
        await frames(page, 30);
        assert.equal((await state(page)).aim.x, resumed.aim.x, 'the aim stands still after the resume');
        await waitFor(page, () => page.evaluate(() => window.wakeWatch.held === 1), 'the resumed stage to keep it on');

        // A cancelled touch lets go the same way.
        await fingers.press(1, await toPage(page, joystick.x, joystick.y));
        await fingers.move(1, await toPage(page, joystick.x + 90, joystick.y));
        await waitForState(page, (s) => s.isDragging, 'the thumb to hold again');
        await fingers.cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
        fingers.down.clear();
        await waitForState(page, (s) => !s.isDragging, 'the cancelled touch to let go');
      } finally {
        await fingers.detach().catch(() => {});
      }
    }, watchWakeLock));
});
