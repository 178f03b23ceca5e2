// Two thumbs at once: one holds the joystick while the other taps the fire button, each finger
// by its own id, as on a phone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchPhone } from '../support/browser.mjs';
import {
  Fingers, SITE, get, openGame, pagePointOf, reachMainMenu, reachStage, shoot, state,
  toPage, waitForState,
} from '../support/game.mjs';
import { serve } from '../support/server.mjs';

// The joystick's direction when the thumb stands off its centre by (dx, dy), in whole degrees.
const degrees = (dx, dy) => Math.round((Math.atan2(dy, dx) * 180) / Math.PI);

async function joystickRotation(page) {
  return (await get(page, 'joystick')).rotation;
}

describe('two fingers', () => {
  let server;
  let fingers;

  before(async () => {
    server = await serve(SITE);
  });

  after(async () => {
    await server?.close();
  });

  // Runs the play on a fresh phone and closes it whatever happens.
  async function onPhone(play) {
    const phone = await launchPhone();
    try {
      await openGame(phone.page, server.url);
      fingers = await Fingers.on(phone.page);
      await play(phone.page);
    } finally {
      await fingers?.detach().catch(() => {});
      fingers = null;
      await phone.close();
    }
  }

  // Puts the thumb (finger 1) at an offset from the joystick's centre and waits for the stick.
  async function holdAt(page, centre, dx, dy) {
    const p = await toPage(page, centre.x + dx, centre.y + dy);
    if (fingers.down.has(1)) {
      await fingers.move(1, p);
    } else {
      await fingers.press(1, await toPage(page, centre.x, centre.y));
      await fingers.move(1, p);
    }
    const want = degrees(dx, dy);
    const until = Date.now() + 5000;
    while (Date.now() < until) {
      const rotation = await joystickRotation(page);
      if (Math.abs(rotation - want) <= 2 || Math.abs(Math.abs(rotation - want) - 360) <= 2) return rotation;
      await page.waitForTimeout(30);
    }
    throw new Error(`the joystick never turned to ${want}; it stands at ${await joystickRotation(page)}`);
  }

  test('on the intro the second finger taps the fire button without taking the joystick', () => onPhone(async (page) => {
    const joystick = await get(page, 'joystick');
    const centre = { x: joystick.x, y: joystick.y };

    await holdAt(page, centre, 90, 0);
    assert.equal((await state(page)).isDragging, true);
    await holdAt(page, centre, 0, -90);

    const fire = await pagePointOf(page, 'Fbtn_mc');
    await fingers.press(2, fire);
    await fingers.lift(2);
    await shoot(page, 'intro-two-fingers');

    const held = await state(page);
    assert.equal(held.isDragging, true, 'the thumb still holds the joystick');
    assert.equal(held.screen, '', 'the fire button tap started nothing on the intro');
    // The stick still follows the first finger, not where the second one lifted.
    await holdAt(page, centre, -90, 0);

    await fingers.lift(1);
    await waitForState(page, (s) => !s.isDragging, 'the joystick let go');
  }));

  test('on the first stage the aim moves under the joystick and the fire button counts a shot', () => onPhone(async (page) => {
    await reachMainMenu(page);
    const entered = await reachStage(page, 1, 1);
    assert.ok(entered.aim, 'the stage has an aim point');

    const joystick = await get(page, 'joystick');
    const centre = { x: joystick.x, y: joystick.y };
    await holdAt(page, centre, 90, 0);
    const moved = await waitForState(page, (s) => s.aim.x !== entered.aim.x, 'the aim to move');
    assert.ok(moved.aim.x > entered.aim.x, 'a thumb to the right moves the aim right');

    const fire = await pagePointOf(page, 'Fbtn_mc');
    await fingers.press(2, fire);
    await fingers.lift(2);
    const shot = await waitForState(page, (s) => s.holes > entered.holes, 'the shot to count');
    assert.ok(shot.sounds.some((name) => /fire$/.test(name)), JSON.stringify(shot.sounds));
    assert.equal(shot.isDragging, true, 'the thumb still holds the joystick');
    await shoot(page, 'stage-shot');
    await fingers.lift(1);
  }));
});
