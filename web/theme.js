// The theme panel: the editor's stored files made into a cursor theme in the page, by
// glyphtool itself built for the browser (glyphtool.js/.wasm, loaded by this page alone).
// Each shape file is listed with its picture; the user picks its cursor name, and the
// panel previews it at 1x, 24 and 48 px as the theme will hold it and downloads the theme
// as NAME-x11.tar.gz and NAME-windows.zip.
'use strict';

(function () {
  const status = document.getElementById('theme-status');
  const message = document.getElementById('theme-message');
  const rows = document.querySelector('#theme-cursors tbody');
  const nameInput = document.getElementById('theme-name');
  const titleInput = document.getElementById('theme-title');
  const download = document.getElementById('download');

  function say(text) {
    message.textContent = text;
    message.hidden = text === '';
  }

  // ---- glyphtool, as on the command line: arguments in, status and both streams out.
  let tool = null;
  async function glyphtool(args) {
    const status = await tool.ccall('glyphtool_call', 'number', ['string'], [args.join('\n')], { async: true });
    return { status: status, out: tool.UTF8ToString(tool._glyphtool_out()),
             err: tool.UTF8ToString(tool._glyphtool_err()) };
  }
  function cleared(path) {
    const FS = tool.FS;
    const remove = (p) => {
      const stat = FS.lstat(p);
      if (FS.isDir(stat.mode)) {
        for (const entry of FS.readdir(p)) if (entry !== '.' && entry !== '..') remove(p + '/' + entry);
        FS.rmdir(p);
      } else {
        FS.unlink(p);
      }
    };
    try { remove(path); } catch (error) { /* not there */ }
    return path;
  }
  // Every entry under `path` (sorted, folders first), with files' bytes and links' targets.
  function tree(path, prefix) {
    const FS = tool.FS;
    const entries = [{ path: prefix, folder: true }];
    for (const name of FS.readdir(path).filter((n) => n !== '.' && n !== '..').sort()) {
      const full = path + '/' + name, inside = prefix + '/' + name;
      const stat = FS.lstat(full);
      // The link's own text: the file system's readlink resolves it to a whole path.
      if (FS.isLink(stat.mode)) entries.push({ path: inside, link: FS.lookupPath(full, { follow: false }).node.link });
      else if (FS.isDir(stat.mode)) entries.push(...tree(full, inside));
      else entries.push({ path: inside, bytes: FS.readFile(full) });
    }
    return entries;
  }

  // ---- The standard names, in the alias table's groups, and each file's suggestion.
  let groups = [];
  function nameChooser(suggested) {
    const select = document.createElement('select');
    select.append(new Option('(not in the theme)', ''));
    for (const group of groups) {
      const optgroup = document.createElement('optgroup');
      optgroup.label = group.join(', ');
      for (const name of group) optgroup.append(new Option(name, name, false, name === suggested));
      select.append(optgroup);
    }
    return select;
  }

  const cursors = [];  // { file, select, frame, delay, previews }
  function chosen() {
    // Cursors by name, their frames in frame order, each with the delay of its first.
    const byName = new Map();
    for (const row of cursors) {
      const name = row.select.value;
      if (name === '') continue;
      if (!byName.has(name)) byName.set(name, []);
      byName.get(name).push(row);
    }
    return [...byName].map(([name, frames]) => {
      frames.sort((a, b) => Number(a.frame.value) - Number(b.frame.value));
      return { name: name, files: frames.map((row) => '/in/' + row.file), delay: Number(frames[0].delay.value) };
    });
  }
  function cursorArgument(cursor) {
    if (cursor.files.length === 1) return cursor.name + '=' + cursor.files[0];
    return cursor.name + '=' + cursor.files.join(',') + '@' + cursor.delay;
  }

  const kThemeName = /^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$/;
  function settings() {
    const name = nameInput.value.trim();
    if (!kThemeName.test(name)) throw new Error('A theme name is letters, digits, ".", "_" and "-".');
    const title = titleInput.value.trim();
    if (/[\x00-\x1f]/.test(title)) throw new Error('The title is one line.');
    return { name: name, title: title };
  }

  // ---- The preview: the cursor as the theme holds it, at 16, 24, 32 and 48 pixels.
  const objectUrls = new Map();
  function pictureUrl(key, bytes) {
    if (objectUrls.has(key)) URL.revokeObjectURL(objectUrls.get(key));
    const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    objectUrls.set(key, url);
    return url;
  }
  async function preview(row) {
    const name = row.select.value || 'left_ptr';
    const out = cleared('/preview');
    const made = await glyphtool(['theme', '--quiet', '--name', 'preview', '--out', out, '--sizes', '16,24,32,48',
                                  name + '=/in/' + row.file]);
    if (made.status !== 0) {
      row.previews.forEach((cell) => cell.replaceChildren());
      row.previews[0].textContent = made.err.trim();
      return;
    }
    const pictures = cleared('/preview-pictures');
    const taken = await glyphtool(['extract', '--quiet', out + '/preview/cursors/' + name, '--out-dir', pictures]);
    if (taken.status !== 0) return;
    const FS = tool.FS;
    const config = new TextDecoder().decode(FS.readFile(pictures + '/' + name + '.cfg'));
    const hot = new Map();
    for (const line of config.split('\n')) {
      const [size, x, y, file] = line.trim().split(/\s+/);
      if (file && !hot.has(size)) hot.set(size, { x: Number(x), y: Number(y), file: file });
    }
    const shown = [['16', row.previews[0]], ['24', row.previews[1]], ['48', row.previews[2]]];
    for (const [size, cell] of shown) {
      cell.replaceChildren();
      if (!hot.has(size)) continue;
      const url = pictureUrl(row.file + '@' + size, FS.readFile(pictures + '/' + hot.get(size).file));
      for (const background of ['light', 'dark']) {
        const image = document.createElement('img');
        image.src = url;
        image.alt = name + ' at ' + size + ' px on ' + background;
        image.className = background;
        cell.append(image);
      }
    }
    // Over the previews the page's own pointer is the shape, as a desktop shows it at 32.
    if (hot.has('32')) {
      const at = hot.get('32');
      const url = pictureUrl(row.file + '@32', FS.readFile(pictures + '/' + at.file));
      row.element.style.cursor = 'url(' + url + ') ' + at.x + ' ' + at.y + ', auto';
    }
  }

  // ---- Downloads: both archives made from one run of glyphtool's theme command.
  function instructions(name, kind) {
    if (kind === 'x11') {
      return 'The cursor theme ' + name + ' for X11 and Wayland desktops.\r\n\r\n' +
          'Unpack it into ~/.local/share/icons (the folder ' + name + ' goes there), link\r\n' +
          'it from ~/.icons for older X programs:\r\n\r\n' +
          '    mkdir -p ~/.local/share/icons ~/.icons\r\n' +
          '    tar -xzf ' + name + '-x11.tar.gz -C ~/.local/share/icons\r\n' +
          '    ln -s ../.local/share/icons/' + name + ' ~/.icons/' + name + '\r\n\r\n' +
          'then choose it in the desktop\'s settings (GNOME: gsettings set\r\n' +
          'org.gnome.desktop.interface cursor-theme ' + name + '), or start X programs with\r\n' +
          'XCURSOR_THEME=' + name + '.\r\n';
    }
    return 'The pointer scheme ' + name + ' for Windows.\r\n\r\n' +
        'Unpack the folder ' + name + ', right-click its install.inf and choose Install; then\r\n' +
        'choose the scheme ' + name + ' in the mouse settings, under Pointers.\r\n';
  }
  async function makeTheme() {
    const { name, title } = settings();
    const picked = chosen();
    if (picked.length === 0) throw new Error('Choose a cursor name for at least one shape.');
    const out = cleared('/theme');
    const args = ['theme', '--name', name, '--out', out, '--windows'];
    if (title !== '') args.push('--title', title);
    const started = performance.now();
    const made = await glyphtool(args.concat(picked.map(cursorArgument)));
    if (made.status !== 0) throw new Error(made.err.trim() || 'glyphtool theme failed');
    const themeMs = performance.now() - started;
    const encoder = new TextEncoder();
    const all = tree(out + '/' + name, name);
    const windows = all.filter((e) => e.path.startsWith(name + '/windows/') && e.bytes)
        .map((e) => ({ path: name + '/' + e.path.slice(name.length + 9), bytes: e.bytes }));
    const x11 = all.filter((e) => e.path !== name + '/windows' && !e.path.startsWith(name + '/windows/'));
    const [tarGz, zip] = await Promise.all([
      GlyphArchive.tarGz([{ path: 'INSTALL.txt', bytes: encoder.encode(instructions(name, 'x11')) }, ...x11]),
      GlyphArchive.zip([{ path: 'INSTALL.txt', bytes: encoder.encode(instructions(name, 'windows')) },
                        ...windows]),
    ]);
    return { name: name, warnings: made.err.trim(), themeMs: themeMs, files: [[name + '-x11.tar.gz', tarGz],
                                                            [name + '-windows.zip', zip]] };
  }
  function save(fileName, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  download.addEventListener('click', async () => {
    download.disabled = true;
    say('');
    const started = performance.now();
    try {
      const theme = await makeTheme();
      for (const [fileName, bytes] of theme.files) save(fileName, bytes);
      const ms = performance.now() - started;
      window.glyphThemeDownload = { ms: ms, themeMs: theme.themeMs, files: theme.files.map(([n, b]) => [n, b.length]) };
      status.textContent = 'made ' + theme.files.map(([n]) => n).join(' and ') + ' in ' + Math.round(ms) + ' ms';
      if (theme.warnings) say(theme.warnings);
    } catch (error) {
      say(error.message);
    } finally {
      download.disabled = false;
    }
  });

  // ---- glyphtool's module. The site's build names its files by their content (the
  // page's table); the source's page uses the plain names.
  function loadGlyphtool() {
    let files = { js: 'glyphtool.js', wasm: 'glyphtool.wasm' };
    try {
      files = JSON.parse(document.getElementById('site-files').textContent).glyphtool || files;
    } catch (error) { /* the plain names */ }
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = files.js;
      script.onerror = () => reject(new Error(files.js + ' is missing: build the site again with scripts/web.sh.'));
      script.onload = () => GlyphtoolModule({
        locateFile: (path) => path.endsWith('.wasm') ? files.wasm : path,
        print: () => {},
        printErr: (text) => console.warn(text),
      }).then(resolve, reject);
      document.body.append(script);
    });
  }

  // ---- Start: glyphtool and the folder together.
  async function start() {
    // The editor's folder, read from its stored copy (the program need not run).
    const [files, module] = await Promise.all([GlyphStorage.read('glyphwrangler'), loadGlyphtool()]);
    tool = module;
    // For a person at the console, and the tests: glyphtool itself, as the panel calls it.
    window.GlyphThemePanel = { glyphtool: glyphtool, FS: tool.FS };
    const FS = tool.FS;
    FS.mkdir('/in');
    for (const [name, bytes] of files) FS.writeFile('/in/' + name, bytes);
    groups = JSON.parse(tool.UTF8ToString(tool._glyphtool_cursor_groups()));
    for (const file of [...files.keys()].sort()) {
      // Reading a PNG waits for the browser's decoding, so the call may pause.
      const suggested = tool.UTF8ToString(await tool.ccall('glyphtool_suggested_name', 'number', ['string'],
                                                           ['/in/' + file], { async: true }));
      if (suggested === '') continue;  // not a shape glyphtool reads
      const element = document.createElement('tr');
      const select = nameChooser(suggested);
      const frame = Object.assign(document.createElement('input'), { type: 'number', min: 1, value: 1 });
      const delay = Object.assign(document.createElement('input'), { type: 'number', min: 1, value: 100 });
      const cells = [0, 1, 2].map(() => document.createElement('td'));
      cells.forEach((cell) => cell.classList.add('preview'));
      const fileCell = document.createElement('td');
      fileCell.textContent = file;
      const td = (child) => {
        const cell = document.createElement('td');
        cell.append(child);
        return cell;
      };
      element.append(fileCell, td(select), td(frame), td(delay), ...cells);
      rows.append(element);
      const row = { file: file, element: element, select: select, frame: frame, delay: delay, previews: cells };
      cursors.push(row);
      select.addEventListener('change', () => preview(row));
      await preview(row);
    }
    if (cursors.length === 0) say('The editor\'s folder holds no shape yet: PUT one in the editor, or upload one.');
    download.disabled = false;
    status.textContent = cursors.length + ' shape file(s)';
  }
  start().catch((error) => {
    status.textContent = '';
    say('The theme panel could not start: ' + error.message);
  });
})();
