// The web page's files and its place in the browser, in headless Chromium:
// two tabs of one profile sharing the files, storage that fails or is
// refused, the panel by keyboard, uploads (early, dropped, replacing,
// refused, odd names, large and binary), asking before a reload loses
// work, removing an upload that ends the run, offline start and a new
// version, and the page served compressed by scripts/web_run.sh.
// Usage: node files_test.mjs WEB_DIR [SHOT_DIR]
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import zlib from 'node:zlib';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { serve, launch, screenText, waitForText, check, fail, finish, sleep } from './lib.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : null;
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-files-'));

async function until(cond, ms = 5000) {
  for (const t0 = Date.now(); !(await cond()) && Date.now() - t0 < ms;) await sleep(20);
}
const shot = async (page, name) => { if (shotDir) await page.screenshot({ path: path.join(shotDir, 'files-' + name + '.png') }); };

const errors = [];
async function open(context, url, { before, dialogs } = {}) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('dialog', (d) => {
    if (dialogs) dialogs.push({ type: d.type(), message: d.message() });
    if (d.type() === 'beforeunload') { if (dialogs && dialogs.leave) d.accept(); else d.dismiss(); return; }
    if (dialogs && dialogs.answer === false) d.dismiss(); else d.accept();
  });
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url);
  await waitForText(page, 'Hit ENTER to Continue');
  return page;
}
async function key(page, k, expect) {
  await page.keyboard.press(k);
  if (expect) await waitForText(page, expect);
}
const saved = (page) => page.evaluate(() => Zeb.saved());
const fileText = (page, name) => page.evaluate((n) => {
  try { return new TextDecoder().decode(Module.FS.readFile('/zeb/' + n)); } catch (e) { return null; }
}, name);
const fileNames = (page, list = 'files') => page.$$eval(`#${list} li .name`, (els) => els.map((e) => e.textContent));
const count = (s, needle) => (s || '').split(needle).length - 1;
const REPORT = 'Z E B E R O N';

// From the main menu: a new scenario printed to `name`, appended when the
// file is there already; back at the main menu.
async function printScenario(page, name) {
  await key(page, 'g', 'Is this OK?');
  await key(page, 'y', 'Print to file?');
  await key(page, 'y', 'File name or <ENTER> for default?');
  if (name !== 'scen.txt') {
    for (let i = 0; i < 'scen.txt'.length; i++) await page.keyboard.press('Delete');
    await page.keyboard.type(name, { delay: 0 });
  }
  await page.keyboard.press('Enter');
  for (let i = 0; i < 200; i++) {
    const s = await screenText(page);
    if (s.includes('(A)ppend, (O)verwrite, or (ESC)?')) { await key(page, 'a'); break; }
    if (s.includes('Scenario data written')) break;
    await sleep(20);
  }
  await waitForText(page, 'Generate a Random Scenario', 15000);
  await saved(page);
}
async function upload(page, name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(tmp, 'up-')), name);
  fs.writeFileSync(file, bytes);
  await (await page.$('#upload')).uploadFile(file);
  return file;
}
const noticeText = (page) => page.$eval('#notices', (e) => e.textContent);

const srv = await serve(webDir);
const { browser, close } = await launch();

