// Archives made in the page, for a theme's downloads: a gzip-compressed tar (ustar, with
// folders, files and symbolic links as links) and a zip (deflated where that is smaller).
// Both are made with the browser's own CompressionStream; entries keep the order given.
// An entry is { path, bytes } for a file, { path, link } for a symbolic link and
// { path, folder: true } for a folder; paths use "/" and never start with one.
'use strict';

window.GlyphArchive = (function () {
  const encoder = new TextEncoder();

  async function compressed(bytes, format) {
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream(format));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // ---- tar (POSIX ustar). Times are fixed, so the same theme gives the same archive.
  const kBlock = 512;

  function putText(header, offset, length, text) {
    const bytes = encoder.encode(text);
    if (bytes.length > length) throw new Error('a name is too long for the archive: ' + text);
    header.set(bytes, offset);
  }
  function putOctal(header, offset, length, value) {
    putText(header, offset, length, value.toString(8).padStart(length - 1, '0'));
  }

  // Splits a path into ustar's 155-byte prefix and 100-byte name, at a "/".
  function splitPath(path) {
    if (encoder.encode(path).length <= 100) return ['', path];
    for (let cut = path.indexOf('/'); cut >= 0; cut = path.indexOf('/', cut + 1)) {
      const prefix = path.slice(0, cut), name = path.slice(cut + 1);
      if (encoder.encode(prefix).length <= 155 && encoder.encode(name).length <= 100) return [prefix, name];
    }
    throw new Error('a name is too long for the archive: ' + path);
  }

  function tarHeader(entry, size) {
    const header = new Uint8Array(kBlock);
    const [prefix, name] = splitPath(entry.folder ? entry.path + '/' : entry.path);
    putText(header, 0, 100, name);
    putOctal(header, 100, 8, entry.folder ? 0o755 : entry.link !== undefined ? 0o777 : 0o644);
    putOctal(header, 108, 8, 0);             // uid
    putOctal(header, 116, 8, 0);             // gid
    putOctal(header, 124, 12, size);
    putOctal(header, 136, 12, 0);            // mtime
    header.fill(0x20, 148, 156);             // the checksum counts itself as blanks
    header[156] = entry.folder ? 0x35 : entry.link !== undefined ? 0x32 : 0x30;  // '5' '2' '0'
    if (entry.link !== undefined) putText(header, 157, 100, entry.link);
    putText(header, 257, 6, 'ustar');
    putText(header, 263, 2, '00');
    putText(header, 345, 155, prefix);
    let sum = 0;
    for (const byte of header) sum += byte;
    putText(header, 148, 8, sum.toString(8).padStart(6, '0') + '\0 ');
    return header;
  }

  function tar(entries) {
    const parts = [];
    for (const entry of entries) {
      const size = entry.bytes ? entry.bytes.length : 0;
      parts.push(tarHeader(entry, size));
      if (size > 0) {
        parts.push(entry.bytes);
        if (size % kBlock) parts.push(new Uint8Array(kBlock - size % kBlock));
      }
    }
    parts.push(new Uint8Array(2 * kBlock));  // the end of the archive
    return concat(parts);
  }

  async function tarGz(entries) {
    return compressed(tar(entries), 'gzip');
  }

  // ---- zip. Folders and links have no place in a Windows set: files only.
  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();
  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // 1 January 1980, 00:00, the earliest time a zip can hold, for every entry.
  const kDosDate = (1 << 5) | 1, kDosTime = 0;

  async function zip(entries) {
    for (const entry of entries) {
      if (!entry.bytes) throw new Error('a zip holds files only: ' + entry.path);
    }
    // Every entry deflated at once: the browser compresses them side by side.
    const deflatedAll = await Promise.all(entries.map((entry) => compressed(entry.bytes, 'deflate-raw')));
    const locals = [], central = [];
    let offset = 0;
    for (const [index, entry] of entries.entries()) {
      const name = encoder.encode(entry.path);
      const deflated = deflatedAll[index];
      const stored = deflated.length < entry.bytes.length ? deflated : entry.bytes;
      const method = stored === deflated ? 8 : 0;
      const crc = crc32(entry.bytes);
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034B50, true);
      local.setUint16(4, 20, true);          // version needed: 2.0
      local.setUint16(6, 0x0800, true);      // names in UTF-8
      local.setUint16(8, method, true);
      local.setUint16(10, kDosTime, true);
      local.setUint16(12, kDosDate, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, stored.length, true);
      local.setUint32(22, entry.bytes.length, true);
      local.setUint16(26, name.length, true);
      locals.push(new Uint8Array(local.buffer), name, stored);

      const record = new DataView(new ArrayBuffer(46));
      record.setUint32(0, 0x02014B50, true);
      record.setUint16(4, 20, true);         // made by: 2.0
      record.setUint16(6, 20, true);
      record.setUint16(8, 0x0800, true);
      record.setUint16(10, method, true);
      record.setUint16(12, kDosTime, true);
      record.setUint16(14, kDosDate, true);
      record.setUint32(16, crc, true);
      record.setUint32(20, stored.length, true);
      record.setUint32(24, entry.bytes.length, true);
      record.setUint16(28, name.length, true);
      record.setUint32(42, offset, true);
      central.push(new Uint8Array(record.buffer), name);
      offset += 30 + name.length + stored.length;
    }
    const centralBytes = concat(central);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054B50, true);
    end.setUint16(8, entries.length, true);
    end.setUint16(10, entries.length, true);
    end.setUint32(12, centralBytes.length, true);
    end.setUint32(16, offset, true);
    return concat([...locals, centralBytes, new Uint8Array(end.buffer)]);
  }

  function concat(parts) {
    let length = 0;
    for (const part of parts) length += part.length;
    const all = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      all.set(part, at);
      at += part.length;
    }
    return all;
  }

  return { tar: tar, tarGz: tarGz, zip: zip, crc32: crc32 };
})();
