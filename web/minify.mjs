// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Shrinks the compiled game's JavaScript and the page's own with Debian's
// terser (node-terser), which Debian's emscripten has no Closure Compiler
// for: every name but Module, the one the page shares with the game, is
// shortened, and dead code and comments go.
//   NODE_PATH=/usr/share/nodejs node minify.mjs IN.js OUT.js
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const [input, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node minify.mjs IN.js OUT.js');
  process.exit(2);
}
const { minify } = createRequire(import.meta.url)('terser');
const result = await minify(readFileSync(input, 'utf8'), {
  toplevel: true,
  compress: { passes: 2 },
  mangle: { reserved: ['Module'] },
});
writeFileSync(out, result.code + '\n');
