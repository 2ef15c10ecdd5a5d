// Shared by the page test and the page benchmark: a local static server for
// build/web and Debian's Chromium driven through puppeteer-core.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
};

// Serves dir on 127.0.0.1, gzip-compressed when the browser asks, as a
// static host would. Resolves to { url, close, bytes } (bytes sent by name).
export function serve(dir) {
  const bytes = {};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    bytes[name] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, bytes, close: () => server.close() });
    });
  });
}

export async function launch() {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--window-size=1280,800'];
  // Chromium's sandbox refuses to start as root; everywhere else keep it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM, headless: true, userDataDir, args,
    defaultViewport: { width: 1280, height: 800 },
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  };
  return { browser, close };
}

export const screenText = (page) => page.evaluate(() => window.Zeb ? Zeb.text() : '');

export async function waitForText(page, needle, timeout = 10000) {
  const t0 = Date.now();
  for (;;) {
    const text = await screenText(page);
    if (text.includes(needle)) return text;
    if (Date.now() - t0 > timeout) throw new Error(`screen never showed "${needle}"; it shows:\n${text}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// The checks of one browser test: a line each, the exit status at the end.
let failures = 0;
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}
// A failure already said (an exception, say).
export function fail() { failures++; }
export function finish(name) {
  console.log(`${failures ? 'FAILED' : 'PASSED'}: ${name}`);
  process.exit(failures ? 1 : 0);
}
