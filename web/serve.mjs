// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// A static server for the page: serves one folder on 127.0.0.1 and prints
// the address to open. Any page the player's browser shows can send it
// requests, so it keeps to what a static host does and no request can stop
// it or reach past its folder:
// - GET and HEAD only (405 for any other method); a request the parser or
//   this server cannot read, a bad escape, a target that is no path, a "."
//   or ".." segment, a NUL or a backslash is answered with 400;
// - a file whose real path, symbolic links followed, lies outside the folder
//   is not found (404), and so is anything that is no regular file;
// - a folder asked for without its slash is redirected to it (301), so the
//   page's relative links work; with it, its index.html is served;
// - every file with its type and X-Content-Type-Options: nosniff, the page
//   with the Content-Security-Policy it is built for, text compressed with
//   Brotli or gzip as the browser accepts.
//   node serve.mjs FOLDER [PORT]     (port 0 or none: any free port; a port
//                                     that is taken gives way to a free one)
import { createServer } from 'node:http';
import { readdir, readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
// Types that are not compressed already.
const COMPRESSIBLE = new Set(['.html', '.css', '.js', '.json', '.wasm', '.txt']);
// All the page needs: its own files, and its own WebAssembly compiled.
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
                      "object-src 'none'; base-uri 'none'; form-action 'none'";

class Refusal extends Error {
  constructor(status) {
    super(String(status));
    this.status = status;
  }
}

// The decoded path segments of a request's target, or a Refusal(400).
function segments(target) {
  let path = target;
  if (!path.startsWith('/')) {
    // The absolute form, as sent to proxies.
    try {
      path = new URL(target).pathname;
    } catch {
      throw new Refusal(400);
    }
    if (!path.startsWith('/'))
      throw new Refusal(400);
  }
  path = path.replace(/[?#].*$/s, '');
  let decoded;
  try {
    decoded = decodeURIComponent(path);
  } catch {
    throw new Refusal(400);
  }
  // Browsers resolve dot segments before they send a path; a path that
  // still has one, or a NUL, a backslash or a control character, is no
  // browser's.
  if (/[\0-\x1f\x7f\\]/.test(decoded))
    throw new Refusal(400);
  const parts = decoded.split('/').slice(1);
  if (parts.some((part) => part === '.' || part === '..'))
    throw new Refusal(400);
  return parts;
}

// A file's real path if it lies inside the folder, else null.
async function inside(root, path) {
  const real = await realpath(path).catch(() => null);
  return real && (real === root || real.startsWith(root + sep)) ? real : null;
}

// What a target names: { redirect } for a folder without its slash, or
// { path, stats } of a regular file inside the folder; null when not found.
async function find(root, target) {
  const parts = segments(target);
  const real = await inside(root, join(root, ...parts));
  if (!real)
    return null;
  let stats = await stat(real).catch(() => null);
  if (stats?.isDirectory()) {
    const last = parts[parts.length - 1];
    if (last !== '')
      return { redirect: encodeURIComponent(last) + '/' + (target.match(/\?.*$/s)?.[0] ?? '') };
    const index = await inside(root, join(real, 'index.html'));
    if (!index)
      return null;
    stats = await stat(index).catch(() => null);
    return stats?.isFile() ? { path: index, stats } : null;
  }
  return stats?.isFile() ? { path: real, stats } : null;
}

// The encoding the browser takes best of those this server sends.
function encoding(accepted = '') {
  const weights = {};
  for (const item of accepted.toLowerCase().split(',')) {
    const [name, ...parameters] = item.trim().split(';');
    const q = parameters.map((p) => p.trim().match(/^q=([0-9.]+)$/)).find(Boolean);
    weights[name] = q ? Number(q[1]) : 1;
  }
  const take = (name) => (weights[name] ?? weights['*'] ?? 0) > 0;
  return take('br') ? 'br' : take('gzip') ? 'gzip' : null;
}

// Compressed bodies, kept while the file stays as it was. Brotli at its best
// takes tens of milliseconds for each of the page's larger files, which the
// first visitor would wait for: the folder's files are compressed before the
// server takes requests.
const compressed = new Map();
function compress(path, stats, body, how) {
  const key = `${how} ${path}`;
  const stamp = `${stats.mtimeMs} ${stats.size}`;
  const kept = compressed.get(key);
  if (kept?.stamp === stamp)
    return kept.body;
  const out = how === 'br'
    ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                           [constants.BROTLI_PARAM_SIZE_HINT]: body.length } })
    : gzipSync(body, { level: 9 });
  compressed.set(key, { stamp, body: out });
  return out;
}

