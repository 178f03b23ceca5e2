// The page's keys, game pads and screen wake lock, each handed to the program (marksman_key,
// marksman_pad) or asked for by it (keepAwake). Loaded ahead of the program with --pre-js.
Module.marksmanDevices = (function () {
  'use strict';

  // The Gamepad API's standard mapping.
  var PAD_FIRE = 0, PAD_RIGHT_TRIGGER = 7;

  function call(name) {
    var fn = Module['_' + name];
    return fn ? fn.apply(null, Array.prototype.slice.call(arguments, 1)) : 0;
  }

  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  function toggleFullscreen() {
    var el = document.documentElement;
    try {
      if (fullscreenElement()) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      } else {
        var request = el.requestFullscreen || el.webkitRequestFullscreen;
        if (request) Promise.resolve(request.call(el, { navigationUI: 'hide' })).catch(function () {});
      }
    } catch (e) {}
  }

  function onKey(event) {
    // A key with Ctrl, Alt or Meta is the browser's own shortcut.
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    var down = event.type === 'keydown';
    if (event.code === 'F11') {
      event.preventDefault();
      if (down && !event.repeat) toggleFullscreen();
      return;
    }
    if (!Module.ccall) return;
    var answer = Module.ccall('marksman_key', 'number', ['string', 'number', 'number'],
                              [String(event.code), down ? 1 : 0, event.repeat ? 1 : 0]);
    if (answer === 0) return;
    // Taken by the game, arrows and Space must not scroll the page.
    event.preventDefault();
    if (answer === 2 && fullscreenElement()) toggleFullscreen();
  }

  var padSent = '';

  function firstPad() {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < pads.length; ++i) {
      if (pads[i] && pads[i].connected) return pads[i];
    }
    return null;
  }

  function pressed(pad, index) {
    var b = pad.buttons[index];
    return !!b && (b.pressed || b.value > 0.5);
  }

  function sendPad() {
    var pad = firstPad();
    var state = pad
      ? [1, pad.axes[0] || 0, pad.axes[1] || 0, pressed(pad, PAD_FIRE) ? 1 : 0,
         pad.buttons[PAD_RIGHT_TRIGGER] ? pad.buttons[PAD_RIGHT_TRIGGER].value : 0]
      : [0, 0, 0, 0, 0];
    var key = state.join(' ');
    if (key !== padSent) {
      padSent = key;
      call.apply(null, ['marksman_pad'].concat(state));
    }
    return !!pad;
  }

  // A pad is read, not heard: it is polled on animation frames while one is connected.
  var polling = false;
  function poll() {
    polling = sendPad();
    if (polling) requestAnimationFrame(poll);
  }

  function listen() {
    window.addEventListener('keydown', onKey);
    window.addEventListener('keyup', onKey);
    window.addEventListener('gamepadconnected', function () {
      if (!polling) poll();
    });
    window.addEventListener('gamepaddisconnected', sendPad);
  }

  var wanted = false, sentinel = null, asking = false;

  function syncWake() {
    if (!navigator.wakeLock || !navigator.wakeLock.request) return;
    if (!wanted && sentinel) {
      var held = sentinel;
      sentinel = null;
      held.release().catch(function () {});
      return;
    }
    if (!wanted || sentinel || asking || document.hidden) return;
    asking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      asking = false;
      sentinel = lock;
      lock.addEventListener('release', function () {
        if (sentinel === lock) sentinel = null;
      });
      // The game may have stopped wanting it while the browser answered.
      if (!wanted) syncWake();
    }, function () {
      asking = false;
    });
  }

  listen();
  return {
    // The program wants the screen to stay on (a stage plays) or no longer.
    keepAwake: function (awake) {
      wanted = !!awake;
      syncWake();
    },
  };
})();
