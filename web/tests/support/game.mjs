// Playing the page as a player does, with real touch events, and reading the game through its
// test seam (?test=1 exposes window.marksman, answering as marksman-sim does).
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const SITE = process.env.MARKSMAN_SITE ??
  join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'build-web', 'site');

// Waits for the page's first frame and its seam.
export async function waitForGame(page) {
  await page.waitForFunction(
    () => document.documentElement.classList.contains('ready') && window.marksman !== undefined,
    null, { timeout: 30000 });
}

// Loads the page with the seam (and the further query, '&name=value...') and waits for its first frame.
export async function openGame(page, url, query = '') {
  await page.goto(url + '?test=1' + query);
  await waitForGame(page);
}

// Loads the page again, as a player coming back does.
export async function reloadGame(page) {
  await page.reload();
  await waitForGame(page);
}

export const state = (page) => page.evaluate(() => window.marksman.state());
export const get = (page, path) => page.evaluate((p) => window.marksman.get(p), path);
export const find = (page, name) => page.evaluate((n) => window.marksman.find(n), name);
export const handlers = (page, path) => page.evaluate((p) => window.marksman.handlers(p), path);
export const store = (page) => page.evaluate(() => window.marksman.store());

// The page CSS pixel of a logical screen point.
export const toPage = (page, x, y) => page.evaluate(([a, b]) => window.marksman.screenToPage(a, b), [x, y]);

// The page point of a drawn pixel of the object at path; throws when it is not there.
export async function pagePointOf(page, path) {
  const p = await page.evaluate((q) => window.marksman.point(q), path);
  if (!p) throw new Error(`nothing drawn at ${path}`);
  return toPage(page, p.x, p.y);
}

// One finger taps the object.
export async function tap(page, path) {
  const p = await pagePointOf(page, path);
  await page.touchscreen.tap(p.x, p.y);
}

// Waits until the asynchronous check answers true.
export async function waitFor(page, check, what, timeout = 10000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if (await check()) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

const ACTIVITY = ['sounds', 'vibrations', 'log', 'adCalls'];

// Waits until the game's state passes the check; answers the state that passed, its lists of
// what happened (sounds, vibrations, log, adCalls) gathered over the whole wait.
export async function waitForState(page, check, what, timeout = 10000) {
  const until = Date.now() + timeout;
  const gathered = Object.fromEntries(ACTIVITY.map((key) => [key, []]));
  let last;
  while (Date.now() < until) {
    last = await state(page);
    for (const key of ACTIVITY) gathered[key].push(...last[key]);
    if (check(last)) return { ...last, ...gathered };
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

// Waits for a number of game ticks' worth of animation frames.
export const frames = (page, count) => page.evaluate((n) => new Promise((done) => {
  const step = () => (n-- <= 0 ? done() : requestAnimationFrame(step));
  requestAnimationFrame(step);
}), count);

// From the intro through its play button to the main menu.
export async function reachMainMenu(page) {
  await tap(page, 'play1');
  return waitForState(page, (s) => s.screen === 'gmenu', 'the main menu');
}

// From the main menu through the category menu and the category's stage select into one of
// its stages (open already); answers the state on arrival.
export async function reachStage(page, category, stage) {
  await tap(page, 'stage1');
  await waitForState(page, (s) => s.screen === 'lmenu', 'the category menu');
  await tap(page, `kateg${category}`);
  await waitForState(page, (s) => s.screen === `kateg${category}`, `the stage select of category ${category}`);
  // The stage buttons open in the stage select's first tick.
  await frames(page, 2);
  await tap(page, `start${stage}`);
  const label = `lev${stage}${['', '', 'b', 'c', 'd'][category]}`;
  return waitForState(page, (s) => s.screen === label, `stage ${label}`);
}

// Several fingers at once through the DevTools protocol, each by its own id.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }

  static async on(page) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return new Fingers(cdp);
  }

  points() {
    return [...this.down].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }));
  }

  async press(id, p) {
    this.down.set(id, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }

  async move(id, p) {
    this.down.set(id, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
  }

  // Lifts one finger; the others stay down.
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    const rest = this.points();
    if (rest.length === 0) {
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await this.cdp.send('Input.dispatchTouchEvent', {
        type: 'touchEnd', touchPoints: [{ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }],
      });
    }
  }

  async detach() {
    await this.cdp.detach();
  }
}

// Keeps a screenshot under $MARKSMAN_SHOTS, when that is set, to look at the page as a player.
export async function shoot(page, name) {
  if (process.env.MARKSMAN_SHOTS) await page.screenshot({ path: join(process.env.MARKSMAN_SHOTS, `${name}.png`) });
}

// The save as the page's storage holds it (IndexedDB), key by key: what a new start would read.
export const savedEntries = (page) => page.evaluate(() => new Promise((done, fail) => {
  const request = indexedDB.open('marksman');
  // Looking must not make the database: the game makes it, with its store, as it starts.
  request.onupgradeneeded = () => request.transaction.abort();
  request.onerror = (event) => {
    event.preventDefault();
    done({});
  };
  request.onsuccess = () => {
    const database = request.result;
    const all = database.transaction('entries').objectStore('entries').openCursor();
    const out = {};
    all.onsuccess = () => {
      const cursor = all.result;
      if (!cursor) {
        database.close();
        done(out);
        return;
      }
      const key = String(cursor.key);
      if (key.startsWith('marksman/') || key.startsWith('marksman-damaged/')) out[key] = cursor.value;
      cursor.continue();
    };
    all.onerror = () => fail(all.error);
  };
}));

// The page's own localStorage entries of the save, key by key (where earlier versions kept it).
export const localEntries = (page) => page.evaluate(() => {
  const out = {};
  for (let i = 0; i < localStorage.length; ++i) {
    const key = localStorage.key(i);
    if (key.startsWith('marksman/') || key.startsWith('marksman-damaged/')) out[key] = localStorage.getItem(key);
  }
  return out;
});

// Makes the page's storage refuse every commit of the save from now on, as a full one does:
// 'at once' throws QuotaExceededError from the write itself, 'once it travelled' lets the
// transaction go and aborts it, so the refusal comes back later. storageWorks(page) ends it.
export const refuseCommits = (page, how) => page.evaluate((mode) => {
  window.marksmanStorageRefuses = true;
  if (window.marksmanRefusalInstalled) return;
  window.marksmanRefusalInstalled = true;
  const put = IDBObjectStore.prototype.put;
  const commit = IDBTransaction.prototype.commit;
  IDBObjectStore.prototype.put = function (value, key) {
    if (window.marksmanStorageRefuses && String(key).startsWith('marksman/')) {
      if (mode === 'at once') throw new DOMException('the quota is used up', 'QuotaExceededError');
      this.transaction.marksmanRefused = true;
    }
    return put.call(this, value, key);
  };
  IDBTransaction.prototype.commit = function () {
    if (this.marksmanRefused) return this.abort();
    return commit.call(this);
  };
}, how);

export const storageWorks = (page) => page.evaluate(() => { window.marksmanStorageRefuses = false; });

// The page goes to the background, as when the player switches away: the save is flushed.
export const hidePage = (page) => page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
  document.dispatchEvent(new Event('visibilitychange'));
});