async function compressAll(root, folder = root) {
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory())
      await compressAll(root, path);
    else if (entry.isFile() && COMPRESSIBLE.has(extname(path))) {
      const [body, stats] = [await readFile(path), await stat(path)];
      for (const how of ['br', 'gzip'])
        compress(path, stats, body, how);
    }
  }
}

function plain(response, status, text, headers = {}) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'X-Content-Type-Options': 'nosniff',
                               'Content-Length': Buffer.byteLength(text), ...headers });
  response.end(text);
}

// What HTTP/1.1 calls malformed and an older Node's parser lets through
// (Debian 12's Node 18): a 1.1 request without Host, a header name that is
// no token.
const TOKEN = /^[!#$%&'*+.^_`|~0-9A-Za-z-]+$/;
function malformed(request) {
  if (request.httpVersion === '1.1' && request.headers.host === undefined)
    return true;
  return request.rawHeaders.some((field, i) => i % 2 === 0 && !TOKEN.test(field));
}

async function answer(root, request, response) {
  if (malformed(request)) {
    plain(response, 400, 'Bad request\n', { Connection: 'close' });
    return;
  }
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    plain(response, 405, 'Method not allowed\n', { Allow: 'GET, HEAD' });
    return;
  }
  let found;
  try {
    found = await find(root, request.url);
  } catch (error) {
    if (!(error instanceof Refusal))
      throw error;
    plain(response, error.status, 'Bad request\n', { Connection: 'close' });
    return;
  }
  if (!found) {
    plain(response, 404, 'Not found\n');
    return;
  }
  if (found.redirect) {
    plain(response, 301, 'Moved permanently\n', { Location: found.redirect });
    return;
  }
  const extension = extname(found.path);
  const headers = { 'Content-Type': TYPES[extension] || 'application/octet-stream',
                    'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-cache' };
  if (extension === '.html')
    headers['Content-Security-Policy'] = POLICY;
  let body = await readFile(found.path);
  if (COMPRESSIBLE.has(extension)) {
    headers.Vary = 'Accept-Encoding';
    const how = encoding(request.headers['accept-encoding']);
    if (how) {
      body = compress(found.path, found.stats, body, how);
      headers['Content-Encoding'] = how;
    }
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

async function serve(folder, port = 0) {
  const root = await realpath(resolve(folder));
  await compressAll(root);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => {
      if (!response.headersSent)
        plain(response, 500, 'Internal error\n', { Connection: 'close' });
      else
        response.destroy();
    });
  });
  // What the parser cannot read gets its answer and the connection ends;
  // a client gone already gets nothing.
  server.on('clientError', (error, socket) => {
    if (!socket.writable || error.code === 'ECONNRESET') {
      socket.destroy();
      return;
    }
    const status = error.code === 'HPE_HEADER_OVERFLOW' ? '431 Request Header Fields Too Large'
      : error.code === 'ERR_HTTP_REQUEST_TIMEOUT' ? '408 Request Timeout' : '400 Bad Request';
    socket.end(`HTTP/1.1 ${status}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
  });
  // CONNECT asks for a tunnel, which a file server does not dig.
  server.on('connect', (request, socket) => {
    socket.on('error', () => socket.destroy());
    socket.end('HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
  });
  server.on('error', (error) => {
    if (error.code !== 'EADDRINUSE' || server.listening)
      throw error;
    server.listen(0, '127.0.0.1');
  });
  await new Promise((ready) => {
    server.once('listening', ready);
    server.listen(port, '127.0.0.1');
  });
  return server;
}

const server = await serve(process.argv[2] || '.', Number(process.argv[3] || 0));
console.log(`http://127.0.0.1:${server.address().port}/`);
for (const signal of ['SIGINT', 'SIGTERM'])
  process.on(signal, () => server.close(() => process.exit(0)));
