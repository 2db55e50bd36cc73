// A program's DOS folder kept in the browser's storage: one IndexedDB database per
// program, one record per file. The folder itself is an in-memory folder of the
// program's file system, filled from the storage at start; save() writes what changed
// since the last save in one transaction (all of it or, when the storage is full or
// refused, none of it), and restore() sets the folder back to what the storage holds.
'use strict';

window.GlyphStorage = (function () {
  const STORE = 'files';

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

  class Folder {
    constructor(db, stored, FS, path) {
      this.db = db;
      this.FS = FS;
      this.path = path;
      this.stored = stored;  // name -> bytes, as the storage holds them
      this.restore();
    }

    // The folder's ordinary files; dot-files (the temporaries of a save) stay out.
    names() {
      const FS = this.FS;
      return FS.readdir(this.path).filter((name) => !name.startsWith('.') &&
                                                     FS.isFile(FS.stat(this.path + '/' + name).mode));
    }

    async save() {
      const FS = this.FS;
      const now = new Map(this.names().map((name) => [name, FS.readFile(this.path + '/' + name)]));
      const changed = [...now.keys()].filter((name) => !sameBytes(now.get(name), this.stored.get(name)));
      const removed = [...this.stored.keys()].filter((name) => !now.has(name));
      if (changed.length === 0 && removed.length === 0) return true;
      let transaction;
      try {
        transaction = this.db.transaction(STORE, 'readwrite');
      } catch (error) {
        return false;
      }
      const finished = new Promise((resolve) => {
        transaction.oncomplete = () => resolve(true);
        transaction.onabort = () => resolve(false);
      });
      try {
        const store = transaction.objectStore(STORE);
        for (const name of changed) store.put({ bytes: now.get(name), modified: Date.now() }, name);
        for (const name of removed) store.delete(name);
      } catch (error) {
        transaction.abort();
      }
      const saved = await finished;
      if (saved) this.stored = now;
      return saved;
    }

    restore() {
      const FS = this.FS;
      for (const name of this.names()) {
        if (!this.stored.has(name)) FS.unlink(this.path + '/' + name);
      }
      for (const [name, bytes] of this.stored) {
        const path = this.path + '/' + name;
        let same = false;
        try {
          same = sameBytes(FS.readFile(path), bytes);
        } catch (error) {
          same = false;
        }
        if (!same) FS.writeFile(path, bytes);
      }
    }
  }

  // Opens the program's stored folder and reads it, before the program's file system
  // exists, so that it happens while the program loads. Rejects when the browser refuses
  // the storage. The result's folder(FS, path) then fills the folder at path (which must
  // exist) and keeps it.
  async function open(program) {
    const db = await new Promise((resolve, reject) => {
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
    const store = db.transaction(STORE, 'readonly').objectStore(STORE);
    const [names, records] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    const stored = new Map(names.map((name, i) => [String(name), records[i].bytes]));
    return { folder: (FS, path) => new Folder(db, stored, FS, path) };
  }

  return { open: open };
})();
