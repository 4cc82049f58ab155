// The resource package's reader, built into the game's script ahead of the page side (--pre-js);
// it uses nothing of the page, so node's tests load this file alone.
//
// A package is a little-endian u32 length, a JSON index {"files": [[path, offset, size]]}, then
// the files' bytes, offsets counted from the end of the index. The whole index is checked before
// anything is written, so a damaged package is refused whole rather than half used.

/// The files of a package (an ArrayBuffer) as [{path, bytes}], bytes viewing the buffer; throws an
/// Error starting "the package is damaged" at the first fault found.
function checkedResourcePackage(buffer) {
  var damaged = function (why) {
    throw new Error('the package is damaged: ' + why);
  };
  var bytes = new Uint8Array(buffer);
  if (bytes.length < 4) damaged('it is shorter than the length of its index');
  var length = new DataView(bytes.buffer, bytes.byteOffset, 4).getUint32(0, true);
  if (length > bytes.length - 4) damaged('its index runs past its end');
  var index;
  try {
    index = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes.subarray(4, 4 + length)));
  } catch (error) {
    damaged('its index is not JSON');
  }
  if (!index || !Array.isArray(index.files)) damaged('its index lists no files');
  var start = 4 + length, stored = bytes.length - start;
  // What each path is: a file, or a folder holding files. A name is one or the other, once.
  var kinds = new Map();
  return index.files.map(function (entry) {
    if (!Array.isArray(entry) || entry.length !== 3) damaged('an entry is not [path, offset, size]');
    var path = entry[0], offset = entry[1], size = entry[2];
    if (typeof path !== 'string' || path === '') damaged('an entry has no name');
    var where = JSON.stringify(path);
    // The names the game's resource lookup takes: no empty, "." or ".." part, no "\" or control character.
    var parts = path.split('/');
    if (parts.some(function (part) { return part === '' || part === '.' || part === '..' || /[\u0000-\u001f\u007f\\]/.test(part); }))
      damaged('the name ' + where + ' is not a resource path');
    if (!Number.isSafeInteger(offset) || !Number.isSafeInteger(size) || offset < 0 || size < 0 || size > stored - offset)
      damaged(where + ' lies outside the package');
    for (var i = 1; i <= parts.length; i++) {
      var name = parts.slice(0, i).join('/'), kind = i === parts.length ? 'file' : 'folder';
      if (kinds.has(name) && (kind === 'file' || kinds.get(name) === 'file')) damaged(where + ' clashes with another entry');
      kinds.set(name, kind);
    }
    return { path: path, bytes: bytes.subarray(start + offset, start + offset + size) };
  });
}
