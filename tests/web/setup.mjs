// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The page as it opens: the setup window, its parts where main.ui puts
// them (also in the fallback face when the page's own does not arrive), the
// hatched frame around the instructions (already a target), the keys, the
// close box, a page that stores nothing and fetches only its own files, that
// plays opened from the disk and says in words what to do when a file of
// it is missing or a site's policy does not let it run.
import { run, check, SCREEN, HIT_PAUSE, RULES } from './session.mjs';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// Debian's fonts-ipafont-gothic, which the page's face is cut from.
const ORIGINAL_FACE = '/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf';

// Labels size themselves to their text; this much beyond their designed size is still theirs.
const TEXT_SLACK = { width: 10, height: 4 };

async function expectEnded(s) {
  await s.waitFor('the page saying the game has ended', 3, () => s.shown('ended'));
  check(!(await s.shown('frmMain')), 'the window is still shown after the game ended');
  check((await s.text('ended')).includes('Nocturo has ended'), 'the ended line says something else');
}

// Every part of the window where the layout puts it, the memo's lines each
// on one line of its own, the buttons' pictures 2 pixels from their captions.
async function expectLayout(s) {
  const form = s.layout.frmMain;
  const box = await s.box('frmMain');
  check(box.width === form.bounds.width && box.height === form.bounds.height,
        `window ${box.width}x${box.height}, designed ${form.bounds.width}x${form.bounds.height}`);
  const view = await s.viewport();
  const centred = { left: Math.floor((view.width - box.width) / 2), top: Math.floor((view.height - box.height) / 2) };
  check(box.left === centred.left && box.top === centred.top,
        `window at ${box.left},${box.top}, centred is ${centred.left},${centred.top}`);
  check(await s.text('frmMain-caption') === form.caption, 'the caption bar does not say the caption');
  check(await s.page.title() === 'Nocturo', 'the page is not titled Nocturo');

  for (const [name, w] of Object.entries(s.layout)) {
    if (!w.inForm)
      continue;
    const got = await s.inField(name);
    const want = w.inForm;
    check(got.left === want.left && got.top === want.top,
          `${name} at ${got.left},${got.top}, designed ${want.left},${want.top}`);
    const sized = w.class === 'MouseLabel'
      ? got.width > 0 && got.width <= want.width + TEXT_SLACK.width
        && got.height > 0 && got.height <= want.height + TEXT_SLACK.height
      : got.width === want.width && got.height === want.height;
    check(sized, `${name} is ${got.width}x${got.height}, designed ${want.width}x${want.height}`);
    check(await s.shown(name) === w.visible, `${name} ${w.visible ? 'hidden' : 'shown'} as the window opens`);
  }
  check(await s.text('MemoGuidance') === s.layout.MemoGuidance.text, 'the memo does not hold the layout\'s lines');
  check(await s.text('Label1') === 'Nocturo' && await s.text('Label2') === 'Version 1.00', 'the panel\'s labels');
  // A trailing newline ends the last line; it starts none.
  const lines = s.layout.MemoGuidance.text.replace(/\n$/, '').split('\n').length;
  const memo = await s.page.evaluate(() => {
    const box = document.getElementById('MemoGuidance');
    const range = document.createRange();
    range.selectNodeContents(box);
    return { height: range.getBoundingClientRect().height, scroll: box.scrollHeight, client: box.clientHeight };
  });
  check(memo.height === lines * s.layout.MemoGuidance.lineHeight && memo.scroll <= memo.client,
        `the memo's ${lines} lines take ${memo.height} pixels (${memo.scroll} of ${memo.client} shown): a line wraps`);
  for (const button of ['btnStart', 'btnExit']) {
    const [glyph, caption] = [await s.box(`${button}-glyph`), await s.box(`${button}-caption`)];
    const gap = caption.left - (glyph.left + glyph.width);
    check(gap === 2, `${button}'s picture is ${gap} pixels from its caption, not 2`);
  }
}

