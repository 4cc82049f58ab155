// The page when the browser lets it down: no database, a full one, a lost resource package;
// and what makes it an app: offline play after one visit, a manifest Chromium can install.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Finger, dataFiles, openGame, passDailyBonus, phone, serveAndLaunch, status, waitForScene } from './support/browser.mjs';
import { pack } from './support/package.mjs';
import { pngSize } from './support/png.mjs';

const run = serveAndLaunch();

const linesStarting = (page, prefix) => page.lines.filter((line) => line.startsWith(prefix));

// Not a file of a refused package was written: the game plays without any.
const nothingWritten = async (page) => {
  assert.deepEqual(await page.evaluate(() => ['/resources', '/resources-loading'].filter((p) => FS.analyzePath(p).exists)), []);
};

// Service workers would answer before a blocked route or a broken database could be seen.
const noWorker = { ...phone, serviceWorkers: 'block' };

// Each case breaks the browser before the page loads, then checks the one log line it expects
// and that play goes on: the day's bonus page closes and the map's first tile opens a level.
const cases = [
  {
    name: 'without a browser database (private mode) progress stays in memory',
    breakPage: (context) => context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined })),
    line: 'storage: cannot read the browser database',
    check: async (page) => {
      const files = await dataFiles(page);
      assert.ok(files['/data/bricklight/levelData.json'], 'the profile was written to memory');
    },
  },
  {
    name: 'a full browser database is logged once while saves go on',
    breakPage: (context) => context.addInitScript(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
    }),
    line: 'storage: cannot write the browser database',
    check: async (page) => {
      for (let i = 0; i < 3; i++) {
        await page.evaluate(() => { Module.persistDataFolder(); return Module.dataFolderSettled(); });
      }
    },
  },
  {
    name: 'a resource package lost on the network is logged once and the game starts without it',
    breakPage: (context) => context.route('**/bricklight.data', (route) => route.abort('internetdisconnected')),
    line: 'resources: cannot load bricklight.data',
  },
  {
    name: 'a resource package cut short is refused whole',
    breakPage: (context) => context.route('**/bricklight.data', async (route) => {
      const response = await route.fetch();
      const body = await response.body();
      await route.fulfill({ response, body: body.subarray(0, body.length >> 1) });
    }),
    line: 'resources: cannot load bricklight.data (the package is damaged',
    check: nothingWritten,
  },
  // The real package with one bad entry last: every file before it would be written first.
  ...[
    ['an entry with an empty name', (files) => files.push(['', 0, 1])],
    ['a file, then a folder of the same name', (files) => files.push([`${files[0][0]}/inside.json`, 0, 1])],
    ['an entry with a negative offset', (files) => files.push(['Leveller/extra.json', -8, 8])],
  ].map(([fault, spoil]) => ({
    name: `a resource package with ${fault} is refused whole`,
    breakPage: (context) => context.route('**/bricklight.data', async (route) => {
      const response = await route.fetch();
      const body = new Uint8Array(await response.body());
      const length = new DataView(body.buffer, body.byteOffset).getUint32(0, true);
      const index = JSON.parse(Buffer.from(body.subarray(4, 4 + length)).toString());
      spoil(index.files);
      await route.fulfill({ response, body: Buffer.from(pack(index, body.subarray(4 + length))) });
    }),
    line: 'resources: cannot load bricklight.data (the package is damaged',
    check: nothingWritten,
  })),
];

for (const { name, breakPage, line, check } of cases) {
  test(name, async () => {
    const context = await run.browser.newContext(noWorker);
    await breakPage(context);
    const page = await openGame(context, run.server.url);
    if (check) await check(page);
    const finger = await Finger.on(page);
    await passDailyBonus(page, finger, 'dailyCloseButton');
    await finger.tapObject('level 1');
    await waitForScene(page, 'Level');
    assert.equal(linesStarting(page, line).length, 1, `one "${line}" line in:\n${page.lines.join('\n')}`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('after one visit the game starts offline', async () => {
  const context = await run.browser.newContext(phone);
  const page = await openGame(context, run.server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
  });
  await context.setOffline(true);
  page.lines.length = 0;
  await page.reload();
  await waitForScene(page, 'Menu');
  assert.deepEqual(linesStarting(page, 'resources:'), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the page is an installable portrait app with the art set\'s icons', async () => {
  const context = await run.browser.newContext(phone);
  const page = await openGame(context, run.server.url);
  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  for (const icon of manifest.icons) {
    const size = Number(icon.sizes.split('x')[0]);
    const png = await (await page.request.get(new URL(icon.src, run.server.url).href)).body();
    assert.deepEqual(pngSize(png), [size, size], icon.src);
  }
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
  // Chromium's own verdict; its test contexts are private windows, where it never installs.
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
  await context.close();
});

test('the safe area follows the phone\'s notch and home bar', async () => {
  const context = await run.browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  await page.goto(run.server.url);
  await waitForScene(page, 'Menu');
  // In device pixels from the bottom-left: 34 x 3 up from the bottom, 47 x 3 short of the top.
  assert.deepEqual((await status(page)).safeArea, [0, 102, 1170, 2532 - 141 - 102]);
  await context.close();
});
