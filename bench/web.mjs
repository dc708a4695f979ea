// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The browser build against the bare page: the least static page that shows
// the same opening texts at the same places in the same face (the page's own
// cut of IPA Gothic), with no script. Both are served by the project's own
// server (web/serve.mjs, which compresses what the browser accepts) on
// 127.0.0.1 and opened in Debian's Chromium, headless, each round in a fresh
// profile (an empty cache), which goes first alternating round by round.
//   node web.mjs SITE_DIR LAYOUT.json [--rounds N] [--json OUT.json]
// Figures, medians over the rounds, all read from the browser and the page's
// own clock:
//   bytes on the wire   every response the page received, headers included,
//                       as the browser's network stack counted it
//   first paint         the page's first paint and first contentful paint (Paint Timing)
//   texts shown         the largest contentful paint: Chromium counts text that
//                       waits for its web face (font-display: block) as
//                       contentful though nothing of it shows, so the bare
//                       page's first contentful paint comes before its face
//                       has arrived; its largest one waits for it
//   press to beep       a press on the target to the start of its tone (or to
//                       the audio's start, if it was still suspended); the
//                       first hit is the page's very first press, on the
//                       hatched frame of the setup window
//   press to "Hit!"     the press to the label's new text, and to the start of
//                       the frame that shows it
//   press to move       the same press to the target's move
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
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
// in the same face and pixel size, in a box of the window's outer size; its
// stylesheet a file, as the server's policy allows no other, and the same
// icon as the game.
function barePage() {
  const dir = mkdtempSync(join(tmpdir(), 'nocturo-bare-'));
  mkdirSync(join(dir, 'fonts'));
  // The face as the build cut it, beside the site (web/generated/).
  copyFileSync(join(site, '..', 'generated', 'nocturo-gothic.woff2'), join(dir, 'fonts', 'nocturo-gothic.woff2'));
  copyFileSync(join(site, 'pictures', 'nocturo.png'), join(dir, 'nocturo.png'));
  const form = layout.frmMain;
  const texts = [`<div style="left:4px;top:4px">${escape(form.caption)}</div>`];
  for (const w of Object.values(layout)) {
    const text = w.caption ?? w.text;
    if (!w.inForm || text === undefined || !w.visible || (w.parent !== 'frmMain' && !layout[w.parent].visible))
      continue;
    const b = w.inForm;
    texts.push(`<div style="left:${b.left + 4}px;top:${b.top + 22}px;width:${b.width}px">${escape(text)}</div>`);
  }
  // Each text's place, as the page's stylesheet must hold it.
  const places = texts.map((t, i) => `#t${i} { ${t.match(/style="([^"]*)"/)[1]} }`);
  writeFileSync(join(dir, 'bare.css'), `@font-face { font-family: "Nocturo Gothic"; src: url("fonts/nocturo-gothic.woff2") format("woff2"); font-display: block; }
body { margin: 0; }
main { position: fixed; left: calc(50% - ${form.bounds.width / 2}px); top: calc(50% - ${form.bounds.height / 2}px);
       width: ${form.bounds.width}px; height: ${form.bounds.height}px;
       font: ${form.font.pixelHeight}px "Nocturo Gothic"; }
main div { position: absolute; white-space: pre-wrap; line-height: ${layout.MemoGuidance.lineHeight}px; }
${places.join('\n')}
`);
  writeFileSync(join(dir, 'index.html'), `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>${escape(form.caption)}</title><link rel="icon" href="nocturo.png">
<link rel="stylesheet" href="bare.css"></head>
<body><main>
${texts.map((t, i) => t.replace(/style="[^"]*"/, `id="t${i}"`)).join('\n')}
</main></body></html>
`);
  return dir;
}

// Counts what the browser receives for the page: every response, its headers
// included, as the network stack reports it when the response is complete.
async function countBytes(session) {
  const responses = new Map();
  session.received = responses;
  session.cdp.on('Network.responseReceived', ({ requestId, response }) =>
    responses.set(requestId, { url: response.url, encoding: response.headers['content-encoding'] ?? response.headers['Content-Encoding'] ?? '', bytes: null }));
  session.cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
    const r = responses.get(requestId);
    if (r)
      r.bytes = encodedDataLength;
  });
  await session.cdp.send('Network.enable');
}

function transfer(session) {
  const files = [...session.received.values()].filter((r) => r.url.startsWith(session.url) && r.bytes !== null)
    .map((r) => ({ path: r.url.slice(session.url.length) || 'index.html', bytes: r.bytes, encoding: r.encoding }));
  return { files, bytes: files.reduce((n, f) => n + f.bytes, 0) };
}

async function paints(session) {
  return session.waitFor('the first contentful paint', 20, () => session.page.evaluate(() => {
    const entries = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
    return entries['first-contentful-paint'] !== undefined && entries;
  }));
}

// The page's largest contentful paints, as Chromium reports them until the
// first press.
function watchLargestPaint() {
  window.__largest = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.__largest.push(entry.startTime);
  }).observe({ type: 'largest-contentful-paint', buffered: true });
}

async function largestPaint(session) {
  return session.waitFor('the largest contentful paint', 20, () => session.page.evaluate(() => {
    const all = window.__largest;
    return all.length > 0 && all[all.length - 1];
  }));
}

async function openOnce(dir, game) {
  const session = new Session(dir, layout);
  await session.open({ game, beforeGoto: countBytes, beforeLoad: watchLargestPaint });
  return session;
}

