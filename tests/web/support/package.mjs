// The page's package reader, loaded alone (it uses nothing of the page), and the packer's format,
// for the package tests and the package property run.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const source = readFileSync(join(root, 'platform', 'host', 'BrowserPackage.js'), 'utf8');

/// checkedResourcePackage of BrowserPackage.js: [{path, bytes}] of a package, or a thrown Error.
export const checkedResourcePackage = new Function(`${source}\nreturn checkedResourcePackage;`)();

/// A package of `index` (any JSON value, or a string taken as the index's text) and `data` (bytes),
/// as web/stage.py lays one out.
export function pack(index, data = new Uint8Array(0)) {
  const text = Buffer.from(typeof index === 'string' ? index : JSON.stringify(index));
  const bytes = new Uint8Array(4 + text.length + data.length);
  new DataView(bytes.buffer).setUint32(0, text.length, true);
  bytes.set(text, 4);
  bytes.set(data, 4 + text.length);
  return bytes.buffer;
}

/// A package of these files ({path: text}), laid out in order as the packer does.
export function packFiles(files) {
  const entries = [], blobs = [];
  let offset = 0;
  for (const [path, text] of Object.entries(files)) {
    const blob = Buffer.from(text);
    entries.push([path, offset, blob.length]);
    blobs.push(blob);
    offset += blob.length;
  }
  return pack({ files: entries }, Buffer.concat(blobs));
}
