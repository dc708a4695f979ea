// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Writes a file's bytes as a script that hands them to the page:
//   nocturoFile("NAME", "BASE64");
// A browser runs a page's own scripts wherever it opens the page from,
// the disk (file://) or a sandboxed frame with no origin of its own, where
// it refuses to fetch a font or a .wasm file for it; so the page takes its
// face and its code from scripts.
//   node embed.mjs FILE OUT.js NAME
import { readFileSync, writeFileSync } from 'node:fs';

const [file, out, name] = process.argv.slice(2);
if (!name) {
  console.error('usage: node embed.mjs FILE OUT.js NAME');
  process.exit(2);
}
writeFileSync(out, `nocturoFile(${JSON.stringify(name)},"${readFileSync(file).toString('base64')}");\n`);
