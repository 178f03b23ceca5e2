// Audits the built page with Lighthouse's mobile preset, served from 127.0.0.1 with gzip as a
// real host sends it, and prints the four category scores, the main timings and every audit
// that did not pass. It asserts nothing. Usage: node tools/lighthouse.mjs [runs] (after
// build-web.sh); MARKSMAN_SITE=folder audits another build, LIGHTHOUSE_JSON=file keeps the last report.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { findChromium } from '../support/browser.mjs';
import { SITE } from '../support/game.mjs';
import { serve } from '../support/server.mjs';

const run = promisify(execFile);
// Lighthouse is the bench's own install (npm run lighthouse puts it there), not the tests'.
const cli = join(dirname(fileURLToPath(import.meta.url)), '..', 'bench-tools', 'node_modules', 'lighthouse', 'cli',
  'index.js');
const runs = Number(process.argv[2] ?? 1);

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const TIMINGS = [
  ['first-contentful-paint', 'FCP'], ['largest-contentful-paint', 'LCP'],
  ['total-blocking-time', 'TBT'], ['speed-index', 'SI'], ['interactive', 'TTI'],
  ['bootup-time', 'script'], ['mainthread-work-breakdown', 'main thread'],
];

const server = await serve(SITE);
const work = await mkdtemp(join(tmpdir(), 'marksman-lighthouse-'));
const reports = [];
try {
  for (let i = 0; i < runs; ++i) {
    const output = join(work, `report-${i}.json`);
    await run(process.execPath, [cli, server.url, '--quiet', '--output=json', `--output-path=${output}`,
      `--only-categories=${CATEGORIES.join(',')}`,
      '--chrome-flags=--headless=new --no-sandbox --disable-gpu --mute-audio'],
    { env: { ...process.env, CHROME_PATH: findChromium() }, maxBuffer: 64 << 20 });
    reports.push(JSON.parse(await readFile(output, 'utf8')));
  }
} finally {
  await server.close();
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const spread = (xs, f) => (xs.length > 1 ? ` (${f(Math.min(...xs))}–${f(Math.max(...xs))})` : '');
const ms = (x) => `${Math.round(x)} ms`;

console.log(`Lighthouse ${reports[0].lighthouseVersion}, ${reports[0].configSettings.formFactor} preset, ` +
            `${runs} run(s), medians${runs > 1 ? ' (range)' : ''}:`);
for (const id of CATEGORIES) {
  const scores = reports.map((r) => r.categories[id].score);
  console.log(`  ${id.padEnd(16)} ${median(scores).toFixed(2)}${spread(scores, (x) => x.toFixed(2))}`);
}
for (const [id, label] of TIMINGS) {
  const values = reports.map((r) => r.audits[id].numericValue);
  console.log(`  ${label.padEnd(16)} ${ms(median(values))}${spread(values, ms)}`);
}
const last = reports[reports.length - 1];
const failing = Object.values(last.audits)
  .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual')
  .map((a) => `  ${a.id}: ${a.title}${a.displayValue ? ` (${a.displayValue})` : ''}`);
console.log(failing.length ? `audits that did not pass in the last run:\n${failing.join('\n')}` : 'every audit passed');
if (process.env.LIGHTHOUSE_JSON) await writeFile(process.env.LIGHTHOUSE_JSON, JSON.stringify(last, null, 1));
await rm(work, { recursive: true, force: true });
