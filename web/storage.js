// A program's DOS folder kept in the browser's storage: one IndexedDB database per
// program, one record per file (its bytes and a version that changes with each save).
// The folder itself is an in-memory folder of the program's file system, filled from the
// storage at start. save() writes what changed since the last save in one transaction
// that lands whole or not at all, and only over the versions this page last saw: a file
// another tab saved in between is not overwritten. refresh() takes in what other tabs
// saved, restore() sets the folder back to what the storage holds.
'use strict';

window.GlyphStorage = (function () {
  const STORE = 'files';
  // GET reads no more of a file than this; a larger one is no shape file.
  const LARGEST_FILE = 64 * 1024;

  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

  // What is wrong with a name as a file of the programs' folder, or null when nothing
  // is: it must stay inside the folder (no separator, not "." or "..", no hidden
  // dot-file), and be a name DOS can hold, which is all the programs look for: 1 to 8
  // characters, optionally a dot and 1 to 3 more, none of them blanks, controls or
  // DOS's reserved punctuation.
  function nameProblem(name) {
    if (typeof name !== 'string' || name === '') return 'has no name';
    if (name.includes('/') || name.includes('\\') || name.includes('\0') || name.startsWith('.')) {
      return 'is not a plain file name';
    }
    const part = '[^\\x00-\\x20\\x7f-\\uffff"*+,./:;<=>?\\[\\\\\\]|]';
    if (!new RegExp('^' + part + '{1,8}(\\.' + part + '{1,3})?$').test(name)) {
      return 'is not a DOS name (1 to 8 characters and an extension of at most 3), so the programs cannot see it';
    }
    return null;
  }

  // A stored record's version; records written before versions existed have their time.
  function versionOf(record) {
    return record.version !== undefined ? String(record.version) : 'time ' + record.modified;
  }

  let saves = 0;
  function newVersion() {
    saves += 1;
    return Date.now().toString(36) + '-' + Math.random().toString(36).slice(2) + '-' + saves;
  }

  // Reads every record; a record whose name or bytes cannot be a file of the folder is
  // left in the storage, untouched, and named in `skipped`.
  async function readAll(db) {
    const store = db.transaction(STORE, 'readonly').objectStore(STORE);
    const [names, records] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    const stored = new Map();
    const skipped = [];
    names.forEach((name, i) => {
      const record = records[i];
      if (typeof name !== 'string' || nameProblem(name) !== null || !record || !(record.bytes instanceof Uint8Array)) {
        skipped.push(String(name));
        return;
      }
      stored.set(name, { bytes: record.bytes, version: versionOf(record) });
    });
    return { stored: stored, skipped: skipped };
  }

  class Folder {
    constructor(db, stored, FS, path) {
      this.db = db;
      this.FS = FS;
      this.path = path;
      this.stored = stored;  // name -> { bytes, version }, as this page last saw them stored
      this.closed = false;   // the storage was cleared or taken away while the page ran
      this.onclosed = null;  // called once when that is found
      db.onclose = () => this.lost();
      // Another page deletes or upgrades the database (the site's data is being cleared):
      // let go of it, or that waits for this page forever.
      db.onversionchange = () => {
        db.close();
        this.lost();
      };
      this.restore();
    }

    lost() {
      if (this.closed) return;
      this.closed = true;
      if (this.onclosed) this.onclosed();
    }

    // The folder's ordinary files; dot-files (the temporaries of a save) stay out.
    names() {
      const FS = this.FS;
      return FS.readdir(this.path).filter((name) => !name.startsWith('.') &&
                                                     FS.isFile(FS.stat(this.path + '/' + name).mode));
    }

    readFile(name) {
      try {
        return this.FS.readFile(this.path + '/' + name);
      } catch (error) {
        return null;
      }
    }

    // Stores what changed. Resolves to { saved: true, names } (the names written or
    // removed), or { saved: false, why } with why 'refused' (full or refused storage),
    // 'closed' (the storage was cleared) or 'changed' (another tab saved one of these
    // files since this page read it: `names`), having written nothing.
    async save() {
      if (this.closed) return { saved: false, why: 'closed' };
      const now = new Map(this.names().map((name) => [name, this.readFile(name)]));
      const changed = [...now.keys()].filter((name) => !sameBytes(now.get(name), (this.stored.get(name) || {}).bytes));
      const removed = [...this.stored.keys()].filter((name) => !now.has(name));
      const touched = changed.concat(removed);
      if (touched.length === 0) return { saved: true, names: [] };
      let transaction;
      try {
        transaction = this.db.transaction(STORE, 'readwrite');
      } catch (error) {
        if (error && error.name === 'InvalidStateError') {
          this.lost();
          return { saved: false, why: 'closed' };
        }
        return { saved: false, why: 'refused' };
      }
      const versions = new Map(changed.map((name) => [name, newVersion()]));
      const othersChanged = [];
      const finished = new Promise((resolve) => {
        transaction.oncomplete = () => resolve(true);
        transaction.onabort = () => resolve(false);
      });
      try {
        const store = transaction.objectStore(STORE);
        // Each stored copy is read in the same transaction that replaces it, so no other
        // tab's save can come between the check and the write.
        let pending = touched.length;
        for (const name of touched) {
          const reading = store.get(name);
          reading.onsuccess = () => {
            const known = this.stored.get(name);
            const record = reading.result;
            const current = record && record.bytes instanceof Uint8Array ? versionOf(record) : undefined;
            if (current !== (known ? known.version : undefined)) othersChanged.push(name);
            if (--pending > 0) return;
            if (othersChanged.length > 0) {
              transaction.abort();
              return;
            }
            for (const written of changed) {
              store.put({ bytes: now.get(written), modified: Date.now(), version: versions.get(written) }, written);
            }
            for (const gone of removed) store.delete(gone);
          };
        }
      } catch (error) {
        transaction.abort();
      }
      if (!(await finished)) {
        if (othersChanged.length > 0) return { saved: false, why: 'changed', names: othersChanged.sort() };
        return { saved: false, why: this.closed ? 'closed' : 'refused' };
      }
      for (const name of changed) this.stored.set(name, { bytes: now.get(name), version: versions.get(name) });
      for (const name of removed) this.stored.delete(name);
      return { saved: true, names: touched.sort() };
    }

    // Takes in what other tabs stored since this page last looked: files this page has
    // not changed since take the stored copy (or go, when it went); a file changed here
    // too is left for the next save, which finds the clash. Resolves to the names taken.
    async refresh() {
      if (this.closed) return [];
      const fresh = (await readAll(this.db)).stored;
      const taken = [];
      const names = new Set([...fresh.keys(), ...this.stored.keys()]);
      for (const name of names) {
        const known = this.stored.get(name), now = fresh.get(name);
        if ((known && known.version) === (now && now.version)) continue;
        const here = this.readFile(name);
        const unchangedHere = known ? sameBytes(here, known.bytes) : here === null;
        if (!unchangedHere) continue;
        if (now) {
          this.FS.writeFile(this.path + '/' + name, now.bytes);
          this.stored.set(name, now);
        } else {
          if (here !== null) this.FS.unlink(this.path + '/' + name);
          this.stored.delete(name);
        }
        taken.push(name);
      }
      return taken.sort();
    }

    // Sets the folder back to the storage as it stands now (after a failed save).
    async reread() {
      if (!this.closed) this.stored = (await readAll(this.db)).stored;
      this.restore();
    }

    restore() {
      const FS = this.FS;
      for (const name of this.names()) {
        if (!this.stored.has(name)) FS.unlink(this.path + '/' + name);
      }
      for (const [name, file] of this.stored) {
        if (!sameBytes(this.readFile(name), file.bytes)) FS.writeFile(this.path + '/' + name, file.bytes);
      }
    }
  }

  // Opens the program's stored folder and reads it, before the program's file system
  // exists, so that it happens while the program loads. Rejects when the browser refuses
  // the storage. The result's folder(FS, path) then fills the folder at path (which must
  // exist) and keeps it; its skipped lists the stored names that cannot be files there.
  function openDatabase(program) {
    return new Promise((resolve, reject) => {
      let opening;
      try {
        opening = indexedDB.open('GLYPHWRANGLER ' + program, 1);
      } catch (error) {
        reject(error);
        return;
      }
      opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
      opening.onblocked = () => reject(new Error('the storage is held by another page'));
    });
  }

  async function open(program) {
    const db = await openDatabase(program);
    const { stored, skipped } = await readAll(db);
    return { folder: (FS, path) => new Folder(db, stored, FS, path), skipped: skipped };
  }

  // The program's stored files, name -> bytes, read once by a page that only reads them
  // (the theme panel); the same records the program's folder would take.
  async function read(program) {
    const db = await openDatabase(program);
    try {
      const { stored } = await readAll(db);
      return new Map([...stored].map(([name, file]) => [name, file.bytes]));
    } finally {
      db.close();
    }
  }

  return { open: open, read: read, nameProblem: nameProblem, LARGEST_FILE: LARGEST_FILE };
})();
