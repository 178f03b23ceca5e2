// Finishes the built page in a folder: puts the hash of index.html's inline style into its
// content security policy, and writes the service worker with this build's version and the
// list of files it keeps for offline play (every file of the page but the worker itself and
// the source maps, which only a debugger fetches).
// Usage: node stamp-site.mjs SITE_DIR SERVICE_WORKER_TEMPLATE
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node stamp-site.mjs SITE_DIR SERVICE_WORKER_TEMPLATE');
  process.exit(2);
}

const sha256 = (data) => createHash('sha256').update(data);

const pagePath = join(site, 'index.html');
const page = readFileSync(pagePath, 'utf8');
const styles = [...page.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => m[1]);
if (styles.length !== 1 || !page.includes('@STYLE_HASH@')) {
  console.error(`${pagePath}: expected one inline <style> and the @STYLE_HASH@ mark in its policy`);
  process.exit(1);
}
writeFileSync(pagePath, page.replace('@STYLE_HASH@', `sha256-${sha256(styles[0]).digest('base64')}`));

const files = [];
const walk = (dir) => {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) walk(path);
    else files.push(relative(site, path).split('\\').join('/'));
  }
};
walk(site);
const kept = files.filter((f) => f !== 'sw.js' && !f.endsWith('.map')).sort();

// The cache is named after this build's files, so a new build replaces it.
const version = sha256(kept.map((f) => `${f}\0${sha256(readFileSync(join(site, f))).digest('hex')}\n`).join(''))
  .digest('hex').slice(0, 16);
const worker = readFileSync(template, 'utf8')
  .replace('@MARKSMAN_VERSION@', version)
  .replace('@MARKSMAN_FILES@', JSON.stringify(['./', ...kept]));
writeFileSync(join(site, 'sw.js'), worker);
console.log(version);
