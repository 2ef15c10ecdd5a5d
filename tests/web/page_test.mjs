// The web page in headless Chromium, used as a player would: title screen,
// a generated and printed scenario found in the file panel, a purchase, a
// configuration change that survives a reload, and a fatal error shown in
// the page with a way to start again.
// Usage: node page_test.mjs WEB_DIR [SHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, screenText, waitForText, check, fail, finish, sleep } from './lib.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : null;
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });


const srv = await serve(webDir);
const { browser, close } = await launch();
const page = await browser.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(e.message));
page.on('dialog', (d) => d.accept());

// Screen cell text, 1-based like the program's own coordinates.
const at = async (x, y, len) => (await screenText(page)).split('\n')[y - 1].substr(x - 1, len);
const shot = async (name) => { if (shotDir) await page.screenshot({ path: path.join(shotDir, name + '.png') }); };
const saved = () => page.evaluate(() => Zeb.saved());
// One key, then wait until the screen shows what it led to.
async function key(k, expect) {
  await page.keyboard.press(k);
  if (expect) await waitForText(page, expect);
}
async function keyChanging(k) {
  const before = await screenText(page);
  await page.keyboard.press(k);
  for (let i = 0; i < 40 && (await screenText(page)) === before; i++) await sleep(25);
}
async function fileNames(list) {
  return page.$$eval(`#${list} li .name`, (els) => els.map((e) => e.textContent));
}

