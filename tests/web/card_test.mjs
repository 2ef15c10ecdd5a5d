// Scenario cards from `zebmuster scenario --format html` in headless
// Chromium: they render (boards drawn, nothing wider than the sheet), and
// printed on A4 and on Letter every card takes exactly one page.
// Usage: node card_test.mjs ZEBMUSTER PLAY_DIR [SHOT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { launch, check, fail, finish } from './lib.mjs';

const binary = path.resolve(process.argv[2] || 'build/zebmuster');
const playDir = path.resolve(process.argv[3] || 'build/play');
const shotDir = process.argv[4] ? path.resolve(process.argv[4]) : null;
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });


// Enough scenarios to meet long special rules and long games; a second
// run under a configuration of six boards and long games makes the widest
// and tallest cards.
const COUNT = 120;
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-cards-'));
const bigDir = path.join(tmp, 'big');
fs.mkdirSync(bigDir);
fs.copyFileSync(path.join(playDir, 'theatre.dat'), path.join(bigDir, 'theatre.dat'));
// zeb.cfg: every nationality, special scenario and theatre allowed, six
// boards, game length 12, the usual points multiplier.
fs.writeFileSync(path.join(bigDir, 'zeb.cfg'), [...Array(26).fill(0), 6, 12, 40].join('\n') + '\n');
const runs = [{ name: 'default', dir: playDir, boards: 4 }, { name: 'six boards', dir: bigDir, boards: 6 }];
for (const run of runs) {
  run.file = path.join(tmp, run.name.replace(' ', '_') + '.html');
  execFileSync(binary, ['scenario', '--format', 'html', '--seed', '20270102', '--count', String(COUNT), '-o', run.file],
    { cwd: run.dir, stdio: ['ignore', 'inherit', 'inherit'] });
}

// Pages of a PDF as Chromium writes it: one page object each.
const pages = (pdf) => (Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page(?![s\w])/g) || []).length;

const { browser, close } = await launch();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('requestfailed', (r) => errors.push('request ' + r.url()));
  await page.setViewport({ width: 800, height: 1100 });
  for (const run of runs) {
    await page.emulateMediaType('screen');
    await page.goto('file://' + run.file, { waitUntil: 'load' });

    const cards = await page.$$eval('section.card', (els) => els.map((card) => {
      const r = card.getBoundingClientRect();
      const boards = [...card.querySelectorAll('svg.boards g.board')].map((g) => {
        const box = g.querySelector('rect').getBBox();
        const num = g.querySelector('text').getBBox();
        return { inside: num.x >= box.x && num.x + num.width <= box.x + box.width &&
                          num.y >= box.y && num.y + num.height <= box.y + box.height,
                 drawn: box.width > 0 && num.width > 0 };
      });
      return { height: r.height, width: r.width, scroll: card.scrollWidth, boards: boards.length,
               numbersInside: boards.every((b) => b.inside && b.drawn),
               north: !!card.querySelector('svg.boards g.north path') };
    }));
    check(cards.length === COUNT, `${run.name}: ${COUNT} cards in the document (${cards.length})`);
    check(cards.every((c) => c.numbersInside && c.north && c.boards > 0), 'every board drawn with its number inside it, and the north arrow');
    check(cards.every((c) => c.scroll <= Math.ceil(c.width)), 'nothing wider than the card');
    check(errors.length === 0, 'no errors and nothing fetched: ' + errors.join('; '));
    const most = Math.max(...cards.map((c) => c.boards));
    check(most === run.boards, `${run.name}: the most boards on a card are ${run.boards} (${most})`);

    // The tallest card, on the screen and for the README.
    const tallest = cards.reduce((best, c, i) => (c.height > cards[best].height ? i : best), 0);
    console.log(`${run.name}: tallest card: ${tallest + 1}, ${Math.round(cards[tallest].height)} px, ${cards[tallest].boards} boards`);
    if (shotDir) {
      const el = (await page.$$('section.card'))[tallest];
      await el.screenshot({ path: path.join(shotDir, `card_${run.name.replace(' ', '_')}.png`) });
    }

    await page.emulateMediaType('print');
    for (const format of ['A4', 'Letter']) {
      const n = pages(await page.pdf({ format, preferCSSPageSize: false }));
      check(n === COUNT, `${run.name}, ${format}: ${COUNT} cards print on ${n} pages`);
    }
  }
} catch (e) {
  console.log('FAIL ' + (e.stack || e));
  fail();
} finally {
  await close();
  fs.rmSync(tmp, { recursive: true, force: true });
}
finish('web card test');
