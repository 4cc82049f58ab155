// The page's reader of the resource package, on packages made to break it: each is refused whole,
// with a line that says so, before anything is written.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { checkedResourcePackage, pack, packFiles } from './support/package.mjs';
import { resources, site } from './support/browser.mjs';

const damaged = /^the package is damaged: /;

test('a package as the packer makes it gives every file with its bytes', () => {
  const files = checkedResourcePackage(packFiles({ 'Leveller/1.json': '{"time":3}', 'Leveller/2.json': '', 'settings.json': '{}' }));
  assert.deepEqual(files.map((f) => [f.path, Buffer.from(f.bytes).toString()]),
                   [['Leveller/1.json', '{"time":3}'], ['Leveller/2.json', ''], ['settings.json', '{}']]);
});

test('the package the build made is read whole, each picture once, as PNG or as WebP',
     { skip: !existsSync(`${site}/bricklight.data`) && 'no browser build' }, () => {
  const data = readFileSync(`${site}/bricklight.data`);
  const files = checkedResourcePackage(data.buffer.slice(data.byteOffset, data.byteOffset + data.length));
  assert.ok(files.some((f) => f.path === 'Leveller/200.json'));
  const packed = new Map(files.map((f) => [f.path, Buffer.from(f.bytes)]));
  const isPng = (b) => b.length > 8 && b.readUInt32BE(0) === 0x89504e47;
  const isWebp = (b) => b.length > 12 && b.toString('ascii', 0, 4) === 'RIFF' && b.toString('ascii', 8, 12) === 'WEBP';
  const pictures = readdirSync(resources, { recursive: true }).filter((name) => name.endsWith('.png'));
  let webp = 0;
  for (const name of pictures) {
    const stem = name.slice(0, -'.png'.length);
    const png = packed.get(`${stem}.png`), other = packed.get(`${stem}.webp`);
    assert.ok(Boolean(png) !== Boolean(other), `${name} is packed once`);
    assert.ok(png ? isPng(png) : isWebp(other), `${name} is a picture`);
    if (other) webp++;
  }
  assert.equal([...packed.keys()].filter((path) => /\.(png|webp)$/.test(path)).length, pictures.length);
  // The game's flat art is smaller as WebP almost everywhere.
  assert.ok(webp > pictures.length / 2, `${webp} of ${pictures.length} pictures are WebP`);
});

const blob = new Uint8Array(10);
const cases = [
  ['an entry with an empty name', pack({ files: [['', 0, 1]] }, blob)],
  ['a file, then a folder of the same name', pack({ files: [['Toplar', 0, 1], ['Toplar/main0/main0.png', 1, 1]] }, blob)],
  ['a folder, then a file of the same name', pack({ files: [['Toplar/main0.png', 0, 1], ['Toplar', 1, 1]] }, blob)],
  ['the same file twice', pack({ files: [['a.json', 0, 1], ['a.json', 1, 1]] }, blob)],
  ['a negative offset', pack({ files: [['a.json', -4, 4]] }, blob)],
  ['a negative size', pack({ files: [['a.json', 4, -2]] }, blob)],
  ['an offset that is no whole number', pack({ files: [['a.json', 0.5, 1]] }, blob)],
  ['an offset given as text', pack({ files: [['a.json', '0', 1]] }, blob)],
  ['bytes past the end', pack({ files: [['a.json', 6, 5]] }, blob)],
  ['an offset beyond what a number holds exactly', pack({ files: [['a.json', 2 ** 53, 0]] }, blob)],
  ['a name leaving the folder', pack({ files: [['../escape.json', 0, 1]] }, blob)],
  ['a name from the root', pack({ files: [['/etc/x', 0, 1]] }, blob)],
  ['an empty part in a name', pack({ files: [['a//b', 0, 1]] }, blob)],
  ['a name ending in a slash', pack({ files: [['a/', 0, 1]] }, blob)],
  ['a "." part', pack({ files: [['a/./b', 0, 1]] }, blob)],
  ['a backslash', pack({ files: [['a\\b', 0, 1]] }, blob)],
  ['a control character', pack({ files: [['a\u0000b', 0, 1]] }, blob)],
  ['a name that is no text', pack({ files: [[7, 0, 1]] }, blob)],
  ['an entry of two values', pack({ files: [['a.json', 0]] }, blob)],
  ['an entry that is an object', pack({ files: [{ path: 'a.json', offset: 0, size: 1 }] }, blob)],
  ['an index without files', pack({ file: [] }, blob)],
  ['an index that is null', pack(null, blob)],
  ['an index that is not JSON', pack('{"files":[', blob)],
  ['an index length past the end', (() => { const b = new Uint8Array(pack({ files: [] })); b[0] = 200; return b.buffer; })()],
  ['fewer than four bytes', new Uint8Array(3).buffer],
];

test('damaged packages are refused whole, each with its reason', () => {
  for (const [name, buffer] of cases) {
    assert.throws(() => checkedResourcePackage(buffer), (error) => error instanceof Error && damaged.test(error.message), name);
  }
});

test('an index that is not UTF-8 is refused', () => {
  const bytes = new Uint8Array(pack('{"files":[["ab",0,0]]}'));
  bytes[4 + 12] = 0xff;  // inside the name
  assert.throws(() => checkedResourcePackage(bytes.buffer), { message: damaged });
});
