// The drawing layer moved into a worker where the browser can hand the canvas to one: the game's
// ticks and input stay on the page's thread, which posts each frame's draw list, and the raster
// of the frame (most of a frame's cost on a phone without a GPU) runs beside the page's script
// instead of after it. Where the browser cannot, or with ?offscreen=0, the page draws itself
// through canvas2d.js as before. Loaded after canvas2d.js with --pre-js; canvas_worker.js is the
// worker's side.
Module.marksmanCanvas = (function (local) {
  'use strict';

  var WORKER_SCRIPT = 'marksman-canvas.js';
  // Frames posted that the worker has not drawn yet, past which the program holds its next
  // frame back rather than let the worker fall further behind the game.
  var MOST_IN_FLIGHT = 2;

  var worker = null;
  // The canvas and the frames that wait for the worker to start: the canvas is handed over only
  // once it has, so that a worker that cannot start (its script not there) leaves the page to
  // draw them itself.
  var element = null;
  var starting = null;
  var width = 0, height = 0;
  var inFlight = 0;
  // What the worker said of the last frame it drew.
  var last = { pathCount: 0, layerCount: 0, scaledLayers: 0, restlessRuns: 0 };
  var whenDrawn = [];
  var replies = new Map();
  var nextRequest = 1;

  function wanted(element) {
    return typeof element.transferControlToOffscreen === 'function' && typeof Worker === 'function' &&
      typeof OffscreenCanvas === 'function' && new URLSearchParams(location.search).get('offscreen') !== '0';
  }

  function started() {
    var offscreen = element.transferControlToOffscreen();
    worker.postMessage({ type: 'attach', canvas: offscreen, width: width, height: height }, [offscreen]);
    var waiting = starting;
    starting = null;
    waiting.forEach(post);
  }

  function failed(reason) {
    console.error('marksman: the canvas is drawn on the page, its worker failed: ' + reason);
    var waiting = starting || [];
    if (worker) worker.terminate();
    worker = null;
    starting = null;
    inFlight = 0;
    local.attach(element);
    element.width = width;
    element.height = height;
    waiting.forEach(function (m) {
      if (m.type === 'draw') {
        local.draw(m.numbers, m.text);
      } else if (m.type === 'stats' || m.type === 'snapshot') {
        var done = replies.get(m.id);
        replies.delete(m.id);
        if (done) done(localAnswer(m.type === 'snapshot'));
      }
    });
    flushDrawn();
  }

  function flushDrawn() {
    var waiting = whenDrawn;
    whenDrawn = [];
    waiting.forEach(function (done) { done(); });
  }

  function post(m) {
    if (starting) starting.push(m);
    else if (m.type === 'draw') worker.postMessage(m, [m.numbers.buffer, m.text.buffer]);
    else worker.postMessage(m);
  }

  function receive(event) {
    var m = event.data;
    if (m.type === 'started') {
      started();
    } else if (m.type === 'drawn') {
      inFlight = Math.max(0, inFlight - 1);
      last = m.stats;
      if (inFlight === 0) flushDrawn();
    } else if (m.type === 'reply') {
      var done = replies.get(m.id);
      replies.delete(m.id);
      if (done) done(m.answer);
    }
  }

  function ask(type) {
    var id = nextRequest++;
    return new Promise(function (done) {
      replies.set(id, done);
      post({ type: type, id: id });
    });
  }

  // What the drawing layer holds, with the pixels when asked, as the worker or the page has it.
  function localAnswer(withPixels) {
    var answer = {
      pathCount: local.pathCount(), layerCount: local.layerCount(), scaledLayers: local.scaledLayers(),
      restlessRuns: local.restlessRuns(), compositedBytes: local.compositedBytes(), width: width, height: height,
    };
    if (withPixels) answer.pixels = local.pixels();
    return answer;
  }

  return {
    // Draws on that canvas from now on, from a worker where the browser has them.
    attach: function (canvas) {
      element = canvas;
      width = canvas.width;
      height = canvas.height;
      if (wanted(canvas)) {
        try {
          worker = new Worker(WORKER_SCRIPT);
          starting = [];
          worker.onmessage = receive;
          worker.onerror = function (event) {
            event.preventDefault();
            if (starting) failed(event.message || 'its script did not load');
            else console.error('marksman: the canvas\'s worker: ' + event.message);
          };
          return;
        } catch (e) {
          worker = null;
          starting = null;
        }
      }
      local.attach(canvas);
    },
    // Gives the canvas that size in device pixels (which clears it).
    size: function (canvas, w, h) {
      width = w;
      height = h;
      if (!worker) {
        if (canvas.width !== w) canvas.width = w;
        if (canvas.height !== h) canvas.height = h;
        return;
      }
      // Before the canvas is handed over, the worker takes the size with it.
      if (!starting) post({ type: 'size', width: w, height: h });
    },
    draw: function (n, text) {
      if (!worker) {
        local.draw(n, text);
        return;
      }
      // Copies: the program's memory cannot be handed over, and will be written again.
      var numbers = new Float64Array(n);
      var bytes = new Uint8Array(text);
      ++inFlight;
      post({ type: 'draw', numbers: numbers, text: bytes });
    },
    // Whether a new frame may be drawn now.
    ready: function () { return !worker || inFlight < MOST_IN_FLIGHT; },
    // Runs `done` once the frame drawn last is on the canvas.
    afterDrawn: function (done) {
      if (!worker || inFlight === 0) done();
      else whenDrawn.push(done);
    },
    inWorker: function () { return worker !== null; },
    pathCount: function () { return worker ? last.pathCount : local.pathCount(); },
    layerCount: function () { return worker ? last.layerCount : local.layerCount(); },
    scaledLayers: function () { return worker ? last.scaledLayers : local.scaledLayers(); },
    restlessRuns: function () { return worker ? last.restlessRuns : local.restlessRuns(); },
    // The drawing layer's figures once every frame drawn so far is on the canvas: those above,
    // the canvas's size, and the most bytes of bitmaps one frame composited since the last ask.
    stats: function () { return worker ? ask('stats') : Promise.resolve(localAnswer(false)); },
    // The same with the canvas's pixels (RGBA, row by row).
    snapshot: function () { return worker ? ask('snapshot') : Promise.resolve(localAnswer(true)); },
  };
})(Module.marksmanCanvas);
