// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Shared by the page's tests: serves the built page on 127.0.0.1, runs
// Debian's Chromium (headless, through puppeteer-core) in a home, XDG
// folders and profile of its own, and watches the game from inside the page
// with the page's own clock.
//
// A test script calls run(SITE, LAYOUT.json, [[name, async (session) => ...], ...]).
// Each case gets a fresh browser on the game's page: session.page, the
// layout (session.layout, from main.ui through tools/layout.py), and:
//   start()                   presses Start with the mouse and waits for play mode
//   viewport(), resizeWindow(width, height)   the page's viewport; the browser window's size
//   box(id)                   an element's rectangle in the page: {left, top, width, height}
//   inField(id)               the same, in the playing field's (the client area's) coordinates
//   press(x, y, button)       a mouse press and release at a point of the page
//   pressOn(id, button)       ... in the middle of an element
//   doubleClick(x, y, button) two clicks as a double-click
//   backgroundPoint(), showPanel()   a point of bare background; a double-click there
//   record()                  what the page recorded: presses, beeps, moves (page clock, ms)
//   waitFor(what, seconds, fn) polls fn in node until it is true, or fails naming what
//   pixels(clip)              the screen's pixels in a rectangle, decoded by the browser
//   setTimeOfDay(ms)          the page's clock shows this time of day from now on (null: real time)
//   check(ok, message)        fails the case with the message unless ok
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, mkdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const HERE = dirname(fileURLToPath(import.meta.url));
const SERVER = join(HERE, '..', '..', 'web', 'serve.mjs');
export const CHROMIUM = process.env.NOCTURO_CHROMIUM || '/usr/bin/chromium';
export const SCREEN = { width: 1024, height: 768 };
// The layout and the game's rules as the game has them (tools/layout.py's
// JSON, the test's second argument): a test types none of their figures.
export const LAYOUT = process.argv[3] ? JSON.parse(readFileSync(process.argv[3], 'utf8')) : null;
export const RULES = LAYOUT && LAYOUT.rules;
// Milliseconds from a hit to the target's jump: Timer1's interval.
export const HIT_PAUSE = LAYOUT && LAYOUT.Timer1.interval;
// The day the page's clock is set to when a case fixes the time of day.
const DAY = Date.UTC(2026, 0, 1);

export class Failure extends Error {}
export function check(ok, message) {
  if (!ok)
    throw new Failure(message);
}

// Polls fn until it gives a true value, which it returns; fails after the
// limit, saying what did not happen.
export async function waitFor(what, seconds, fn) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await fn();
    if (value)
      return value;
    if (Date.now() > deadline)
      throw new Failure(`${what} did not happen within ${seconds} s`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

// Runs in the page before any of its scripts: a clock the test can set,
// and records of what the game does, each with the page's own time.
function watchGame(day) {
  const realNow = Date.now.bind(Date);
  window.__timeOfDay = null;
  Date.now = () => (window.__timeOfDay === null ? realNow() : day + window.__timeOfDay);
  const seen = { presses: [], beeps: [], moves: [], contexts: [], states: [], menus: [], captions: [] };
  window.__seen = seen;
  // Every mouse press, as the page received it.
  window.addEventListener('mousedown', (e) => seen.presses.push({ t: e.timeStamp, button: e.button }),
                          { capture: true });
  // A context menu the page let through.
  window.addEventListener('contextmenu', (e) => setTimeout(() => seen.menus.push(!e.defaultPrevented)));
  // The audio contexts the page makes, and every tone it starts.
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      seen.contexts.push({ t: performance.now(), context: this });
      this.addEventListener('statechange', () => seen.states.push({ t: performance.now(), state: this.state }));
    }
  };
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    seen.beeps.push({ t: performance.now(), state: this.context.state, contextTime: this.context.currentTime });
    return start.apply(this, args);
  };
  // The target's moves, and the guide label's captions with the start of
  // the frame that shows each.
  new MutationObserver(() => {
    const target = document.getElementById('TPaper');
    const guide = document.getElementById('lblGuide');
    if (target && !target.__watched) {
      target.__watched = true;
      new MutationObserver(() => {
        const { left, top } = target.style;
        const last = seen.moves[seen.moves.length - 1];
        if (!last || last.left !== left || last.top !== top)
          seen.moves.push({ t: performance.now(), left, top });
      }).observe(target, { attributes: true, attributeFilter: ['style'] });
    }
    if (guide && !guide.__watched) {
      guide.__watched = true;
      new MutationObserver(() => {
        const caption = { t: performance.now(), text: guide.textContent, frame: null };
        seen.captions.push(caption);
        requestAnimationFrame((frame) => { caption.frame = frame; });
      }).observe(guide, { childList: true, characterData: true, subtree: true });
    }
  }).observe(document, { childList: true, subtree: true });
}

