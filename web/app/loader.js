// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The page's start. It loads the game's face and its compiled code as
// scripts, which a browser runs wherever it opens the page from: a web
// server, the disk (file://) or a sandboxed frame, where it refuses to fetch
// a font or a .wasm file for the page. The game starts once its face is
// there (labels size themselves to their text, and a size measured in a
// stand-in face would be wrong) and the page has been read. Until then the
// page says that it is loading; when a file does not arrive or the browser
// does not run the code, it says so in words, in English and Japanese, with
// what to do, instead of leaving the page blank.
'use strict';
(() => {
  const FACE = 'Nocturo Gothic';
  const SCRIPTS = ['fonts/nocturo-gothic.js', 'nocturo-wasm.js', 'nocturo.js'];
  const WASM = 'nocturo.wasm';
  const arrived = {};
  let failed = false;

  const read = new Promise((resolve) => {
    if (document.readyState === 'loading')
      document.addEventListener('DOMContentLoaded', resolve, { once: true });
    else
      resolve();
  });

  // Shows the notice with the given id instead of the loading one; the
  // first failure is the one the player reads.
  function fail(id, detail) {
    if (failed)
      return;
    failed = true;
    read.then(() => {
      document.getElementById('loading').hidden = true;
      const notice = document.getElementById(id);
      for (const slot of notice.querySelectorAll('.detail'))
        slot.textContent = detail;
      notice.hidden = false;
    });
  }

  // The embedded files hand their bytes over through this, in hexadecimal
  // digits (embed.mjs).
  window.nocturoFile = (name, hex) => {
    let bytes;
    if (Uint8Array.fromHex) {
      bytes = Uint8Array.fromHex(hex);
    } else {
      bytes = new Uint8Array(hex.length / 2);
      for (let i = 0; i < bytes.length; ++i)
        bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    }
    arrived[name] = bytes;
    if (name.endsWith('.woff2')) {
      try {
        document.fonts.add(new FontFace(FACE, bytes));
      } catch {
        // A face the browser cannot read leaves the fallback face.
      }
    }
  };

  window.Module = {
    preRun: [() => {
      Module.addRunDependency('page');
      const face = document.fonts.load(`12px "${FACE}"`).catch(() => {});
      Promise.all([read, face]).then(() => Module.removeRunDependency('page'));
    }],
    postRun: [() => {
      document.getElementById('loading').hidden = true;
    }],
    instantiateWasm(imports, receive) {
      const bytes = arrived[WASM];
      if (!bytes)
        fail('missing', SCRIPTS[1]);
      else
        WebAssembly.instantiate(bytes, imports).then((r) => receive(r.instance, r.module),
                                                     (error) => fail('refused', String(error)));
      return {};
    },
    onAbort: (what) => fail('refused', String(what)),
  };

  // Fetched side by side, run in this order. Without its face the game
  // still plays, in the fallback face.
  for (const src of SCRIPTS) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    if (src !== SCRIPTS[0])
      script.onerror = () => fail('missing', src);
    document.head.appendChild(script);
  }
})();
