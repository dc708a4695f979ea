// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Writes a file's bytes as a script that hands them to the page:
//   nocturoFile("NAME", "HEX");
// and with a script, the game's JavaScript, as the function that starts the
// game from the bytes (given the page's Module, with the bytes in it):
//   nocturoFile("NAME", "HEX", function (Module) { SCRIPT });
// A browser runs a page's own scripts wherever it opens the page from,
// the disk (file://) or a sandboxed frame with no origin of its own, where
// it refuses to fetch a font or a .wasm file for it; so the page takes its
// face and its code from scripts. In hexadecimal digits, which are plain
// ASCII in any character set a host may declare and keep each byte in two
// characters of its own: compressed for the wire (Brotli), the game's
// WebAssembly in hexadecimal is 7 % larger than the .wasm file, in base64 32 %
// (8.3 kB, 7.8 kB and 10.3 kB here); the face, which WOFF2 has compressed
// already, is the same size in both.
//   node embed.mjs FILE OUT.js NAME [SCRIPT.js]
import { readFileSync, writeFileSync } from 'node:fs';

const [file, out, name, script] = process.argv.slice(2);
if (!name) {
  console.error('usage: node embed.mjs FILE OUT.js NAME [SCRIPT.js]');
  process.exit(2);
}
const start = script ? `,function(Module){\n${readFileSync(script, 'utf8').trim()}\n}` : '';
writeFileSync(out, `nocturoFile(${JSON.stringify(name)},"${readFileSync(file).toString('hex')}"${start});\n`);
