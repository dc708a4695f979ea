// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// What the browser shows of the target: a 3-pixel white outline inside its
// bounds and a diagonal cross-hatch whose gaps show the window's colour
// (grey before play, black in play mode), every layout pixel a sharp block
// of device pixels at 2x and 3x, and at 1.25x, 1.5x and 1.75x every device
// pixel white or black, wherever the target lies.
import { run, check, RULES } from './session.mjs';

const WHITE = 0xffffff;
const PITCH = RULES.kHatchPitch;  // the hatch's lines repeat every PITCH layout pixels

function hex(c) {
  return '#' + c.toString(16).padStart(6, '0');
}

// Checks the target's pixels (device pixels, `scale` per layout pixel)
// against the outline and the hatch; `inside` says which layout pixels of
// the interior to look at (the memo covers the rest before play).
function expectTarget(rows, scale, layout, background, inside, what) {
  const width = layout.bounds.width, height = layout.bounds.height, pen = layout.penWidth;
  check(rows.length === height * scale && rows[0].length === width * scale,
        `${what}: ${rows[0].length}x${rows.length} device pixels, not ${width * scale}x${height * scale}`);
  for (let row = 0; row < rows.length; ++row) {
    for (let column = 0; column < rows[row].length; ++column) {
      const x = Math.floor(column / scale), y = Math.floor(row / scale);
      const outline = x < pen || y < pen || x >= width - pen || y >= height - pen;
      if (!outline && !inside(x, y))
        continue;
      const hatch = (x - y) % PITCH === 0 || (x + y) % PITCH === PITCH - 1;
      const want = outline || hatch ? WHITE : background;
      const got = rows[row][column];
      check(got === want, `${what}: device pixel ${column},${row} (layout ${x},${y}) is ${hex(got)}, not ${hex(want)}`);
    }
  }
}

async function targetPixels(s) {
  const b = await s.box('TPaper');
  return s.pixels({ x: b.left, y: b.top, width: b.width, height: b.height });
}

const aroundTheMemo = (margin) => (x, y) => x < margin || y < margin;
const everywhere = () => true;

async function setupFrame(s, scale) {
  const grey = await s.page.evaluate(() => {
    const [r, g, b] = getComputedStyle(document.getElementById('frmMain-client')).backgroundColor.match(/\d+/g);
    return (r << 16) | (g << 8) | Number(b);
  });
  check(grey !== 0 && grey !== WHITE, `the window's colour before play is ${hex(grey)}`);
  const paper = s.layout.TPaper, memo = s.layout.MemoGuidance;
  const margin = memo.bounds.left - paper.bounds.left;
  check(margin === 16 && memo.bounds.top - paper.bounds.top === 16, 'the memo does not lie 16 pixels inside the target');
  expectTarget(await targetPixels(s), scale, paper, grey, aroundTheMemo(margin), `before play at ${scale}x`);
}

async function playTarget(s, scale) {
  // A place clear of the exit hint, which would cover the target's corner.
  await s.setTimeOfDay(0);
  await s.start();
  await new Promise((r) => setTimeout(r, 200));
  expectTarget(await targetPixels(s), scale, s.layout.TPaper, 0x000000, everywhere, `in play mode at ${scale}x`);
}

// Presses Start and waits for play mode; at a fractional ratio the field's
// size in layout pixels may be a fraction off the screen's.
async function play(s) {
  await s.pressOn('btnStart');
  await s.waitFor('play mode', 5, async () => (await s.box('frmMain')).width >= s.layout.frmMain.bounds.width * 2);
  await new Promise((r) => setTimeout(r, 200));
}

// The target's device pixels at a fractional ratio: none of them a blend of
// white and black, the outline white, the hatch about as dense as the
// design's. The clip's corner lies on whole device pixels (a multiple of 4
// layout pixels), and the outermost ring of device pixels, which the
// browser's snapping may give to either side, is left out.
async function expectSharp(s, scale, what) {
  const b = await s.box('TPaper');
  const [x0, y0] = [Math.floor(b.left / 4) * 4, Math.floor(b.top / 4) * 4];
  const [x1, y1] = [Math.ceil((b.left + b.width) / 4) * 4, Math.ceil((b.top + b.height) / 4) * 4];
  const rows = await s.pixels({ x: x0, y: y0, width: x1 - x0, height: y1 - y0 });
  const device = (v, origin) => Math.round(v * scale) - Math.round(origin * scale);
  const [left, top] = [device(b.left, x0) + 1, device(b.top, y0) + 1];
  const [right, bottom] = [device(b.left + b.width, x0) - 1, device(b.top + b.height, y0) - 1];
  const band = Math.floor(s.layout.TPaper.penWidth * scale) - 1;
  let blended = 0, white = 0, inside = 0;
  for (let row = top; row < bottom; ++row) {
    for (let column = left; column < right; ++column) {
      const pixel = rows[row][column];
      if (pixel !== WHITE && pixel !== 0x000000)
        ++blended;
      const outline = row < top + band || column < left + band || row >= bottom - band || column >= right - band;
      if (outline)
        check(pixel === WHITE, `${what}: outline device pixel ${column},${row} is ${hex(pixel)}`);
      else {
        ++inside;
        white += pixel === WHITE ? 1 : 0;
      }
    }
  }
  check(blended === 0, `${what}: ${blended} device pixels of the target are neither white nor black`);
  // Two diagonal lines of one pixel in every 8 x 8: 15 of 64 pixels.
  const density = white / inside;
  check(Math.abs(density - 15 / 64) < 0.04, `${what}: ${(density * 100).toFixed(1)} % of the hatch is white`);
}

await run([
  ['at 1x: the outline, and the hatch\'s gaps in the window\'s grey around the memo, then in black', async (s) => {
    await setupFrame(s, 1);
    await playTarget(s, 1);
  }],
  ['at 2x: every layout pixel a sharp 2x2 block, the same picture', async (s) => {
    check(await s.page.evaluate(() => devicePixelRatio) === 2, 'the page is not at 2x');
    await setupFrame(s, 2);
    await playTarget(s, 2);
    const hint = await s.box('lblExit');
    check(hint.height > 0 && hint.width > 0, 'no exit hint at 2x');
  }, { scale: 2 }],
  ['at 3x: every layout pixel a sharp 3x3 block', async (s) => {
    await s.setTimeOfDay(0);
    await play(s);
    expectTarget(await targetPixels(s), 3, s.layout.TPaper, 0x000000, everywhere, 'in play mode at 3x');
  }, { scale: 3 }],
  ...[1.25, 1.5, 1.75].map((scale) => [
    `at ${scale}x: every device pixel of the target white or black, wherever it lies`, async (s) => {
      check(await s.page.evaluate(() => devicePixelRatio) === scale, `the page is not at ${scale}x`);
      // Times of day that put the target at 275,184, 700,189 and 370,132:
      // places whose corners lie between device pixels at these ratios.
      for (const [i, time] of [0, 86399999, 18].entries()) {
        await s.setTimeOfDay(time);
        if (i === 0) {
          await play(s);
        } else {
          await s.pressOn('TPaper');
          await s.waitFor('the move', 3, async () => (await s.record()).moves.length === i + 1);
          await new Promise((r) => setTimeout(r, 200));
        }
        await expectSharp(s, scale, `at ${scale}x, at ${JSON.stringify(await s.inField('TPaper'))}`);
      }
    }, { scale }]),
]);
