// Performance figures of the web page in headless Chromium, printed as rows
// of scripts/bench.sh. Usage: node bench.mjs WEB_DIR
import path from 'node:path';
import { serve, launch, waitForText } from './lib.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const row = (figure, measured, goal, met) =>
  console.log(`${figure.padEnd(46)} ${measured.padEnd(24)} ${goal.padEnd(22)} ${met ? 'met' : 'MISSED'}`);

const srv = await serve(webDir);
const { browser, close } = await launch();
try {
  // Page load to the complete title screen: the first screen the program
  // presents is the whole title screen, waiting for Enter.
  const loads = [];
  let page;
  for (let i = 0; i < 5; i++) {
    if (page) await page.close();
    page = await browser.newPage();
    await page.goto(srv.url);
    await waitForText(page, 'Hit ENTER to Continue');
    loads.push(await page.evaluate(() => Zeb.timing.firstPresent));
  }
  const load = median(loads);
  row('web: page load to complete title screen', `${load.toFixed(0)} ms (median of 5)`, '< 1000 ms', load < 1000);

  const sent = ['zebmuster.js', 'zebmuster.wasm', 'zebmuster.data'].reduce((n, f) => n + (srv.bytes[f] || 0), 0);
  const all = Object.values(srv.bytes).reduce((n, b) => n + b, 0);
  row('web: script + wasm + data, gzip', `${(sent / 1024).toFixed(0)} KiB (page ${(all / 1024).toFixed(0)} KiB)`,
      '< 1536 KiB', sent < 1536 * 1024);

  // One highlight move on the main menu: key event to the updated screen.
  await page.keyboard.press('Enter');
  await waitForText(page, 'Main Menu');
  const moves = [];
  for (let i = 0; i < 40; i++) {
    const before = await page.evaluate(() => Zeb.timing.lastPresent);
    await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
    await page.waitForFunction((b) => Zeb.timing.lastPresent > b, {}, before);
    moves.push(await page.evaluate(() => Zeb.timing.lastPresent - Zeb.timing.lastKey));
  }
  row('web: menu highlight move, key to screen', `${median(moves).toFixed(2)} ms (max ${Math.max(...moves).toFixed(2)})`,
      '< 16 ms', Math.max(...moves) < 16);

  // CPU of an idle page: at the main menu, at a prompt with its cursor (once
  // it has stopped blinking, 10 s after the last key) and after tones: the
  // renderer's tasks and script, and every process of the browser.
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const browserCdp = await browser.target().createCDPSession();
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
    return [m.TaskDuration, m.ScriptDuration];
  };
  const processes = async () => {
    const { processInfo } = await browserCdp.send('SystemInfo.getProcessInfo');
    return Object.fromEntries(processInfo.map((p) => [p.id, p.cpuTime]));
  };
  async function idle(what, settle) {
    await sleep(settle);
    // The metric calls themselves run as small tasks in the renderer: what
    // two back-to-back calls cost is taken off.
    const [p0] = await metric();
    const probes = (await metric())[0] - p0;
    const [t0, s0] = await metric();
    const c0 = await processes();
    await sleep(3000);
    const [t1, s1] = await metric();
    const c1 = await processes();
    const busy = Math.max(0, t1 - t0 - probes), script = s1 - s0;
    // Processes that ended in between count for nothing; cpuTime is in
    // steps of 10 ms.
    const all = Object.keys(c1).reduce((n, id) => n + Math.max(0, c1[id] - (c0[id] || 0)), 0);
    row(`web: idle 3 s ${what}`, `${(busy * 1000).toFixed(1)} ms, script ${(script * 1000).toFixed(1)} ms`,
        '0 ms (< 1 ms: probes)', busy * 1000 < 1 && script === 0);
    row(`web: idle 3 s ${what}, all processes`, `${(all * 1000).toFixed(0)} ms`, `(a blank page: ${blank} ms)`, true);
  }
  // What the headless browser spends by itself, beside a blank page.
  const blankPage = await browser.newPage();
  await blankPage.goto('about:blank');
  await sleep(1000);
  const b0 = await processes();
  await sleep(3000);
  const b1 = await processes();
  const blank = (Object.keys(b1).reduce((n, id) => n + Math.max(0, b1[id] - (b0[id] || 0)), 0) * 1000).toFixed(0);
  await blankPage.close();
  await idle('at the main menu', 1500);

  await page.keyboard.press('c');
  await waitForText(page, 'Zebmuster Configuration Menu');
  await page.keyboard.press('n');
  await waitForText(page, 'Edit Normal Board Table');
  const tones = await page.evaluate(() => Zeb.timing.tones);
  for (const k of ['2', '7', 'Enter']) await page.keyboard.press(k);
  await waitForText(page, 'Sorry, desert board not allowed here!');
  for (let i = 0; i < 100 && (await page.evaluate(() => Zeb.text())).includes('Sorry, desert board'); i++) await sleep(50);
  const toned = (await page.evaluate(() => Zeb.timing.tones)) > tones;
  await idle(toned ? 'at a prompt, after a tone' : 'at a prompt (NO TONE PLAYED)', 10500);
  row('web: audio after the tone', await page.evaluate(() => Zeb.audioState()), 'suspended',
      (await page.evaluate(() => Zeb.audioState())) === 'suspended');
} finally {
  await close();
  srv.close();
}
