// The page around the game on a phone: the back gesture, the first visit's single download of the
// resource package with its progress bar, compressed files from the server, and a quiet console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { Finger, openGame, passDailyBonus, phone, present, screenshot, serveAndLaunch, site, status, waitForScene } from './support/browser.mjs';

const run = serveAndLaunch();

test('the back gesture closes the page opened last and leaves a level after asking; on the map it leaves the site', async () => {
  const context = await run.browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  await page.goto('about:blank');
  await page.goto(run.server.url);
  await waitForScene(page, 'Menu');
  const finger = await Finger.on(page);
  const length = () => page.evaluate(() => history.length);

  // The day's bonus is a page over the map: back closes it and the game stays. (Browsers skip an
  // entry pushed before the page was touched: a key press counts as a touch.)
  await page.waitForFunction(() => Module.locate('dailyBonus') !== null);
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => history.state === 'bricklight-back');
  await page.goBack();
  await page.waitForFunction(() => Module.locate('dailyBonus') === null);
  assert.equal(page.url(), run.server.url);
  await page.waitForFunction(() => history.state !== 'bricklight-back', null, { timeout: 5000 });

  // Two pages: the newest closes first, then the other, then the map is left alone.
  await finger.tapObject('skillStoreButton');
  await page.waitForFunction(() => Module.locate('skillStorePage') !== null);
  await finger.tapObject('buyable 1/upgradeButton');
  await page.waitForFunction(() => Module.locate('upgradeStorePage') !== null);
  await page.goBack();
  await page.waitForFunction(() => Module.locate('upgradeStorePage') === null);
  assert.ok(await present(page, 'skillStorePage'), 'only the page opened last closed');
  await page.goBack();
  await page.waitForFunction(() => Module.locate('skillStorePage') === null);
  assert.equal((await status(page)).scene, 'Menu');
  await page.waitForFunction(() => history.state !== 'bricklight-back', null, { timeout: 5000 });
  const onTheMap = await length();

  // In a level, back asks before leaving it for the menu, as Escape does, on the same page: back
  // again stays, the card's LEAVE leaves.
  await finger.tapObject('level 1');
  await waitForScene(page, 'Level');
  await page.waitForFunction(() => history.state === 'bricklight-back');
  await page.goBack();
  await page.waitForFunction(() => Module.locate('leaveCard') !== null);
  await page.waitForFunction(() => history.state === 'bricklight-back');
  await page.goBack();
  await page.waitForFunction(() => Module.locate('leaveCard') === null);
  assert.equal((await status(page)).scene, 'Level', 'back again stays in the level');
  await page.waitForFunction(() => history.state === 'bricklight-back');
  await page.goBack();
  await page.waitForFunction(() => Module.locate('leaveButton') !== null);
  await finger.tapObject('leaveButton');
  await waitForScene(page, 'Menu');
  assert.equal(page.url(), run.server.url);
  assert.ok(await length() <= onTheMap + 1, 'the gesture does not pile up history entries');

  // On the map with nothing open, back leaves the site as anywhere else.
  await page.waitForFunction(() => history.state !== 'bricklight-back', null, { timeout: 5000 });
  await page.goBack();
  assert.equal(page.url(), 'about:blank');
  await context.close();
});

