// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The browser build against the bare page: the least static page that shows
// the same opening texts at the same places in the same face (the page's own
// cut of IPA Gothic), with no script. Both are served on 127.0.0.1 and
// opened in Debian's Chromium, headless, each round in a fresh profile (an
// empty cache), which goes first alternating round by round.
//   node web.mjs SITE_DIR LAYOUT.json [--rounds N] [--json OUT.json]
// Figures, medians over the rounds, all read from the page's own clock:
//   transfer size     every file the page fetched, gzip-compressed as a server would send it
//   first paint       the page's first paint and first contentful paint (Paint Timing)
//   press to "Hit!"   a press on the target to the label's new text, and to
//                     the start of the frame that shows it
//   press to move     the same press to the target's move
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { CHROMIUM, Session } from '../tests/web/session.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args.splice(i, 2)[1] : fallback;
};
const rounds = Number(option('--rounds', 10));
const jsonOut = option('--json', null);
const [site, layoutFile] = args;
if (!site || !layoutFile) {
  console.error('usage: node web.mjs SITE_DIR LAYOUT.json [--rounds N] [--json OUT.json]');
  process.exit(2);
}
const layout = JSON.parse(readFileSync(layoutFile, 'utf8'));
const HITS_PER_ROUND = 4;

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');

// The bare page: the texts the window shows as it opens, each at its place
// in the same face and pixel size, in a box of the window's outer size.
function barePage() {
  const dir = mkdtempSync(join(tmpdir(), 'nocturo-bare-'));
  mkdirSync(join(dir, 'fonts'));
  copyFileSync(join(site, 'fonts', 'nocturo-gothic.woff2'), join(dir, 'fonts', 'nocturo-gothic.woff2'));
  const form = layout.frmMain;
  const texts = [`<div style="left:4px;top:4px">${escape(form.caption)}</div>`];
  for (const w of Object.values(layout)) {
    const text = w.caption ?? w.text;
    if (!w.inForm || text === undefined || !w.visible || (w.parent !== 'frmMain' && !layout[w.parent].visible))
      continue;
    const b = w.inForm;
    texts.push(`<div style="left:${b.left + 4}px;top:${b.top + 22}px;width:${b.width}px">${escape(text)}</div>`);
  }
  writeFileSync(join(dir, 'index.html'), `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>${escape(form.caption)}</title><link rel="icon" href="data:,">
<style>
@font-face { font-family: "Nocturo Gothic"; src: url("fonts/nocturo-gothic.woff2") format("woff2"); font-display: block; }
body { margin: 0; }
main { position: fixed; left: calc(50% - ${form.bounds.width / 2}px); top: calc(50% - ${form.bounds.height / 2}px);
       width: ${form.bounds.width}px; height: ${form.bounds.height}px;
       font: ${form.font.pixelHeight}px "Nocturo Gothic"; }
main div { position: absolute; white-space: pre-wrap; line-height: ${layout.MemoGuidance.lineHeight}px; }
</style></head>
<body><main>
${texts.join('\n')}
</main></body></html>
`);
  return dir;
}

// The files a page fetched, with their sizes on disk and gzip-compressed.
function transfer(session, dir) {
  const files = [...new Set(session.requests.filter((u) => u.startsWith(session.url)))].map((u) => {
    const path = u.slice(session.url.length) || 'index.html';
    const body = readFileSync(join(dir, path));
    return { path, bytes: statSync(join(dir, path)).size, gzip: gzipSync(body).length };
  });
  return { files, bytes: files.reduce((n, f) => n + f.bytes, 0), gzip: files.reduce((n, f) => n + f.gzip, 0) };
}

async function paints(session) {
  return session.waitFor('the first contentful paint', 20, () => session.page.evaluate(() => {
    const entries = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
    return entries['first-contentful-paint'] !== undefined && entries;
  }));
}

async function openOnce(dir, game) {
  const session = new Session(dir, layout);
  await session.open({ game });
  return session;
}

