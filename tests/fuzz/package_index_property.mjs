// Fuzzes the page's reader of the resource package (its check stays in the page's script), as the
// libFuzzer harnesses fuzz the C++ readers: from the seed packages in the tree and packages made
// of random trees, mutated at random, for the given seconds. Rules: a package is either refused
// with the reader's own error or gives files that can all be written, each under a name the
// game's resource lookup takes, each with exactly its bytes from the package; an unmutated package
// of a tree gives back that tree. A fault stops the run and keeps its input.
//
// usage: node package_index_property.mjs SECONDS SEED_FOLDER ARTIFACT_FOLDER
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { checkedResourcePackage, pack } from '../web/support/package.mjs';

const [seconds = '10', seedFolder, artifacts = '.'] = process.argv.slice(2);
const seeds = seedFolder ? readdirSync(seedFolder).sort().map((name) => new Uint8Array(readFileSync(join(seedFolder, name)))) : [];

// A small generator of its own, so a run's cases can be told by its seed.
let state = Number(process.env.PACKAGE_FUZZ_SEED ?? Date.now()) >>> 0;
const random = () => {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const below = (n) => Math.floor(random() * n);
const pick = (list) => list[below(list.length)];

const words = ['Toplar', 'main0', 'Leveller', '1.json', 'store.png', 'a', 'b', '.', '..', '', 'x\\y', '\u0000', 'é', '__proto__', 'constructor'];

/// A random tree of files, {path: bytes}, as the packer would find it on disk.
function randomTree() {
  const tree = new Map(), kinds = new Map();
  for (let files = below(12); files > 0; files--) {
    const parts = Array.from({ length: 1 + below(4) }, () => pick(words.slice(0, 7)) + (random() < 0.3 ? below(9) : ''));
    const prefixes = parts.map((_, i) => parts.slice(0, i + 1).join('/'));
    if (prefixes.some((p, i) => kinds.has(p) && (i === parts.length - 1 || kinds.get(p) === 'file'))) continue;
    prefixes.forEach((p, i) => kinds.set(p, i === parts.length - 1 ? 'file' : 'folder'));
    tree.set(prefixes.at(-1), Uint8Array.from({ length: below(20) }, () => below(256)));
  }
  return tree;
}

/// The package of a tree, laid out as the packer does.
function packTree(tree) {
  const entries = [], blobs = [];
  let offset = 0;
  for (const [path, bytes] of tree) {
    entries.push([path, offset, bytes.length]);
    blobs.push(bytes);
    offset += bytes.length;
  }
  return new Uint8Array(pack({ files: entries }, Buffer.concat(blobs)));
}

/// The index of a package, when it can be read, for the mutations that change entries.
function indexOf(bytes) {
  try {
    const length = new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true);
    return { index: JSON.parse(Buffer.from(bytes.subarray(4, 4 + length)).toString()), data: bytes.subarray(4 + length) };
  } catch {
    return null;
  }
}

const values = [-1, -4, 0, 1, 0.5, 2 ** 31, 2 ** 32, 2 ** 53, Number.MAX_VALUE, '0', null, true, [], {}];
const entryMutations = [
  (e) => { e[1] = pick(values); },
  (e) => { e[2] = pick(values); },
  (e) => { e[0] = pick(words); },
  (e) => { e[0] = `${e[0]}/${pick(words)}`; },
  (e) => { e[0] = String(e[0]).split('/').slice(0, -1).join('/'); },
  (e) => { e.length = below(4); },
  (e) => { e[0] = pick(values); },
];

/// A mutation of the index's entries, or null when the index is too deep to copy or write again.
function mutateEntries(read) {
  const files = read.index.files;
  try {
    for (let n = 1 + below(3); n > 0; n--) {
      const choice = below(4);
      if (choice === 0) files.push(structuredClone(pick(files)));
      else if (choice === 1) files.splice(below(files.length), 1);
      else { const entry = pick(files); if (Array.isArray(entry)) pick(entryMutations)(entry); }
      if (!files.length) break;
    }
    return new Uint8Array(pack(read.index, read.data));
  } catch (error) {
    if (error instanceof RangeError) return null;  // structuredClone and JSON.stringify recurse
    throw error;
  }
}

function mutate(bytes) {
  const read = indexOf(bytes);
  if (read && Array.isArray(read.index?.files) && read.index.files.length && random() < 0.6) {
    const mutated = mutateEntries(read);
    if (mutated) return mutated;
  }
  const out = Uint8Array.from(bytes);
  const choice = below(3);
  if (choice === 0) for (let n = 1 + below(4); n > 0 && out.length; n--) out[below(out.length)] = below(256);
  if (choice === 1) return out.subarray(0, below(out.length + 1)).slice();
  if (choice === 2 && out.length >= 4) new DataView(out.buffer).setUint32(0, below(out.length * 2), true);
  return out;
}

function isResourcePath(path) {
  return typeof path === 'string' && path.split('/').every((part) => part !== '' && part !== '.' && part !== '..' &&
                                                              !/[\u0000-\u001f\u007f\\]/.test(part));
}

/// Checks the rules on one package; the reason for a fault, or null.
function fault(bytes, tree) {
  let files;
  try {
    files = checkedResourcePackage(bytes.slice().buffer);
  } catch (error) {
    if (!(error instanceof Error) || !error.message.startsWith('the package is damaged: '))
      return `not the reader's own error: ${error?.stack ?? error}`;
    return tree ? `a tree's own package was refused: ${error.message}` : null;
  }
  const read = indexOf(bytes);
  if (!read || files.length !== read.index.files.length) return 'files given that the index does not list';
  // Written into a model of the page's file system: a name is a file or a folder, never both.
  const kinds = new Map();
  for (const [i, file] of files.entries()) {
    const [path, offset, size] = read.index.files[i];
    if (file.path !== path || !isResourcePath(path)) return `a name the lookup refuses: ${JSON.stringify(path)}`;
    const parts = path.split('/');
    for (let k = 1; k <= parts.length; k++) {
      const name = parts.slice(0, k).join('/'), kind = k === parts.length ? 'file' : 'folder';
      if (kinds.has(name) && (kind === 'file' || kinds.get(name) === 'file')) return `${JSON.stringify(name)} written twice`;
      kinds.set(name, kind);
    }
    const expected = read.data.subarray(offset, offset + size);
    if (file.bytes.length !== size || !Buffer.from(file.bytes).equals(Buffer.from(expected))) return `wrong bytes for ${path}`;
  }
  if (tree) {
    if (files.length !== tree.size) return 'a tree came back with other files';
    for (const file of files) if (!tree.has(file.path) || !Buffer.from(file.bytes).equals(Buffer.from(tree.get(file.path))))
      return `a tree came back changed at ${file.path}`;
  }
  return null;
}

const seed = state;
const end = Date.now() + Number(seconds) * 1000;
let runs = 0;
while (Date.now() < end) {
  for (let batch = 0; batch < 50; batch++, runs++) {
    let bytes, tree = null;
    if (seeds.length && random() < 0.5) bytes = pick(seeds);
    else bytes = packTree(tree = randomTree());
    for (let n = below(4); n > 0; n--, tree = null) bytes = mutate(bytes);
    const why = fault(bytes, tree);
    if (why) {
      mkdirSync(artifacts, { recursive: true });
      const file = join(artifacts, `package-${seed}-${runs}`);
      writeFileSync(file, bytes);
      console.error(`package_index_property: ${why}\n  input kept in ${file} (PACKAGE_FUZZ_SEED=${seed})`);
      process.exit(1);
    }
  }
}
console.log(`stat::number_of_executed_units: ${runs}`);
