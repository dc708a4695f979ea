// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The page as an app: Chromium finds it installable and reads its manifest
// as written; once opened, it opens and plays again with its server gone;
// and a new release's service worker replaces the old release's cache.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run, check, RULES } from './session.mjs';

// The cases serve a copy of the page, which the last one changes as a new
// release would.
const site = mkdtempSync(join(tmpdir(), 'nocturo-offline-'));
cpSync(process.argv[2], site, { recursive: true });
process.argv[2] = site;
process.on('exit', () => rmSync(site, { recursive: true, force: true }));

const WORKER_LIMIT = 20;
const registration = (s) => s.page.evaluate(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return { active: r?.active?.state ?? null, waiting: r?.waiting?.state ?? r?.installing?.state ?? null };
});
const workerActive = (s) => s.waitFor('the service worker taking charge', WORKER_LIMIT,
                                      async () => (await registration(s)).active === 'activated');
const cacheNames = (s) => s.page.evaluate(() => caches.keys());
const setupShown = (s, what) => s.waitFor(`the setup window showing ${what}`, 15, () =>
  s.page.evaluate(() => {
    const f = document.getElementById('frmMain');
    return f && getComputedStyle(f).visibility === 'visible';
  }));

await run([
  ['Chromium finds the page installable, full screen and Japanese, with icons of 192 and 512 pixels', async (s) => {
    await workerActive(s);
    const { installabilityErrors } = await s.cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
    const { url, errors, manifest } = await s.cdp.send('Page.getAppManifest');
    check(url === s.url + 'nocturo.webmanifest', `the page's manifest is ${url}`);
    check(errors.length === 0, `Chromium's manifest errors: ${JSON.stringify(errors)}`);
    check(manifest, 'Chromium gave no parsed manifest');
    // Chromium tells the display mode by its own enum's name ("kFullscreen"),
    // and leaves the language out.
    const seen = { name: manifest.name, display: manifest.display.replace(/^k/, '').toLowerCase(),
                   start: manifest.startUrl, id: manifest.id };
    const want = { name: 'Nocturo', display: 'fullscreen', start: s.url, id: s.url };
    check(JSON.stringify(seen) === JSON.stringify(want), `the manifest as Chromium read it: ${JSON.stringify(seen)}`);
    const sizes = manifest.icons.map((icon) => icon.sizes).sort();
    check(JSON.stringify(sizes) === JSON.stringify(['192x192', '512x512']), `icons of ${sizes.join(', ')}`);
  }],

  ['opened once, the page opens and plays again with its server gone', async (s) => {
    await workerActive(s);
    const stopped = new Promise((resolve) => s.server.once('exit', resolve));
    s.server.kill();
    await stopped;
    const answered = await fetch(s.url).then(() => true, () => false);
    check(!answered, 'the page\'s server still answers');
    await s.page.reload({ timeout: 20000 });
    await setupShown(s, 'without the server');
    check(await s.page.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker served the page');
    await s.start();
    const placed = (await s.record()).moves.length;
    await s.pressOn('TPaper');
    check(await s.text('lblGuide') === RULES.kHitCaption, 'no "Hit!" after a press on the target');
    const seen = await s.waitFor('the target\'s move after the hit', 3, async () => {
      const r = await s.record();
      return r.moves.length > placed && r;
    });
    check(seen.beeps.length === 1, `${seen.beeps.length} beeps for one hit`);
    check(await s.text('lblGuide') === RULES.kWaitingCaption, 'no "Click Me!" under the moved target');
    // Chromium fetches the tab's icons, the manifest's among them, past the
    // service worker on purpose (crbug.com/448427), so with the server gone
    // that fetch may fail whatever the page does; nothing else may.
  }, { allowErrors: /net::ERR_[A-Z_]+ .*\/pictures\/nocturo(-[0-9]+)?\.png$/ }],

  ['a new release\'s worker takes over once the old page has closed, and its cache replaces the old one', async (s) => {
    await workerActive(s);
    const version = s.layout.Label2.caption.split(' ').pop();
    const old = await cacheNames(s);
    check(old.length === 1 && old[0].startsWith(`nocturo ${s.url} ${version}-`),
          `the page's caches are ${JSON.stringify(old)}, not one of release ${version}`);
    // The next release's worker, as its build writes it: another cache name.
    const file = join(site, 'worker.js');
    const worker = readFileSync(file, 'utf8');
    const next = worker.replace(/^(const CACHE = PREFIX \+ ')[^']*';$/m, "$1next-release';");
    check(next !== worker, 'the worker names no cache that a release could change');
    writeFileSync(file, next);
    await s.page.reload({ timeout: 20000 });
    await s.waitFor('the new release\'s worker installing beside the old', WORKER_LIMIT,
                    async () => (await registration(s)).waiting === 'installed');
    // The player closes the page (a reload keeps it open meanwhile) and opens it again.
    await s.page.close();
    s.page = await s.browser.newPage();
    s.page.on('pageerror', (e) => s.errors.push(e.message));
    await s.page.goto(s.url, { timeout: 20000 });
    await setupShown(s, 'again');
    const names = await s.waitFor('the old release\'s cache going', WORKER_LIMIT, async () => {
      const n = await cacheNames(s);
      return n.length === 1 && n;
    });
    check(names[0] === `nocturo ${s.url} next-release`, `the caches are ${JSON.stringify(names)}`);
  }],
]);
