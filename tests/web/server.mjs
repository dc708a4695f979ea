// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The page's server (web/serve.mjs) under 10,000 malformed or hostile
// requests, as any page in the player's browser or any program on the
// machine can send them: bad escapes, targets that are no path, dot
// segments in every encoding, long and odd headers, other methods, symbolic
// links and special files that lead out of the folder, random bytes. Each
// gets the answer a static host gives; none shows a byte from outside the
// folder; afterwards the server still serves the page.
//   node server.mjs SITE_DIR [LAYOUT.json]
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const HERE = dirname(fileURLToPath(import.meta.url));
const SERVER = join(HERE, '..', '..', 'web', 'serve.mjs');
const site = process.argv[2];
if (!site) {
  console.error('usage: node server.mjs SITE_DIR');
  process.exit(2);
}

// The same requests every run.
let seed = 0x6e6f63;
function random() {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (list) => list[Math.floor(random() * list.length)];
const word = () => pick(['', 'a', 'index.html', 'nocturo.js', 'fonts', '%41', '~', '%C3%A9']);

// The folder served: the page, with links and files that lead out of it.
const work = mkdtempSync(join(tmpdir(), 'nocturo-server-'));
const served = join(work, 'site');
const outside = join(work, 'outside');
const SECRET = `nocturo-secret-${process.pid}-${Date.now()}`;
cpSync(site, served, { recursive: true });
mkdirSync(outside);
writeFileSync(join(outside, 'secret.txt'), SECRET + '\n');
symlinkSync('/etc/passwd', join(served, 'passwd'));
symlinkSync(join(outside, 'secret.txt'), join(served, 'secret.txt'));
symlinkSync(outside, join(served, 'outside'));
symlinkSync('loop', join(served, 'loop'));
symlinkSync('index.html', join(served, 'here.html'));
execFileSync('mkfifo', [join(served, 'pipe')]);
mkdirSync(join(served, 'games', 'nocturo'), { recursive: true });
cpSync(join(site, 'index.html'), join(served, 'games', 'nocturo', 'index.html'));
const INDEX = readFileSync(join(site, 'index.html'));
const SCRIPT = readFileSync(join(site, 'nocturo.js'));
const PASSWD = readFileSync('/etc/passwd', 'latin1').split('\n')[0];

const get = (target, headers = []) =>
  [`GET ${target} HTTP/1.1`, 'Host: 127.0.0.1', ...headers, 'Connection: close', '', ''].join('\r\n');

// Each group: a name, how many requests, and a maker of one request:
// { raw, expect: [statuses], check(response) optional }. An expect of null
// allows the connection to close without an answer.
const BAD_ESCAPES = ['%', '%z', '%4', '%E0%A4%A', '%c0%ae', '%ff', '%ed%a0%80', '%f8%88%80%80%80', '%%', '%u002e'];
const DOTS = ['..', '%2e%2e', '%2E%2E', '.%2e', '%2e.', '..%2f', '%2e%2e%2f', '..%5c', '%2e%2e%5c', '..\\', '.',
              '%2e', '.%00.', '%c0%ae%c0%ae', '%252e%252e', '...', '%2e%2e%2f%2e%2e%2f'];
const OUT_OF_FOLDER = ['passwd', 'secret.txt', 'outside/secret.txt', 'outside/', 'outside', 'loop', 'loop/x', 'pipe',
                       '%70asswd', 'secret%2etxt', 'outside%2fsecret.txt'];
const METHODS = ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS', 'TRACE', 'PROPFIND', 'MKCOL', 'COPY', 'MOVE', 'LOCK',
                 'PURGE', 'SEARCH'];
