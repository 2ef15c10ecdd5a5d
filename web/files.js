// The page's files panel: the program's working directory, kept file by
// file in IndexedDB and shared with the page's other tabs, its uploads and
// downloads, and the page's own switches (full screen, mute, offline).
'use strict';

window.ZebPanel = (function () {
  const DIR = '/zeb';          // the program's working directory (in memory)
  const BUNDLE = '/bundle';    // the data files shipped with the page
  const DB = 'zebmuster', STORE = 'files';
  const OLD_DB = '/zeb';       // where earlier pages kept the whole directory
  const VIEW_LIMIT = 256 * 1024;

  const $ = (id) => document.getElementById(id);
  let FS = null;
  let glyphs = null;
  let ready = false;
  let ended = false;
  let db = null;               // null while storage is refused
  let storageError = null;     // why the browser refuses storage, if it does
  let persistAsked = false, persistDeclined = false;
  let loaded = [];             // records read before the program started
  const known = new Map();     // name -> "size:mtime" as last kept or shown
  const own = new Map();       // the player's files: name -> { uploaded }
  const unkept = new Map();    // name -> why it could not be kept
  const pendingUploads = [];
  const pendingRemote = [];    // other tabs' changes that came while loading
  let queue = Promise.resolve();   // store writes, in order
  let work = 0;                // the program's unsaved work (see Zeb.work)
  let workStamp = '';
  const channel = 'BroadcastChannel' in window ? new BroadcastChannel('zebmuster-files') : null;

  // ---- Names -----------------------------------------------------------------

  // Control and format characters (a right-to-left override, say) shown
  // as visible escapes, so that a name reads as what it is.
  const HIDDEN = /[\p{Cc}\p{Cf}\u2028\u2029]/gu;
  const esc = (c) => '\\u' + c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
  function plainName(name) { return name.replace(HIDDEN, esc); }
  function nameNode(name) {
    const span = document.createElement('span');
    let last = 0;
    for (const m of name.matchAll(HIDDEN)) {
      span.append(name.slice(last, m.index));
      const mark = document.createElement('span');
      mark.className = 'ctl';
      mark.textContent = esc(m[0]);
      span.append(mark);
      last = m.index + m[0].length;
    }
    span.append(name.slice(last));
    return span;
  }
  // Why an uploaded name cannot go into the working directory, or ''.
  function refusal(name) {
    if (!name || name === '.' || name === '..') return 'it has no usable name';
    if (name[0] === '.') return 'names beginning with a dot are hidden files, which the program never reads';
    if (new TextEncoder().encode(name).length > 255) return 'the name is longer than 255 bytes';
    return '';
  }

  // ---- Notices -------------------------------------------------------------

  // A message in the panel, read out by screen readers (at once for an
  // alert, politely otherwise); actions are [label, function] pairs shown
  // as buttons, and every notice can be dismissed. A new notice replaces
  // one of the same key.
  function notice(parts, { alert = false, actions = [], key = '' } = {}) {
    if (key) dropNotice(key);
    const p = document.createElement('div');
    p.className = 'notice' + (alert ? ' alert' : '');
    if (key) p.dataset.key = key;
    if (alert) p.setAttribute('role', 'alert');
    const text = document.createElement('p');
    text.append(...parts);
    p.append(text);
    for (const [label, act] of [...actions, ['Dismiss', () => {}]]) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = label;
      b.addEventListener('click', () => { p.remove(); act(); focusScreen(); });
      p.append(b);
    }
    $('notices').append(p);
    return p;
  }
  function dropNotice(key) {
    for (const old of $('notices').querySelectorAll('[data-key]')) if (old.dataset.key === key) old.remove();
  }

  function showStorage() {
    const hint = $('storage-hint');
    if (storageError) {
      hint.textContent = 'The program\'s working directory, NOT kept: this browser refuses to store files for ' +
        'this page (' + storageError + '). They are lost when the page closes: download what you want to keep.';
      hint.className = 'hint warn';
    } else if (unkept.size) {
      hint.textContent = 'The program\'s working directory, kept in this browser, except the files marked ' +
        '"not kept": download those.';
      hint.className = 'hint warn';
    } else if (persistDeclined) {
      hint.textContent = 'The program\'s working directory, kept in this browser, which declined to keep it ' +
        'for good: it may clear it when short of space. Download what you want to keep.';
      hint.className = 'hint';
    } else {
      hint.textContent = 'The program\'s working directory, kept in this browser.';
      hint.className = 'hint';
    }
  }

  // ---- The store -------------------------------------------------------------

  const done = (req) => new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  const reason = (err) => ((err && (err.message || err.name)) || String(err)).replace(/\.$/, '');

  function openStore() {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(DB, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(STORE, { keyPath: 'name' });
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
      req.onblocked = () => reject(new Error('the store is held by an older page'));
    });
  }
  // One write (a record, or a name to delete), done when it is on disk.
  function write(change) {
    return new Promise((resolve, reject) => {
      if (!db) { reject(new Error(storageError)); return; }
      const tx = db.transaction(STORE, 'readwrite');
      tx.oncomplete = () => resolve();
      tx.onabort = () => reject(tx.error || new Error('the browser gave up the write'));
      tx.onerror = (e) => e.preventDefault();  // the abort that follows says why
      if (typeof change === 'string') tx.objectStore(STORE).delete(change);
      else tx.objectStore(STORE).put(change);
    });
  }
  function readAll() {
    const tx = db.transaction(STORE, 'readonly');
    return done(tx.objectStore(STORE).getAll());
  }

  // Files an earlier page kept, as a copy of the whole directory, in the
  // emscripten file system's own database: the player's files move over,
  // where this store has none of the name yet, and the old copy goes.
  async function importOld(have) {
    const old = await openOld();
    if (!old) return [];
    const records = [];
    try {
      if (!old.objectStoreNames.contains('FILE_DATA')) return [];
      const entries = await new Promise((resolve, reject) => {
        const out = [];
        const req = old.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').openCursor();
        req.onsuccess = () => {
          const c = req.result;
          if (!c) { resolve(out); return; }
          out.push([String(c.key), c.value]);
          c.continue();
        };
        req.onerror = () => reject(req.error);
      });
      let bundled = {};
      const rec = entries.find(([k]) => k === OLD_DB + '/.bundled');
      try { bundled = JSON.parse(new TextDecoder().decode(rec[1].contents)); } catch (err) { bundled = {}; }
      for (const [key, value] of entries) {
        const name = key.slice(OLD_DB.length + 1);
        if (!key.startsWith(OLD_DB + '/') || name.includes('/') || refusal(name) || !(value.contents instanceof Uint8Array)) continue;
        if (have.has(name) || bundled[name] === oldHash(value.contents)) continue;  // a shipped copy
        records.push({ name, data: value.contents, uploaded: false });
      }
    } finally {
      old.close();
    }
    for (const r of records) await write(r);
    await done(indexedDB.deleteDatabase(OLD_DB)).catch(() => {});
    return records;
  }
  // The earlier database, or null where there is none (opening it would
  // create it: that is called off).
  function openOld() {
    return new Promise((resolve) => {
      const req = indexedDB.open(OLD_DB);
      req.onupgradeneeded = () => req.transaction.abort();
      req.onsuccess = () => resolve(req.result);
      req.onerror = (e) => { e.preventDefault(); resolve(null); };
    });
  }
  function oldHash(bytes) {  // as the earlier page recorded its shipped copies
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) { h ^= bytes[i]; h = Math.imul(h, 0x01000193); }
    return (h >>> 0).toString(16) + ':' + bytes.length;
  }

  async function startStore() {
    try {
      db = await openStore();
      db.onversionchange = () => db.close();
      loaded = await readAll();
      const have = new Set(loaded.map((r) => r.name));
      const old = await importOld(have).catch((err) => { console.error('earlier files not read', err); return []; });
      loaded.push(...old);
    } catch (err) {
      db = null;
      storageError = reason(err);
      loaded = [];
    }
  }

  // Asks once that the browser keep the files for good.
  async function askPersist() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    try {
      if (await navigator.storage.persisted()) return;
      persistDeclined = !(await navigator.storage.persist());
    } catch (err) {
      persistDeclined = true;
    }
    showStorage();
  }

  // Keeps one file (its bytes now) or, for null, its removal; tells the
  // other tabs once it is done, and says on the page when it failed.
  function keep(name, data, uploaded = false) {
    const change = data === null ? name : { name, data, uploaded };
    queue = queue.then(() => write(change)).then(() => {
      unkept.delete(name);
      dropNotice('unkept:' + name);
      if (channel) channel.postMessage(data === null ? { name } : { name, data, uploaded });
      if (data !== null) askPersist();
    }, (err) => {
      if (data === null) {
        notice([nameNode(name), ' could not be removed from this browser\'s storage (' + reason(err) + '): it may come back.'],
          { alert: true });
        return;
      }
      unkept.set(name, reason(err));
      notice([nameNode(name), ' could not be kept in this browser (' + reason(err) + '). Download it to keep it.'],
        { alert: true, key: 'unkept:' + name, actions: [['Download ' + plainName(name), () => download(name)]] });
      listFiles();
    }).then(showStorage);
    return queue;
  }

  // ---- The working directory ---------------------------------------------

  const path = (name) => DIR + '/' + name;
  function names() { return FS.readdir(DIR).filter((n) => n !== '.' && n !== '..').sort(); }
  function stampOf(name) {
    const s = FS.stat(path(name));
    return s.size + ':' + (+s.mtime);
  }
  function bundledData(name) {
    try { return FS.readFile(BUNDLE + '/' + name); } catch (err) { return null; }
  }
  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }
  function isBundledCopy(name, data) { return sameBytes(data, bundledData(name)); }

  // Called whenever the program is about to wait, and after the panel
  // changed a file: keeps what changed since, file by file.
  function sync() {
    if (!ready) return;
    let changed = false;
    const present = new Set(names());
    for (const name of present) {
      const s = stampOf(name);
      if (known.get(name) === s) continue;
      known.set(name, s);
      changed = true;
      const data = FS.readFile(path(name));
      if (isBundledCopy(name, data)) {
        if (own.delete(name)) keep(name, null);
      } else {
        own.set(name, { uploaded: false });
        keep(name, data);
      }
    }
    for (const name of [...known.keys()]) {
      if (present.has(name)) continue;
      known.delete(name);
      changed = true;
      if (own.delete(name)) keep(name, null);
      unkept.delete(name);
      dropNotice('unkept:' + name);
    }
    if (changed) listFiles();
  }

  // Puts a file into the working directory as the player's own, and keeps it.
  function place(name, data, uploaded) {
    FS.writeFile(path(name), data);
    known.set(name, stampOf(name));
    own.set(name, { uploaded });
    return keep(name, data, uploaded);
  }
  // Removes a player's file; a shipped one of the same name comes back.
  function removeFile(name) {
    try { FS.unlink(path(name)); } catch (err) { /* already gone */ }
    const shipped = bundledData(name);
    if (shipped) FS.writeFile(path(name), shipped);
    if (shipped) known.set(name, stampOf(name)); else known.delete(name);
    own.delete(name);
    unkept.delete(name);
    dropNotice('unkept:' + name);
    listFiles();
    return keep(name, null);
  }

  // Another tab kept or removed a file: this tab's copy follows, unless
  // this tab changed it since and is about to keep its own.
  function fromOtherTab({ name, data, uploaded }) {
    if (!ready || refusal(name)) { if (!ready) pendingRemote.push({ name, data, uploaded }); return; }
    let local = null;
    try { local = stampOf(name); } catch (err) { local = null; }
    if (local !== null && known.get(name) !== local) return;
    if (data === undefined) {
      try { FS.unlink(path(name)); } catch (err) { /* not here */ }
      const shipped = bundledData(name);
      if (shipped) { FS.writeFile(path(name), shipped); known.set(name, stampOf(name)); } else known.delete(name);
      own.delete(name);
    } else {
      FS.writeFile(path(name), data);
      known.set(name, stampOf(name));
      own.set(name, { uploaded });
    }
    unkept.delete(name);
    dropNotice('unkept:' + name);
    listFiles();
    showStorage();
  }
  if (channel) channel.onmessage = (e) => fromOtherTab(e.data);

  // ---- Viewing, printing, downloading -------------------------------------

  function decode(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i++) {
      const b = bytes[i];
      s += b === 10 || b === 13 || b === 12 || b === 9 ? String.fromCharCode(b) : glyphs[b];
    }
    return s;
  }
  function readText(name) { return decode(FS.readFile(path(name))); }
  // Text, as the program writes it, has no NULs and few control bytes.
  function looksBinary(bytes) {
    const head = bytes.subarray(0, 4096);
    let odd = 0;
    for (const b of head) {
      if (b === 0) return true;
      if (b < 32 && b !== 9 && b !== 10 && b !== 12 && b !== 13 && b !== 26) odd++;
    }
    return odd > head.length / 20;
  }
  function hexDump(bytes) {
    const lines = [];
    for (let at = 0; at < bytes.length; at += 16) {
      const row = bytes.subarray(at, at + 16);
      const hex = [...row].map((b) => b.toString(16).padStart(2, '0')).join(' ');
      const chars = [...row].map((b) => (b >= 32 && b < 127 ? String.fromCharCode(b) : '.')).join('');
      lines.push(at.toString(16).padStart(8, '0') + '  ' + hex.padEnd(48) + '  ' + chars);
    }
    return lines.join('\n');
  }
  const size = (n) => (n < 1024 ? n + ' bytes' : n < 1048576 ? (n / 1024).toFixed(1) + ' KB' : (n / 1048576).toFixed(1) + ' MB');

  function escapeHtml(s) {
    return s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
  }
  // A document for the printer: each form feed starts a new page.
  function printable(name) {
    const pages = readText(name).replace(/\r/g, '').split('\f');
    if (pages.length > 1 && pages[pages.length - 1].trim() === '') pages.pop();
    const body = pages.map((p) => '<pre class="page">' + escapeHtml(p) + '</pre>').join('\n');
    return '<!DOCTYPE html><html><head><meta charset="utf-8"><title>' + escapeHtml(plainName(name)) +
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
    let bytes;
    try { bytes = FS.readFile(path(name)); } catch (err) { notice([nameNode(name), ' is gone.']); return; }
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    focusScreen();
  }
  function view(name) {
    const bytes = FS.readFile(path(name));
    const title = $('viewer-name');
    title.textContent = '';
    title.append(nameNode(name));
    const note = $('viewer-note');
    if (looksBinary(bytes)) {
      note.textContent = 'A binary file of ' + size(bytes.length) + ', not text: its first ' +
        size(Math.min(bytes.length, 4096)) + ' in hexadecimal.';
      $('viewer-text').textContent = hexDump(bytes.subarray(0, 4096));
    } else {
      note.textContent = bytes.length > VIEW_LIMIT
        ? 'The first ' + size(VIEW_LIMIT) + ' of ' + size(bytes.length) + ': Download it for the whole file.' : '';
      $('viewer-text').textContent = decode(bytes.subarray(0, VIEW_LIMIT));
    }
    note.hidden = !note.textContent;
    $('viewer').hidden = false;
    $('viewer-close').focus();
  }
  function closeViewer() {
    $('viewer').hidden = true;
    focusScreen();
  }
  function remove(name) {
    if (!confirm('Delete ' + plainName(name) + '?')) return;
    removeFile(name);
    focusScreen();
  }

  function fileItem(name) {
    const li = document.createElement('li');
    const label = document.createElement('span');
    label.className = 'name';
    label.title = plainName(name);
    label.append(nameNode(name));
    li.appendChild(label);
    if (unkept.has(name)) {
      const mark = document.createElement('span');
      mark.className = 'unkept';
      mark.textContent = 'not kept: ' + unkept.get(name);
      li.appendChild(mark);
    }
    for (const [text, act] of [['View', view], ['Download', download], ['Print', printFile], ['Delete', remove]]) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.dataset.action = text.toLowerCase();
      b.setAttribute('aria-label', text + ' ' + plainName(name));
      b.addEventListener('click', () => act(name));
      li.appendChild(b);
    }
    return li;
  }

  // The player's own files first; the bundled data files, as shipped, apart.
  function listFiles() {
    if (!ready) return;
    const mine = $('files'), data = $('data-files');
    mine.textContent = '';
    data.textContent = '';
    let shipped = 0;
    for (const name of names()) {
      const ours = own.has(name);
      (ours ? mine : data).appendChild(fileItem(name));
      if (!ours) shipped++;
    }
    $('data-count').textContent = shipped;
    if (!mine.children.length) {
      const li = document.createElement('li');
      li.className = 'none';
      li.textContent = 'None yet: reports and zeb.cfg appear here.';
      mine.appendChild(li);
    }
  }

  // ---- Uploads ---------------------------------------------------------------

  async function upload(fileList) {
    const files = [];
    for (const file of fileList) {
      const name = file.name.replace(/^.*[\\/]/, '');
      const why = refusal(name);
      if (why) { notice([nameNode(file.name), ' was not uploaded: ' + why + '.'], { alert: true }); continue; }
      files.push({ name, data: new Uint8Array(await file.arrayBuffer()) });
    }
    if (!ready) {
      // The program is still loading: its files go in once it is there.
      pendingUploads.push(...files);
      if (files.length) notice(['Uploading ' + files.map((f) => plainName(f.name)).join(', ') + ' once the program has loaded.'], { key: 'pending' });
      return;
    }
    for (const { name, data } of files) {
      if (own.has(name) && !sameBytes(FS.readFile(path(name)), data) &&
          !confirm('Replace your ' + plainName(name) + ' with the uploaded one? The one you have is lost.')) continue;
      place(name, data, true);
    }
    listFiles();
  }

  $('upload-button').addEventListener('click', () => $('upload').click());
  $('upload').addEventListener('change', async (e) => {
    await upload([...e.target.files]);
    e.target.value = '';
    focusScreen();
  });
  // Files dropped anywhere on the page are uploads too.
  const carriesFiles = (e) => e.dataTransfer && [...e.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (e) => {
    if (!carriesFiles(e)) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (e) => { if (!e.relatedTarget) document.body.classList.remove('dropping'); });
  document.addEventListener('drop', async (e) => {
    document.body.classList.remove('dropping');
    if (!carriesFiles(e)) return;
    e.preventDefault();
    await upload([...e.dataTransfer.files]);
    focusScreen();
  });

  $('viewer-close').addEventListener('click', closeViewer);
  $('viewer').addEventListener('keydown', (e) => {
    if (e.key === 'Escape') { e.preventDefault(); e.stopPropagation(); closeViewer(); }
  });

  // ---- Full screen, sound ----------------------------------------------------

  const full = $('fullscreen');
  if (!document.documentElement.requestFullscreen) full.hidden = true;
  full.addEventListener('click', async () => {
    try {
      if (document.fullscreenElement) await document.exitFullscreen();
      else await document.documentElement.requestFullscreen();
    } catch (err) {
      notice(['Full screen refused: ' + reason(err)]);
    }
    focusScreen();
  });
  document.addEventListener('fullscreenchange', () => {
    full.setAttribute('aria-pressed', document.fullscreenElement ? 'true' : 'false');
    full.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  });

  const mute = $('mute');
  try { mute.checked = localStorage.getItem('zeb-muted') === '1'; } catch (err) { /* no storage */ }
  mute.addEventListener('change', () => {
    try { localStorage.setItem('zeb-muted', mute.checked ? '1' : '0'); } catch (err) { /* no storage */ }
    if (mute.checked && window.Zeb) Zeb.tone(0);
    focusScreen();
  });

  // ---- Offline, new versions -------------------------------------------------

  // Once the program runs, so that filling the offline copy never holds up
  // the page's own downloads.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    const offerUpdate = (worker) => {
      if (!navigator.serviceWorker.controller) return;  // the first load: nothing to replace
      notice(['A new version of Zebmuster is ready.'], {
        key: 'update',
        actions: [['Start it', () => { asked = true; worker.postMessage('start'); }]],
      });
    };
    navigator.serviceWorker.register('sw.js').then((reg) => {
      if (reg.waiting) offerUpdate(reg.waiting);
      reg.addEventListener('updatefound', () => {
        const w = reg.installing;
        w.addEventListener('statechange', () => { if (w.state === 'installed') offerUpdate(w); });
      });
    }, (err) => console.error('no offline copy', err));
    // Only the tab that asked starts the new version; the others run on,
    // whole, on the old one until they are reloaded.
    let asked = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (!hadController) return;
      dropNotice('update');
      if (asked) location.reload();
      else notice(['A new version of Zebmuster runs in another tab: reload this one to use it.'], { key: 'update' });
    });
  }
  const hadController = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;

  // ---- Leaving the page ------------------------------------------------------

  // Zeb.work: 1 while a scenario or purchase is on the screen, 0 after it,
  // -1 when the scenario is erased. One that wrote no file is lost with the
  // page: the browser asks first.
  function setWork(state) {
    if (!FS) return;
    if (state < 0) { work = 0; return; }
    if (state > 0) { sync(); work = 1; workStamp = [...known.entries()].join('|'); return; }
    sync();
    if (work && [...known.entries()].join('|') === workStamp) return;  // left without printing: still at risk
    work = 0;
  }
  window.addEventListener('beforeunload', (e) => {
    if (ended && !unkept.size) return;
    if (work || unkept.size) {
      e.preventDefault();
      e.returnValue = '';
    }
  });

  // The screen's own focus knows whether the device keyboard is up.
  function focusScreen() {
    if (ended) return;
    if (window.Zeb) Zeb.focus(); else $('screen').focus({ preventScroll: true });
  }

  showStorage();

  return {
    // Module.preRun: the working directory, and the kept files read.
    setup(Module) {
      FS = Module.FS;
      FS.mkdir(DIR);
      Module.addRunDependency('zeb-files');
      startStore().finally(() => Module.removeRunDependency('zeb-files'));
    },
    // Module.onRuntimeInitialized: shipped files, then the player's over them.
    install() {
      for (const name of FS.readdir(BUNDLE)) {
        if (name !== '.' && name !== '..') FS.writeFile(path(name), FS.readFile(BUNDLE + '/' + name));
      }
      for (const r of loaded) {
        if (refusal(r.name) || !(r.data instanceof Uint8Array)) continue;
        FS.writeFile(path(r.name), r.data);
        if (!isBundledCopy(r.name, r.data)) own.set(r.name, { uploaded: !!r.uploaded });
      }
      loaded = [];
      for (const name of names()) known.set(name, stampOf(name));
      FS.chdir(DIR);
    },
    // The program drew its first screen: uploads made while it loaded go in.
    ready(table) {
      glyphs = table;
      ready = true;
      for (const m of pendingRemote.splice(0)) fromOtherTab(m);
      dropNotice('pending');
      if (own.size) askPersist();
      if (pendingUploads.length) upload(pendingUploads.splice(0).map((f) => new File([f.data], f.name)));
      listFiles();
      showStorage();
      keepOffline();
    },
    changed: sync,
    work: setWork,
    // The run is over: keep what it wrote; when the end names an uploaded
    // file (a fatal error reading it), offer to remove it and start again.
    ended(message) {
      ended = true;
      work = 0;
      try { sync(); } catch (err) { /* the runtime may be gone */ }
      const box = $('end-files');
      box.textContent = '';
      const named = (name) => new RegExp('(^|[\\s"\'/(])' + name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') +
        '($|[\\s"\':,.)])').test(message);
      for (const [name, info] of own) {
        if (!info.uploaded || !named(name)) continue;
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = 'Remove the uploaded ' + plainName(name) + ' and start again';
        b.addEventListener('click', async () => { await removeFile(name); location.reload(); });
        box.append(b);
      }
    },
    saved() { sync(); return queue; },
    muted() { return mute.checked; },
    printable,
    focusScreen,
  };
})();
