// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Makes the page an app that opens and plays without the network once it has
// been opened: links its manifest (nocturo.webmanifest) and registers the
// service worker that keeps its files (worker.js). Both only for a page from
// a server: opened from a file, the browser refuses to read the manifest
// (saying so among the page's errors) and runs no service worker, and the
// page plays as it is; the same in a sandboxed frame, which has no origin of
// its own and may keep no worker (reading navigator.serviceWorker there
// throws). The worker is registered once the page has loaded, so that it
// does not compete with the game's own files for the network.
if (location.protocol !== 'file:' && window.origin !== 'null') {
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'nocturo.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator) {
    var register = function () {
      navigator.serviceWorker.register('worker.js').catch(function (error) {
        console.warn('Nocturo will not play offline:', error.message);
      });
    };
    if (document.readyState === 'complete')
      register();
    else
      addEventListener('load', register);
  }
}
