// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Lets the page open and play without the network once it has been opened:
// registers the service worker that keeps its files (worker.js). Only a page
// from a server can have one; opened from a file it plays as it is. The
// worker is registered once the page has loaded, so that it does not compete
// with the game's own files for the network.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', function () {
    navigator.serviceWorker.register('worker.js').catch(function (error) {
      console.warn('Nocturo will not play offline:', error.message);
    });
  });
}
