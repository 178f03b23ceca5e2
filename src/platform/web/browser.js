// The page's side of the web back end: canvas sizing, touch and mouse, visibility, WebAudio
// and vibration, each a small function that C++ calls through EM_JS or that calls
// the program's exported marksman_* functions. Loaded ahead of the program with --pre-js.
Module.marksmanBrowser = (function () {
  'use strict';

  var PORTRAIT_QUERY = '(orientation: portrait) and (pointer: coarse)';
  var canvas = null;

  function call(name) {
    var fn = Module['_' + name];
    if (fn) fn.apply(null, Array.prototype.slice.call(arguments, 1));
  }

  // The backing store is the CSS size times the density the program chooses for this screen
  // (at most 2 device pixels per CSS pixel, fewer where the frames cannot keep up).
  function resize() {
    var ratio = window.devicePixelRatio || 1;
    var dpr = Module._marksman_backing_ratio ? Module._marksman_backing_ratio(ratio) : ratio;
    var cssWidth = window.innerWidth, cssHeight = window.innerHeight;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    var width = Math.max(1, Math.round(cssWidth * dpr)), height = Math.max(1, Math.round(cssHeight * dpr));
    Module.marksmanCanvas.size(canvas, width, height);
    var rect = canvas.getBoundingClientRect();
    call('marksman_view', width, height, rect.left, rect.top, rect.width > 0 ? width / rect.width : dpr);
  }

  function listenTouches() {
    var phases = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3 };
    Object.keys(phases).forEach(function (type) {
      canvas.addEventListener(type, function (event) {
        // Taken here, a touch makes no compatibility mouse events, so it is never counted twice.
        event.preventDefault();
        for (var i = 0; i < event.changedTouches.length; ++i) {
          var t = event.changedTouches[i];
          call('marksman_touch', phases[type], t.identifier, t.clientX, t.clientY);
        }
      }, { passive: false });
    });
  }

  function listenMouse() {
    canvas.addEventListener('mousedown', function (event) {
      if (event.button === 0) call('marksman_mouse', 0, event.clientX, event.clientY);
    });
    window.addEventListener('mousemove', function (event) {
      call('marksman_mouse', 1, event.clientX, event.clientY);
    });
    window.addEventListener('mouseup', function (event) {
      if (event.button === 0) call('marksman_mouse', 2, event.clientX, event.clientY);
    });
  }

  function listenPage() {
    document.addEventListener('visibilitychange', function () {
      call('marksman_visible', document.hidden ? 0 : 1);
    });
    window.addEventListener('pagehide', function () { call('marksman_visible', 0); });
    window.addEventListener('pageshow', function () { call('marksman_visible', document.hidden ? 0 : 1); });
    window.addEventListener('blur', function () { call('marksman_focused', 0); });
    window.addEventListener('focus', function () { call('marksman_focused', 1); });
    ['resize', 'orientationchange', 'fullscreenchange', 'webkitfullscreenchange'].forEach(function (type) {
      window.addEventListener(type, resize);
      document.addEventListener(type, resize);
    });
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    var portrait = window.matchMedia(PORTRAIT_QUERY);
    var showPortrait = function () {
      document.documentElement.classList.toggle('portrait', portrait.matches);
      call('marksman_portrait', portrait.matches ? 1 : 0);
    };
    if (portrait.addEventListener) portrait.addEventListener('change', showPortrait);
    else portrait.addListener(showPortrait);
    showPortrait();
  }

  return {
    // Takes the canvas: sizes it, listens to it and hands it to the drawing layer.
    start: function (element) {
      canvas = element;
      Module.marksmanCanvas.attach(canvas);
      resize();
      listenTouches();
      listenMouse();
      listenPage();
      if (document.hidden) call('marksman_visible', 0);
    },
    resize: resize,
  };
})();

