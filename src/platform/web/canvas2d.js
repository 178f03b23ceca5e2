// The page's drawing layer: runs the DrawList that Canvas2dCanvas records (draw_list.h holds
// the operation codes) on the page's 2D canvas, and keeps the bitmaps of its layers. Loaded
// ahead of the program with --pre-js.
Module.marksmanCanvas = (function () {
  'use strict';

  var FONT_FAMILY = '"Marksman DejaVu Sans", "DejaVu Sans", sans-serif';
  // DejaVu Sans's vertical metrics, as the desktop's text layout reads them from the font.
  var ASCENT_EMS = 1901 / 2048;
  var DESCENT_EMS = 483 / 2048;
  var MAX_MEASURED = 4000;

  var main = null;
  var ctx = null;
  var paths = new Map();
  var layers = [];
  var groups = [];
  var colours = new Map();
  var widths = new Map();
  var decoder = new TextDecoder('utf-8');
  var identity = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 };

  function colour(n, i) {
    var r = Math.round(n[i] * 255), g = Math.round(n[i + 1] * 255), b = Math.round(n[i + 2] * 255);
    var a = Math.round(Math.min(1, Math.max(0, n[i + 3])) * 1000);
    var key = ((r * 256 + g) * 256 + b) * 1001 + a;
    var text = colours.get(key);
    if (text === undefined) {
      text = 'rgba(' + r + ',' + g + ',' + b + ',' + a / 1000 + ')';
      colours.set(key, text);
    }
    return text;
  }

  function definePath(n, i) {
    var id = n[i], count = n[i + 1];
    var p = new Path2D();
    var started = false;
    i += 2;
    for (var k = 0; k < count; ++k, i += 7) {
      switch (n[i]) {
        case 0:
          p.moveTo(n[i + 1], n[i + 2]);
          started = true;
          break;
        case 1:
          // Like the engine, a segment with no subpath before it starts at the origin.
          if (!started) p.moveTo(0, 0);
          p.lineTo(n[i + 1], n[i + 2]);
          started = true;
          break;
        case 2:
          if (!started) p.moveTo(0, 0);
          p.bezierCurveTo(n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5], n[i + 6]);
          started = true;
          break;
        case 3:
          p.closePath();
          break;
      }
    }
    paths.set(id, p);
    return i;
  }

  // Layers grow in steps, so that groups of slightly different sizes share one surface.
  var LAYER_STEP = 256;
  // Each layered group of a frame draws on a surface of its own: clearing a surface that the
  // canvas has yet to composite would make the browser rasterise everything drawn so far, at
  // once, for every group. Past this many groups in one frame the surfaces are reused.
  var MAX_LAYERS = 32;
  var layersUsed = 0;

  // Layered groups open around the one being begun.
  function openLayers() {
    return groups.filter(function (g) { return g.layered; }).length - 1;
  }

  function layerAt(index, width, height) {
    var layer = layers[index];
    if (!layer) {
      var surface = typeof OffscreenCanvas === 'function'
        ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
      layer = { surface: surface, ctx: null };
      layers[index] = layer;
    }
    var surface = layer.surface;
    if (surface.width < width || surface.height < height) {
      surface.width = Math.ceil(Math.max(surface.width, width) / LAYER_STEP) * LAYER_STEP;
      surface.height = Math.ceil(Math.max(surface.height, height) / LAYER_STEP) * LAYER_STEP;
      layer.ctx = null;
    }
    if (!layer.ctx) layer.ctx = surface.getContext('2d');
    return layer;
  }

  // A layer covers only its group's box; (ox, oy) is where the current surface's origin lies
  // in the canvas, so device transforms are shifted onto it.
  var ox = 0, oy = 0;

  function beginGroup(n, i) {
    var alpha = n[i], layered = n[i + 1];
    var group = { alpha: alpha, layered: layered, x: n[i + 2], y: n[i + 3], w: n[i + 4], h: n[i + 5],
                  parent: ctx, parentAlpha: ctx.globalAlpha, ox: ox, oy: oy, layer: null };
    groups.push(group);
    if (!layered) {
      ctx.globalAlpha = group.parentAlpha * alpha;
      return;
    }
    // Past the pool, a surface per nesting depth, which no open group can be holding.
    var index = layersUsed < MAX_LAYERS ? layersUsed++ : MAX_LAYERS + openLayers();
    var layer = layerAt(index, Math.max(1, group.w), Math.max(1, group.h));
    var m = ctx.getTransform();
    var target = layer.ctx;
    target.save();
    target.setTransform(1, 0, 0, 1, 0, 0);
    target.clearRect(0, 0, group.w, group.h);
    target.setTransform(m.a, m.b, m.c, m.d, m.e + ox - group.x, m.f + oy - group.y);
    target.globalAlpha = 1;
    group.layer = layer;
    ctx = target;
    ox = group.x;
    oy = group.y;
  }

  function endGroup() {
    var group = groups.pop();
    if (!group) return;
    if (!group.layered) {
      ctx.globalAlpha = group.parentAlpha;
      return;
    }
    group.layer.ctx.restore();
    ctx = group.parent;
    ox = group.ox;
    oy = group.oy;
    if (group.w > 0 && group.h > 0 && group.alpha > 0) {
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = group.parentAlpha * group.alpha;
      ctx.drawImage(counted(group.layer.surface), 0, 0, group.w, group.h, group.x - ox, group.y - oy, group.w, group.h);
      ctx.restore();
    }
  }

  function fontOf(size, bold) { return (bold ? 'bold ' : '') + size + 'px ' + FONT_FAMILY; }

  function measure(line, font) {
    var key = font + '\u0000' + line;
    var width = widths.get(key);
    if (width === undefined) {
      if (widths.size > MAX_MEASURED) widths.clear();
      width = ctx.measureText(line).width;
      widths.set(key, width);
    }
    return width;
  }

  function drawText(n, i, text) {
    var content = decoder.decode(text.subarray(n[i], n[i] + n[i + 1]));
    var size = n[i + 2], bold = n[i + 3], align = n[i + 4], boxWidth = n[i + 5], boxHeight = n[i + 6];
    var font = fontOf(size, bold);
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.fillStyle = colour(n, i + 7);
    var lines = content.split('\n');
    var ascent = ASCENT_EMS * size, lineHeight = (ASCENT_EMS + DESCENT_EMS) * size;
    var top = (boxHeight - lineHeight * lines.length) / 2;
    for (var k = 0; k < lines.length; ++k) {
      var x = 0;
      if (align !== 0) {
        var w = measure(lines[k], font);
        x = align === 1 ? (boxWidth - w) / 2 : boxWidth - w;
      }
      ctx.fillText(lines[k], x, top + lineHeight * k + ascent);
    }
  }

  function clip(n, i) {
    var count = n[i];
    var union = new Path2D();
    i += 1;
    for (var k = 0; k < count; ++k, i += 7) {
      var p = paths.get(n[i]);
      if (p) union.addPath(p, { a: n[i + 1], b: n[i + 2], c: n[i + 3], d: n[i + 4], e: n[i + 5], f: n[i + 6] });
    }
    ctx.setTransform(1, 0, 0, 1, -ox, -oy);
    ctx.clip(union, 'nonzero');
    return i;
  }

  // The kept layers, by id: a bitmap and the device box it holds around the layer's origin.
  var kept = new Map();
  // The layer being drawn, and what the frame had before it.
  var recording = null;

  function surfaceOf(width, height) {
    return typeof OffscreenCanvas === 'function'
      ? new OffscreenCanvas(width, height)
      : Object.assign(document.createElement('canvas'), { width: width, height: height });
  }

  function beginLayer(n, i) {
    var id = n[i], x = n[i + 1], y = n[i + 2], w = n[i + 3], h = n[i + 4];
    var layer = kept.get(id);
    if (!layer || layer.surface.width !== w || layer.surface.height !== h) {
      var surface = surfaceOf(w, h);
      layer = { surface: surface, ctx: surface.getContext('2d'), x: x, y: y, w: w, h: h };
      kept.set(id, layer);
    } else {
      layer.ctx.setTransform(1, 0, 0, 1, 0, 0);
      layer.ctx.clearRect(0, 0, w, h);
    }
    layer.x = x;
    layer.y = y;
    recording = { layer: layer, parent: ctx, ox: ox, oy: oy, groups: groups.length,
                  originX: n[i + 5], originY: n[i + 6], alpha: n[i + 7] };
    ctx = layer.ctx;
    ctx.save();
    ctx.globalAlpha = 1;
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    ox = x;
    oy = y;
  }

  // Composites a kept bitmap with its origin on that device pixel of the current surface. A
  // save and restore around it would cost more than the drawImage under a clip; every drawing
  // that follows sets its own transform.
  function composite(layer, originX, originY, alpha) {
    var faded = ctx.globalAlpha;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = faded * alpha;
    ctx.drawImage(counted(layer.surface), 0, 0, layer.w, layer.h,
                  originX + layer.x - ox, originY + layer.y - oy, layer.w, layer.h);
    ctx.globalAlpha = faded;
  }

  function endLayer() {
    var r = recording;
    if (!r) return;
    while (groups.length > r.groups) endGroup();
    ctx.restore();
    recording = null;
    ctx = r.parent;
    ox = r.ox;
    oy = r.oy;
    if (r.alpha > 0) composite(r.layer, r.originX, r.originY, r.alpha);
  }

  // Layers the last frame composited scaled: a likeness while they grow or shrink.
  var scaled = 0;
  // Bytes of the bitmaps the frame composites, and the most and the total of the frames since
  // the bench last asked: past the browser's limit on the images a frame holds pinned (32 MB in
  // Chromium), it flushes its drawing in the middle of the frame.
  var composited = 0;
  var sinceAsked = { most: 0, total: 0, frames: 0 };

  function counted(surface) {
    composited += surface.width * surface.height * 4;
    return surface;
  }

  function countComposited() {
    sinceAsked.most = Math.max(sinceAsked.most, composited);
    sinceAsked.total += composited;
    sinceAsked.frames += 1;
  }

  function compositeScaled(n, i) {
    ++scaled;
    var layer = kept.get(n[i]);
    if (!layer || !(n[i + 7] > 0)) return;
    var faded = ctx.globalAlpha;
    ctx.setTransform(n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5] - ox, n[i + 6] - oy);
    ctx.globalAlpha = faded * n[i + 7];
    ctx.drawImage(counted(layer.surface), 0, 0, layer.w, layer.h, layer.x, layer.y, layer.w, layer.h);
    ctx.globalAlpha = faded;
  }

  function beginFrame(n, i) {
    var width = n[i], height = n[i + 1];
    ctx = main;
    ox = 0;
    oy = 0;
    groups.length = 0;
    layersUsed = 0;
    recording = null;
    scaled = 0;
    restlessRuns = 0;
    composited = 0;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    // The bars alone, above, below and beside the screen: the screen is painted over in full.
    var sx = n[i + 6], sy = n[i + 7], sw = n[i + 8], sh = n[i + 9];
    ctx.fillStyle = colour(n, i + 2);
    if (sy > 0) ctx.fillRect(0, 0, width, sy);
    if (sy + sh < height) ctx.fillRect(0, sy + sh, width, height - sy - sh);
    if (sx > 0) ctx.fillRect(0, sy, sx, sh);
    if (sx + sw < width) ctx.fillRect(sx + sw, sy, width - sx - sw, sh);
    ctx.save();
    ctx.beginPath();
    ctx.rect(sx, sy, sw, sh);
    ctx.clip();
    ctx.fillStyle = colour(n, i + 10);
    ctx.fillRect(sx, sy, sw, sh);
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
  }

  // Runs the operations from i up to end on the current surface.
  function run(n, text, i, end) {
    while (i < end) {
      var op = n[i++];
      switch (op) {
        case 1: beginFrame(n, i); i += 14; break;
        case 2: endLayer(); while (groups.length) endGroup(); ctx = main; ox = 0; oy = 0; ctx.restore(); break;
        case 3: ctx.save(); break;
        case 4: ctx.restore(); break;
        case 5: ctx.setTransform(n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4] - ox, n[i + 5] - oy); i += 6; break;
        case 6: {
          var fillPath = paths.get(n[i]);
          ctx.fillStyle = colour(n, i + 2);
          if (fillPath) ctx.fill(fillPath, n[i + 1] ? 'evenodd' : 'nonzero');
          i += 6;
          break;
        }
        case 7: {
          var gradientPath = paths.get(n[i]);
          var gradient = ctx.createLinearGradient(n[i + 2], n[i + 3], n[i + 4], n[i + 5]);
          gradient.addColorStop(0, colour(n, i + 6));
          gradient.addColorStop(1, colour(n, i + 10));
          ctx.fillStyle = gradient;
          if (gradientPath) ctx.fill(gradientPath, n[i + 1] ? 'evenodd' : 'nonzero');
          i += 14;
          break;
        }
        case 8: {
          var strokePath = paths.get(n[i]);
          ctx.lineWidth = n[i + 1];
          ctx.lineJoin = 'round';
          ctx.lineCap = 'round';
          ctx.strokeStyle = colour(n, i + 2);
          if (strokePath) ctx.stroke(strokePath);
          i += 6;
          break;
        }
        case 9: drawText(n, i, text); i += 11; break;
        case 10: i = clip(n, i); break;
        case 11: beginGroup(n, i); i += 6; break;
        case 12: endGroup(); break;
        case 13: i = definePath(n, i); break;
        case 14: paths.delete(n[i]); i += 1; break;
        case 15: beginLayer(n, i); i += 10; break;
        case 16: endLayer(); break;
        case 17: {
          var layer = kept.get(n[i]);
          if (layer && n[i + 3] > 0) composite(layer, n[i + 1], n[i + 2], n[i + 3]);
          i += 6;
          break;
        }
        case 18: compositeScaled(n, i); i += 8; break;
        case 19: kept.delete(n[i]); i += 1; break;
        default:
          console.error('marksman: unknown drawing operation ' + op);
          return false;
      }
    }
    return true;
  }

  // Operands of each fixed-size operation (Clip and DefinePath say their own length).
  var OPERANDS = [0, 14, 0, 0, 0, 6, 6, 14, 6, 11, -1, 6, 0, -1, 1, 10, 0, 6, 8, 1];

  function after(n, i) {
    var op = n[i];
    if (op === 10) return i + 2 + 7 * n[i + 1];
    if (op === 13) return i + 3 + 7 * n[i + 2];
    var count = OPERANDS[op];
    return count === undefined || count < 0 ? -1 : i + 1 + count;
  }

  // Still runs: consecutive screen objects that stand exactly as in the last frame (the same
  // kept layers with the same content at the same place, the same direct drawings) are drawn
  // together onto a surface of their own, which later frames composite in one call for as long
  // as the run stands, instead of each of its layers. While the player aims, the HUD, the scope
  // frame and the buttons stand still over a scene that moves. The run is made the same way
  // whether its layers are kept or drawn afresh, so the two pictures stay the same.
  // Layers a run holds at the least: plain drawings alone cost less drawn than composited.
  var MIN_RUN = 3;
  var MAX_RUNS = 3;
  var runs = [];
  // What the last frame's items drew: an item found among them stands still, wherever it now
  // comes in the frame.
  var lastDrawn = new Set();
  // Moves on whenever a layer is forgotten, which a run's drawing cannot tell from its
  // operations alone.
  var epoch = 0;
  // Each path id's definition, numbered across the page's life: a drawing's signature holds the
  // definition of its path, so that a path defined again unsettles only the items that draw it.
  var definitions = new Map();
  var definitionCount = 0;
  // A run whose items changed two frames running (an object beside it that moves on and off,
  // splitting and joining runs) would be drawn onto its surface every frame, which costs more
  // than compositing its parts: its items are drawn straight until they hold still this long.
  var RESTLESS_RUN = 2;
  var SETTLE_FRAMES = 30;
  var restlessRuns = 0;

  // What an item draws, the same whether its layers are composited or drawn afresh.
  function signatureOf(n, text, start, end) {
    var sig = [];
    for (var i = start; i < end;) {
      var op = n[i], next = after(n, i);
      if (op === 15 || op === 17) {
        var o = op === 15 ? 6 : 2;
        sig.push(17, n[i + 1], n[i + o], n[i + o + 1], n[i + o + 2], n[i + o + 3], n[i + o + 4]);
        if (op === 15) {
          while (next < end && n[next] !== 16) next = after(n, next);
          next += 1;
        }
      } else if (op === 9) {
        // A text by its characters: where they lie in the frame's text depends on what came before.
        for (var k = i; k < next; ++k) if (k !== i + 1) sig.push(n[k]);
        for (var c = n[i + 1], e = c + n[i + 2]; c < e; ++c) sig.push(text[c]);
      } else if (op !== 13 && op !== 14 && op !== 19) {
        for (var k = i; k < next; ++k) sig.push(n[k]);
        if (op === 6 || op === 7 || op === 8) sig.push(definitions.get(n[i + 1]));
        if (op === 10) for (var c = 0; c < n[i + 1]; ++c) sig.push(definitions.get(n[i + 2 + 7 * c]));
      }
      i = next;
    }
    return sig;
  }

  function sameNumbers(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // The frame's top-level items between BeginFrame and EndFrame: a composited layer, a layer
  // drawn, a block of saves or groups, or a stretch of plain drawings.
  function itemsOf(n, text, from, to) {
    var items = [];
    var depth = 0, item = null;
    for (var i = from; i < to;) {
      var op = n[i], next = after(n, i);
      if (next < 0) return null;
      if (op === 13) {
        definitions.set(n[i + 1], ++definitionCount);
      } else if (op === 14) {
        definitions.delete(n[i + 1]);
      } else if (op === 19) {
        ++epoch;
      }
      var opens = op === 3 || op === 11 || op === 15;
      var closes = op === 4 || op === 12 || op === 16;
      var plain = op === 5 || op === 6 || op === 7 || op === 8 || op === 9 || op === 13 || op === 14 || op === 19;
      // Each plain drawing under its own transform is an item of its own, so that one that moves
      // does not unsettle its neighbours.
      if (depth === 0 && !(plain && op !== 5 && item && item.plain)) {
        item = { start: i, end: next, plain: plain, layers: 0, drawsLayer: false, barrier: op === 10 || closes };
        items.push(item);
      }
      if (op === 15) item.drawsLayer = true;
      if (op === 15 || op === 17) ++item.layers;
      // A scaled layer is a passing likeness, drawn anew each frame.
      if (op === 18) item.barrier = true;
      if (opens) ++depth;
      if (closes && depth > 0) --depth;
      item.end = next;
      i = next;
    }
    for (var k = 0; k < items.length; ++k) {
      items[k].sig = signatureOf(n, text, items[k].start, items[k].end);
      items[k].hash = hashOf(items[k].sig);
    }
    return items;
  }

  function hashOf(sig) {
    var h = 2166136261 ^ sig.length;
    for (var i = 0; i < sig.length; ++i) h = Math.imul(h ^ ((sig[i] * 4096) | 0), 16777619);
    return h;
  }

  function runSurface(index, width, height) {
    var slot = runs[index];
    if (!slot || slot.surface.width !== width || slot.surface.height !== height) {
      var surface = surfaceOf(width, height);
      slot = { surface: surface, ctx: surface.getContext('2d'), sigs: null, epoch: -1, screen: '',
               seen: null, changes: 0, still: 0, restless: false };
      runs[index] = slot;
    }
    return slot;
  }

  // Draws a still run onto its surface, or reuses the surface when the run stands as it was
  // drawn there, then composites it on the canvas.
  function drawRun(n, text, items, first, last, index, frame) {
    var slot = runSurface(index, frame.width, frame.height);
    var sigs = [];
    var screen = frame.x + ',' + frame.y + ',' + frame.w + ',' + frame.h;
    var reusable = slot.epoch === epoch && slot.screen === screen && slot.sigs && slot.sigs.length === last - first;
    for (var k = first; k < last; ++k) {
      sigs.push(items[k].sig);
      if (items[k].drawsLayer || (reusable && !sameNumbers(slot.sigs[k - first], items[k].sig))) reusable = false;
    }
    var start = items[first].start, end = items[last - 1].end;
    if (reusable) {
      // Paths defined inside the run are still wanted later.
      for (var i = start; i < end; i = after(n, i)) {
        if (n[i] === 13) definePath(n, i + 1);
        else if (n[i] === 14) paths.delete(n[i + 1]);
        else if (n[i] === 19) kept.delete(n[i + 1]);
      }
    } else {
      var target = slot.ctx;
      target.setTransform(1, 0, 0, 1, 0, 0);
      target.clearRect(0, 0, frame.width, frame.height);
      target.save();
      target.beginPath();
      target.rect(frame.x, frame.y, frame.w, frame.h);
      target.clip();
      target.globalAlpha = 1;
      target.lineJoin = 'round';
      target.lineCap = 'round';
      ctx = target;
      var ok = run(n, text, start, end);
      endLayer();
      while (groups.length) endGroup();
      target.restore();
      ctx = main;
      slot.sigs = ok ? sigs : null;
      slot.epoch = epoch;
      slot.screen = screen;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(counted(slot.surface), 0, 0);
  }

  // Whether the run of items first..last that takes surface `index` has held still enough to
  // be drawn as one. Judged by what the items draw alone, never by whether their layers were
  // kept, so that a frame drawn afresh makes the same choice as the kept one.
  function settled(items, first, last, index, frame) {
    var slot = runSurface(index, frame.width, frame.height);
    var hashes = [];
    for (var k = first; k < last; ++k) hashes.push(items[k].hash);
    var same = sameNumbers(slot.seen, hashes);
    slot.seen = hashes;
    if (same) {
      slot.changes = 0;
      slot.still += 1;
    } else {
      slot.changes += 1;
      slot.still = 0;
    }
    if (slot.changes >= RESTLESS_RUN) slot.restless = true;
    else if (slot.still >= SETTLE_FRAMES) slot.restless = false;
    if (slot.restless) ++restlessRuns;
    return !slot.restless;
  }

  function draw(n, text) {
    if (!main) return;
    drawFrame(n, text);
    countComposited();
  }

  function drawFrame(n, text) {
    var length = n.length;
    if (length < 15 || n[0] !== 1 || n[length - 1] !== 2) {
      run(n, text, 0, length);
      return;
    }
    var frame = { width: n[1], height: n[2], x: n[7], y: n[8], w: n[9], h: n[10] };
    var items = itemsOf(n, text, 15, length - 1);
    if (!items) {
      lastDrawn.clear();
      run(n, text, 0, length);
      return;
    }
    run(n, text, 0, 15);
    var still = items.map(function (item) { return !item.barrier && lastDrawn.has(item.hash); });
    var used = 0;
    for (var k = 0; k < items.length;) {
      var end = k, layers = 0;
      while (end < items.length && still[end]) layers += items[end++].layers;
      if (layers >= MIN_RUN && used < MAX_RUNS && settled(items, k, end, used++, frame)) {
        drawRun(n, text, items, k, end, used - 1, frame);
        k = end;
        continue;
      }
      var upTo = Math.max(end, k + 1);
      run(n, text, items[k].start, items[upTo - 1].end);
      k = upTo;
    }
    run(n, text, length - 1, length);
    lastDrawn.clear();
    items.forEach(function (item) { lastDrawn.add(item.hash); });
  }

  return {
    // Draws on that canvas (a page's, or one handed to a worker) from now on.
    attach: function (element) {
      main = element.getContext('2d', { alpha: false });
      ctx = main;
    },
    draw: draw,
    pathCount: function () { return paths.size; },
    layerCount: function () { return kept.size; },
    scaledLayers: function () { return scaled; },
    // The canvas's pixels, RGBA row by row.
    pixels: function () {
      return main ? main.getImageData(0, 0, main.canvas.width, main.canvas.height).data : new Uint8ClampedArray(0);
    },
    // Still runs the last frame drew straight because they kept changing.
    restlessRuns: function () { return restlessRuns; },
    // Bytes of bitmaps the frames since the last call composited: { most, mean } of a frame.
    compositedBytes: function () {
      var s = sinceAsked;
      sinceAsked = { most: 0, total: 0, frames: 0 };
      return { most: s.most, mean: s.frames ? s.total / s.frames : 0 };
    },
  };
})();
