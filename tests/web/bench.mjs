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

  // CPU of the page while it waits at the main menu.
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
    return [m.TaskDuration, m.ScriptDuration];
  };
  await sleep(500);
  // The metric calls themselves run as small tasks in the renderer: what two
  // back-to-back calls cost is taken off.
  const [p0] = await metric();
  const probes = (await metric())[0] - p0;
  const [t0, s0] = await metric();
  await sleep(3000);
  const [t1, s1] = await metric();
  const busy = Math.max(0, t1 - t0 - probes), script = s1 - s0;
  row('web: CPU while waiting 3 s at the main menu', `${(busy * 1000).toFixed(1)} ms, script ${(script * 1000).toFixed(1)} ms`,
      '0 ms (< 1 ms: probes)', busy * 1000 < 1 && script === 0);
} finally {
  await close();
  srv.close();
}