Module.marksmanAudio = (function () {
  'use strict';

  // Opening an audio context takes a long task on some devices, and a context opened before
  // the player's first touch could not play anyway: it is opened by that touch. The sounds are
  // made before it at this rate, which most phones' audio runs at; a context of another rate
  // plays them resampled.
  var SYNTHESIS_RATE = 48000;
  var GESTURES = ['touchend', 'mousedown', 'keydown', 'pointerup'];

  var Context = null, context = null, gain = null, buffers = [], waiting = [];
  var wanted = 1, muted = false;

  function apply() {
    if (gain) gain.gain.value = muted ? 0 : wanted;
  }

  function makeBuffer(clip) {
    var buffer = context.createBuffer(1, Math.max(1, clip.samples.length), clip.rate);
    buffer.copyToChannel(clip.samples, 0);
    buffers.push(buffer);
  }

  function openContext() {
    try {
      context = new Context();
    } catch (e) {
      Context = null;
      waiting = [];
      return;
    }
    gain = context.createGain();
    gain.connect(context.destination);
    // The volume and the pause may have been set before the context was opened.
    apply();
    if (muted) context.suspend().catch(function () {});
    waiting.forEach(makeBuffer);
    waiting = [];
  }

  // Browsers keep audio suspended until the player touches the page, and may suspend it again.
  function unlock() {
    if (!Context) return;
    if (!context) openContext();
    if (context && context.state !== 'running' && !muted) context.resume().catch(function () {});
  }

  return {
    // The rate to make the sounds at, or 0 where the browser has no WebAudio.
    open: function () {
      Context = window.AudioContext || window.webkitAudioContext || null;
      if (!Context) return 0;
      GESTURES.forEach(function (type) {
        window.addEventListener(type, unlock, true);
      });
      return SYNTHESIS_RATE;
    },
    add: function (samples, rate) {
      if (!Context) return;
      var clip = { samples: samples, rate: rate };
      if (context) makeBuffer(clip);
      else waiting.push(clip);
    },
    play: function (index) {
      // A sound asked for before the player touched the page would all come at once on the
      // first touch, so it is dropped instead.
      if (!context || context.state !== 'running' || !buffers[index]) return;
      var source = context.createBufferSource();
      source.buffer = buffers[index];
      source.connect(gain);
      source.start();
    },
    setVolume: function (volume) { wanted = volume; apply(); },
    setMuted: function (value) {
      muted = !!value;
      apply();
      if (!context) return;
      if (muted) context.suspend().catch(function () {});
      else unlock();
    },
  };
})();

// The frame statistics overlay that F3 (or ?stats=1) shows and hides: each second, the frames
// drawn, what telling whether anything changed took, and the paint (the program's walk of the
// tree) and present (the canvas calls) times of a drawn frame.
Module.marksmanStats = (function () {
  'use strict';

  var shown = new URLSearchParams(window.location.search).get('stats') === '1';
  var panel = null;
  var second = null;
  var start = 0;

  function fresh(now) {
    return { start: now, loops: 0, frames: 0, check: 0, paint: 0, paintMost: 0, present: 0, layers: 0 };
  }

  function show() {
    if (!panel) {
      panel = document.createElement('pre');
      panel.id = 'frame-stats';
      var style = panel.style;
      style.position = 'fixed';
      style.left = '8px';
      style.top = '4px';
      style.margin = '0';
      style.padding = '4px 8px';
      style.font = '12px monospace';
      style.color = '#ffff66';
      style.background = 'rgba(0, 0, 0, 0.6)';
      style.pointerEvents = 'none';
      style.zIndex = '10';
      document.body.appendChild(panel);
    }
    panel.style.display = shown ? 'block' : 'none';
  }

  function line(s, now) {
    var frames = s.frames || 1;
    return 't=' + ((now - start) / 1000).toFixed(0) + 's fps=' + s.frames +
      ' check=' + (s.loops ? s.check / s.loops : 0).toFixed(3) + 'ms' +
      ' paint=' + (s.paint / frames).toFixed(2) + 'ms paint-max=' + s.paintMost.toFixed(2) + 'ms' +
      ' present=' + (s.present / frames).toFixed(2) + 'ms layers-drawn=' + s.layers;
  }

  window.addEventListener('keydown', function (event) {
    if (event.key !== 'F3') return;
    event.preventDefault();
    if (event.repeat) return;
    shown = !shown;
    show();
  });

  return {
    count: function (drew, check, paint, present, layers) {
      var now = performance.now();
      if (!second) {
        start = now;
        second = fresh(now);
      }
      if (now - second.start >= 1000) {
        var text = line(second, now);
        Module.marksmanStats.lastLine = text;
        if (shown) {
          show();
          panel.textContent = text;
        }
        second = fresh(now);
      }
      second.loops += 1;
      second.check += check;
      if (!drew) return;
      second.frames += 1;
      second.paint += paint;
      second.paintMost = Math.max(second.paintMost, paint);
      second.present += present;
      second.layers += layers;
    },
    lastLine: '',
  };
})();
