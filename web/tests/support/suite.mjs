// One served page and one browser for a whole suite: the suite's before hook serves the site,
// launches the browser and opens the game; its after hook closes both whatever happened.
import { after, before } from 'node:test';

import { launchPhone } from './browser.mjs';
import { SITE, openGame } from './game.mjs';
import { serve } from './server.mjs';

// Answers { server, browser, context, page }, filled in once the before hook has run.
// Options are the browser context's (a phone in landscape unless they say otherwise);
// open: false leaves the page blank for a test that opens it itself; query adds to the page's
// address ('&name=value...').
export function gameForSuite({ open = true, query = '', ...contextOptions } = {}) {
  const suite = {};
  let device;
  before(async () => {
    suite.server = await serve(SITE);
    device = await launchPhone(contextOptions);
    Object.assign(suite, { browser: device.browser, context: device.context, page: device.page });
    if (open) await openGame(suite.page, suite.server.url, query);
  });
  after(async () => {
    await device?.close();
    await suite.server?.close();
  });
  return suite;
}
