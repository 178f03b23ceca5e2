// The worker that draws the page's canvas (see canvas_offscreen.js): the build puts canvas2d.js
// and this file together as marksman-canvas.js. The game's text needs its font here too, as a
// worker sees none of the page's; frames that come before it wait for it.
(function () {
  'use strict';
  var layer = Module.marksmanCanvas;
  var canvas = null;
  var pending = [];

  function stats() {
    return {
      pathCount: layer.pathCount(), layerCount: layer.layerCount(), scaledLayers: layer.scaledLayers(),
      restlessRuns: layer.restlessRuns(),
    };
  }

  function answer(withPixels) {
    var a = stats();
    a.compositedBytes = layer.compositedBytes();
    a.width = canvas ? canvas.width : 0;
    a.height = canvas ? canvas.height : 0;
    if (withPixels) a.pixels = layer.pixels();
    return a;
  }

  function handle(m) {
    switch (m.type) {
      case 'attach':
        canvas = m.canvas;
        canvas.width = m.width;
        canvas.height = m.height;
        layer.attach(canvas);
        break;
      case 'size':
        if (canvas.width !== m.width) canvas.width = m.width;
        if (canvas.height !== m.height) canvas.height = m.height;
        break;
      case 'draw':
        layer.draw(m.numbers, m.text);
        self.postMessage({ type: 'drawn', stats: stats() });
        break;
      case 'stats':
      case 'snapshot':
        self.postMessage({ type: 'reply', id: m.id, answer: answer(m.type === 'snapshot') });
        break;
    }
  }

  function loadFont() {
    if (!self.fonts || typeof FontFace !== 'function') return Promise.resolve();
    var face = new FontFace('Marksman DejaVu Sans', 'url(marksman-font.woff2)', { weight: '700' });
    self.fonts.add(face);
    return face.load().catch(function () {});
  }

  self.onmessage = function (event) {
    if (pending) pending.push(event.data);
    else handle(event.data);
  };
  // The page hands the canvas over once it knows the worker runs.
  self.postMessage({ type: 'started' });
  loadFont().then(function () {
    var waiting = pending;
    pending = null;
    waiting.forEach(handle);
  });
})();
