// The page side of the web backend: draws the text screen, turns keyboard
// events into the program's keys, plays tones, keeps the working directory
// in IndexedDB and offers its files in the panel.
'use strict';

(function () {
  const COLS = 80, ROWS = 25;
  const EXT = 0x100;
  const DIR = '/zeb';          // the program's working directory (IndexedDB)
  const BUNDLE = '/bundle';    // the data files shipped with the page
  const RECORD = DIR + '/.bundled';  // which bundled files we put there, by content
  const LINE_HEIGHT = 1.1641;  // the font's ascent + descent: box lines join

  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen'), rowsEl = $('rows'), cursorEl = $('cursor');

  let glyphs = null;           // CP437 byte -> character
  let toCp437 = null;          // character -> CP437 byte
  const keys = [];
  let waiter = null;
  let ended = false;
  let audio = null, osc = null;
  let fileStamp = '';
  let syncing = false, syncAgain = false;
  const savedWaiters = [];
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
    if (!e.target.closest('button, input, label, a, #viewer')) focusScreen();
  });

  // ---- Sound ---------------------------------------------------------------

  function wakeAudio() {
    try {
      if (!audio) audio = new (window.AudioContext || window.webkitAudioContext)();
      if (audio.state === 'suspended') audio.resume();
    } catch (err) { audio = null; }
  }
  function startTone(hz) {
    if (!audio) return;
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

  // ---- Files ---------------------------------------------------------------

  function fs() { return Module.FS; }
  function userFiles() {
    return fs().readdir(DIR).filter((n) => n[0] !== '.').sort();
  }
  function stamp() {
    return userFiles().map((n) => {
      const s = fs().stat(DIR + '/' + n);
      return n + ':' + s.size + ':' + (+s.mtime);
    }).join('|');
  }
  function hash(bytes) {  // FNV-1a, enough to tell one file from another
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) { h ^= bytes[i]; h = Math.imul(h, 0x01000193); }
    return (h >>> 0).toString(16) + ':' + bytes.length;
  }

  // Puts the bundled data files into the working directory. A file the user
  // uploaded or changed stays; a bundled copy left as it was is renewed, so a
  // newer page brings its newer data.
  function installBundle() {
    let record = {};
    try { record = JSON.parse(fs().readFile(RECORD, { encoding: 'utf8' })); } catch (err) { record = {}; }
    for (const name of fs().readdir(BUNDLE)) {
      if (name === '.' || name === '..') continue;
      const data = fs().readFile(BUNDLE + '/' + name);
      let current = null;
      try { current = fs().readFile(DIR + '/' + name); } catch (err) { current = null; }
      const ours = current !== null && record[name] === hash(current);
      if (current === null || ours) {
        if (current === null || hash(current) !== hash(data)) fs().writeFile(DIR + '/' + name, data);
        record[name] = hash(data);
      }
    }
    fs().writeFile(RECORD, JSON.stringify(record));
  }

  function persist(done) {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    fs().syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('saving the files failed', err);
      if (syncAgain) { syncAgain = false; persist(done); return; }
      if (done) done();
      savedWaiters.splice(0).forEach((w) => w());
    });
  }

  // Called whenever the program is about to wait: a write it made is
  // complete by then.
  function filesChanged() {
    const s = stamp();
    if (s === fileStamp) return;
    fileStamp = s;
    listFiles();
    persist();
  }

  function decode(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i++) {
      const b = bytes[i];
      s += b === 10 || b === 13 || b === 12 || b === 9 ? String.fromCharCode(b) : glyphs[b];
    }
    return s;
  }
  function readText(name) { return decode(fs().readFile(DIR + '/' + name)); }

  function escapeHtml(s) {
    return s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
  }
  // A document for the printer: each form feed starts a new page.
  function printable(name) {
    const pages = readText(name).replace(/\r/g, '').split('\f');
    if (pages.length > 1 && pages[pages.length - 1].trim() === '') pages.pop();
    const body = pages.map((p) => '<pre class="page">' + escapeHtml(p) + '</pre>').join('\n');
    return '<!DOCTYPE html><html><head><meta charset="utf-8"><title>' + escapeHtml(name) +
      '</title><style>body{margin:0}pre.page{font:10pt "DejaVu Sans Mono",monospace;margin:0;' +
      'white-space:pre}pre.page+pre.page{break-before:page;page-break-before:always}</style>' +
      '</head><body>' + body + '</body></html>';
  }
  function printFile(name) {
    const frame = document.createElement('iframe');
    frame.className = 'print-frame';
    frame.srcdoc = printable(name);
    frame.onload = () => {
      frame.contentWindow.print();
      focusScreen();
      // Some browsers print after print() has returned: keep the frame a while.
      setTimeout(() => frame.remove(), 60000);
    };
    document.body.appendChild(frame);
  }
  function download(name) {
    const blob = new Blob([fs().readFile(DIR + '/' + name)], { type: 'application/octet-stream' });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }
  function view(name) {
    $('viewer-name').textContent = name;
    $('viewer-text').textContent = readText(name);
    $('viewer').hidden = false;
    $('viewer-close').focus();
  }
  function remove(name) {
    if (!confirm('Delete ' + name + '?')) return;
    fs().unlink(DIR + '/' + name);
    filesChanged();
    focusScreen();
  }

  function fileItem(name) {
    const li = document.createElement('li');
    const label = document.createElement('span');
    label.className = 'name';
    label.textContent = name;
    li.appendChild(label);
    for (const [text, act] of [['View', view], ['Download', download], ['Print', printFile], ['Delete', remove]]) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.dataset.action = text.toLowerCase();
      b.setAttribute('aria-label', text + ' ' + name);
      b.addEventListener('click', () => act(name));
      li.appendChild(b);
    }
    return li;
  }

  // The player's own files first; the bundled data files, as shipped, apart.
  function listFiles() {
    let record = {};
    try { record = JSON.parse(fs().readFile(RECORD, { encoding: 'utf8' })); } catch (err) { record = {}; }
    const own = $('files'), data = $('data-files');
    own.textContent = '';
    data.textContent = '';
    let shipped = 0;
    for (const name of userFiles()) {
      const bundled = record[name] !== undefined && record[name] === hash(fs().readFile(DIR + '/' + name));
      (bundled ? data : own).appendChild(fileItem(name));
      if (bundled) shipped++;
    }
    $('data-count').textContent = shipped;
    if (!own.children.length) {
      const li = document.createElement('li');
      li.className = 'none';
      li.textContent = 'None yet: reports and zeb.cfg appear here.';
      own.appendChild(li);
    }
  }

  $('viewer-close').addEventListener('click', () => { $('viewer').hidden = true; focusScreen(); });
  $('upload').addEventListener('change', async (e) => {
    for (const file of e.target.files) {
      const name = file.name.replace(/^.*[\\/]/, '');
      if (!name || name[0] === '.') continue;
      fs().writeFile(DIR + '/' + name, new Uint8Array(await file.arrayBuffer()));
    }
    e.target.value = '';
    filesChanged();
    focusScreen();
  });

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
    try { filesChanged(); persist(); } catch (err) { /* the runtime may be gone */ }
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
      listFiles();
      fileStamp = stamp();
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
      filesChanged();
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
    end,
    // For the tests and the benchmark.
    timing,
    saved() {
      filesChanged();
      return new Promise((resolve) => { if (syncing) savedWaiters.push(resolve); else resolve(); });
    },
    printable,
    text() { return [...rowsEl.children].map((r) => r.textContent).join('\n'); },
  };

  // ---- Start-up --------------------------------------------------------------

  window.Module = {
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir(DIR);
      FS.mount(FS.filesystems.IDBFS, {}, DIR);
      Module.addRunDependency('zeb-files');
      FS.syncfs(true, (err) => {
        if (err) console.error('reading the saved files failed', err);
        Module.removeRunDependency('zeb-files');
      });
    }],
    onRuntimeInitialized() {
      installBundle();
      Module.FS.chdir(DIR);
    },
    onAbort(what) { end('Internal error: ' + what); },
    print(text) { console.log(text); },
    printErr(text) { console.error(text); },
  };
})();