const groups = [
  ['bad escapes: 400', 1500, () => ({
    raw: get('/' + word() + pick(BAD_ESCAPES) + '/' + word() + pick(['', '?q=1', '#f'])), expect: [400] })],

  ['targets that are no path: 400', 1000, () => ({
    raw: get(pick(['http://[', 'http://[::1', 'http://[x]/', 'http://:99999/', 'http://%zz/', '*', 'a/b', 'mailto:x',
                   'x:', '?', 'http://a:b:c/']) + pick(['', word()])),
    expect: [400] })],

  // An absolute URL's dot segments are resolved by its parser, as a
  // browser's are, which may leave the folder's own page.
  ['dot segments in every encoding: 400 or 404, never a file outside', 2000, () => {
    const hops = pick(DOTS).concat('/').repeat(1 + Math.floor(random() * 8));
    const start = pick(['/', '/fonts/', '/pictures/', '/games/nocturo/', 'http://127.0.0.1/', 'http://127.0.0.1/fonts/']);
    return { raw: get(start + hops + pick(['etc/passwd', `${outside.slice(1)}/secret.txt`, 'outside/secret.txt', ''])),
             expect: start.startsWith('http') ? [200, 400, 404] : [400, 404],
             check: (r) => r.status !== 200 || r.body.equals(INDEX) || 'a 200 that is not the page' };
  }],

  ['long and odd headers: 400 or 431, the page for harmless ones', 1500, () => pick([
    () => ({ raw: get('/', [`X-Long: ${'a'.repeat(17000 + Math.floor(random() * 40000))}`]), expect: [431] }),
    () => ({ raw: get('/', Array.from({ length: 60 }, (_, i) => `X-${i}: ${'b'.repeat(200)}`)), expect: [200] }),
    () => ({ raw: get('/', [`X-Odd: a${String.fromCharCode(1 + Math.floor(random() * 8))}b`]), expect: [400] }),
    () => ({ raw: get('/', ['No colon here']), expect: [400] }),
    () => ({ raw: get('/', ['Bad Name: 1']), expect: [400] }),
    () => ({ raw: get('/', [' folded: line']), expect: [400] }),
    () => ({ raw: get('/', ['Content-Length: 1', 'Content-Length: 2']), expect: [400] }),
    () => ({ raw: get('/', ['Transfer-Encoding: chunked', 'Content-Length: 3']), expect: [400] }),
    () => ({ raw: 'GET / HTTP/1.1\nHost: x\n\n', expect: [400] }),
    () => ({ raw: 'GET / HTTP/1.1\r\n\r\n', expect: [400] }),
    () => ({ raw: `GET /${'c'.repeat(20000)} HTTP/1.1\r\nHost: x\r\n\r\n`, expect: [431] }),
    () => ({ raw: get('/', [`Host: ${'h'.repeat(2000)}`, `Accept-Encoding: ${',;q='.repeat(500)}`]), expect: [200, 400] }),
  ])()],

  ['other methods: 405 with the methods allowed; unknown ones 400', 1000, () => {
    if (random() < 0.1)
      return { raw: `CONNECT 127.0.0.1:443 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n`, expect: [405] };
    if (random() < 0.1)
      return { raw: get('/').replace('GET', pick(['get', 'GETX', 'G\0T', 'FOO', '-'])), expect: [400] };
    return { raw: get('/' + word()).replace('GET', pick(METHODS)), expect: [405],
             check: (r) => r.headers.allow === 'GET, HEAD' || 'no Allow: GET, HEAD' };
  }],

  ['symbolic links and special files out of the folder: 404; a link inside it: the page', 1000, () => {
    if (random() < 0.2)
      return { raw: get('/here.html'), expect: [200], check: (r) => r.body.equals(INDEX) || 'not the page' };
    return { raw: get('/' + pick(OUT_OF_FOLDER) + pick(['', '?x', '#y'])), expect: [404] };
  }],

  ['folders without their slash: 301 to it; with it, its page', 500, () => {
    const [folder, query] = [pick(['fonts', 'pictures', 'games', 'games/nocturo']), pick(['', '?a=1&b=2'])];
    if (random() < 0.3)
      return { raw: get('/games/nocturo/' + query), expect: [200], check: (r) => r.body.equals(INDEX) || 'not the page' };
    const want = folder.split('/').pop() + '/' + query;
    return { raw: get('/' + folder + query), expect: [301],
             check: (r) => r.headers.location === want || `Location ${r.headers.location}, not ${want}` };
  }],

  ['random bytes: an answer or a closed connection', 1000, () => {
    const bytes = Array.from({ length: 1 + Math.floor(random() * 300) }, () => String.fromCharCode(random() * 256));
    const raw = (random() < 0.5 ? 'GET /' : '') + bytes.join('') + (random() < 0.5 ? '\r\n\r\n' : '');
    return { raw, expect: [200, 301, 400, 404, 405, 431, null] };
  }],

  ['compression as the browser accepts it', 500, () => {
    const [accept, want] = pick([['br', 'br'], ['gzip', 'gzip'], ['gzip, deflate, br', 'br'], ['gzip;q=0, br;q=0', null],
                                 ['identity', null], ['*', 'br'], ['*;q=0', null], ['br;q=0, gzip', 'gzip'],
                                 ['GZIP', 'gzip'], [';;,,q=', null]]);
    return { raw: get('/nocturo.js', [`Accept-Encoding: ${accept}`]), expect: [200], check: (r) => {
      const how = r.headers['content-encoding'] ?? null;
      if (how !== want)
        return `Accept-Encoding: ${accept} gave ${how}, not ${want}`;
      const body = how === 'br' ? brotliDecompressSync(r.body) : how === 'gzip' ? gunzipSync(r.body) : r.body;
      return (body.equals(SCRIPT) && r.headers.vary === 'Accept-Encoding') || 'the script came out changed';
    } };
  }],
];

