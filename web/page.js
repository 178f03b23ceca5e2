// The page around the game: full screen and the landscape lock on the first tap, the test
// seam behind ?test=1, the service worker, and the program's start once the font is there and
// this tab holds the game (one-tab.js).
// A file of its own, not inline, so that the page's content security policy allows no inline
// script at all.
(function () {
  'use strict';
  var root = document.documentElement;
  var params = new URLSearchParams(location.search);
  var testing = params.get('test') === '1';

  function standalone() {
    return (window.matchMedia && window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches) ||
           navigator.standalone === true;
  }

  function showHint() {
    if (standalone()) return;
    var hint = document.getElementById('hint');
    hint.classList.add('shown');
    setTimeout(function () { hint.classList.remove('shown'); }, 6000);
  }

  // A browser lets a page go full screen and lock the orientation only from a user's gesture.
  function onFirstTap() {
    window.removeEventListener('touchend', onFirstTap, true);
    var el = document.documentElement;
    var request = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || standalone()) {
      if (!request) showHint();
      return;
    }
    var done;
    try {
      done = request.call(el, { navigationUI: 'hide' });
    } catch (e) {
      showHint();
      return;
    }
    Promise.resolve(done).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {
      if (!document.fullscreenElement) showHint();
    });
  }
  window.addEventListener('touchend', onFirstTap, true);

  function askPersistence() {
    try {
      if (!navigator.storage || !navigator.storage.persist) return;
      if (localStorage.getItem('marksman-persist-asked')) return;
      localStorage.setItem('marksman-persist-asked', '1');
      navigator.storage.persisted().then(function (already) {
        if (!already) return navigator.storage.persist();
      }).catch(function () {});
    } catch (e) {}
  }

  function exposeSeam() {
    var call = function (name, types, args) { return JSON.parse(Module.ccall(name, 'string', types, args)); };
    var seam = {
      state: function () { return call('marksman_seam_state', [], []); },
      get: function (path) { return call('marksman_seam_get', ['string'], [String(path)]); },
      point: function (path) { return call('marksman_seam_point', ['string'], [String(path)]); },
      find: function (name) { return call('marksman_seam_find', ['string'], [String(name)]); },
      target: function (x, y) { return call('marksman_seam_target', ['number', 'number'], [+x, +y]); },
      handlers: function (path) { return call('marksman_seam_handlers', ['string'], [String(path)]); },
      store: function () { return call('marksman_seam_store', [], []); },
      screenToPage: function (x, y) { return call('marksman_seam_screen_to_page', ['number', 'number'], [+x, +y]); },
    };
    Object.defineProperty(window, 'marksman', { value: Object.freeze(seam), writable: false, configurable: false });
  }

  window.Module = {
    preRun: [function () {
      // The game's text is drawn in its own font, so the first frame waits for it.
      if (!document.fonts || !document.fonts.load) return;
      Module.addRunDependency('font');
      var ready = function () { Module.removeRunDependency('font'); };
      document.fonts.load('700 32px "Marksman DejaVu Sans"').then(ready, ready);
    }],
    onStarted: function () {
      if (testing) exposeSeam();
      askPersistence();
    },
    onFirstFrame: function () {
      root.classList.add('ready');
      if (window.performance && performance.mark) performance.mark('marksman-first-frame');
    },
    onAbort: function () { root.classList.add('failed'); },
  };

  if (typeof WebAssembly !== 'object') {
    root.classList.add('failed');
    return;
  }
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function () {});
    });
  }
  window.marksmanOneTab.whenOurs(function () {
    var script = document.createElement('script');
    script.src = 'marksman.js';
    script.async = true;
    document.body.appendChild(script);
  });
})();
