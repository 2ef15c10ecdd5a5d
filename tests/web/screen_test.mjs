// The web page's screen and input in headless Chromium: the key bar and
// the device keyboard on a touch phone, the layouts at desktop, tablet and
// phone sizes, what a screen reader gets, selecting text, F6, the
// high-contrast colours, an idle page, pastes, zoom and the cursor.
// Usage: node screen_test.mjs WEB_DIR [SHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, screenText, waitForText, check, fail, finish, sleep } from './lib.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : null;
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });


const srv = await serve(webDir);
const { browser, close } = await launch();
const errors = [];
const ua = await browser.userAgent();

async function open(viewport) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('dialog', (d) => d.accept());
  await page.emulate({ viewport, userAgent: ua });
  await page.goto(srv.url);
  await waitForText(page, 'Hit ENTER to Continue');
  return page;
}
const shot = async (page, name) => { if (shotDir) await page.screenshot({ path: path.join(shotDir, name + '.png') }); };
const rect = (page, sel) => page.$eval(sel, (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
const visible = (page, sel) => page.$eval(sel, (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden');
async function changed(page, before, timeout = 2000) {
  for (let t = 0; t < timeout && (await screenText(page)) === before; t += 20) await sleep(20);
}
// A key bar tap, then wait for the screen to change.
async function tap(page, key) {
  const before = await screenText(page);
  await page.tap(`#keybar [data-key="${key}"]`);
  await changed(page, before);
}
// The renderer's busy time over ms, less what the probes cost themselves.
async function busy(page, ms) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await sleep(1000);
  const p0 = await task();
  const probes = (await task()) - p0;
  const t0 = await task();
  await sleep(ms);
  const t1 = await task();
  await cdp.detach();
  return Math.max(0, t1 - t0 - probes) * 1000;
}
// A screenshot of the rectangle, per pixel row: the least blue and the
// most red of its pixels (in device pixels).
async function pixelRows(page, clip) {
  const png = await page.screenshot({ encoding: 'base64', clip });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const out = [];
    for (let y = 0; y < img.height; y++) {
      let blue = 255, red = 0;
      for (let x = 0; x < img.width; x++) {
        const i = (y * img.width + x) * 4;
        blue = Math.min(blue, d[i + 2]);
        red = Math.max(red, d[i]);
      }
      out.push([blue, red]);
    }
    return out;
  }, png);
}
// The title screen's Credits box at this zoom: its blank blue inside
// crossed by no seam, its left frame line unbroken.
async function seams(page) {
  const { x, y, cw, ch } = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const st = getComputedStyle(document.getElementById('screen'));
    return { x: r.x, y: r.y, cw: r.width / 80, ch: parseFloat(st.getPropertyValue('--ch')) };
  });
  // Rows 6 to 20, columns 30 to 50: blank; column 9: the frame.
  const inside = await pixelRows(page, { x: x + 29 * cw, y: y + 5 * ch, width: 20 * cw, height: 15 * ch });
  const frame = await pixelRows(page, { x: x + 8 * cw, y: y + 2 * ch, width: cw, height: 19 * ch });
  return { seams: inside.filter(([b, r]) => b < 140 || r > 60).length, breaks: frame.filter(([, r]) => r < 128).length, where: frame.map(([, r], i) => r < 128 ? i : -1).filter((i) => i >= 0).join(",") };
}

// Each part on pages of its own: one that fails leaves the others to run.
let page = null;
async function part(name, body) {
  try {
    await body();
  } catch (e) {
    console.log(`FAIL ${name}: ${e.message}`);
    fail();
    if (page && shotDir) await page.screenshot({ path: path.join(shotDir, 'failure-' + name.replace(/\W+/g, '-') + '.png') }).catch(() => {});
  }
  if (page) await page.close().catch(() => {});
  page = null;
}