await run([
  ['the window opens centred at its outer size, every part where the layout puts it', async (s) => {
    await expectLayout(s);
    check(await s.page.evaluate(() => document.documentElement.translate === false),
          'the page lets the browser offer to translate it');
  }],

  ['without its own face the page lays out the same in the fallback face', async (s) => {
    await expectLayout(s);
  }, { without: ['fonts/nocturo-gothic.js'], allowErrors: /nocturo-gothic\.js/ }],

  // The way back to the original face that the face's licence gives.
  ['with the original face named by the stylesheet instead of its own, the game starts once it is there', async (s) => {
    const face = await s.page.evaluate(() => window.faceAtStart);
    check(face === true, `the game started before the stylesheet's face had loaded (${face})`);
    await expectLayout(s);
  }, { without: ['fonts/nocturo-gothic.js'], allowErrors: /nocturo-gothic\.js/,
       extra: { 'ipagp.ttf': readFileSync(ORIGINAL_FACE),
                'nocturo.css': readFileSync(join(process.argv[2], 'nocturo.css'), 'utf8') +
                  '@font-face { font-family: "Nocturo Gothic"; src: url("ipagp.ttf"); }\n' },
       beforeLoad: () => {
         // The loader hands the game its Module as it starts it.
         let module;
         Object.defineProperty(window, 'Module', {
           configurable: true,
           get: () => module,
           set: (value) => {
             if (window.faceAtStart === undefined)
               window.faceAtStart = document.fonts.check('12px "Nocturo Gothic"');
             module = value;
           },
         });
       } }],

  ['opened from the disk (file://), the page plays: a hit beeps, the target moves', async (s) => {
    await s.start();
    const t = await s.box('TPaper');
    await s.press(t.left + t.width / 2, t.top + t.height / 2);
    await s.waitFor('a beep and the target\'s move', 3, async () => {
      const r = await s.record();
      return r.beeps.length === 1 && r.moves.length === 2;
    });
    const foreign = s.requests.filter((u) => !u.startsWith(s.url));
    check(foreign.length === 0, `the page fetched ${foreign.join(', ')}`);
  }, { fromDisk: true }],

  ...['nocturo.js'].map((file) => [
    `without ${file} the page says in English and Japanese what happened and what to do`, async (s) => {
      const notice = await s.waitFor('the notice that the game cannot start', 10, () => s.page.evaluate(() => {
        const e = document.getElementById('missing');
        return e.checkVisibility() && e.innerText;
      }));
      for (const words of ['could not start', file, 'Reload the page', '開始できませんでした', '再読み込み'])
        check(notice.includes(words), `the notice does not say "${words}": ${notice}`);
      check(!(await s.shown('loading')), 'the page still says that it is loading');
      check(!(await s.shown('frmMain')), 'a window shows beside the notice');
    }, { without: [file], game: false, allowErrors: new RegExp(file.replace('.', '\\.')) }]),

  ['under a site\'s policy that does not let it compile WebAssembly, the page says what the site must allow', async (s) => {
    const notice = await s.waitFor('the notice that the browser did not run the code', 10, () => s.page.evaluate(() => {
      const e = document.getElementById('refused');
      return e.checkVisibility() && e.innerText;
    }));
    for (const words of ['could not start', "'wasm-unsafe-eval'", '開始できませんでした', 'CompileError'])
      check(notice.includes(words), `the notice does not say "${words}": ${notice}`);
    check(!(await s.shown('frmMain')), 'a window shows beside the notice');
  }, { game: false, allowErrors: /unsafe-eval|Content Security Policy/, beforeGoto: async (s) => {
    // The page as a site sends it with a policy of its own.
    await s.page.setRequestInterception(true);
    s.page.on('request', async (request) => {
      if (request.url() !== s.url)
        return request.continue();
      const page = await fetch(s.url).then((r) => r.text());
      request.respond({ status: 200, contentType: 'text/html; charset=utf-8', body: page,
                        headers: { 'Content-Security-Policy': "script-src 'self'" } });
    });
  } }],

  ['the window stays centred when the browser\'s window changes size', async (s) => {
    await s.resizeWindow(700, 500);
    const view = await s.waitFor('the viewport shrinking', 3, async () => {
      const v = await s.viewport();
      return v.width === 700 && v;
    });
    const centred = async () => {
      const box = await s.box('frmMain');
      return box.left === Math.floor((view.width - box.width) / 2) && box.top === Math.floor((view.height - box.height) / 2);
    };
    await s.waitFor(`the window centred in the ${view.width}x${view.height} viewport`, 3, centred);
    check((await s.record()).moves.length === 0, 'the resize moved the target');
  }],

  ['the focus starts on Start, the memo takes none, and waiting moves nothing', async (s) => {
    const focused = () => s.page.evaluate(() => document.activeElement.id);
    check(await focused() === 'btnStart', `the focus is on "${await focused()}", not on btnStart`);
    await s.page.keyboard.press('Tab');
    check(await focused() === 'btnExit', `Tab went to "${await focused()}", not to btnExit`);
    await s.page.keyboard.press('Tab');
    check(await focused() !== 'MemoGuidance', 'the memo took the focus');
    await s.page.mouse.click((await s.box('MemoGuidance')).left + 30, (await s.box('MemoGuidance')).top + 30);
    check(await focused() !== 'MemoGuidance', 'a click gave the memo the focus');
    const selected = await s.page.evaluate(() => String(window.getSelection()));
    check(selected === '', `a click selected "${selected}"`);
    await new Promise((r) => setTimeout(r, 800));
    const seen = await s.record();
    check(seen.moves.length === 0 && seen.beeps.length === 0, 'something moved or beeped by itself');
  }],

  ['Space presses Start; afterwards no key reaches a hidden button', async (s) => {
    await s.page.keyboard.press('Space');
    await s.waitFor('play mode after Space', 5, async () => (await s.box('frmMain')).width === SCREEN.width);
    check(await s.page.evaluate(() => document.fullscreenElement === document.documentElement),
          'Space did not take the page to full screen');
    const before = (await s.record()).moves.length;
    for (const key of ['Space', 'Enter', 'Tab', 'Space'])
      await s.page.keyboard.press(key);
    await new Promise((r) => setTimeout(r, 300));
    const inPanel = await s.page.evaluate(() => document.getElementById('Panel1').contains(document.activeElement));
    check(!inPanel, 'a button of the hidden panel holds the focus');
    check((await s.record()).moves.length === before, 'a key moved the target while the panel was hidden');
    check(await s.shown('frmMain'), 'a key ended the game while the panel was hidden');
  }],

  ['Tab and Enter press Exit, which ends the game', async (s) => {
    await s.page.keyboard.press('Tab');
    await s.page.keyboard.press('Enter');
    await expectEnded(s);
  }],

  ['the close box ends the game as Exit does', async (s) => {
    await s.pressOn('frmMain-close');
    await expectEnded(s);
    check(await s.page.evaluate(() => document.fullscreenElement === null), 'still in full screen');
  }],

  ['a press on the hatched frame is already a hit: beep, a hidden "Hit!", one move within the window', async (s) => {
    const paper = await s.box('TPaper');
    const memo = await s.box('MemoGuidance');
    const panel = await s.box('Panel1');
    await s.press(paper.left + 8, paper.top + 8);
    await s.waitFor('a beep', 2, async () => (await s.record()).beeps.length === 1);
    check(await s.text('lblGuide') === RULES.kHitCaption, 'the guide label\'s caption is not "Hit!"');
    check(!(await s.shown('lblGuide')), 'the guide label showed at the hit');
    check(await s.page.evaluate(() => document.activeElement.id) === 'btnStart', 'the press took the focus off Start');
    const seen = await s.waitFor('the target\'s move', 3, async () => {
      const r = await s.record();
      return r.moves.length > 0 && r;
    });
    const wait = seen.moves[0].t - seen.presses[0].t;
    check(wait >= HIT_PAUSE && wait < HIT_PAUSE + 400, `the target moved ${wait.toFixed(1)} ms after the press`);
    const at = await s.inField('TPaper');
    check(at.left >= 0 && at.left <= 27 && at.top >= 0 && at.top <= 116, `the target moved to ${at.left},${at.top}`);
    const guide = await s.inField('lblGuide');
    check(guide.left === at.left && guide.top === at.top + at.height, 'the guide label is not just below the target');
    check(await s.shown('lblGuide') && await s.text('lblGuide') === RULES.kWaitingCaption, 'no "Click Me!" under the target');
    check(JSON.stringify(await s.box('MemoGuidance')) === JSON.stringify(memo), 'the memo moved');
    check(JSON.stringify(await s.box('Panel1')) === JSON.stringify(panel), 'the panel moved');
    await new Promise((r) => setTimeout(r, 700));
    check((await s.record()).moves.length === 1, 'the target moved more than once');
  }],

  ['the page keeps nothing but its own files and fetches only those; its face is its own', async (s) => {
    await s.start();
    await s.pressOn('TPaper');
    await new Promise((r) => setTimeout(r, 700));
    const stored = await s.page.evaluate(async () => ({
      local: localStorage.length, session: sessionStorage.length, cookie: document.cookie,
      databases: (await indexedDB.databases()).length,
      // What its service worker keeps for playing offline.
      cached: (await Promise.all((await caches.keys()).map(async (name) =>
        (await (await caches.open(name)).keys()).map((request) => request.url)))).flat() }));
    const foreignCached = stored.cached.filter((url) => !url.startsWith(s.url));
    check(foreignCached.length === 0, `the page cached ${foreignCached.join(', ')}`);
    delete stored.cached;
    check(JSON.stringify(stored) === JSON.stringify({ local: 0, session: 0, cookie: '', databases: 0 }),
          `the page stored something: ${JSON.stringify(stored)}`);
    check((await s.page.cookies()).length === 0, 'the page has cookies');
    const foreign = s.requests.filter((u) => !u.startsWith(s.url) && !u.startsWith('data:'));
    check(foreign.length === 0, `the page fetched ${foreign.join(', ')}`);
    for (const file of ['loader.js', 'nocturo.js', 'fonts/nocturo-gothic.js'])
      check(s.requests.includes(s.url + file), `the page did not fetch its ${file}`);
    // The faces the browser really drew the texts in.
    const { nodeId } = await s.cdp.send('DOM.getDocument').then(({ root }) =>
      s.cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#lblExit' }));
    await s.cdp.send('DOM.enable');
    await s.cdp.send('CSS.enable');
    const { fonts } = await s.cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    check(fonts.length === 1 && fonts[0].familyName === 'Nocturo Gothic' && fonts[0].isCustomFont,
          `the exit hint is drawn in ${JSON.stringify(fonts)}`);
  }],
]);
