// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The page's start. It loads the game's face and its compiled code as
// scripts, which a browser runs wherever it opens the page from: a web
// server, the disk (file://) or a sandboxed frame, where it refuses to fetch
// a font or a .wasm file for the page. The game starts once its face is
// there (labels size themselves to their text, and a size measured in a
// stand-in face would be wrong), its code has arrived and the page has been
// read: then the game's JavaScript (in nocturo.js with the WebAssembly)
// instantiates the WebAssembly and runs it. Until the
// window shows, the page says that it is loading; when a file does not
// arrive or the browser does not run the code, it says so in words, in
// English and Japanese, with what to do, instead of leaving the page blank.
//
// Once the page has loaded, and only for a page from a server, it also makes
// the page an app that opens and plays without the network: it links its
// manifest (nocturo.webmanifest) and registers the service worker that keeps
// its files (worker.js).
'use strict';
(() => {
  const FACE = 'Nocturo Gothic';
  const FACE_SCRIPT = 'fonts/nocturo-gothic.js';
  const CODE_SCRIPT = 'nocturo.js';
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

  // The game's JavaScript instantiates its WebAssembly and runs it without
  // a handler of its own: a browser that does not compile it (a policy
  // without 'wasm-unsafe-eval') or code that stops on the way is a rejected
  // promise nobody waits for.
  window.addEventListener('unhandledrejection', (event) => {
    if (!failed && window.Module && Module.wasm) {
      fail('refused', String(event.reason));
      event.preventDefault();
    }
  });

  function load(src, then) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    script.onload = then;
    script.onerror = () => (src === FACE_SCRIPT ? then() : fail('missing', src));
    document.head.appendChild(script);
  }

  // The embedded files hand their bytes over through this, in hexadecimal
  // digits (embed.mjs); the code with the function that runs it.
  let wasm, start;
  let face = Promise.resolve();
  window.nocturoFile = (name, hex, run) => {
    let bytes;
    if (Uint8Array.fromHex) {
      bytes = Uint8Array.fromHex(hex);
    } else {
      bytes = new Uint8Array(hex.length / 2);
      for (let i = 0; i < bytes.length; ++i)
        bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    }
    if (run) {
      wasm = bytes;
      start = run;
      return;
    }
    try {
      const font = new FontFace(FACE, bytes);
      document.fonts.add(font);
      // A face the browser cannot read leaves the fallback face.
      face = font.loaded.catch(() => {});
    } catch {
      // Nor can one it refuses to make.
    }
  };

  // Fetched side by side (the page preloads them), run in this order.
  // Without its face the game still plays, in the fallback face.
  let pending = 2;
  const arrived = () => {
    if (--pending)
      return;
    if (!start)
      return fail('missing', CODE_SCRIPT);
    // A face the page's stylesheet names instead (the licence's way back
    // to the original face) is fetched only once text asks for it.
    const named = read.then(() => document.fonts.load(`12px "${FACE}"`)).catch(() => {});
    Promise.all([read, face, named]).then(() => {
      window.Module = { wasm };
      start(Module);
    });
  };
  load(FACE_SCRIPT, arrived);
  load(CODE_SCRIPT, arrived);

  // No app without a server: opened from a file, the browser refuses to
  // read the manifest (saying so among the page's errors) and runs no
  // service worker, and the page plays as it is; the same in a sandboxed
  // frame, which has no origin of its own and may keep no worker (reading
  // navigator.serviceWorker there throws). Both wait for the page's load,
  // so that they do not compete with the game's own files for the network.
  if (location.protocol !== 'file:' && window.origin !== 'null') {
    const offline = () => {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'nocturo.webmanifest';
      document.head.appendChild(manifest);
      if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('worker.js').catch((error) => {
          console.warn('Nocturo will not play offline:', error.message);
        });
      }
    };
    if (document.readyState === 'complete')
      offline();
    else
      addEventListener('load', offline);
  }
})();
