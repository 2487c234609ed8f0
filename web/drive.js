'use strict';
// The drive in the browser's storage, file by file. While the page runs the
// drive is in memory; IndexedDB keeps it between visits, one entry a path,
// as emscripten's IDBFS kept it (so a drive of an earlier page still
// loads). A tab writes only the paths it changed and removes only those it
// removed, so two tabs on one drive never undo each other; each tells the
// others what it wrote, and they take it into their own memory.

/* exported dotsmithDrive */

const dotsmithDrive = (() => {
  const kDatabase = '/drive';
  const kVersion = 21;
  const kStore = 'FILE_DATA';
  const kChannel = 'dotsmith-drive';

  let FS = null;
  let root = null;
  let db = null;
  let channel = null;
  // Paths this tab changed and has not written yet, each with a count of
  // its changes, so that a change made while a write is under way stays.
  const unwritten = new Map();
  let applyingOthers = false;
  let writing = Promise.resolve();
  let writes = 0;  // under way
  let onOthersChanged = () => {};

  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = (e) => {
        e.preventDefault();
        reject(r.error);
      };
    });
  }

  // Resolves when the transaction is complete; rejects when it aborts, a
  // full storage included (which the browser tells only by the abort).
  function done(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new DOMException('aborted', 'AbortError'));
    });
  }

  function openDatabase() {
    const r = indexedDB.open(kDatabase, kVersion);
    r.onupgradeneeded = () => {
      const store = r.result.objectStoreNames.contains(kStore) ?
        r.transaction.objectStore(kStore) : r.result.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    return request(r);
  }

  function below(path) {
    return path === root || path.startsWith(root + '/');
  }

  // --- this tab's memory ---------------------------------------------------
  function entryOf(path) {
    let stat;
    try {
      stat = FS.stat(path);
    } catch (e) {
      return null;
    }
    const entry = {timestamp: stat.mtime, mode: stat.mode};
    if (FS.isFile(stat.mode)) entry.contents = FS.readFile(path);
    else if (!FS.isDir(stat.mode)) return null;
    return entry;
  }

  function store(path, entry) {
    if (FS.isDir(entry.mode)) FS.mkdirTree(path, entry.mode);
    else FS.writeFile(path, entry.contents, {canOwn: true});
    FS.chmod(path, entry.mode);
    FS.utime(path, entry.timestamp, entry.timestamp);
  }

  function remove(path) {
    const stat = FS.stat(path);
    if (FS.isDir(stat.mode)) FS.rmdir(path);
    else FS.unlink(path);
  }

  // Directories before what is in them.
  function put(entries) {
    for (const [path, entry] of [...entries].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))) {
      try {
        if (entry) store(path, entry);
        else remove(path);
      } catch (e) {
        // Gone here already, or a directory with something of this tab's in it.
      }
    }
  }

  // --- what changes ----------------------------------------------------------
  function touched(path) {
    if (applyingOthers || typeof path !== 'string' || !below(path)) return;
    unwritten.set(path, (unwritten.get(path) || 0) + 1);
  }

  function touchedTree(path) {
    touched(path);
    let stat;
    try {
      stat = FS.stat(path);
    } catch (e) {
      return;
    }
    if (!FS.isDir(stat.mode)) return;
    for (const name of FS.readdir(path))
      if (name !== '.' && name !== '..') touchedTree(`${path}/${name}`);
  }

  // Every change of a path goes through one of these.
  function watch(onChange) {
    const wrap = (name, pathsOf) => {
      const original = FS[name];
      FS[name] = function (...args) {
        const result = original.apply(this, args);
        const paths = pathsOf(...args).filter((p) => typeof p === 'string' && below(p));
        if (paths.length) {
          paths.forEach(touched);
          onChange();
        }
        return result;
      };
    };
    const first = (p) => [p];
    // A file opened to write may be made, or emptied, without a write.
    wrap('open', (path, flags) => [(typeof flags === 'string' ? flags !== 'r' : (flags & 3) !== 0) ? path : null]);
    wrap('write', (stream) => [stream && stream.path]);
    wrap('ftruncate', (fd) => [(FS.getStream(fd) || {}).path]);
    for (const name of ['truncate', 'unlink', 'rmdir', 'mkdir', 'writeFile', 'chmod', 'utime']) wrap(name, first);
    // A directory renamed takes what is in it to new paths.
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.call(this, from, to);
      if (below(from) || below(to)) {
        touchedTree(to);
        for (const path of [...unwritten.keys()].filter((p) => p.startsWith(to + '/')))
          touched(from + path.slice(to.length));
        touched(from);
        onChange();
      }
      return result;
    };
  }

  // --- the browser's storage -------------------------------------------------
  async function writeNow() {
    const taken = [...unwritten];
    if (taken.length === 0) return false;
    const transaction = db.transaction([kStore], 'readwrite');
    const finished = done(transaction);
    try {
      const objects = transaction.objectStore(kStore);
      for (const [path] of taken) {
        const entry = entryOf(path);
        if (entry) objects.put(entry, path);
        else objects.delete(path);
      }
    } catch (error) {
      // All or nothing: half a rename written could lose its file.
      finished.catch(() => {});
      transaction.abort();
      throw error;
    }
    await finished;
    for (const [path, count] of taken)
      if (unwritten.get(path) === count) unwritten.delete(path);
    if (channel) channel.postMessage(taken.map(([path]) => path));
    return true;
  }

  // One write at a time, each taking what is unwritten when it starts.
  // Resolves with whether there was anything to write; rejects with the
  // browser's error, the changes kept for the next write.
  function write() {
    writes++;
    const next = writing.then(() => {
      if (!db) throw new Error('the browser gave the page no storage');
      return writeNow();
    });
    writing = next.catch(() => {});
    return next.finally(() => { writes--; });
  }

  // A save's scratch file (".NAME.<process>-<n>.tmp") is of no use to
  // another tab, and every tab's process has the same number.
  function isScratch(path) {
    return /\/\.[^/]*\.tmp$/.test(path);
  }

  async function takeOthers(paths) {
    const wanted = paths.filter((p) => typeof p === 'string' && below(p) && !isScratch(p) && !unwritten.has(p));
    if (!db || wanted.length === 0) return;
    const objects = db.transaction([kStore], 'readonly').objectStore(kStore);
    const entries = await Promise.all(wanted.map((p) => request(objects.get(p)).then((e) => [p, e || null])));
    // A change this tab made meanwhile is its own to write.
    const still = entries.filter(([p]) => !unwritten.has(p));
    applyingOthers = true;
    try {
      put(still);
    } finally {
      applyingOthers = false;
    }
    onOthersChanged();
  }

  async function load() {
    const objects = db.transaction([kStore], 'readonly').objectStore(kStore);
    const [paths, entries] = await Promise.all([request(objects.getAllKeys()), request(objects.getAll())]);
    put(paths.map((p, i) => [p, entries[i]]).filter(([p]) => below(p) && p !== root));
  }

  return {
    // Mounts the drive at `mountPoint` and fills it from the browser's
    // storage; `onChange` is told of every change this tab makes.
    async mount(fileSystem, mountPoint, onChange) {
      FS = fileSystem;
      root = mountPoint;
      FS.mkdir(root);
      FS.mount(FS.filesystems.MEMFS, {}, root);
      try {
        db = await openDatabase();
        await load();
      } finally {
        watch(onChange);
        if (db && typeof BroadcastChannel === 'function') {
          channel = new BroadcastChannel(kChannel);
          channel.onmessage = (e) => { takeOthers(Array.isArray(e.data) ? e.data : []).catch(() => {}); };
        }
      }
    },
    write,
    // The paths of these that this tab has changed and not written.
    unwrittenOf(paths) { return paths.filter((p) => unwritten.has(p)); },
    // These paths are again as the browser's storage has them.
    asStored(paths) { paths.forEach((p) => unwritten.delete(p)); },
    get writing() { return writes > 0; },
    get unwritten() { return unwritten.size > 0; },
    onOthersChanged(f) { onOthersChanged = f; },
  };
})();