test('a first visit downloads the resource package once, behind a progress bar, and keeps it offline', async () => {
  const context = await run.browser.newContext(phone);
  const page = await context.newPage();
  // A slow line, so that the splash is seen while the package comes in.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 1536 << 10, uploadThroughput: 1 << 20 });
  const served = () => run.server.requests.filter((line) => /"GET \/bricklight\.data[ ?][^"]*" 200 /.test(line)).length;
  const servedBefore = served();
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  await page.goto(run.server.url);
  const bar = () => page.evaluate(() => Number(document.getElementById('splash-bar').getAttribute('aria-valuenow')));
  await page.waitForFunction(() => {
    const now = Number(document.getElementById('splash-bar').getAttribute('aria-valuenow'));
    return now >= 30 && now <= 70;
  }, null, { polling: 20, timeout: 30000 });
  // The bar's filled part is the game's gold; the rest is dark.
  const width = await page.evaluate(() => {
    const outer = document.getElementById('splash-bar').getBoundingClientRect();
    const inner = document.getElementById('splash-bar').firstElementChild.getBoundingClientRect();
    return { share: inner.width / outer.width, x: outer.x, y: outer.y + outer.height / 2, w: outer.width };
  });
  const shot = await screenshot(page, 'splash-progress');
  const midway = await bar();
  assert.ok(width.share > 0.25 && width.share < 0.9, `the bar is partly filled (${width.share})`);
  const at = (fx) => {
    const x = Math.round((width.x + fx * width.w) * 3), y = Math.round(width.y * 3);
    const i = (y * shot.width + x) * 4;
    return [shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]];
  };
  const [r, g, b] = at(width.share / 2);
  assert.ok(r > 200 && g > 150 && b < 120, `gold where the bar is filled (${r}, ${g}, ${b})`);
  assert.ok(at((1 + width.share) / 2).every((c) => c < 90), 'dark where it is not');
  await waitForScene(page, 'Menu', 60000);
  assert.equal(await bar(), 100, `the bar ends full (it showed ${midway} on the way)`);

  // The worker, installed after the first frame, finds the package in its cache.
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
    return registration.active.state;
  });
  const cached = await page.evaluate(async () => {
    const keys = await caches.keys();
    const cache = await caches.open(keys.find((key) => key.startsWith('bricklight-')));
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
  });
  assert.deepEqual(cached, ['/', '/bricklight.data', '/bricklight.js', '/bricklight.wasm', '/icons/icon-192.png',
                            '/icons/icon-512.png', '/index.html', '/manifest.webmanifest', '/page.css', '/page.js']);
  assert.equal(served() - servedBefore, 1, `one download of the package in:\n${run.server.requests.join('\n')}`);

  // Offline, a new load plays from what was kept.
  await context.setOffline(true);
  await page.reload();
  await waitForScene(page, 'Menu');
  assert.equal(served() - servedBefore, 1);
  assert.deepEqual(page.lines.filter((line) => line.startsWith('resources:')), []);
  await context.close();
});

test('the release build writes no debug lines to the console', async () => {
  const context = await run.browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await openGame(context, run.server.url);
  const finger = await Finger.on(page);
  await passDailyBonus(page, finger, 'dailyCloseButton');
  await finger.tapObject('level 1');
  await waitForScene(page, 'Level');
  assert.deepEqual(page.lines.filter((line) => line.startsWith('[debug]')), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});

/// The body and headers of a GET with this Accept-Encoding, undecoded.
function get(url, encoding) {
  return new Promise((done, fail) => {
    const headers = encoding ? { 'Accept-Encoding': encoding } : {};
    request(url, { headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => done({ headers: response.headers, body: Buffer.concat(parts) }));
    }).on('error', fail).end();
  });
}

test('the server sends brotli or gzip to a browser that takes it, and the plain file otherwise', async () => {
  for (const name of ['bricklight.data', 'bricklight.wasm', 'bricklight.js', 'index.html']) {
    const raw = readFileSync(join(site, name));
    const url = new URL(name === 'index.html' ? './' : name, run.server.url).href;
    const cases = [
      ['gzip, deflate, br', 'br', brotliDecompressSync],
      ['gzip', 'gzip', gunzipSync],
      ['br;q=0, gzip;q=0.5', 'gzip', gunzipSync],
      [null, undefined, (body) => body],
      ['identity', undefined, (body) => body],
    ];
    for (const [accepts, encoding, decode] of cases) {
      const { headers, body } = await get(url, accepts);
      assert.equal(headers['content-encoding'], encoding, `${name} for ${accepts}`);
      assert.equal(Number(headers['content-length']), body.length, name);
      assert.match(headers.vary, /Accept-Encoding/);
      assert.ok(decode(body).equals(raw), `${name} for ${accepts} decodes to the file`);
    }
    const types = { 'bricklight.wasm': 'application/wasm', 'bricklight.js': 'text/javascript', 'index.html': 'text/html' };
    if (types[name]) assert.equal((await get(url, 'br')).headers['content-type'], types[name], name);
  }
});