// A press on the target and what followed it, from the page's record.
async function hit(s, x, y) {
  const before = await s.record();
  await s.press(x, y);
  const after = await s.waitFor('the move after a hit', 3, async () => {
    const r = await s.record();
    return r.moves.length > before.moves.length && r.beeps.length > before.beeps.length &&
      r.captions.some((c, i) => i >= before.captions.length && c.text === 'Hit!' && c.frame !== null) && r;
  });
  const press = after.presses[after.presses.length - 1].t;
  const beep = after.beeps[after.beeps.length - 1];
  // A tone started on suspended audio sounds when the audio runs.
  const running = beep.state === 'running' ? beep.t
    : after.states.find((st) => st.t >= beep.t && st.state === 'running')?.t ?? NaN;
  const hitCaption = after.captions.slice(before.captions.length).find((c) => c.text === 'Hit!');
  return { beep: running - press, hit: hitCaption.t - press, frame: hitCaption.frame - press,
           move: after.moves[after.moves.length - 1].t - press, state: beep.state };
}

async function measureGame(out) {
  const s = await openOnce(site, true);
  try {
    const p = await paints(s);
    out.firstPaint.push(p['first-paint']);
    out.firstContentfulPaint.push(p['first-contentful-paint']);
    out.textsShown.push(await largestPaint(s));
    // The page's first press is a hit on the hatched frame around the memo.
    const frame = await s.box('TPaper');
    const first = await hit(s, frame.left + 8, frame.top + 8);
    out.firstBeep.push(first.beep);
    out.firstMove.push(first.move);
    out.firstStates.push(first.state);
    await new Promise((r) => setTimeout(r, 100));
    await s.start();
    for (let n = 0; n < HITS_PER_ROUND; ++n) {
      const t = await s.box('TPaper');
      const later = await hit(s, t.left + t.width / 2, t.top + t.height / 2);
      out.pressToBeep.push(later.beep);
      out.pressToHit.push(later.hit);
      out.pressToHitFrame.push(later.frame);
      out.pressToMove.push(later.move);
      await new Promise((r) => setTimeout(r, 100));
    }
    out.transfer = transfer(s);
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
    await new Promise((r) => setTimeout(r, 300));
    out.textsShown.push(await largestPaint(s));
    out.transfer = transfer(s);
  } finally {
    await s.close();
  }
}

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

const bare = barePage();
const game = { firstPaint: [], firstContentfulPaint: [], textsShown: [], firstBeep: [], firstMove: [], firstStates: [],
               pressToBeep: [], pressToHit: [], pressToHitFrame: [], pressToMove: [] };
const reference = { firstPaint: [], firstContentfulPaint: [], textsShown: [] };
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
  transfer: { game: game.transfer, bare: reference.transfer, ratio: game.transfer.bytes / reference.transfer.bytes },
  firstPaint: { game: median(game.firstPaint), bare: median(reference.firstPaint) },
  firstContentfulPaint: { game: median(game.firstContentfulPaint), bare: median(reference.firstContentfulPaint) },
  textsShown: { game: median(game.textsShown), bare: median(reference.textsShown) },
  firstHit: { pressToBeep: median(game.firstBeep), pressToMove: median(game.firstMove), states: game.firstStates },
  pressToBeep: median(game.pressToBeep),
  pressToHit: median(game.pressToHit),
  pressToHitFrame: median(game.pressToHitFrame),
  pressToMove: median(game.pressToMove),
  samples: { game, bare: reference },
};
results.firstPaint.ratio = results.firstPaint.game / results.firstPaint.bare;
results.firstContentfulPaint.ratio = results.firstContentfulPaint.game / results.firstContentfulPaint.bare;
results.textsShown.ratio = results.textsShown.game / results.textsShown.bare;

console.log(`${results.chromium}, ${rounds} round(s), medians`);
console.log(`bytes on the wire           game ${kb(game.transfer.bytes)}, bare page ${kb(reference.transfer.bytes)}, ` +
            `ratio ${results.transfer.ratio.toFixed(2)}`);
for (const [name, t] of [['game', game.transfer], ['bare page', reference.transfer]]) {
  for (const f of t.files)
    console.log(`    ${name.padEnd(10)} ${f.path.padEnd(28)} ${kb(f.bytes).padStart(9)} ${f.encoding}`);
}
for (const [name, key] of [['first paint', 'firstPaint'], ['first contentful paint', 'firstContentfulPaint'],
                           ['texts shown (largest c. p.)', 'textsShown']]) {
  const r = results[key];
  console.log(`${name.padEnd(28)}game ${ms(r.game)}, bare page ${ms(r.bare)}, ratio ${r.ratio.toFixed(2)}`);
}
console.log(`press to beep               first hit ${ms(results.firstHit.pressToBeep)} (audio ${[...new Set(game.firstStates)].join('/')} at it), ` +
            `later hits ${ms(results.pressToBeep)}`);
console.log(`press to "Hit!"             ${ms(results.pressToHit)} (the text), ${ms(results.pressToHitFrame)} (its frame)`);
console.log(`press to move               first hit ${ms(results.firstHit.pressToMove)}, later hits ${ms(results.pressToMove)}`);
if (jsonOut)
  writeFileSync(jsonOut, JSON.stringify(results, null, 1) + '\n');