async function measureGame(out) {
  const s = await openOnce(site, true);
  try {
    const p = await paints(s);
    out.firstPaint.push(p['first-paint']);
    out.firstContentfulPaint.push(p['first-contentful-paint']);
    out.transfer = transfer(s, site);
    await s.start();
    for (let hit = 0; hit < HITS_PER_ROUND; ++hit) {
      const before = await s.record();
      const t = await s.box('TPaper');
      await s.press(t.left + t.width / 2, t.top + t.height / 2);
      const after = await s.waitFor('the move after a hit', 3, async () => {
        const r = await s.record();
        return r.moves.length > before.moves.length && r.captions.some((c, i) => i >= before.captions.length &&
                                                                         c.text === 'Hit!' && c.frame !== null) && r;
      });
      const press = after.presses[after.presses.length - 1].t;
      const hitCaption = after.captions.slice(before.captions.length).find((c) => c.text === 'Hit!');
      out.pressToHit.push(hitCaption.t - press);
      out.pressToHitFrame.push(hitCaption.frame - press);
      out.pressToMove.push(after.moves[after.moves.length - 1].t - press);
      await new Promise((r) => setTimeout(r, 100));
    }
  } finally {
    await s.close();
  }
}

async function measureBare(dir, out) {
  const s = await openOnce(dir, false);
  try {
    const p = await paints(s);
    out.firstPaint.push(p['first-paint']);
    out.firstContentfulPaint.push(p['first-contentful-paint']);
    out.transfer = transfer(s, dir);
  } finally {
    await s.close();
  }
}

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

const bare = barePage();
const game = { firstPaint: [], firstContentfulPaint: [], pressToHit: [], pressToHitFrame: [], pressToMove: [] };
const reference = { firstPaint: [], firstContentfulPaint: [] };
try {
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 ? [() => measureBare(bare, reference), () => measureGame(game)]
                            : [() => measureGame(game), () => measureBare(bare, reference)];
    for (const step of order)
      await step();
  }
} finally {
  rmSync(bare, { recursive: true, force: true });
}

const ms = (v) => `${v.toFixed(1)} ms`;
const kb = (v) => `${(v / 1024).toFixed(1)} kB`;
const results = {
  rounds,
  chromium: (await import('node:child_process')).execFileSync(CHROMIUM, ['--version'], { stdio: ['ignore', 'pipe', 'ignore'] })
    .toString().trim(),
  transfer: { game: game.transfer, bare: reference.transfer, ratio: game.transfer.gzip / reference.transfer.gzip },
  firstPaint: { game: median(game.firstPaint), bare: median(reference.firstPaint) },
  firstContentfulPaint: { game: median(game.firstContentfulPaint), bare: median(reference.firstContentfulPaint) },
  pressToHit: median(game.pressToHit),
  pressToHitFrame: median(game.pressToHitFrame),
  pressToMove: median(game.pressToMove),
  samples: { game, bare: reference },
};
results.firstPaint.ratio = results.firstPaint.game / results.firstPaint.bare;
results.firstContentfulPaint.ratio = results.firstContentfulPaint.game / results.firstContentfulPaint.bare;

console.log(`${results.chromium}, ${rounds} round(s), medians`);
console.log(`transfer size (gzip)        game ${kb(game.transfer.gzip)}, bare page ${kb(reference.transfer.gzip)}, ` +
            `ratio ${results.transfer.ratio.toFixed(2)}`);
for (const f of game.transfer.files)
  console.log(`    ${f.path.padEnd(28)} ${kb(f.bytes).padStart(9)} ${kb(f.gzip).padStart(9)} gzip`);
for (const [name, key] of [['first paint', 'firstPaint'], ['first contentful paint', 'firstContentfulPaint']]) {
  const r = results[key];
  console.log(`${name.padEnd(28)}game ${ms(r.game)}, bare page ${ms(r.bare)}, ratio ${r.ratio.toFixed(2)}`);
}
console.log(`press to "Hit!"             ${ms(results.pressToHit)} (the text), ${ms(results.pressToHitFrame)} (its frame)`);
console.log(`press to move               ${ms(results.pressToMove)}`);
if (jsonOut)
  writeFileSync(jsonOut, JSON.stringify(results, null, 1) + '\n');
