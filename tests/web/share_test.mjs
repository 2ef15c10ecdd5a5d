// A scenario shared by its seed, in headless Chromium: the page opened with
// ?seed=S generates the scenarios of `zebmuster scenario --seed S`, its
// Files panel shows the seed of the scenario on the screen with a link, and
// the link opens that scenario first, also a later one of a run and with the
// whole war; "Print card" prints the command line's card of the scenario.
// Usage: node share_test.mjs WEB_DIR ZEBMUSTER PLAY_DIR [SHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { serve, launch, waitForText, check, fail, finish } from './lib.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const binary = path.resolve(process.argv[3] || 'build/zebmuster');
const playDir = path.resolve(process.argv[4] || 'build/play');
const shotDir = process.argv[5] ? path.resolve(process.argv[5]) : null;
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });


// The command line's reports, with the shipped data and no configuration.
const reports = (...args) => execFileSync(binary, ['scenario', ...args], { cwd: playDir }).toString('latin1');
const fileText = (page, name) => page.evaluate((n) => {
  try { return new TextDecoder('latin1').decode(Module.FS.readFile('/zeb/' + n)); } catch (e) { return ''; }
}, name);

async function open(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('dialog', (d) => d.accept());
  await page.goto(url);
  await waitForText(page, 'Hit ENTER to Continue');
  await page.keyboard.press('Enter');
  await waitForText(page, 'Generate a Random Scenario');
  return { page, context };
}
// The scenario on the screen accepted and printed to the default file,
// appended when it is there.
async function acceptAndPrint(page) {
  const existed = (await fileText(page, 'scen.txt')) !== '';
  await page.keyboard.press('y');
  await waitForText(page, 'Print to file?');
  await page.keyboard.press('y');
  await waitForText(page, 'File name or <ENTER> for default?');
  await page.keyboard.press('Enter');
  if (existed) {
    await waitForText(page, '(A)ppend, (O)verwrite, or (ESC)?');
    await page.keyboard.press('a');
  }
  await waitForText(page, 'Scenario data written to file');
  await waitForText(page, 'Generate a Random Scenario');
}
const shared = (page) => page.evaluate(() => ({
  shown: !document.getElementById('share').hidden,
  seed: document.getElementById('share-seed').textContent,
  link: document.getElementById('share-link').href,
}));

const srv = await serve(webDir);
const { browser, close } = await launch();
try {
  const base = srv.url.replace(/\/?$/, '/');
  // ---- ?seed=4242: scenario 1, then 3 after the second is turned down -------
  {
    const { page, context } = await open(browser, base + '?seed=4242');
    check(!(await shared(page)).shown, 'no seed shown before a scenario is rolled');
    await page.keyboard.press('g');
    await waitForText(page, 'Is this OK?');
    let s = await shared(page);
    check(s.shown && s.seed === '4242' && new URL(s.link).search === '?seed=4242', `the panel shows seed 4242 (${s.seed}, ${s.link})`);
    await acceptAndPrint(page);
    const one = reports('--seed', '4242');
    check(await fileText(page, 'scen.txt') === one, 'the report is that of zebmuster scenario --seed 4242');
    // "Print card": the command line's card of the same scenario, printed from a frame.
    check(await page.$eval('#print-card', (b) => !b.hidden), 'the panel offers "Print card"');
    check(await page.evaluate(() => Zeb.cardHtml()) === reports('--seed', '4242', '--format', 'html'),
          'the card is that of zebmuster scenario --seed 4242 --format html');
    await page.click('#print-card');
    await page.waitForSelector('iframe.print-frame');
    const framed = await page.$eval('iframe.print-frame', (f) => f.contentDocument.querySelectorAll('svg').length);
    check(framed > 0, 'the card goes to the printer with its boards drawn');
    await page.waitForFunction(() => document.activeElement.id === 'screen');

    await page.keyboard.press('g');
    await waitForText(page, 'Is this OK?');
    check(await page.$eval('#print-card', (b) => b.hidden), 'no card offered while scenarios are rolled');
    await page.keyboard.press('n');
    await page.waitForFunction(() => document.getElementById('share-seed').textContent === '4242, scenario 3', { timeout: 10000 });
    await waitForText(page, 'Is this OK?');
    s = await shared(page);
    check(new URL(s.link).search === '?seed=4242&scenario=3', `the link names the third scenario (${s.link})`);
    if (shotDir) await page.screenshot({ path: path.join(shotDir, 'share-panel.png') });
    await acceptAndPrint(page);
    const two = reports('--seed', '4242', '--count', '2');
    const three = reports('--seed', '4242', '--count', '3');
    check(await fileText(page, 'scen.txt') === one + three.slice(two.length), 'the third report is the command line\'s third');
    await context.close();

    // The link opens the third scenario first.
    const again = await open(browser, s.link);
    await again.page.keyboard.press('g');
    await waitForText(again.page, 'Is this OK?');
    await acceptAndPrint(again.page);
    check(await fileText(again.page, 'scen.txt') === three.slice(two.length), 'the shared link opens the same scenario');
    await again.context.close();
  }
  // ---- the whole war keeps its switch in the link -----------------------------
  {
    const { page, context } = await open(browser, base + '?whole-war&seed=77');
    await page.keyboard.press('g');
    await waitForText(page, 'Is this OK?');
    const s = await shared(page);
    check(new URL(s.link).search === '?whole-war&seed=77', `the whole war stays in the link (${s.link})`);
    await acceptAndPrint(page);
    check(await fileText(page, 'scen.txt') === reports('--whole-war', '--seed', '77'), 'the whole war\'s scenario of seed 77');
    await context.close();
  }
  // ---- a page without a seed names the seed of its scenario -------------------
  {
    const { page, context } = await open(browser, base);
    await page.keyboard.press('g');
    await waitForText(page, 'Is this OK?');
    const s = await shared(page);
    check(/^\d+$/.test(s.seed), `a seed from the browser's entropy is shown (${s.seed})`);
    await acceptAndPrint(page);
    check(await fileText(page, 'scen.txt') === reports('--seed', s.seed), 'and gives the same scenario on the command line');
    await context.close();
  }
} catch (e) {
  console.log('FAIL ' + (e && e.stack ? e.stack : e));
  fail();
} finally {
  await close();
  srv.close();
}
finish('web share test');
