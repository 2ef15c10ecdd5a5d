// The page side of the web backend: draws the text screen, turns keyboard
// events into the program's keys, plays tones; the working directory and
// the panel are files.js's (window.ZebPanel).
'use strict';

(function () {
  const COLS = 80, ROWS = 25;
  const EXT = 0x100;
  const LINE_HEIGHT = 1.1641;  // the font's ascent + descent: box lines join

  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen'), rowsEl = $('rows'), cursorEl = $('cursor');

  let glyphs = null;           // CP437 byte -> character
  let toCp437 = null;          // character -> CP437 byte
  const keys = [];
  let waiter = null;
  let ended = false;
  let audio = null, osc = null;
  const timing = { firstPresent: 0, lastKey: 0, lastPresent: 0, tones: 0, bells: 0 };

  // ---- Screen --------------------------------------------------------------

  for (let y = 0; y < ROWS; y++) {
    const row = document.createElement('div');
    row.className = 'row';
    rowsEl.appendChild(row);
  }

  function cls(attr) { return 'f' + (attr & 15) + ' b' + ((attr >> 4) & 7); }

  const attrs = new Uint8Array(COLS * ROWS);  // shown attributes, for the cursor
  let cursorAt = 0;

  // Rebuilds one row from 80 cells (char, attribute) as runs of equal
  // attribute, touching only the spans whose class or text changed.
  function drawRow(y, cells) {
    for (let x = 0; x < COLS; x++) attrs[(y - 1) * COLS + x] = cells[2 * x + 1];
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
  }

  function drawCursor(x, y, shape) {
    // 0 hidden, 1 underline, 2 block (con::CursorShape)
    cursorEl.hidden = shape === 0;
    cursorEl.className = shape === 2 ? 'block' : 'underline';
    cursorEl.style.left = 'calc(' + (x - 1) + ' * var(--cw))';
    cursorEl.style.top = 'calc(' + (y - 1) + ' * var(--ch))';
    cursorAt = (y - 1) * COLS + (x - 1);
  }
  // As on the PC, the cursor takes the text colour of its cell.
  function colourCursor() {
    cursorEl.style.background = 'var(--c' + (attrs[cursorAt] & 15) + ')';
  }

  // The largest cell size that fits the stage, snapped to whole device
  // pixels so that rows meet without seams at any zoom.
  let cellRatio = 0.6021;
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
    const availW = stage.clientWidth - 16, availH = stage.clientHeight - 16;
    let fs = Math.min(availW / (COLS * cellRatio), availH / (ROWS * LINE_HEIGHT));
    fs = Math.max(fs, 6);
    const lh = Math.max(1, Math.floor(fs * LINE_HEIGHT * dpr)) / dpr;
    fs = lh / LINE_HEIGHT;
    screenEl.style.setProperty('--fs', fs + 'px');
    screenEl.style.setProperty('--ch', lh + 'px');
    screenEl.style.setProperty('--cw', (fs * cellRatio) + 'px');
  }
  window.addEventListener('resize', fit);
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

  screenEl.addEventListener('keydown', (e) => {
    const k = eventKey(e);
    if (k < 0) return;
    e.preventDefault();
    wakeAudio();
    timing.lastKey = e.timeStamp;
    push(k);
  });
  screenEl.addEventListener('paste', (e) => {
    e.preventDefault();
    const text = (e.clipboardData || window.clipboardData).getData('text');
    timing.lastKey = performance.now();
    for (const ch of text.replace(/\r\n?/g, '\n')) {
      const k = ch === '\n' ? 13 : ch === '\t' ? 9 : charKey(ch);
      if (k > 0) push(k);
    }
  });
  function focusScreen() { if (!ended) screenEl.focus({ preventScroll: true }); }
  screenEl.addEventListener('mousedown', (e) => { e.preventDefault(); focusScreen(); });
  window.addEventListener('focus', focusScreen);
  // Focus goes back to the screen after any click in the page that is not
  // on a control of the panel.
  document.addEventListener('click', (e) => {
    if (!e.target.closest('button, input, label, a, summary, #viewer')) focusScreen();
  });

  // ---- Sound ---------------------------------------------------------------

  function wakeAudio() {
    try {
      if (!audio) audio = new (window.AudioContext || window.webkitAudioContext)();
      if (audio.state === 'suspended') audio.resume();
    } catch (err) { audio = null; }
  }
  function startTone(hz) {
    if (!audio || ZebPanel.muted()) return;
    timing.tones++;
    stopTone();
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

  function end(message) {
    if (ended) return;
    ended = true;
    stopTone();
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
      timing.lastPresent = performance.now();
      if (!timing.firstPresent) timing.firstPresent = timing.lastPresent;
    },
    waitKey(resume) {
      ZebPanel.changed();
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
      if (audio && !osc) {
        startTone(880);
        setTimeout(stopTone, 80);
      }
    },
    wholeWar() { return wholeWar; },
    // 1 while a scenario or purchase is on the screen, 0 once it is left.
    work(state) { ZebPanel.work(state); },
    end,
    // For the tests and the benchmark.
    timing,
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