export class Session {
  constructor(site, layout) {
    this.site = site;
    this.layout = layout;
    this.check = check;
    this.waitFor = waitFor;
  }

  // Opens the page; with game false, any page of the site, without waiting
  // for the game. With xserver, the browser runs with its window on an X
  // server of its own (Xvfb with openbox) instead of headless. Without names
  // files the served copy of the site lacks, extra ({ name: text }) files it
  // has on top, and page the one of them to open; fromDisk opens it as a
  // file (file://) instead; console errors that allowErrors matches are
  // expected; beforeGoto(session) runs before the page is opened.
  async open({ scale = 1, screen = SCREEN, beforeLoad, beforeGoto, game = true, xserver = false, without = [],
               extra = {}, page = '', fromDisk = false, allowErrors = null } = {}) {
    this.work = mkdtempSync(join(tmpdir(), 'nocturo-web-'));
    const home = join(this.work, 'home');
    for (const dir of ['home', 'config', 'cache', 'data', 'runtime', 'profile'])
      mkdirSync(join(this.work, dir), { mode: 0o700 });
    this.env = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(this.work, 'config'),
                 XDG_CACHE_HOME: join(this.work, 'cache'), XDG_DATA_HOME: join(this.work, 'data'),
                 XDG_RUNTIME_DIR: join(this.work, 'runtime') };
    if (xserver)
      await this.startXServer(screen);
    let site = this.site;
    if (without.length || Object.keys(extra).length) {
      site = join(this.work, 'site');
      cpSync(this.site, site, { recursive: true });
      for (const file of without)
        rmSync(join(site, file));
      for (const [file, text] of Object.entries(extra))
        writeFileSync(join(site, file), text);
    }
    this.server = spawn(process.execPath, [SERVER, site], { stdio: ['ignore', 'pipe', 'inherit'] });
    this.url = await Promise.race([
      new Promise((resolve) => this.server.stdout.once('data', (d) => resolve(String(d).trim()))),
      new Promise((_, reject) => setTimeout(() => reject(new Failure('the page server did not start within 10 s')), 10000)),
    ]);
    const common = ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
                    '--no-first-run', '--no-default-browser-check', '--disable-sync'];
    const own = xserver
      // A window smaller than the screen, as a browser's usually is.
      ? ['--disable-gpu', `--window-size=${screen.width - 200},${screen.height - 150}`, '--window-position=40,40']
      // A screen of its own (in device pixels): full screen is that size, as on a real display.
      : [`--screen-info={${screen.width * scale}x${screen.height * scale} devicePixelRatio=${scale}}`,
         `--window-size=${screen.width},${screen.height}`];
    this.browser = await puppeteer.launch({
      executablePath: CHROMIUM,
      headless: !xserver,
      // Without the bar that says the browser is automated, which would take a
      // strip off the top of a full-screen page.
      ignoreDefaultArgs: xserver ? ['--enable-automation'] : [],
      userDataDir: join(this.work, 'profile'),
      args: common.concat(own),
      env: this.env,
      defaultViewport: null,
      // Starting the browser, and any one command to it, fail after these instead of hanging.
      timeout: 30000,
      protocolTimeout: 30000,
    });
    // A blank page that decodes screenshots, made first so that the game's
    // page is the one in front (a page behind another is not painted).
    this.decoder = (await this.browser.pages())[0];
    this.page = await this.browser.newPage();
    this.errors = [];
    this.requests = [];
    this.page.on('pageerror', (e) => this.errors.push(e.message));
    this.page.on('console', (m) => {
      if (m.type() === 'error' && !allowErrors?.test(`${m.text()} ${m.location()?.url ?? ''}`))
        this.errors.push(`${m.text()} (${m.location()?.url})`);
    });
    this.page.on('request', (r) => this.requests.push(r.url()));
    this.cdp = await this.page.createCDPSession();
    await this.page.emulateTimezone('UTC');
    await this.page.evaluateOnNewDocument(watchGame, DAY);
    if (beforeLoad)
      await this.page.evaluateOnNewDocument(beforeLoad);
    if (fromDisk)
      this.url = pathToFileURL(site).href + '/';
    if (beforeGoto)
      await beforeGoto(this);
    await this.page.goto(this.url + (page || (fromDisk ? 'index.html' : '')), { timeout: 20000 });
    if (!game)
      return this;
    await waitFor('the setup window showing', 15, () =>
      this.page.evaluate(() => {
        const f = document.getElementById('frmMain');
        return f && getComputedStyle(f).visibility === 'visible';
      }));
    return this;
  }

  // Gives the browser's window another size, as a player dragging its edge.
  async resizeWindow(width, height) {
    const { windowId } = await this.cdp.send('Browser.getWindowForTarget');
    await this.cdp.send('Browser.setWindowBounds', { windowId, bounds: { width, height } });
  }

  viewport() {
    return this.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  }

  // Xvfb on a display it picks itself, with openbox to manage the windows.
  async startXServer(screen) {
    this.xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${screen.width}x${screen.height}x24`,
                               '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await Promise.race([
      new Promise((resolve) => this.xvfb.stdio[3].once('data', (d) => resolve(':' + String(d).trim()))),
      new Promise((_, reject) => setTimeout(() => reject(new Failure('Xvfb gave no display within 10 s')), 10000)),
    ]);
    this.env.DISPLAY = display;
    delete this.env.WAYLAND_DISPLAY;
    this.wm = spawn('openbox', [], { env: this.env, stdio: 'ignore' });
    await waitFor('openbox taking the screen', 10, () => {
      try {
        return this.x('xprop', '-root', '_NET_SUPPORTING_WM_CHECK').includes('window id');
      } catch {
        return false;
      }
    });
  }

  // Runs an X client on the session's X server and returns what it printed.
  x(command, ...args) {
    return execFileSync(command, args, { env: this.env, stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim();
  }

  // The X pointer's image: { width, height, opaque } (opaque pixels; 0 when hidden).
  pointerImage() {
    const [width, height, opaque] = this.x('python3', join(HERE, 'xcursor.py')).split(' ').map(Number);
    return { width, height, opaque };
  }

  // The browser's X window: { x, y, width, height } of its client area, or
  // null while it is not mapped (between full screen and not).
  browserWindow() {
    let info;
    try {
      const id = this.x('xdotool', 'search', '--onlyvisible', '--class', 'chromium').split('\n')[0];
      info = this.x('xwininfo', '-id', id);
    } catch {
      return null;
    }
    const field = (name) => Number(info.match(new RegExp(`${name}:\\s+(-?\\d+)`))[1]);
    return { x: field('Absolute upper-left X'), y: field('Absolute upper-left Y'), width: field('Width'),
             height: field('Height') };
  }

  async close() {
    await this.browser?.close().catch(() => {});
    this.server?.kill();
    this.wm?.kill();
    this.xvfb?.kill();
    if (this.work)
      rmSync(this.work, { recursive: true, force: true });
  }

  box(id) {
    return this.page.evaluate((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    }, id);
  }

  async inField(id) {
    const [client, element] = [await this.box('frmMain-client'), await this.box(id)];
    return { left: element.left - client.left, top: element.top - client.top, width: element.width,
             height: element.height };
  }

  text(id) {
    return this.page.evaluate((id) => document.getElementById(id).textContent, id);
  }

  shown(id) {
    return this.page.evaluate((id) => {
      const e = document.getElementById(id);
      return e.checkVisibility({ visibilityProperty: true });
    }, id);
  }

  style(id, property) {
    return this.page.evaluate((id, p) => getComputedStyle(document.getElementById(id))[p], id, property);
  }

  record() {
    return this.page.evaluate(() => {
      const s = window.__seen;
      return { presses: s.presses, beeps: s.beeps, moves: s.moves, menus: s.menus, captions: s.captions, states: s.states,
               contexts: s.contexts.map((c) => ({ t: c.t, state: c.context.state, time: c.context.currentTime })),
               now: performance.now() };
    });
  }

  setTimeOfDay(ms) {
    return this.page.evaluate((ms) => { window.__timeOfDay = ms; }, ms);
  }

  async press(x, y, button = 'left') {
    await this.page.mouse.move(x, y);
    await this.page.mouse.down({ button });
    await this.page.mouse.up({ button });
  }

  async pressOn(id, button = 'left') {
    const b = await this.box(id);
    await this.press(b.left + b.width / 2, b.top + b.height / 2, button);
  }

  async doubleClick(x, y, button = 'left') {
    await this.page.mouse.move(x, y);
    await this.page.mouse.click(x, y, { button, clickCount: 1 });
    await this.page.mouse.click(x, y, { button, clickCount: 2 });
  }

  async start() {
    await this.pressOn('btnStart');
    await waitFor('play mode covering the screen', 5, async () => {
      const f = await this.box('frmMain');
      return f.width === SCREEN.width && f.height === SCREEN.height && f.left === 0 && f.top === 0;
    });
  }

  // A point of bare background in play mode: clear of the target and its
  // label, of the exit hint and of the panel's corner.
  async backgroundPoint() {
    const view = await this.viewport();
    const taken = [];
    for (const id of ['TPaper', 'lblGuide', 'lblExit', 'Panel1'])
      taken.push(await this.box(id));
    const free = ([x, y]) => x < view.width && y < view.height &&
      taken.every((b) => x < b.left - 2 || x > b.left + b.width + 2 || y < b.top - 2 || y > b.top + b.height + 2);
    const point = [[view.width - 24, 20], [20, 300], [view.width - 24, 400], [20, view.height - 60],
                   [view.width / 2, view.height - 60], [view.width / 2, 150]].find(free);
    check(point, 'no bare background anywhere');
    return point;
  }

  // Double-clicks the background and waits for the control panel.
  async showPanel() {
    const [x, y] = await this.backgroundPoint();
    await this.doubleClick(x, y);
    await waitFor(`the panel after a double-click on the background at ${x},${y}`, 3, () => this.shown('Panel1'));
  }

  // The pixels the browser shows in a rectangle of the page (CSS pixels),
  // as rows of 0xRRGGBB numbers at the device's resolution.
  async pixels(clip) {
    const png = await this.page.screenshot({ clip, encoding: 'base64', captureBeyondViewport: false });
    const { width, height, data } = await this.decoder.evaluate(async (b64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + b64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const rgba = context.getImageData(0, 0, image.width, image.height).data;
      const out = [];
      for (let i = 0; i < rgba.length; i += 4)
        out.push((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
      return { width: image.width, height: image.height, data: out };
    }, png);
    const rows = [];
    for (let y = 0; y < height; ++y)
      rows.push(data.slice(y * width, (y + 1) * width));
    return rows;
  }
}

// Runs the cases one after another, each in a fresh browser; prints one
// line per case and exits with 1 if any failed.
export async function run(cases, options = {}) {
  const [site, layoutFile] = process.argv.slice(2);
  if (!site || !layoutFile) {
    console.error('usage: node TEST.mjs SITE_DIR LAYOUT.json');
    process.exit(2);
  }
  const layout = LAYOUT;
  let failed = 0;
  for (const [name, body, open] of cases) {
    const session = new Session(site, layout);
    try {
      await session.open({ ...options, ...open });
      await body(session);
      check(session.errors.length === 0, `the page reported errors: ${session.errors.join('; ')}`);
      console.log(`PASS ${name}`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}: ${error instanceof Failure ? error.message : error.stack}`);
    } finally {
      await session.close();
    }
  }
  console.log(`${cases.length - failed} of ${cases.length} cases passed`);
  process.exit(failed ? 1 : 0);
}