try {
  await part('phone', async () => {
    // ---- A phone, by touch ---------------------------------------------------
    const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    page = await open(phone);
    check(await visible(page, '#keybar [data-key="Enter"]'), 'touch phone: the key bar is shown');
    const s = await rect(page, '#screen');
    const fsPx = await page.$eval('#screen', (e) => parseFloat(getComputedStyle(e).fontSize));
    check(s.w >= 370 && s.x >= 0 && s.x + s.w <= 390 && fsPx >= 11 && s.h >= 300,
          `portrait phone: the screen takes the width, its text narrowed but tall (${s.w.toFixed(0)} x ${s.h.toFixed(0)} px of 390, text ${fsPx.toFixed(1)} px)`);
    check(!(await visible(page, '#panel')) && await visible(page, '#panel-toggle'), 'portrait phone: the Files panel is folded, its toggle shown');
    const bar = await rect(page, '#keybar [data-key="Escape"]');
    check(bar.y >= s.y + s.h && bar.h >= 40, `portrait phone: the keys under the screen, big enough to tap (${JSON.stringify(bar)})`);
    await tap(page, 'Enter');
    await waitForText(page, 'Main Menu');
    await shot(page, 'phone-menu');
    const lit = () => page.$eval('#reader [aria-current="true"]', (e) => e.textContent).catch(() => '');
    check((await lit()) === 'Generate a Random Scenario', 'highlighted entry marked: ' + await lit());
    await tap(page, 'ArrowDown');
    check((await lit()) === 'Purchase Forces', 'a tapped Down moves the highlight: ' + await lit());
    await tap(page, 'ArrowUp');
    await tap(page, 'Enter');
    await waitForText(page, 'Is this OK?');
    await shot(page, 'phone');  // the README's (docs/web-phone.png)
    await tap(page, 'y');
    await waitForText(page, 'Print to file?');
    await tap(page, 'y');
    await waitForText(page, 'File name or <ENTER> for default?');
    // The device keyboard: its field takes the focus, what it types and
    // deletes reaches the field on the screen.
    await page.tap('#keyboard');
    check(await page.evaluate(() => document.activeElement.id === 'typein'), 'Keyboard raises the device keyboard (its field has the focus)');
    check(await page.evaluate(() => document.getElementById('keyboard').getAttribute('aria-pressed')) === 'true', 'Keyboard shows itself pressed');
    const before = await screenText(page);
    // A keyboard that composes words: the field grows letter by letter, then
    // the word is corrected (teh -> the) and a letter deleted.
    await page.evaluate(() => {
      const f = document.getElementById('typein');
      const put = (v, composing) => { f.value = v; f.dispatchEvent(new InputEvent('input', { inputType: 'insertCompositionText', isComposing: composing, bubbles: true })); };
      f.dispatchEvent(new CompositionEvent('compositionstart'));
      put(f.value + 't', true); put(f.value + 'e', true); put(f.value + 'h', true);
      put(f.value.slice(0, -2) + 'he', true);
      put(f.value, false);
      f.dispatchEvent(new CompositionEvent('compositionend', { data: 'the' }));
    });
    await sleep(50);
    await page.evaluate(() => {
      const f = document.getElementById('typein');
      f.value = f.value + 'x1';
      f.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'x1', bubbles: true }));
      f.value = f.value.slice(0, -1);
      f.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward', bubbles: true }));
    });
    await changed(page, before);
    await sleep(100);
    const field = async () => { const l = (await screenText(page)).split('\n'); return l[l.findIndex((r) => r.includes('File name or')) + 1].replace(/[\u2500-\u259f]/g, '').trim(); };
    check((await field()) === 'thexscen.txt', 'device keyboard typed "the", "x", "1", deleted "1": ' + await field());
    // Keys of the bar still work with the device keyboard up, and keep it up.
    await tap(page, 'Home');
    check(await page.evaluate(() => document.activeElement.id === 'typein'), 'a bar key leaves the device keyboard up');
    await page.tap('#keyboard');
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'Keyboard again lowers it (the screen has the focus)');
    await tap(page, 'Escape');
    await page.tap('#panel-toggle');
    check(await visible(page, '#panel') && await page.$eval('#panel-toggle', (b) => b.getAttribute('aria-expanded')) === 'true',
          'the Files toggle opens the panel');
    await shot(page, 'phone-files');
    await page.keyboard.press('Escape');
    check(!(await visible(page, '#panel')), 'Esc in the panel folds it');
    await page.tap('#panel-toggle');
    await page.tap('#panel-close');
    check(!(await visible(page, '#panel')) && await page.evaluate(() => document.activeElement.id === 'screen'),
          'and folds it away again, the focus back on the screen');
  });

  // ---- Phone in landscape, tablet, desktop -------------------------------------
  await part('layouts', async () => {
    page = await open({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    let s = await rect(page, '#screen');
    const side = await rect(page, '#keybar [data-key="Enter"]');
    check(s.h >= 350 && side.x >= s.x + s.w, `landscape phone: the screen takes the height (${s.h.toFixed(0)} of 390 px), the keys beside it`);
    await tap(page, 'Enter');
    await waitForText(page, 'Main Menu');
    await shot(page, 'phone-landscape');
    await page.close();

    page = await open({ width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    s = await rect(page, '#screen');
    check(s.w >= 740 && await visible(page, '#keybar [data-key="Enter"]'), `tablet: the screen takes the width (${s.w.toFixed(0)} of 768 px), with the keys`);
    await tap(page, 'Enter');
    await waitForText(page, 'Main Menu');
    await shot(page, 'tablet');
  });

  await part('desktop', async () => {
    page = await open({ width: 1280, height: 800, deviceScaleFactor: 1 });
    check(!(await visible(page, '#keybar')) && !(await visible(page, '#panel-toggle')) && await visible(page, '#panel'),
          'desktop: no key bar, the panel beside the screen');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');
    await shot(page, 'desktop');
  });

  // ---- Screen reader -----------------------------------------------------------
  await part('screen reader', async () => {
    page = await open({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');

    // What a reader reads of the screen, the live region apart.
    const tree = await page.accessibility.snapshot({ root: await page.$('#screen') });
    const texts = [];
    (function walk(n) { if (n.live) return; if (n.role === 'StaticText' || n.role === 'text') texts.push(n.name); (n.children || []).forEach(walk); })(tree);
    const items = await page.$$eval('#reader [role="listitem"]:not([hidden])', (els) => els.map((e) => e.textContent));
    check(items.includes('Generate a Random Scenario') && items.includes('Purchase Forces') && items.includes('<ESC> Exit Zebmuster'),
          'each row one text, hot letters with their words: ' + JSON.stringify(items));
    check(!texts.some((t) => /[\u2500-\u259f]/.test(t)) && texts.length === items.length,
          `no shade or frame read, ${texts.length} texts for ${items.length} rows`);
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.getElementById('announce').textContent === 'Purchase Forces', { timeout: 2000 }).catch(() => {});
    check(await page.$eval('#announce', (e) => e.textContent) === 'Purchase Forces' &&
          await page.$eval('#announce', (e) => e.getAttribute('aria-live')) === 'polite',
          'a moved highlight is announced politely: ' + await page.$eval('#announce', (e) => e.textContent));
    await page.keyboard.press('ArrowUp');
  });

  // ---- Selecting and copying text ---------------------------------------------
  await part('selection and F6', async () => {
    page = await open({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');

    const menuRow = await page.evaluate(() => {
      const r = [...document.querySelectorAll('#rows .row')].find((e) => e.textContent.includes('Main Menu')).getBoundingClientRect();
      return { y: r.y + r.height / 2, x0: r.x + 300, x1: r.x + 700 };
    });
    await page.mouse.move(menuRow.x0, menuRow.y);
    await page.mouse.down();
    await page.mouse.move(menuRow.x1, menuRow.y + 60, { steps: 5 });
    await page.mouse.up();
    const selected = await page.evaluate(() => String(getSelection()));
    check(selected.includes('Main Menu') && !selected.includes('Screen rows'), 'the mouse selects the screen\'s text: ' + JSON.stringify(selected.slice(0, 60)));
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'the screen keeps the focus after selecting');
    const copied = await page.evaluate(() => {
      let got = null;
      document.addEventListener('copy', (e) => { got = e.clipboardData.getData('text/plain'); }, { once: true });
      document.execCommand('copy');
      return got;
    });
    check(copied !== null && copied.split('\n')[0].includes('Main Menu') && copied.split('\n').length >= 3 &&
          !/[\u2591-\u2593]/.test(copied) && !/ \n/.test(copied),
          'what is copied is the text, without the shade: ' + JSON.stringify(copied));
    await page.evaluate(() => getSelection().removeAllRanges());

    // ---- F6 between the screen and the panel ----------------------------------------
    await page.keyboard.press('F6');
    check(await page.evaluate(() => !!document.activeElement.closest('#panel')), 'F6 moves the focus into the panel');
    await page.keyboard.press('Tab');
    check(await page.evaluate(() => !!document.activeElement.closest('#panel')), 'Tab moves within the page there');
    await page.keyboard.press('F6');
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'F6 again: back on the screen');
    check(await page.evaluate(() => {
      const e = new KeyboardEvent('keydown', { key: 'Tab', bubbles: true, cancelable: true });
      document.getElementById('screen').dispatchEvent(e);
      Zeb.discardKeys();
      return e.defaultPrevented;
    }), 'the screen still takes Tab as the program\'s key');

  });

  // ---- High contrast -------------------------------------------------------------
  await part('high contrast', async () => {
    page = await open({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');

    const colours = () => page.evaluate(() => {
      const lum = (s) => { const c = s.match(/\d+/g).slice(0, 3).map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; }); return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; };
      const ratio = (a, b) => { const x = lum(a), y = lum(b); return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05); };
      const seen = {};
      for (const sp of document.querySelectorAll('#rows span')) {
        if (!/[A-Za-z0-9]/.test(sp.textContent)) continue;
        const st = getComputedStyle(sp);
        seen[sp.className] = +ratio(st.color, st.backgroundColor).toFixed(1);
      }
      return seen;
    });
    const classic = await colours();
    check(classic['f14 b1'] !== undefined && !(await page.$eval('#contrast', (b) => b.checked)), 'classic colours by default: ' + JSON.stringify(classic));
    await page.click('#contrast');
    const high = await colours();
    await shot(page, 'contrast');
    check(Object.values(high).every((r) => r >= 7) && Object.keys(high).length === Object.keys(classic).length,
          'high contrast: every text 7:1 or more: ' + JSON.stringify(high));
    await page.reload();
    await waitForText(page, 'Hit ENTER to Continue');
    check(await page.$eval('#contrast', (b) => b.checked) && await page.evaluate(() => document.body.classList.contains('contrast')),
          'the high-contrast choice is remembered');
    await page.click('#contrast');
    await page.keyboard.press('F6');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');

  });

  // ---- Idle: at a menu, at a prompt, after tones ---------------------------------------
  await part('idle', async () => {
    page = await open({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');

    let ms = await busy(page, 2000);
    check(ms < 1, `idle at the main menu: ${ms.toFixed(2)} ms busy in 2 s`);
    await page.keyboard.press('c');
    await waitForText(page, 'Zebmuster Configuration Menu');
    await page.keyboard.press('n');
    await waitForText(page, 'Edit Normal Board Table');
    await page.keyboard.press('2');
    await page.keyboard.press('7');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Sorry, desert board not allowed here!');
    for (let i = 0; i < 100 && (await screenText(page)).includes('Sorry, desert board'); i++) await sleep(50);
    check((await page.evaluate(() => Zeb.timing.tones)) > 0, 'a tone was played');
    await sleep(800);
    check(await page.evaluate(() => Zeb.audioState()) === 'suspended', 'the audio sleeps after the tone: ' + await page.evaluate(() => Zeb.audioState()));
    const blinks = await page.evaluate(() => new Promise((resolve) => {
      let n = 0;
      const mo = new MutationObserver(() => n++);
      mo.observe(document.getElementById('cursor'), { attributes: true, attributeFilter: ['class'] });
      setTimeout(() => { mo.disconnect(); resolve(n); }, 2000);
    }));
    check(blinks >= 2 && blinks <= 5, `the cursor blinks by a class, about twice a second (${blinks} changes in 2 s)`);
    await sleep(8500);  // it stops blinking 10 s after the last key
    ms = await busy(page, 2000);
    check(ms < 1, `idle at a prompt with its cursor, after tones: ${ms.toFixed(2)} ms busy in 2 s`);
    await page.keyboard.press('Escape');
    await waitForText(page, 'Is this OK? (y/n)');
    await page.keyboard.press('y');
    await waitForText(page, 'Save configuration file? (y/n)');
    await page.keyboard.press('n');
    await waitForText(page, 'Zebmuster Configuration Menu');
    await page.keyboard.press('Escape');
    await waitForText(page, 'Generate a Random Scenario');

  });

  // ---- The cursor, pastes ------------------------------------------------------------
  await part('cursor and pastes', async () => {
    page = await open({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.keyboard.press('Enter');
    await waitForText(page, 'Main Menu');

    await page.keyboard.press('g');
    await waitForText(page, 'Is this OK?');
    await page.keyboard.press('y');
    await waitForText(page, 'Print to file?');
    await page.keyboard.press('y');
    await waitForText(page, 'File name or <ENTER> for default?');
    const cur = await page.$eval('#cursor', (c) => ({ text: c.textContent, fg: getComputedStyle(c).color, bg: getComputedStyle(c).backgroundColor, block: c.className.includes('block') }));
    check(cur.block && cur.text === 's' && cur.fg !== cur.bg, 'the block cursor shows the character under it in inverse: ' + JSON.stringify(cur));
    for (let i = 0; i < 'scen.txt'.length; i++) await page.keyboard.press('Delete');
    const pasteText = (text) => page.evaluate((t) => {
      const t0 = performance.now();
      const dt = new DataTransfer();
      dt.setData('text/plain', t);
      document.getElementById('screen').dispatchEvent(new ClipboardEvent('paste', { clipboardData: dt, bubbles: true, cancelable: true }));
      return performance.now() - t0;
    }, text);
    await pasteText('first\nsecond\r\nthird.txt');
    await sleep(100);
    const fieldRow = async () => { const l = (await screenText(page)).split('\n'); const i = l.findIndex((r) => r.includes('File name or')); return i < 0 ? '(prompt gone)' : l[i + 1].replace(/[\u2500-\u259f]/g, '').trim(); };
    check((await fieldRow()) === 'firstsecondthird.txt', 'a paste\'s line ends press nothing: ' + await fieldRow());
    for (let i = 0; i < 25; i++) await page.keyboard.press('Backspace');
    const big = 'x'.repeat(200 * 1024);
    const t0 = Date.now();
    await pasteText(big);
    await page.waitForFunction(() => Zeb.keyWaiting() === 0, { timeout: 20000 });
    const took = Date.now() - t0;
    const filled = await fieldRow();
    check(took < 1500 && /^x+$/.test(filled), `a 200 KB paste is typed in ${took} ms: ${filled}`);
    await page.keyboard.press('Escape');
  });

  // ---- Zoom ------------------------------------------------------------------------
  // (A pixel ratio changed under a page re-fits it too, through a media
  // query; emulation changes the ratio without telling the page, so each
  // zoom here is a page of its own.)
  for (const dsf of [1.1, 1.25, 1.5, 1.75]) await part('zoom ' + dsf, async () => {
      page = await open({ width: 1280, height: 800, deviceScaleFactor: dsf });
      const z = await seams(page);
      const exactRows = await page.evaluate(() => [...document.querySelectorAll('#rows .row')]
        .every((r) => { const t = r.getBoundingClientRect().top * devicePixelRatio; return Math.abs(t - Math.round(t)) < 0.05; }));
      const pc = Math.round(dsf * 100);
      if (dsf === 1.1) {
        // No row height near the best one falls on whole pixels at 110%: the
        // rows overlap, so that no seam shows.
        check(z.seams === 0, `zoom ${pc}%: no seam in the box (frame line gaps: ${z.breaks} pixel rows)`);
      } else {
        check(z.seams === 0 && z.breaks === 0 && exactRows, `zoom ${pc}%: rows on whole device pixels, no seam, frame unbroken ${JSON.stringify(z)}`);
      }
      if (dsf === 1.25) await shot(page, 'zoom125');
  });
} catch (e) {
  console.log('FAIL ' + e.message);
  fail();
} finally {
  check(errors.length === 0, 'no script errors in the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  await close();
  srv.close();
}
finish('web screen test');
