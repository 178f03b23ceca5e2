// Fails, naming each package, when the Node.js running this cannot run a package that a lock
// file pins: npm only warns about an `engines` mismatch, and the tests then fail far from the
// cause. Usage: node tools/check-engines.mjs [lock file, from web/tests; package-lock.json]
// (after npm ci)
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import semver from 'semver';

const lockFile = resolve(join(dirname(fileURLToPath(import.meta.url)), '..'), process.argv[2] ?? 'package-lock.json');
const lock = JSON.parse(readFileSync(lockFile, 'utf8'));
const node = process.versions.node;

const refused = [];
for (const [path, entry] of Object.entries(lock.packages ?? {})) {
  // Some old packages list their engines as an array of strings like "node >= 0.8".
  const range = Array.isArray(entry.engines)
    ? entry.engines.filter((e) => /^node\b/.test(e)).map((e) => e.replace(/^node\s*/, '')).join(' ')
    : entry.engines?.node;
  if (!range) continue;
  if (!semver.satisfies(node, range, { includePrerelease: true })) {
    refused.push(`  ${path || '(the test package)'} ${entry.version ?? ''} wants node ${range}`);
  }
}

if (refused.length > 0) {
  console.error(`Node.js ${node} cannot run ${refused.length} package(s) pinned in ${lockFile}:\n` +
                `${refused.join('\n')}\n` +
                'Pin releases that accept this Node.js (and update the lock file), or run a Node.js they accept.');
  process.exit(1);
}
console.log(`Node.js ${node} meets the engines of every package in ${lockFile}`);
