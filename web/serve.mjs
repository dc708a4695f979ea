// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// A plain static server for the page: serves one folder on 127.0.0.1 and
// prints the address to open. Nothing but GET and HEAD of files inside the
// folder; each file with its type, so the browser compiles the game's code
// while it downloads.
//   node serve.mjs FOLDER [PORT]     (port 0 or none: any free port; a port
//                                     that is taken gives way to a free one)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);

async function file(urlPath) {
  let path = normalize(join(root, decodeURIComponent(urlPath)));
  if (path !== root && !path.startsWith(root + sep))
    return null;
  if ((await stat(path).catch(() => null))?.isDirectory())
    path = join(path, 'index.html');
  const body = await readFile(path).catch(() => null);
  return body && { body, type: TYPES[extname(path)] || 'application/octet-stream' };
}

const server = createServer(async (request, response) => {
  const found = ['GET', 'HEAD'].includes(request.method)
    ? await file(new URL(request.url, 'http://localhost').pathname) : null;
  if (!found) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
    return;
  }
  response.writeHead(200, { 'Content-Type': found.type, 'Content-Length': found.body.length,
                            'Cache-Control': 'no-cache' });
  response.end(request.method === 'HEAD' ? undefined : found.body);
});
server.on('error', (error) => {
  if (error.code !== 'EADDRINUSE' || server.listening)
    throw error;
  server.listen(0, '127.0.0.1');
});
server.on('listening', () => console.log(`http://127.0.0.1:${server.address().port}/`));
server.listen(port, '127.0.0.1');
for (const signal of ['SIGINT', 'SIGTERM'])
  process.on(signal, () => server.close(() => process.exit(0)));
