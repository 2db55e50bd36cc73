// The file panel beside the program and the stores of its folder: lists what the folder
// holds (marking what GET cannot read), downloads, uploads and drops (asking before a
// file is replaced, refusing what the programs could never read), deletes (asking
// first), stores each change one at a time, and takes in what other tabs of the same
// program store, told through a BroadcastChannel.
'use strict';

window.GlyphFiles = (function () {
  const STORAGE_FAILED = 'The browser\'s storage is full or refused: the last change was not kept.';

  function quoted(name) {
    return '"' + String(name).replace(/[\x00-\x1f\x7f\u202a-\u202e\u2066-\u2069]/g, '?') + '"';
  }

  function kib(bytes) {
    return (bytes / 1024).toFixed(bytes < 10240 ? 1 : 0) + ' KiB';
  }

  // Asks a question in the page's own dialog; resolves to true for the first answer.
  // Keys pressed in it stay out of the program.
  function ask(question, yes, no) {
    const dialog = document.getElementById('ask');
    dialog.querySelector('p').textContent = question;
    dialog.querySelector('button[value=yes]').textContent = yes;
    dialog.querySelector('button[value=no]').textContent = no;
    dialog.returnValue = '';
    dialog.showModal();
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true });
    });
  }
  document.getElementById('ask').addEventListener('keydown', (event) => event.stopPropagation());

  // options: FS, folder (its path), program, opened (GlyphStorage.open's result),
  // showMessage(text), hideMessage(text) (hides the line when it still says text),
  // keysToProgram(). Returns { store }: store() keeps the folder as it stands and
  // resolves to whether it was kept.
  function start(options) {
    const { FS, folder, program, showMessage, hideMessage, keysToProgram } = options;
    const panel = document.getElementById('files');
    const fileList = document.getElementById('file-list');
    const upload = document.getElementById('upload');
    const lostNotice = document.getElementById('storage-lost');
    const folderStore = options.opened.folder(FS, folder);
    const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('GLYPHWRANGLER ' + program) : null;

    function storageLost() {
      lostNotice.hidden = false;
    }
    folderStore.onclosed = storageLost;
    lostNotice.querySelector('button').addEventListener('click', () => location.reload());

    // One store or refresh at a time, in the order asked.
    let queue = Promise.resolve();
    function inTurn(job) {
      queue = queue.then(job, job);
      return queue;
    }

    function store() {
      return inTurn(async () => {
        let result;
        try {
          result = await folderStore.save();
        } catch (error) {
          result = { saved: false, why: 'refused' };
        }
        if (result.saved) {
          hideMessage(STORAGE_FAILED);
          if (channel && result.names.length > 0) channel.postMessage({ names: result.names });
        } else if (result.why === 'changed') {
          await folderStore.reread();
          showMessage(result.names.map(quoted).join(', ') + (result.names.length > 1 ? ' were' : ' was') +
                      ' changed in another tab meanwhile: this save was not kept, and the panel shows' +
                      ' the other tab\'s copy (save again to replace it).');
        } else if (result.why === 'closed') {
          storageLost();
        } else {
          folderStore.restore();
          showMessage(STORAGE_FAILED);
        }
        list();
        return result.saved;
      });
    }

    if (channel) {
      channel.onmessage = () => inTurn(async () => {
        await folderStore.refresh();
        list();
      });
    }

    function fileNames() {
      return folderStore.names().sort();
    }

    // Every file of the folder; one GET cannot read is listed with the reason.
    function list() {
      fileList.replaceChildren();
      for (const name of fileNames()) {
        const path = folder + '/' + name;
        const size = FS.stat(path).size;
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.textContent = name;
        link.href = '#';
        link.title = 'download ' + name;
        link.addEventListener('click', (event) => {
          event.preventDefault();
          const url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
          const save = document.createElement('a');
          save.href = url;
          save.download = name;
          save.click();
          setTimeout(() => URL.revokeObjectURL(url), 1000);
          keysToProgram();
        });
        const sizeText = document.createElement('span');
        sizeText.className = 'size';
        sizeText.textContent = size + ' B';
        const remove = document.createElement('button');
        remove.textContent = 'delete';
        remove.title = 'delete ' + name;
        remove.addEventListener('click', async () => {
          const sure = await ask('Delete ' + name + '? It cannot be brought back.', 'Delete', 'Keep it');
          keysToProgram();
          if (!sure) return;
          FS.unlink(path);
          store();
        });
        item.append(link, sizeText, remove);
        if (size > GlyphStorage.LARGEST_FILE) {
          const note = document.createElement('span');
          note.className = 'unseen';
          note.textContent = 'larger than the 64 KiB GET reads';
          item.append(note);
        }
        fileList.append(item);
      }
    }

    // Takes uploaded or dropped files into the folder; `refused` holds lines about what
    // was given but is no file (a folder). Every refusal is said in one line.
    async function take(files, refused) {
      const lines = refused.slice();
      for (const file of files) {
        const name = file.name;
        const problem = GlyphStorage.nameProblem(name);
        if (problem) {
          lines.push(quoted(name) + ' ' + problem + ': not taken.');
          continue;
        }
        if (file.size > GlyphStorage.LARGEST_FILE) {
          lines.push(quoted(name) + ' is ' + kib(file.size) + ', more than the 64 KiB the programs read: not taken.');
          continue;
        }
        let bytes;
        try {
          bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
          lines.push(quoted(name) + ' could not be read (a folder, or a file moved away): not taken.');
          continue;
        }
        // One file per name in any letter case, as the programs look names up.
        const same = fileNames().filter((old) => old.toUpperCase() === name.toUpperCase());
        if (same.length > 0) {
          const replace = await ask('Replace ' + same.join(', ') + ' with the uploaded ' + name + '?',
                                    'Replace', 'Keep ' + same.join(', '));
          if (!replace) continue;
          for (const old of same) FS.unlink(folder + '/' + old);
        }
        FS.writeFile(folder + '/' + name, bytes);
      }
      if (lines.length > 0) showMessage(lines.join(' '));
      await store();
    }

    upload.addEventListener('change', () => {
      take(Array.from(upload.files), []).finally(() => {
        upload.value = '';
        keysToProgram();
      });
    });
    document.addEventListener('dragover', (event) => {
      event.preventDefault();
      document.body.classList.add('dropping');
    });
    document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      document.body.classList.remove('dropping');
      if (!event.dataTransfer) return;
      // What is a folder shows only in the items, and only during the event itself.
      const files = [], folders = [];
      const items = Array.from(event.dataTransfer.items || []).filter((item) => item.kind === 'file');
      for (const item of items) {
        const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
        if (entry && entry.isDirectory) {
          folders.push(entry.name);
        } else {
          const file = item.getAsFile();
          if (file) files.push(file);
        }
      }
      if (items.length === 0) files.push(...Array.from(event.dataTransfer.files));
      const refused = folders.length === 0 ? [] : [
        (folders.length > 1 ? 'Folders are' : 'A folder is') + ' not taken, only files: ' +
        folders.map(quoted).join(', ') + '.'];
      take(files, refused);
    });

    panel.hidden = false;
    list();
    return { store: store };
  }

  return { start: start, quoted: quoted };
})();
