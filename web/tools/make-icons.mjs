// Draws the page's icons into a folder: icon.svg and PNGs at 192 and 512 pixels, all from one
// description of a target under a crosshair, so nothing has to be kept as a binary file. The
// maskable PNGs draw it smaller, inside the circle that every launcher's mask leaves whole.
// Usage: node make-icons.mjs OUTPUT_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const BACKGROUND = '#1e2329';
// Shapes in a unit square, painted in order; the crosshair's bars sit on top of the rings.
const SHAPES = [
  { kind: 'circle', r: 0.40, fill: '#f4f1e8' },
  { kind: 'circle', r: 0.32, fill: '#c8372d' },
  { kind: 'circle', r: 0.235, fill: '#f4f1e8' },
  { kind: 'circle', r: 0.15, fill: '#c8372d' },
  { kind: 'circle', r: 0.06, fill: '#f4f1e8' },
  { kind: 'rect', x: 0.485, y: 0.04, w: 0.03, h: 0.33, fill: '#14181c' },
  { kind: 'rect', x: 0.485, y: 0.63, w: 0.03, h: 0.33, fill: '#14181c' },
  { kind: 'rect', x: 0.04, y: 0.485, w: 0.33, h: 0.03, fill: '#14181c' },
  { kind: 'rect', x: 0.63, y: 0.485, w: 0.33, h: 0.03, fill: '#14181c' },
];

function svg() {
  const parts = SHAPES.map((s) => s.kind === 'circle'
    ? `<circle cx="256" cy="256" r="${s.r * 512}" fill="${s.fill}"/>`
    : `<rect x="${s.x * 512}" y="${s.y * 512}" width="${s.w * 512}" height="${s.h * 512}" fill="${s.fill}"/>`);
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">` +
         `<rect width="512" height="512" fill="${BACKGROUND}"/>${parts.join('')}</svg>\n`;
}

function rgb(hex) {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

// The maskable icons' safe zone is a circle of 0.4 of the size around the middle; the
// crosshair's bars reach 0.46 out.
const MASKABLE_ZOOM = 0.38 / 0.46;

function colourAt(u, v, zoom) {
  const x = (u - 0.5) / zoom + 0.5;
  const y = (v - 0.5) / zoom + 0.5;
  let colour = BACKGROUND;
  for (const s of SHAPES) {
    const inside = s.kind === 'circle'
      ? (x - 0.5) ** 2 + (y - 0.5) ** 2 <= s.r * s.r
      : x >= s.x && x < s.x + s.w && y >= s.y && y < s.y + s.h;
    if (inside) colour = s.fill;
  }
  return rgb(colour);
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// Four by four samples a pixel keep the rings' edges smooth.
function png(size, zoom = 1) {
  const samples = 4;
  const rows = Buffer.alloc(size * (size * 3 + 1));
  for (let py = 0; py < size; ++py) {
    rows[py * (size * 3 + 1)] = 0;
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < samples; ++sy) {
        for (let sx = 0; sx < samples; ++sx) {
          const c = colourAt((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size, zoom);
          for (let k = 0; k < 3; ++k) sum[k] += c[k];
        }
      }
      const at = py * (size * 3 + 1) + 1 + px * 3;
      for (let k = 0; k < 3; ++k) rows[at + k] = Math.round(sum[k] / (samples * samples));
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const out = process.argv[2];
if (!out) {
  console.error('usage: node make-icons.mjs OUTPUT_DIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'icon.svg'), svg());
for (const size of [192, 512]) {
  writeFileSync(join(out, `icon-${size}.png`), png(size));
  writeFileSync(join(out, `icon-maskable-${size}.png`), png(size, MASKABLE_ZOOM));
}