try {
  // ---- Two tabs of one profile -------------------------------------------
  {
    const ctx = browser.defaultBrowserContext();
    // The browser declines to keep A's storage for good, keeps B's.
    const a = await open(ctx, srv.url, { before: () => {
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => false;
    } });
    const b = await open(ctx, srv.url, { before: () => {
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => true;
    } });
    for (const p of [a, b]) await key(p, 'Enter', 'Main Menu');

    await printScenario(b, 'b.txt');
    await printScenario(a, 'scen.txt');
    await b.bringToFront();
    await key(b, 'c', 'Zebmuster Configuration Menu');
    await key(b, 'c', 'AXIS NATIONS');
    await key(b, 'n');
    await key(b, 'Escape', 'Is this OK? (y/n)');
    await key(b, 'y', 'Save Configuration? (y/n)');
    await key(b, 'y', 'Zebmuster Configuration Menu');
    await key(b, 'Escape', 'Generate a Random Scenario');
    await saved(b);
    const cfg = await b.evaluate(() => [...Module.FS.readFile('/zeb/zeb.cfg')].join(','));
    await a.bringToFront();
    await printScenario(a, 'scen.txt');

    // One report appended from A, B, A: each tab appends to what the
    // other wrote.
    await printScenario(a, 'ab.txt');
    // Polled: a tab in the background draws no frames.
    await b.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'ab.txt'), { polling: 50 });
    await printScenario(b, 'ab.txt');
    const bSize = (await fileText(b, 'ab.txt')).length;
    await a.waitForFunction((n) => new TextDecoder().decode(Module.FS.readFile('/zeb/ab.txt')).length === n, { polling: 50 }, bSize);
    await printScenario(a, 'ab.txt');

    await a.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await a.createCDPSession();
    const installable = await cdp.send('Page.getInstallabilityErrors');
    check(installable.installabilityErrors.length === 0, 'the page can be installed as an app: ' + JSON.stringify(installable));
    check(await a.$eval('#storage-hint', (e) => /declined/.test(e.textContent)), 'A: the browser declined to keep the files for good, said in the panel');
    check(await b.$eval('#storage-hint', (e) => e.textContent === 'The program\'s working directory, kept in this browser.'),
      'B: the files kept, as the panel says');
    await shot(a, 'declined');
    await b.close();
    await a.reload();
    await waitForText(a, 'Hit ENTER to Continue');
    const names = await fileNames(a);
    check(['ab.txt', 'b.txt', 'scen.txt', 'zeb.cfg'].every((n) => names.includes(n)), 'every tab\'s files kept: ' + names.join(' '));
    check(count(await fileText(a, 'b.txt'), REPORT) === 1, 'the report printed in B survives A printing one');
    check(await a.evaluate(() => { try { return [...Module.FS.readFile('/zeb/zeb.cfg')].join(','); } catch (e) { return null; } }) === cfg,
      'zeb.cfg saved in B survives A printing a scenario');
    check(count(await fileText(a, 'scen.txt'), REPORT) === 2, 'A\'s two scenarios in scen.txt');
    check(count(await fileText(a, 'ab.txt'), REPORT) === 3, 'appending from A, B, A keeps three reports');
    check((await a.evaluate(async () => (await indexedDB.databases()).map((d) => d.name))).join() === 'zebmuster',
      'one database, and no empty one left by looking for an earlier page\'s');
    // A file deleted in one tab goes in the other too, and stays gone,
    // also where that tab was frozen meanwhile (a phone's background tab).
    const c = await open(ctx, srv.url);
    const life = await c.createCDPSession();
    await life.send('Page.setWebLifecycleState', { state: 'frozen' });
    await a.bringToFront();
    await a.click('#files button[aria-label="Delete ab.txt"]');
    await saved(a);
    await life.send('Page.setWebLifecycleState', { state: 'active' });
    await c.waitForFunction(() => ![...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'ab.txt'), { polling: 50, timeout: 5000 }).catch(() => {});
    check(await fileText(c, 'ab.txt') === null, 'a file deleted in one tab is gone from the other');
    await c.reload();
    await waitForText(c, 'Hit ENTER to Continue');
    check(await fileText(c, 'ab.txt') === null && (await fileNames(c)).includes('b.txt'), 'and from the store');
    await c.close();
    await a.close();
  }

  // ---- Storage that fails --------------------------------------------------
  {
    const ctx = await browser.createBrowserContext();
    const dialogs = [];
    const page = await open(ctx, srv.url, { dialogs, before: () => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    } });
    const downloads = path.join(tmp, 'downloads');
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: ctx.id });
    await key(page, 'Enter', 'Main Menu');
    await printScenario(page, 'scen.txt');
    const told = await noticeText(page);
    check(/scen\.txt could not be kept in this browser \(The quota has been exceeded\)\. Download it/.test(told), 'a failed save said in the panel: ' + told);
    check(await page.$eval('#storage-hint', (e) => !/kept in this browser\.$/.test(e.textContent) && /not kept/.test(e.textContent)),
      'the panel no longer claims the files are kept');
    check(await page.$eval('#files li .unkept', (e) => e.textContent.startsWith('not kept')), 'the file marked as not kept');
    await shot(page, 'quota');
    await page.click('#notices button');  // "Download scen.txt"
    let got = null;
    for (let i = 0; i < 100 && !got; i++) {
      await sleep(50);
      got = fs.existsSync(path.join(downloads, 'scen.txt')) ? fs.readFileSync(path.join(downloads, 'scen.txt'), 'latin1') : null;
    }
    check(count(got, REPORT) === 1, 'the file that was not kept offered as a download');
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'focus back on the screen after the download');
    // Leaving would lose it: the browser asks.
    await page.reload({ timeout: 3000 }).catch(() => {});
    check(dialogs.some((d) => d.type === 'beforeunload'), 'leaving with a file not kept asks first');
    await page.close();
    await ctx.close();

    const ctx2 = await browser.createBrowserContext();
    const blocked = await open(ctx2, srv.url, { before: () => {
      indexedDB.open = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
    } });
    const hint = await blocked.$eval('#storage-hint', (e) => e.textContent);
    check(/NOT kept/.test(hint) && /\(The operation is insecure\)\./.test(hint), 'storage refused said in the panel: ' + hint);
    await key(blocked, 'Enter', 'Main Menu');
    await printScenario(blocked, 'scen.txt');
    check((await fileNames(blocked)).includes('scen.txt'), 'without storage the program still writes its files');
    await shot(blocked, 'blocked');
    await ctx2.close();
  }

  // ---- The panel by keyboard; uploads ------------------------------------
  {
    const ctx = await browser.createBrowserContext();
    const dialogs = [];
    // The program held back until a file has been uploaded.
    const page = await ctx.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('dialog', (d) => {
      dialogs.push({ type: d.type(), message: d.message() });
      d.type() === 'beforeunload' || dialogs.answer === false ? d.dismiss() : d.accept();
    });
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((r) => { release = r; });
    page.on('request', async (req) => {
      if (req.url().endsWith('/zebmuster.wasm')) await held;
      req.continue();
    });
    await page.goto(srv.url, { waitUntil: 'domcontentloaded' });
    await upload(page, 'early.txt', 'uploaded while loading\n');
    check(/once the program has loaded/.test(await noticeText(page)), 'an upload while loading waits for the program');
    release();
    await waitForText(page, 'Hit ENTER to Continue');
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'early.txt'));
    check(await fileText(page, 'early.txt') === 'uploaded while loading\n' && !(await page.$eval('#end', (e) => !e.hidden)),
      'the early upload goes in once the program is there');
    await page.setRequestInterception(false);

    // Every control of the panel can be reached with Tab.
    const unreachable = await page.evaluate(() => [...document.querySelectorAll('#panel button, #panel input, #panel summary')]
      .filter((e) => e.offsetParent !== null && e.tabIndex < 0).map((e) => e.id || e.textContent));
    check(unreachable.length === 0, 'every visible panel control is focusable: ' + unreachable.join(' '));
    const order = [];
    await page.focus('#upload-button');
    for (let i = 0; i < 12; i++) {
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
      await page.keyboard.press('Tab');
    }
    check(['upload-button', 'whole-war', 'mute', 'fullscreen'].every((id) => order.includes(id)), 'Tab goes through the panel: ' + order.join(' '));

    // Upload by keyboard: the button opens the file chooser (here held back).
    await page.evaluate(() => document.getElementById('upload').addEventListener('click', (e) => {
      window.chooserOpened = true;
      e.preventDefault();
    }));
    await page.focus('#upload-button');
    await page.keyboard.press('Enter');
    check(await page.evaluate(() => window.chooserOpened === true), 'the upload button opens the file chooser by keyboard');
    await upload(page, 'keyed.txt', 'by keyboard\n');
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'keyed.txt'));
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'after an upload the focus is back on the screen');

    // The viewer: Esc closes it; focus back on the screen.
    await page.focus('#files button[aria-label="View keyed.txt"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#viewer:not([hidden])');
    check(await page.$eval('#viewer-text', (e) => e.textContent) === 'by keyboard\n', 'View by keyboard');
    await page.keyboard.press('Escape');
    check(await page.$eval('#viewer', (e) => e.hidden) && await page.evaluate(() => document.activeElement.id === 'screen'),
      'Esc closes the viewer, focus back on the screen');
    await page.focus('#files button[aria-label="Download keyed.txt"]');
    await page.keyboard.press('Enter');
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'after Download the focus is back on the screen');

    // Replacing one of the player's files asks first.
    const asked = () => dialogs.filter((d) => d.type === 'confirm' && /Replace your keyed\.txt/.test(d.message)).length;
    await upload(page, 'keyed.txt', 'second\n');
    await until(async () => asked() === 1 && await fileText(page, 'keyed.txt') === 'second\n');
    check(dialogs.some((d) => d.type === 'confirm' && /Replace your keyed\.txt/.test(d.message)), 'replacing a file asks first');
    check(await fileText(page, 'keyed.txt') === 'second\n', 'replaced when the player agrees');
    dialogs.answer = false;
    await upload(page, 'keyed.txt', 'third\n');
    await until(() => asked() === 2);
    check(await fileText(page, 'keyed.txt') === 'second\n', 'kept when the player declines');
    dialogs.answer = true;

    // Refused and odd names.
    await upload(page, '.hidden', 'x');
    await page.waitForFunction(() => /\.hidden was not uploaded: names beginning with a dot/.test(document.getElementById('notices').textContent));
    check(true, 'a name beginning with a dot is refused, and the panel says why');
    const long = 'a-very-long-report-name-that-goes-on-and-on-and-on-and-on.txt';
    await upload(page, long, 'long\n');
    const rtl = 'zeb.cfg\u202Etxt.exe';
    await upload(page, rtl, 'rtl\n');
    await page.waitForFunction((n) => [...document.querySelectorAll('#files .name')].some((e) => e.title === n), {}, long);
    const longLayout = await page.evaluate((n) => {
      const e = [...document.querySelectorAll('#files .name')].find((x) => x.title === n);
      const panel = document.getElementById('panel');
      return { clipped: e.scrollWidth > e.clientWidth, ellipsis: getComputedStyle(e).textOverflow, fits: panel.scrollWidth <= panel.clientWidth };
    }, long);
    check(longLayout.clipped && longLayout.ellipsis === 'ellipsis' && longLayout.fits, 'a long name ends in an ellipsis, its whole name in the title: ' + JSON.stringify(longLayout));
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent.includes('\\u202E')));
    const shown = await page.$$eval('#files .name', (els) => els.map((e) => e.textContent).find((t) => t.includes('\\u202E')));
    check(shown === 'zeb.cfg\\u202Etxt.exe' && await fileText(page, rtl) === 'rtl\n', 'a right-to-left override shown visibly: ' + shown);

    // Dropped onto the page.
    await page.evaluate(() => {
      const dt = new DataTransfer();
      dt.items.add(new File(['dropped\n'], 'dropped.txt'));
      document.getElementById('screen').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'dropped.txt'));
    check(await fileText(page, 'dropped.txt') === 'dropped\n', 'a file dropped onto the page is uploaded');
    await shot(page, 'names');

    // A large upload shows its beginning at once; a binary one as such.
    await upload(page, 'big.txt', Buffer.alloc(30 * 1024 * 1024, 'All quiet on the front.\n'));
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'big.txt'), { timeout: 30000 });
    const t0 = Date.now();
    await page.click('#files button[aria-label="View big.txt"]');
    await page.waitForSelector('#viewer:not([hidden])');
    const ms = Date.now() - t0;
    const bigNote = await page.$eval('#viewer-note', (e) => e.textContent);
    const bigLen = await page.$eval('#viewer-text', (e) => e.textContent.length);
    check(ms < 1500 && /The first 256\.0 KB of 30\.0 MB/.test(bigNote) && bigLen === 256 * 1024, `a 30 MB file viewed in ${ms} ms, its beginning: ${bigNote}`);
    await page.keyboard.press('Escape');
    await page.click('#files button[aria-label="Delete big.txt"]');
    const bin = Buffer.alloc(5000);
    for (let i = 0; i < bin.length; i++) bin[i] = (i * 37) & 255;
    await upload(page, 'units.bin', bin);
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'units.bin'));
    await page.click('#files button[aria-label="View units.bin"]');
    await page.waitForSelector('#viewer:not([hidden])');
    const binText = await page.$eval('#viewer-text', (e) => e.textContent);
    check(/binary file of 4\.9 KB/i.test(await page.$eval('#viewer-note', (e) => e.textContent)) &&
      binText.startsWith('00000000  00 25 4a 6f 94 b9 de 03'), 'a binary file shown as such, in hexadecimal');
    await shot(page, 'binary');
    await page.keyboard.press('Escape');
    await ctx.close();
  }

  // ---- Files an earlier page kept (the whole directory in one database) --
  {
    const ctx = await browser.createBrowserContext();
    const page = await ctx.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(srv.url + 'manifest.webmanifest');
    await page.evaluate(() => new Promise((resolve, reject) => {
      const fnv = (bytes) => {
        let h = 0x811c9dc5;
        for (const b of bytes) { h ^= b; h = Math.imul(h, 0x01000193); }
        return (h >>> 0).toString(16) + ':' + bytes.length;
      };
      const enc = (t) => new TextEncoder().encode(t);
      const req = indexedDB.open('/zeb', 21);
      req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      req.onsuccess = () => {
        const tx = req.result.transaction('FILE_DATA', 'readwrite');
        const st = tx.objectStore('FILE_DATA');
        const file = (t) => ({ timestamp: new Date(), mode: 33206, contents: enc(t) });
        st.put({ timestamp: new Date(), mode: 16895 }, '/zeb');
        st.put(file('an old report\n'), '/zeb/old.txt');
        st.put(file('an old shipped copy\n'), '/zeb/fort.dat');
        st.put(file(JSON.stringify({ 'fort.dat': fnv(enc('an old shipped copy\n')) })), '/zeb/.bundled');
        tx.oncomplete = () => { req.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
      req.onerror = () => reject(req.error);
    }));
    await page.goto(srv.url);
    await waitForText(page, 'Hit ENTER to Continue');
    check(await fileText(page, 'old.txt') === 'an old report\n' && (await fileNames(page)).join() === 'old.txt' &&
      (await fileNames(page, 'data-files')).includes('fort.dat') && await fileText(page, 'fort.dat') !== 'an old shipped copy\n',
      'an earlier page\'s files move over; its shipped copies give way to the new ones');
    await page.reload();
    await waitForText(page, 'Hit ENTER to Continue');
    check(await fileText(page, 'old.txt') === 'an old report\n' &&
      !(await page.evaluate(async () => (await indexedDB.databases()).some((d) => d.name === '/zeb'))),
      'kept in the new store, the old database gone');
    await ctx.close();
  }

  // ---- Leaving with work, a fatal upload, mute, full screen ---------------
  {
    const ctx = await browser.createBrowserContext();
    const dialogs = [];
    const page = await open(ctx, srv.url, { dialogs });
    const asks = async () => {
      const before = dialogs.filter((d) => d.type === 'beforeunload').length;
      await page.reload({ timeout: 2000 }).catch(() => {});
      const asked = dialogs.filter((d) => d.type === 'beforeunload').length > before;
      if (!asked) await waitForText(page, 'Hit ENTER to Continue');
      return asked;
    };
    await key(page, 'Enter', 'Main Menu');
    check(!(await asks()), 'nothing to lose: a reload does not ask');
    await key(page, 'Enter', 'Main Menu');
    await key(page, 'g', 'Is this OK?');
    check(await asks(), 'a reload on a scenario on the screen asks first');
    await key(page, 'y', 'Print to file?');
    await key(page, 'n', 'Generate a Random Scenario');
    check(await asks(), 'a reload with a scenario not printed asks first');
    await key(page, 'p', 'Current Scenario Query');
    await key(page, 'x');
    await until(async () => !(await screenText(page)).includes('Current Scenario Query'));
    check(await asks(), 'a reload during a purchase asks first');
    dialogs.leave = true;  // the purchase is given up from here on

    // Mute: no tone starts.
    await page.click('#mute');
    const tones = await page.evaluate(() => { Zeb.tone(440); Zeb.tone(0); return Zeb.timing.tones; });
    check(tones === 0 && await page.$eval('#mute', (e) => e.checked), 'muted, no tone starts');
    await page.click('#mute');
    check(await page.evaluate(() => { Zeb.tone(440); Zeb.tone(0); return Zeb.timing.tones; }) === 1, 'unmuted, the tone plays');
    await page.click('#fullscreen');
    await page.waitForFunction(() => !!document.fullscreenElement, { timeout: 3000 }).catch(() => {});
    check(await page.evaluate(() => !!document.fullscreenElement) && await page.$eval('#fullscreen', (e) => e.getAttribute('aria-pressed') === 'true'),
      'full screen from the button');
    await page.click('#fullscreen');

    // An uploaded theatre.dat that ends the run: the end offers to remove it.
    await upload(page, 'theatre.dat', 'not a theatre table\n');
    await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'theatre.dat'));
    await saved(page);
    await page.reload();
    await waitForText(page, 'Hit ENTER to Continue');
    check(dialogs.filter((d) => d.type === 'beforeunload').length === 4, 'the reload during the purchase asked, and went on when told');
    await key(page, 'Enter');
    await page.waitForSelector('#end:not([hidden])');
    const offer = await page.$eval('#end-files', (e) => e.textContent);
    check(offer === 'Remove the uploaded theatre.dat and start again', 'the end offers to remove the upload it names: ' + offer);
    await shot(page, 'fatal');
    await Promise.all([page.waitForNavigation(), page.click('#end-files button')]);
    await waitForText(page, 'Hit ENTER to Continue');
    await key(page, 'Enter', 'Main Menu');
    check((await fileNames(page, 'data-files')).includes('theatre.dat') && !(await fileNames(page)).includes('theatre.dat'),
      'started again with the shipped theatre.dat');
    await ctx.close();
  }

  // ---- Offline, and a new version ---------------------------------------
  {
    const copy = path.join(tmp, 'site');
    fs.cpSync(webDir, copy, { recursive: true });
    const site = await serve(copy);
    const ctx = await browser.createBrowserContext();
    const page = await open(ctx, site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 10000 });
    const timing = await page.evaluate(() => {
      const e = performance.getEntriesByType('resource');
      const of = (n) => e.filter((x) => x.name.endsWith('/' + n));
      return { wasm: of('zebmuster.wasm').map((x) => x.startTime), data: of('zebmuster.data').map((x) => x.startTime),
        script: of('zebmuster.js').map((x) => x.responseEnd) };
    });
    check(timing.wasm.length === 1 && timing.data.length === 1 && timing.wasm[0] < timing.script[0] && timing.data[0] < timing.script[0],
      'the wasm and data downloads start with the page, once each: ' + JSON.stringify(timing));
    await page.setOfflineMode(true);
    await page.reload();
    await waitForText(page, 'Hit ENTER to Continue');
    await key(page, 'Enter', 'Main Menu');
    check(true, 'offline, the page starts from its own copy');
    await page.setOfflineMode(false);

    // A new build: offered, then it replaces the old copy whole; another
    // tab runs on.
    const other = await open(ctx, site.url);
    await key(other, 'Enter', 'Main Menu');
    await page.bringToFront();
    const old = await page.evaluate(() => caches.keys());
    const sw = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8').replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'");
    fs.writeFileSync(path.join(copy, 'sw.js'), sw);
    fs.rmSync(path.join(copy, 'sw.js.gz'), { force: true });
    fs.appendFileSync(path.join(copy, 'zeb.css'), '\n/* next */\n');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => /A new version of Zebmuster is ready/.test(document.getElementById('notices').textContent), { timeout: 15000 });
    await Promise.all([page.waitForNavigation(), page.click('#notices button')]);
    await waitForText(page, 'Hit ENTER to Continue');
    const now = await page.evaluate(() => caches.keys());
    const cssNow = await page.evaluate(async () => { const k = (await caches.keys())[0]; const r = await (await caches.open(k)).match('zeb.css'); return r ? r.text() : ''; });
    check(old.length === 1 && now.length === 1 && now[0] === old[0] + '-next' && cssNow.includes('/* next */'),
      'a new version replaces the old copy: ' + old + ' -> ' + now);
    await other.waitForFunction(() => /runs in another tab/.test(document.getElementById('notices').textContent), { timeout: 5000, polling: 100 }).catch(() => {});
    check(/runs in another tab/.test(await noticeText(other)) && (await screenText(other)).includes('Main Menu'),
      'the other tab runs on and says a new version runs elsewhere');
    await ctx.close();
    site.close();
  }

  // ---- Served as a host would ---------------------------------------------
  {
    const port = await new Promise((resolve) => {
      const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    });
    const server = spawn(path.join(repo, 'scripts/web_run.sh'), [webDir], { env: { ...process.env, PORT: String(port) }, stdio: ['ignore', 'pipe', 'ignore'] });
    await new Promise((resolve) => server.stdout.on('data', (d) => { if (/serving on/.test(d)) resolve(); }));
    const get = (name, enc) => new Promise((resolve, reject) => {
      http.get({ host: '127.0.0.1', port, path: '/' + name, headers: { 'Accept-Encoding': enc } }, (res) => {
        const parts = [];
        res.on('data', (d) => parts.push(d));
        res.on('end', () => resolve({ headers: res.headers, body: Buffer.concat(parts) }));
      }).on('error', reject);
    });
    let sent = 0, raw = 0, same = true, types = true;
    for (const name of ['index.html', 'files.js', 'zeb.js', 'zeb.css', 'zebmuster.js', 'zebmuster.wasm', 'zebmuster.data']) {
      const r = await get(name, 'gzip, deflate, br');
      const original = fs.readFileSync(path.join(webDir, name));
      sent += r.body.length;
      raw += original.length;
      same = same && r.headers['content-encoding'] === 'br' && zlib.brotliDecompressSync(r.body).equals(original);
      if (name.endsWith('.wasm')) types = r.headers['content-type'] === 'application/wasm';
    }
    const gz = await get('zebmuster.wasm', 'gzip');
    const plain = await get('zebmuster.wasm', '');
    check(same && types && gz.headers['content-encoding'] === 'gzip' && !plain.headers['content-encoding'] &&
      plain.body.equals(fs.readFileSync(path.join(webDir, 'zebmuster.wasm'))),
      'web_run.sh sends the compressed copies with their encoding, the plain file to a browser that takes none');
    check(sent < raw / 3, `web_run.sh sends ${Math.round(sent / 1024)} KB for ${Math.round(raw / 1024)} KB of files`);
    server.kill();
  }
} catch (e) {
  console.log('FAIL ' + e.stack);
  fail();
} finally {
  check(errors.length === 0, 'no script errors in the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  await close();
  srv.close();
  fs.rmSync(tmp, { recursive: true, force: true });
}
finish('web files test');