try {
  await page.goto(srv.url);
  let text = await waitForText(page, 'Hit ENTER to Continue');
  check(text.includes('Zebmuster - Release Version 1.00') && text.includes(' Credits '), 'title screen as text');
  // Colours: the credits box white on blue, its shadow dark grey on black,
  // the background the shade pattern in light grey.
  const classes = await page.$$eval('#rows .row:nth-child(12) span', (s) => s.map((e) => [e.className, e.textContent]));
  check(classes.some(([c, t]) => c === 'f15 b1' && t.startsWith('\u2502')) &&
        classes.some(([c]) => c === 'f8 b0') && classes[0][0] === 'f7 b0' && classes[0][1][0] === '\u2593',
        'title screen colours, frame and shadow: ' + JSON.stringify(classes));
  check(await page.evaluate(() => document.activeElement.id === 'screen'), 'the screen has the focus');
  await shot('title');

  // Keys the program does not take stay with the browser.
  const defaultPrevented = await page.evaluate(() => {
    const seen = {};
    for (const [k, mods] of [['F5', {}], ['r', { ctrlKey: true }], ['q', {}], ['ArrowDown', {}]]) {
      const e = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...mods });
      document.getElementById('screen').dispatchEvent(e);
      seen[(mods.ctrlKey ? 'Ctrl+' : '') + k] = e.defaultPrevented;
    }
    Zeb.discardKeys();
    return seen;
  });
  check(JSON.stringify(defaultPrevented) === '{"F5":false,"Ctrl+r":false,"q":true,"ArrowDown":true}',
        'browser shortcuts left alone: ' + JSON.stringify(defaultPrevented));

  await key('Enter', 'Main Menu');
  await shot('menu');
  await key('ArrowDown');
  await key('ArrowUp');
  text = await waitForText(page, 'Exit Zebmuster');

  // A scenario, printed to the default file.
  await key('g', 'Is this OK?');
  const axis = (await at(14, 4, 12)).replace(/,.*/, '').trim();
  await key('y', 'Print to file?');
  await key('y', 'File name or <ENTER> for default?');
  await key('Enter', 'Scenario data written to file:');
  await waitForText(page, 'Generate a Random Scenario');
  await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'scen.txt'));
  check(true, 'scen.txt listed in the panel');
  await page.click('#files button[aria-label="View scen.txt"]');
  const viewed = await page.$eval('#viewer-text', (e) => e.textContent);
  check(viewed.includes('Z E B E R O N') && viewed.includes(`Initiative for ${axis}:`),
        `viewer shows the scenario (${axis})`);
  await page.click('#viewer-close');
  check(await page.evaluate(() => document.activeElement.id === 'screen'), 'focus back on the screen after the viewer');
  await page.click('#files button[aria-label="Print scen.txt"]');
  await page.waitForSelector('iframe.print-frame');
  await page.waitForFunction(() => document.activeElement.id === 'screen');
  check(true, 'printing leaves the focus on the screen');

  check(await page.evaluate(() => !Zeb.cardHtml().includes('class="forces"')), 'the card has no forces before a purchase');
  // A small force for the Axis side, appended to the same file.
  await key('p', 'Current Scenario Query');
  await key('x');
  let bought = false, n = 0;
  for (; n < 300; n++) {
    const s = await screenText(page);
    if (s.includes('Print to file?')) break;
    if (/increase your|Would you like to change this\?|preregister any fire|purchase a bombardment|capability for|winter camouflage/.test(s)) await keyChanging('n');
    else if (s.includes('Batteries remaining')) await keyChanging('Escape');
    else if (/How many[^]*would you like to purchase\?/.test(s)) { await keyChanging('1'); await keyChanging('Enter'); }
    else if (s.includes('Select the type of the')) await keyChanging('Enter');
    else if (/Infantry Purchase[^]*\? for Help/.test(s)) { await keyChanging(bought ? 'Escape' : 'Enter'); bought = true; }
    else if (/Purchase[^]*\? for Help/.test(s)) await keyChanging('Escape');
    else { await sleep(300); if ((await screenText(page)) === s) await keyChanging('x'); }
  }
  check(n < 300, 'purchase reached "Print to file?"');
  await shot('purchase');
  await key('y', 'File name or <ENTER> for default?');
  await key('Enter', '(A)ppend, (O)verwrite, or (ESC)?');
  await key('a', 'Scenario data written to file');
  await waitForText(page, 'Generate a Random Scenario', 15000);
  // The card of the scenario now carries the force just bought, as the file has it.
  const forces = await page.evaluate(() => {
    const doc = new DOMParser().parseFromString(Zeb.cardHtml(), 'text/html');
    return [...doc.querySelectorAll('.forces h3')].map((h) => ({ side: h.dataset.side, name: h.textContent,
                                                                 text: h.nextElementSibling.textContent }));
  });
  const written = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/zeb/scen.txt')));
  check(forces.length === 1 && forces[0].side === '0' && forces[0].name === axis &&
        forces[0].text.includes(`Nationality: ${axis} `) && forces[0].text.includes('You have purchased the following infantry:') &&
        written.includes(forces[0].text), `the card shows the Axis force written to scen.txt (${JSON.stringify(forces.map((f) => f.name))})`);

  // A configuration change, saved.
  await key('c', 'Zebmuster Configuration Menu');
  await key('c', 'AXIS NATIONS');
  check((await at(20, 4, 1)) === 'y', 'German allowed before the change');
  await key('n');
  for (let i = 0; i < 40 && (await at(20, 4, 1)) !== 'n'; i++) await sleep(25);
  await key('Escape', 'Is this OK? (y/n)');
  await key('y', 'Save Configuration? (y/n)');
  await key('y', 'Zebmuster Configuration Menu');
  // A refused board sounds its tone (Web Audio, started by the first key).
  await key('n', 'Edit Normal Board Table');
  const tones = await page.evaluate(() => Zeb.timing.tones);
  await key('2');
  await key('7');
  await key('Enter', 'Sorry, desert board not allowed here!');
  check((await page.evaluate(() => Zeb.timing.tones)) > tones, 'error tone played');
  for (let i = 0; i < 100 && (await screenText(page)).includes('Sorry, desert board'); i++) await sleep(50);
  await key('Escape', 'Is this OK? (y/n)');
  await key('y', 'Save configuration file? (y/n)');
  await key('n', 'Zebmuster Configuration Menu');
  await key('Escape', 'Generate a Random Scenario');
  check((await fileNames('files')).includes('zeb.cfg'), 'zeb.cfg listed in the panel');
  const printable = await page.evaluate(() => Zeb.printable('scen.txt'));
  check((printable.match(/<pre class="page">/g) || []).length === 2, 'printable scen.txt has one page per report');
  await saved();

  // After a reload both are still there.
  await page.reload();
  await waitForText(page, 'Hit ENTER to Continue');
  const own = await fileNames('files');
  check(own.includes('scen.txt') && own.includes('zeb.cfg'), 'files kept across a reload: ' + own.join(' '));
  const report = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/zeb/scen.txt')));
  check(report.includes(`Initiative for ${axis}:`) && report.includes(`Nationality: ${axis} `) &&
        report.includes('You have purchased the following infantry:'), 'scenario and force report kept');
  await key('Enter', 'Main Menu');
  await key('c', 'Zebmuster Configuration Menu');
  await key('c', 'AXIS NATIONS');
  check((await at(20, 4, 1)) === 'n', 'changed configuration value kept across a reload');
  await key('Escape', 'Is this OK? (y/n)');
  await key('y', 'Save Configuration? (y/n)');
  await key('n', 'Zebmuster Configuration Menu');
  await key('Escape', 'Generate a Random Scenario');

  // An uploaded file goes into the working directory and wins over the
  // bundled one: a damaged theatre.dat ends the run with the numbered
  // message in the page. Deleting it brings the bundled file back.
  const upload = path.join(fs.mkdtempSync('/tmp/zeb-upload-'), 'theatre.dat');
  fs.writeFileSync(upload, 'not a theatre table\n');
  await (await page.$('#upload')).uploadFile(upload);
  await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'theatre.dat'));
  check(await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/zeb/theatre.dat')) === 'not a theatre table\n'),
        'uploaded file in the working directory, listed as the player\'s own');
  fs.rmSync(path.dirname(upload), { recursive: true });
  await saved();
  await page.reload();
  await waitForText(page, 'Hit ENTER to Continue');
  await key('Enter');
  await page.waitForSelector('#end:not([hidden])');
  const ending = await page.$eval('#end-message', (e) => e.textContent);
  check(ending.includes('Theatre data file corrupt!') && ending.includes('theatre.dat: the section "ef" is missing'),
        'fatal error shown in the page with its reason: ' + ending.trim().replace(/\s+/g, ' '));
  await shot('fatal');
  await page.click('#files button[aria-label="Delete theatre.dat"]');
  await saved();
  await Promise.all([page.waitForNavigation(), page.click('#restart')]);
  await waitForText(page, 'Hit ENTER to Continue');
  await key('Enter', 'Main Menu');
  check((await fileNames('data-files')).includes('theatre.dat'), 'start again with the bundled theatre.dat');

  // Keys typed fast and a paste reach a text field without a key lost or
  // doubled.
  await key('g', 'Is this OK?');
  await shot('scenario');
  await key('y', 'Print to file?');
  await key('y', 'File name or <ENTER> for default?');
  for (let i = 0; i < 'scen.txt'.length; i++) await page.keyboard.press('Delete');  // the default name
  await page.keyboard.type('Fast', { delay: 0 });
  await page.evaluate(() => {
    const dt = new DataTransfer();
    dt.setData('text/plain', '1.txt');
    document.getElementById('screen').dispatchEvent(new ClipboardEvent('paste', { clipboardData: dt, bubbles: true, cancelable: true }));
  });
  await page.keyboard.press('Enter');
  await waitForText(page, 'Generate a Random Scenario', 15000);
  await page.waitForFunction(() => [...document.querySelectorAll('#files .name')].some((e) => e.textContent === 'Fast1.txt'),
                             { timeout: 5000 }).catch(() => {});
  check((await fileNames('files')).includes('Fast1.txt'), 'typed and pasted file name: ' + (await fileNames('files')).join(' '));

  // The normal exit ends in the page too.
  await key('Escape', 'Exit to DOS? (y/n)');
  await key('y');
  await page.waitForSelector('#end:not([hidden])');
  check(await page.$eval('#restart', (b) => b === document.activeElement), 'end of the run offers to start again');

  // An internal error (here: the page failing to draw) ends in the page
  // too, never in a frozen screen.
  await Promise.all([page.waitForNavigation(), page.click('#restart')]);
  await waitForText(page, 'Hit ENTER to Continue');
  await page.evaluate(() => { Zeb.row = () => { throw new Error('drawing failed'); }; });
  await key('Enter');
  await page.waitForSelector('#end:not([hidden])');
  const internal = await page.$eval('#end-message', (e) => e.textContent);
  check(internal.includes('Internal error') && internal.includes('drawing failed'), 'internal error shown: ' + internal);
  errors.length = 0;  // that error was the point

  // The whole-war switch lives in the address.
  await Promise.all([page.waitForNavigation(), page.click('#whole-war')]);
  await waitForText(page, 'Hit ENTER to Continue');
  check(new URL(page.url()).search === '?whole-war' && await page.$eval('#whole-war', (b) => b.checked) &&
        await page.evaluate(() => Zeb.wholeWar()), 'whole war from the checkbox: ' + page.url());
} catch (e) {
  console.log('FAIL ' + e.message);
  await shot('failure');
  fail();
} finally {
  check(errors.length === 0, 'no script errors in the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  await close();
  srv.close();
}
finish('web page test');