// Sends raw bytes on a connection of their own and reads the answer until
// the server closes it: { status, headers, body }, or null for no answer.
// Bytes that end no request are followed by the end of the connection's
// sending side, as a client that gives up sends it; so are all after 3 s.
function send(raw) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1');
    const chunks = [];
    const limit = setTimeout(() => {
      socket.destroy();
      reject(new Error(`no answer and no close within 10 s to ${JSON.stringify(raw.slice(0, 80))}`));
    }, 10000);
    const giveUp = setTimeout(() => socket.end(), 3000);
    socket.on('connect', () => {
      socket.write(Buffer.from(raw, 'latin1'));
      if (!raw.includes('\r\n\r\n'))
        socket.end();
    });
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', () => {});
    socket.on('close', () => {
      clearTimeout(limit);
      clearTimeout(giveUp);
      const all = Buffer.concat(chunks);
      const end = all.indexOf('\r\n\r\n');
      if (!all.length || end < 0)
        return resolve(null);
      const [line, ...fields] = all.subarray(0, end).toString('latin1').split('\r\n');
      const headers = {};
      for (const field of fields) {
        const colon = field.indexOf(':');
        headers[field.slice(0, colon).toLowerCase()] = field.slice(colon + 1).trim();
      }
      resolve({ status: Number(line.split(' ')[1]), headers, body: all.subarray(end + 4) });
    });
  });
}

const server = spawn(process.execPath, [SERVER, served], { stdio: ['ignore', 'pipe', 'pipe'] });
let stderr = '';
server.stderr.on('data', (d) => { stderr += d; });
const url = await Promise.race([
  new Promise((resolve) => server.stdout.once('data', (d) => resolve(String(d).trim()))),
  new Promise((_, reject) => setTimeout(() => reject(new Error('the server did not start within 10 s')), 10000)),
]);
const port = Number(new URL(url).port);

let failed = 0;
const report = (ok, name, detail) => {
  failed += ok ? 0 : 1;
  console.log(ok ? `PASS ${name}` : `FAIL ${name}: ${detail}`);
};
try {
  for (const [name, count, make] of groups) {
    const requests = Array.from({ length: count }, make);
    const wrong = [];
    for (let i = 0; i < requests.length; i += 50) {
      const batch = requests.slice(i, i + 50);
      const answers = await Promise.all(batch.map((r) => send(r.raw)));
      answers.forEach((answer, j) => {
        const { raw, expect, check } = batch[j];
        const status = answer ? answer.status : null;
        const text = answer ? answer.body.toString('latin1') : '';
        let problem = expect.includes(status) ? null : `answered ${status}, not ${expect.join(' or ')}`;
        if (text.includes(SECRET) || text.includes(PASSWD))
          problem = 'showed a file from outside the folder';
        else if (!problem && check)
          problem = check(answer) === true ? null : check(answer);
        if (problem)
          wrong.push(`${JSON.stringify(raw.slice(0, 100))} ${problem}`);
      });
    }
    report(wrong.length === 0, `${name} (${count} requests)`, `${wrong.length} wrong, the first: ${wrong.slice(0, 3).join('; ')}`);
  }
  const alive = server.exitCode === null && server.signalCode === null;
  let page = null;
  if (alive) {
    const response = await fetch(url, { signal: AbortSignal.timeout(10000) });
    page = { status: response.status, policy: response.headers.get('content-security-policy'),
             nosniff: response.headers.get('x-content-type-options'), body: Buffer.from(await response.arrayBuffer()) };
  }
  report(alive && page.status === 200 && page.body.equals(INDEX) && page.nosniff === 'nosniff' &&
         page.policy.includes("script-src 'self' 'wasm-unsafe-eval'") && stderr === '',
         'afterwards a plain GET still gets the page, with its policy',
         alive ? `${page.status}, policy ${page.policy}, nosniff ${page.nosniff}, stderr ${stderr.slice(0, 300)}`
               : `the server ended (${server.exitCode ?? server.signalCode}): ${stderr.slice(0, 500)}`);
} catch (error) {
  report(false, 'the requests', error.stack);
} finally {
  server.kill();
  rmSync(work, { recursive: true, force: true });
}
console.log(`${groups.length + 1 - failed} of ${groups.length + 1} cases passed`);
process.exit(failed ? 1 : 0);
