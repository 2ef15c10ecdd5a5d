// The page side of the web backend: draws the text screen, turns keyboard
// events into the program's keys, plays tones; the working directory and
// the panel are files.js's (window.ZebPanel).
'use strict';

(function () {
  const COLS = 80, ROWS = 25;
  const EXT = 0x100;
  const LINE_HEIGHT = 1.1641;  // the font's ascent + descent: box lines join
  const PASTE_MAX = 80;        // the widest input field: a paste takes no more
  const BLINK_MS = 530;        // the PC cursor's half period
  const BLINK_FOR_MS = 10000;  // then it stays lit: an idle page does nothing

  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen'), rowsEl = $('rows'), cursorEl = $('cursor');
  const readerEl = $('reader'), announceEl = $('announce'), typein = $('typein');

  let glyphs = null;           // CP437 byte -> character
  let toCp437 = null;          // character -> CP437 byte
  const keys = [];
  let waiter = null;
  let ended = false;
  let audio = null, osc = null, audioNap = 0;
  const timing = { firstPresent: 0, lastKey: 0, lastPresent: 0, tones: 0, bells: 0 };

  // ---- Screen --------------------------------------------------------------

  // The rows as drawn (hidden from screen readers: runs of colour split
  // words) and the same rows as plain text for readers, one item a row.
  const readerItems = [];
  for (let y = 0; y < ROWS; y++) {
    const row = document.createElement('div');
    row.className = 'row';
    // Each row placed on its own, so that row heights rounded by the
    // browser's layout add up to no drift.
    row.style.top = 'calc(' + y + ' * var(--ch))';
    rowsEl.appendChild(row);
    const item = document.createElement('div');
    item.setAttribute('role', 'listitem');
    item.hidden = true;
    readerEl.appendChild(item);
    readerItems.push(item);
  }

  function cls(attr) { return 'f' + (attr & 15) + ' b' + ((attr >> 4) & 7); }

  const attrs = new Uint8Array(COLS * ROWS);  // shown attributes, for the cursor
  const chars = new Uint8Array(COLS * ROWS);
  let cursorAt = 0, cursorShape = 0;
  const rowText = new Array(ROWS).fill('');   // what a reader reads of each row
  const rowLit = new Array(ROWS).fill(false); // the row holds the highlight
  const changed = new Set();

  // Frames, shades and blocks are the picture, not the text.
  const PICTURE = /[\u2500-\u259f]/g;
  // Highlighted entries and fields are dark text on light grey; red on
  // light grey is an error message.
  const lit = (attr) => (attr >> 4 & 7) === 7 && (attr & 7) !== 4 && (attr & 15) !== 7;

  // Rebuilds one row from 80 cells (char, attribute) as runs of equal
  // attribute, touching only the spans whose class or text changed.
  function drawRow(y, cells) {
    const base = (y - 1) * COLS;
    let all = '', hl = false;
    for (let x = 0; x < COLS; x++) {
      chars[base + x] = cells[2 * x];
      attrs[base + x] = cells[2 * x + 1];
      if (lit(cells[2 * x + 1]) && cells[2 * x] > 32 && !(cells[2 * x] >= 0xb0 && cells[2 * x] <= 0xdf)) hl = true;
    }
    const row = rowsEl.children[y - 1];
    const spans = row.children;
    let n = 0, x = 0;
    while (x < COLS) {
      const attr = cells[2 * x + 1];
      let text = '';
      while (x < COLS && cells[2 * x + 1] === attr) {
        text += glyphs[cells[2 * x]];
        x++;
      }
      all += text;
      const c = cls(attr);
      let span = spans[n];
      if (!span) {
        span = document.createElement('span');
        row.appendChild(span);
      }
      if (span.className !== c) span.className = c;
      if (span.textContent !== text) {
        // Each run is as wide as its cells, so that every row puts a column
        // at the same place however it is split into runs.
        if (span.textContent.length !== text.length) span.style.width = 'calc(' + text.length + ' * var(--cw))';
        span.textContent = text;
      }
      n++;
    }
    while (spans.length > n) row.removeChild(row.lastChild);
    const said = all.replace(PICTURE, ' ').replace(/\s+/g, ' ').trim();
    if (said !== rowText[y - 1] || hl !== rowLit[y - 1]) {
      rowText[y - 1] = said;
      rowLit[y - 1] = hl;
      changed.add(y - 1);
    }
  }

  // Readers get the changed rows, and are told the changed rows politely
  // once the screen has settled; a moved highlight says only its entry.
  let announceTimer = 0;
  function updateReader() {
    if (!changed.size) return;
    const rows = [...changed].sort((a, b) => a - b);
    changed.clear();
    const said = [];
    for (const y of rows) {
      const item = readerItems[y];
      const textChanged = item.textContent !== rowText[y];
      if (textChanged) item.textContent = rowText[y];
      item.hidden = rowText[y] === '';
      if (rowLit[y]) item.setAttribute('aria-current', 'true'); else item.removeAttribute('aria-current');
      if (rowText[y] && (textChanged || rowLit[y])) said.push(rowText[y]);
    }
    if (!said.length) return;
    pendingSay.push(...said);
    clearTimeout(announceTimer);
    announceTimer = setTimeout(say, 250);  // a held message: said while it shows
  }
  function say() {
    clearTimeout(announceTimer);
    if (pendingSay.length) announceEl.textContent = pendingSay.splice(0).join('\n');
  }
  const pendingSay = [];

  function drawCursor(x, y, shape) {
    // 0 hidden, 1 underline, 2 block (con::CursorShape)
    cursorShape = shape;
    cursorEl.hidden = shape === 0;
    cursorEl.className = shape === 2 ? 'block' : 'underline';
    cursorEl.style.left = 'calc(' + (x - 1) + ' * var(--cw))';
    cursorEl.style.top = 'calc(' + (y - 1) + ' * var(--ch))';
    cursorAt = (y - 1) * COLS + (x - 1);
    blink();
  }

  // The colours of a cell in the palette in use, [text, background].
  const palette = { contrast: false, classic: null, pairs: null };
  function cellColours(attr) {
    const f = attr & 15, b = attr >> 4 & 7;
    if (palette.contrast) return palette.pairs[b * 16 + f];
    return [palette.classic[f], palette.classic[b]];
  }
  // As on the PC, the cursor takes the text colour of its cell; a block
  // shows the character under it in inverse.
  function colourCursor() {
    if (!palette.classic) return;
    const [fg, bg] = cellColours(attrs[cursorAt]);
    cursorEl.style.background = fg;
    cursorEl.style.color = bg;
    const ch = cursorShape === 2 && glyphs ? glyphs[chars[cursorAt]] : '';
    if (cursorEl.textContent !== ch) cursorEl.textContent = ch;
  }

  // The cursor blinks by a timer toggling one class, and stops blinking
  // (lit) a while after the last key or move.
  let blinkTimer = 0, blinkUntil = 0;
  function blink() {
    blinkUntil = performance.now() + BLINK_FOR_MS;
    cursorEl.classList.remove('off');
    clearTimeout(blinkTimer);
    blinkTimer = 0;
    if (cursorShape === 0 || ended) return;
    const tick = () => {
      if (cursorShape === 0 || ended || performance.now() >= blinkUntil) {
        cursorEl.classList.remove('off');
        blinkTimer = 0;
        return;
      }
      cursorEl.classList.toggle('off');
      blinkTimer = setTimeout(tick, BLINK_MS);
    };
    blinkTimer = setTimeout(tick, BLINK_MS);
  }

  // High contrast: darker backgrounds, light grey as near white, and every
  // text colour moved towards white or black until it stands out 7:1 from
  // its background. Classic stays the default.
  const hex = (s) => { s = s.trim().replace('#', ''); return [0, 2, 4].map((i) => parseInt(s.substr(i, 2), 16)); };
  const css = (c) => '#' + c.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('');
  const mix = (c, to, t) => c.map((v, i) => v + (to[i] - v) * t);
  function luminance(c) {
    const l = c.map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  }
  const contrast = (a, b) => { const x = luminance(a), y = luminance(b); return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05); };
  function makePalettes() {
    const root = getComputedStyle(document.documentElement);
    const classic = [];
    for (let i = 0; i < 16; i++) classic.push(hex(root.getPropertyValue('--c' + i) || '#000000'));
    palette.classic = classic.map(css);
    const bgs = classic.slice(0, 8).map((c, i) => (i === 7 ? [0xee, 0xee, 0xee] : mix(c, [0, 0, 0], 0.45)));
    const pairs = [];
    const rules = [];
    for (let b = 0; b < 8; b++) {
      for (let f = 0; f < 16; f++) {
        let fg = classic[f];
        // Text in its own background is meant not to show; the shadow
        // (dark grey on black) is a shade, not text.
        if (f % 8 !== b && !(f === 8 && b === 0)) {
          const to = luminance(bgs[b]) > 0.2 ? [0, 0, 0] : [255, 255, 255];
          for (let t = 0.05; contrast(fg, bgs[b]) < 7 && t <= 1.001; t += 0.05) fg = mix(classic[f], to, t);
        }
        pairs[b * 16 + f] = [css(fg), css(bgs[b])];
        rules.push(`body.contrast .f${f}.b${b}{color:${css(fg)};background:${css(bgs[b])}}`);
      }
    }
    palette.pairs = pairs;
    const style = document.createElement('style');
    style.textContent = rules.join('\n') + `\nbody.contrast #screen{background:${css(bgs[0])}}`;
    document.head.appendChild(style);
  }
  function setContrast(on) {
    palette.contrast = on;
    document.body.classList.toggle('contrast', on);
    $('contrast').checked = on;
    try { localStorage.setItem('zeb.palette', on ? 'contrast' : 'classic'); } catch (err) { /* not kept: still used */ }
    colourCursor();
  }
  makePalettes();
  {
    let stored = null;
    try { stored = localStorage.getItem('zeb.palette'); } catch (err) { stored = null; }
    palette.contrast = stored === 'contrast';
    document.body.classList.toggle('contrast', palette.contrast);
    $('contrast').checked = palette.contrast;
  }
  $('contrast').addEventListener('change', (e) => setContrast(e.target.checked));

  // The largest cell size that fits the stage, in whole device pixels both
  // ways, placed at a whole device pixel: rows and columns meet without
  // seams at any zoom.
  let cellRatio = 0.6021;
  const compact = matchMedia('(max-width: 959px), (max-height: 599px)');
  const portrait = matchMedia('(max-width: 959px) and (orientation: portrait)');
  function measureFont() {
    const probe = document.createElement('span');
    probe.className = 'probe';
    probe.textContent = '\u2550'.repeat(COLS);
    screenEl.appendChild(probe);
    const w = probe.getBoundingClientRect().width;
    const fs = parseFloat(getComputedStyle(probe).fontSize);
    screenEl.removeChild(probe);
    if (w > 0 && fs > 0) cellRatio = w / COLS / fs;
  }
  function fit() {
    const stage = $('stage');
    const dpr = window.devicePixelRatio || 1;
    const margin = compact.matches ? 4 : 16;
    const availW = stage.clientWidth - margin, availH = stage.clientHeight - margin;
    // The browser lays out in 64ths of a pixel: a row height it can hold
    // exactly keeps every row on a whole device pixel, worth a pixel or two.
    const exact = (v) => Math.abs(v * 64 - Math.round(v * 64)) < 1e-6;
    const shape = LINE_HEIGHT / cellRatio;  // a cell's height to its width
    // A portrait phone has height to spare and too little width: its
    // cells may be up to half as tall again, the text narrowed to them.
    let cwDev = Math.max(2, Math.floor(availW * dpr / COLS));
    const tall = portrait.matches && cwDev / dpr < 7 ? shape * 1.5 : shape;
    const high = Math.floor(availH * dpr / ROWS);
    let lhDev = Math.max(2, Math.min(high, Math.round(cwDev * tall)));
    for (let k = lhDev; k > lhDev - 4 && k > 1; k--) if (exact(k / dpr)) { lhDev = k; break; }
    if (high < Math.round(cwDev * shape)) cwDev = Math.min(cwDev, Math.max(1, Math.round(lhDev / shape)));
    const lh = lhDev / dpr, cw = cwDev / dpr;
    // The glyphs a little taller than their rows, cut at the row's edges:
    // frames and shades close up however the baseline is rounded.
    const fs = (lh + 1) / LINE_HEIGHT;
    // Each glyph advances by its cell's width: a little closer or wider
    // set, or narrowed as a whole where the cells are much narrower.
    const sx = cw < fs * cellRatio * 0.9 ? cw / (fs * cellRatio) : 1;
    screenEl.style.setProperty('--fs', fs + 'px');
    screenEl.style.setProperty('--ch', lh + 'px');
    screenEl.style.setProperty('--cw', cw / sx + 'px');
    screenEl.style.setProperty('--sx', String(sx));
    screenEl.style.setProperty('--gap', (cw / sx - fs * cellRatio) + 'px');
    const r = stage.getBoundingClientRect();
    const snap = (v) => {
      const d = Math.round(v * dpr);
      for (let k = 0; k < 12; k++) for (const t of [d + k, d - k]) if (exact(t / dpr)) return t / dpr;
      return d / dpr;
    };
    const left = snap(r.left + (r.width - COLS * cw) / 2) - r.left;
    const top = snap(r.top + (portrait.matches ? margin / 2 : (r.height - ROWS * lh) / 2)) - r.top;
    screenEl.style.left = left + 'px';
    screenEl.style.top = top + 'px';
  }
  // A new pixel ratio (zoom, another monitor) re-fits even when the window
  // keeps its size.
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
  }
  window.addEventListener('resize', fit);
  new ResizeObserver(fit).observe($('stage'));
  watchRatio();
  fit();
  document.fonts.ready.then(() => { measureFont(); fit(); });

  // ---- Keyboard ------------------------------------------------------------

  const NAMED = {
    Enter: 13, Escape: 27, Backspace: 8, Tab: 9,
    ArrowUp: EXT | 72, ArrowDown: EXT | 80, ArrowLeft: EXT | 75, ArrowRight: EXT | 77,
    PageUp: EXT | 73, PageDown: EXT | 81, Home: EXT | 71, End: EXT | 79,
    Insert: EXT | 82, Delete: EXT | 83, F1: EXT | 59,
  };

  function charKey(ch) {
    const cp = ch.codePointAt(0);
    if (cp >= 32 && cp < 127) return cp;
    return toCp437 && toCp437.has(ch) ? toCp437.get(ch) : -1;
  }

  // A key that comes while the program waits goes to it at once, and the
  // program runs on until it waits again; one that comes while it is busy
  // (a held message) waits in the queue for the console to judge.
  function push(k) {
    if (ended) return;
    if (waiter) {
      const w = waiter;
      waiter = null;
      w(k);
    } else {
      keys.push(k);
    }
  }
  // Every way of typing (keyboard, key bar, device keyboard) comes here.
  function press(k, when) {
    timing.lastKey = when === undefined ? performance.now() : when;
    blink();
    if (!audio) openAudio();
    push(k);
  }

  // The key a keyboard event stands for, or -1 for one the program does not
  // take (left to the browser: its shortcuts keep working).
  function eventKey(e) {
    if (e.isComposing) return -1;
    if (e.key in NAMED) return (e.ctrlKey || e.metaKey || e.altKey) ? -1 : NAMED[e.key];
    if ([...e.key].length !== 1) return -1;
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    if ((e.ctrlKey || e.metaKey || e.altKey) && !altGr) return -1;
    return charKey(e.key);
  }

  function onKey(e) {
    const k = eventKey(e);
    if (k < 0) return;
    e.preventDefault();
    press(k, e.timeStamp);
  }
  screenEl.addEventListener('keydown', onKey);
  typein.addEventListener('keydown', onKey);

  // A paste is text, as in the terminal: its line ends and other control
  // characters press nothing, and it types no more than a field can hold.
  function paste(e) {
    e.preventDefault();
    const text = (e.clipboardData || window.clipboardData).getData('text');
    let n = 0;
    for (const ch of text) {
      if (n >= PASTE_MAX) break;
      const k = ch < ' ' || ch === '\x7f' ? -1 : charKey(ch);
      if (k > 0) { press(k); n++; }
    }
  }
  screenEl.addEventListener('paste', paste);
  typein.addEventListener('paste', paste);

  // The device keyboard types into a hidden field; what changes in it
  // becomes keys (added characters typed, removed ones Backspace), so a
  // word the keyboard composes shows as it grows. One character stays in
  // the field for Backspace to remove.
  const KEEP = ' ';
  let typed = KEEP, keyboardOn = false;
  function resetTypein() { typein.value = KEEP; typed = KEEP; }
  typein.addEventListener('input', (e) => {
    const now = typein.value;
    let same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) same++;
    for (let i = [...typed.slice(same)].length; i > 0; i--) press(8);
    for (const ch of now.slice(same)) {
      const k = ch === '\n' ? 13 : ch < ' ' ? -1 : charKey(ch);
      if (k > 0) press(k);
    }
    typed = now;
    if (!e.isComposing) resetTypein();
  });
  typein.addEventListener('compositionend', () => setTimeout(resetTypein, 0));
  function setKeyboard(on) {
    keyboardOn = on;
    $('keyboard').setAttribute('aria-pressed', String(on));
    resetTypein();
    focusScreen();
    if (!on) typein.blur();
  }
  $('keyboard').addEventListener('click', () => setKeyboard(!keyboardOn));

  // The key bar's keys are the keyboard's, pressed without moving the focus
  // (which would close the device keyboard).
  for (const b of document.querySelectorAll('#keybar .key')) {
    b.addEventListener('click', () => {
      const name = b.dataset.key;
      press(name in NAMED ? NAMED[name] : charKey(name));
      focusScreen();
    });
  }
  for (const b of document.querySelectorAll('#controls button')) {
    b.addEventListener('pointerdown', (e) => e.preventDefault());
    b.addEventListener('mousedown', (e) => e.preventDefault());
  }
  // Touch devices get the key bar; a first touch shows it on any other.
  const coarse = matchMedia('(any-pointer: coarse)');
  const showTouch = () => document.body.classList.add('touch');
  if (coarse.matches || navigator.maxTouchPoints > 0) showTouch();
  coarse.addEventListener('change', () => { if (coarse.matches) showTouch(); });
  window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') showTouch(); }, true);

  // What is copied of the screen is its text, a line a row: the background
  // shade becomes blanks, and blanks at the ends of lines go.
  screenEl.addEventListener('copy', (e) => {
    const sel = getSelection();
    if (!sel.rangeCount || sel.isCollapsed || !e.clipboardData) return;
    const range = sel.getRangeAt(0);
    const lines = [];
    for (const row of rowsEl.children) {
      if (!range.intersectsNode(row)) continue;
      const part = document.createRange();
      part.selectNodeContents(row);
      if (row.contains(range.startContainer)) part.setStart(range.startContainer, range.startOffset);
      if (row.contains(range.endContainer)) part.setEnd(range.endContainer, range.endOffset);
      lines.push(part.toString().replace(/[\u2591-\u2593]/g, ' ').replace(/ +$/, ''));
    }
    if (!lines.length) return;
    e.preventDefault();
    e.clipboardData.setData('text/plain', lines.join('\n') + (lines.length > 1 ? '\n' : ''));
  });

  function focusScreen() {
    if (ended) return;
    (keyboardOn ? typein : screenEl).focus({ preventScroll: true });
  }
  window.addEventListener('focus', focusScreen);
  // Focus goes back to the screen after any click in the page that is not
  // on a control of the panel. The mouse selects the screen's text.
  document.addEventListener('click', (e) => {
    if (!e.target.closest('button, input, label, a, summary, #viewer') && String(getSelection()) === '') focusScreen();
  });

  // The Files panel: beside the screen on a wide page, folded away on a
  // small one. F6 (Shift+F6) moves between the screen and the panel.
  const panel = $('panel');
  let panelFocus = null;
  panel.addEventListener('focusin', (e) => { panelFocus = e.target; });
  function setPanelOpen(open) {
    document.body.classList.toggle('panel-open', open);
    $('panel-toggle').setAttribute('aria-expanded', String(open));
  }
  function panelControls() {
    return [...panel.querySelectorAll('button, input, summary, a[href], select, textarea, [tabindex]:not([tabindex="-1"])')]
      .filter((el) => !el.disabled && el.getClientRects().length);
  }
  function toPanel() {
    setPanelOpen(true);
    const all = panelControls();
    const target = panelFocus && all.includes(panelFocus) ? panelFocus : all[0];
    if (target) target.focus(); else { panel.tabIndex = -1; panel.focus(); }
  }
  function toScreen() {
    if (compact.matches) setPanelOpen(false);
    focusScreen();
  }
  $('panel-close').addEventListener('click', toScreen);
  $('panel-toggle').addEventListener('click', () => {
    if (document.body.classList.contains('panel-open')) toScreen(); else toPanel();
  });
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'F6' || e.ctrlKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    if (panel.contains(document.activeElement)) toScreen(); else toPanel();
  });
  panel.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && compact.matches && !e.target.closest('#viewer') && $('viewer').hidden) toScreen();
  });

  // ---- Sound ---------------------------------------------------------------

  // The audio context is made at the first key (some browsers let a page
  // sound only from a key or tap) and sleeps between tones, so a quiet page
  // costs nothing.
  function openAudio() {
    try {
      audio = new (window.AudioContext || window.webkitAudioContext)();
    } catch (err) { audio = null; return; }
    napAudio();
  }
  function napAudio() {
    clearTimeout(audioNap);
    audioNap = setTimeout(() => { if (!osc) audio.suspend().catch(() => {}); }, 500);
  }
  function startTone(hz) {
    if (ZebPanel.muted()) return;
    timing.tones++;
    stopTone();
    if (!audio) openAudio();
    if (!audio) return;
    clearTimeout(audioNap);
    if (audio.state === 'suspended') audio.resume();
    osc = audio.createOscillator();
    const gain = audio.createGain();
    osc.type = 'square';
    osc.frequency.value = hz;
    gain.gain.value = 0.05;
    osc.connect(gain).connect(audio.destination);
    osc.start();
  }
  function stopTone() {
    if (osc) { osc.stop(); osc.disconnect(); osc = null; }
    if (audio) napAudio();
  }

  // ---- Whole war, end, start again ---------------------------------------------

  const params = new URLSearchParams(location.search);
  const wholeWar = params.has('whole-war');
  $('whole-war').checked = wholeWar;
  $('whole-war').addEventListener('change', (e) => {
    const p = new URLSearchParams(location.search);
    if (e.target.checked) p.set('whole-war', ''); else p.delete('whole-war');
    const q = p.toString().replace(/=(&|$)/g, '$1');
    location.search = q ? '?' + q : '';
  });
  $('restart').addEventListener('click', () => location.reload());

  // ---- Share a scenario: ?seed=S[&scenario=N] --------------------------------

  // The run's seed, or -1 for one from the browser's entropy.
  const seedParam = params.get('seed');
  const runSeed = /^\d{1,10}$/.test(seedParam || '') && Number(seedParam) <= 4294967295 ? Number(seedParam) : -1;
  const scenarioParam = params.get('scenario');
  const firstScenario = runSeed >= 0 && /^[1-9]\d{0,14}$/.test(scenarioParam || '') ? Number(scenarioParam) : 1;
  // The scenario on the screen: its seed and a link that opens it first.
  function showScenarioSeed(seed, number) {
    const p = new URLSearchParams(location.search);
    p.set('seed', String(seed));
    if (number > 1) p.set('scenario', String(number)); else p.delete('scenario');
    const q = p.toString().replace(/=(&|$)/g, '$1');
    $('share-seed').textContent = number > 1 ? seed + ', scenario ' + number : String(seed);
    $('share-link').href = location.pathname + '?' + q;
    $('share').hidden = false;
  }
  // The card of the current scenario, printed from a hidden frame.
  let cardHtml = '';
  function offerCard(html) {
    cardHtml = html;
    $('print-card').hidden = !html;
  }
  $('print-card').addEventListener('click', () => {
    if (!cardHtml) return;
    const frame = document.createElement('iframe');
    frame.className = 'print-frame';
    frame.srcdoc = cardHtml;
    frame.onload = () => {
      frame.contentWindow.print();
      focusScreen();
      // Some browsers print after print() has returned: keep the frame a while.
      setTimeout(() => frame.remove(), 60000);
    };
    document.body.appendChild(frame);
  });

  function end(message) {
    if (ended) return;
    ended = true;
    stopTone();
    blink();
    keys.length = 0;
    $('end-message').textContent = message.trim() || 'Zebmuster has ended.';
    $('end').hidden = false;
    document.body.classList.add('ended');
    $('restart').focus();
    ZebPanel.ended(message);
  }

  // Whatever goes wrong ends the run visibly, never in a frozen screen.
  // The runtime's own way out of a finished program is no error.
  const isExit = (e) => e === 'unwind' || (e && e.name === 'ExitStatus');
  window.addEventListener('error', (e) => {
    if (isExit(e.error) || (e.message && /ExitStatus|unwind/.test(e.message))) return;
    end('Internal error: ' + (e.message || 'unknown'));
  });
  window.addEventListener('unhandledrejection', (e) => {
    if (isExit(e.reason)) return;
    end('Internal error: ' + (e.reason && e.reason.message ? e.reason.message : String(e.reason)));
  });

  // ---- What the program calls (console/web/web.cpp) -------------------------

  window.Zeb = {
    init(table) {
      glyphs = [];
      toCp437 = new Map();
      for (let i = 0; i < 256; i++) {
        const ch = String.fromCodePoint(table[i]);
        glyphs.push(ch);
        if (i >= 128 && !toCp437.has(ch)) toCp437.set(ch, i);
      }
      $('loading').hidden = true;
      ZebPanel.ready(glyphs);
      focusScreen();
    },
    row: drawRow,
    cursor: drawCursor,
    presented() {
      colourCursor();
      updateReader();
      timing.lastPresent = performance.now();
      if (!timing.firstPresent) timing.firstPresent = timing.lastPresent;
    },
    waitKey(resume) {
      ZebPanel.changed();
      say();
      const deliver = (k) => {
        try {
          resume(k);
        } catch (e) {
          if (!isExit(e)) end('Internal error: ' + (e && e.message ? e.message : String(e)));
        }
      };
      if (keys.length) deliver(keys.shift());
      else waiter = deliver;
    },
    keyWaiting() { return keys.length; },
    discardKeys() { keys.length = 0; },
    tone(hz) { if (hz > 0) startTone(hz); else stopTone(); },
    bell() {
      timing.bells++;
      screenEl.classList.remove('flash');
      void screenEl.offsetWidth;  // restart the animation
      screenEl.classList.add('flash');
      if (!osc) {
        startTone(880);
        setTimeout(stopTone, 80);
      }
    },
    wholeWar() { return wholeWar; },
    seed: () => runSeed,
    firstScenario: () => firstScenario,
    scenarioSeed: showScenarioSeed,
    card: offerCard,
    cardHtml: () => cardHtml,
    // 1 while a scenario or purchase is on the screen, 0 once it is left.
    work(state) { ZebPanel.work(state); },
    end,
    focus: () => focusScreen(),
    // For the tests and the benchmark.
    timing,
    audioState() { return audio ? audio.state : 'none'; },
    saved: () => ZebPanel.saved(),
    printable: (name) => ZebPanel.printable(name),
    text() { return [...rowsEl.children].map((r) => r.textContent).join('\n'); },
  };

  // ---- Start-up --------------------------------------------------------------

  window.Module = {
    preRun: [() => ZebPanel.setup(Module)],
    onRuntimeInitialized() { ZebPanel.install(); },
    onAbort(what) { end('Internal error: ' + what); },
    print(text) { console.log(text); },
    printErr(text) { console.error(text); },
  };
})();
