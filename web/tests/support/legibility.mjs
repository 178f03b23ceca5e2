// What a phone player has to read and touch on the screen now, measured from the artwork's own
// bounds through the test seam: the walk goes down the display tree by paths, as get answers.
import { handlers } from './game.mjs';

// A phone's logical unit, in CSS px, for the page's letterboxed 1334 x 750 screen.
export const unitOnPage = (page) => page.evaluate(() => {
  const a = window.marksman.screenToPage(0, 0);
  const b = window.marksman.screenToPage(1334, 750);
  return Math.min((b.x - a.x) / 1334, (b.y - a.y) / 750);
});

// The scene is the world the player looks at, not the game's wording: a target's printed ring
// numbers are art; the spotting scope copies the scene.
const WORLD = new Set(['mc_scene', 'mc_scene2', 'backpic', 'mcPlayer']);

// Every label's box is its lines at the font's line height (1.164 of its size) plus a 4-unit pad.
const LINE_HEIGHT = 1.164;
const PAD = 4;

// Answers { texts: [{path, text, size}], nodes: [paths] } for what is shown and on the screen.
export const survey = (page) => page.evaluate(({ world, lineHeight, pad }) => {
  const seam = window.marksman;
  const onScreen = (b) => b && b[2] > 0 && b[3] > 0 && b[0] < 1334 && b[1] < 750 && b[0] + b[2] > 0 && b[1] + b[3] > 0;
  const texts = [];
  const nodes = [];
  const walk = (path, node, alpha) => {
    if (!node || !node.visible) return;
    const shown = alpha * node.alpha;
    if (onScreen(node.bounds)) nodes.push({ path, bounds: node.bounds, shown });
    if (node.text !== null && node.text.trim() !== '' && shown > 0.05 && onScreen(node.bounds)) {
      const lines = node.text.split('\n').length;
      const box = node.height / (node.scaleY || 1);
      const scale = node.bounds[3] / box;
      texts.push({ path, text: node.text, size: ((box / lines - pad) / lineHeight) * scale });
    }
    const seen = new Set();
    for (const name of node.children) {
      if (name === '' || seen.has(name) || world.includes(name)) continue;
      seen.add(name);
      const child = `${path === 'root' ? '' : path + '/'}${name}`;
      walk(child, seam.get(child), shown);
    }
  };
  walk('root', seam.get('root'), 1);
  return { texts, nodes };
}, { world: [...WORLD], lineHeight: LINE_HEIGHT, pad: PAD });

const KINDS = ['press', 'release', 'releaseOutside', 'click', 'tap'];

// The smallest text and the smallest control on the screen now, in CSS px of the page.
export async function measure(page) {
  const unit = await unitOnPage(page);
  const { texts, nodes } = await survey(page);
  let text = null;
  for (const t of texts) {
    const px = t.size * unit;
    if (!text || px < text.px) text = { path: t.path, text: t.text, px };
  }
  let control = null;
  for (const n of nodes) {
    if (n.shown <= 0.05) continue;
    const h = await handlers(page, n.path);
    if (!h || !KINDS.some((k) => h[k].length > 0)) continue;
    const px = Math.min(n.bounds[2], n.bounds[3]) * unit;
    if (!control || px < control.px) control = { path: n.path, px, bounds: n.bounds };
  }
  return { text, control, texts: texts.length };
}
