// The game as a phone player meets it in Chromium: 390 x 844 at device scale 3, a touch screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Finger, dataFiles, events, locate, openGame, passDailyBonus, phone, region, screenshot, serveAndLaunch,
         status, waitForScene } from './support/browser.mjs';
import { changedPixels, countPixels } from './support/png.mjs';

const run = serveAndLaunch();

const analytics = '/data/bricklight/analytics.jsonl';
// The play field between the HUD and the bottom of the screen, as fractions of the screen.
const field = { left: 0, right: 1, top: 0.12, bottom: 0.95 };
const bright = (r, g, b) => r + g + b > 450;

test('the day\'s bonus, the menu map, a tap on its first tile, aiming and launching by touch, slowing down on lifting',
     async () => {
  const context = await run.browser.newContext(phone);
  const page = await openGame(context, run.server.url);

  // The canvas covers the phone's screen in device pixels.
  const s = await status(page);
  assert.deepEqual([s.width, s.height], [390 * 3, 844 * 3]);

  // A fresh profile meets the day's bonus over the map. Audio waits for the first touch: taking
  // the bonus unlocks it.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const finger = await Finger.on(page);
  await passDailyBonus(page, finger, 'dailyTakeButton');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');

  // The menu: the logo and the map's first tile, with its number, are drawn where the layout puts them.
  const menu = await screenshot(page, 'menu');
  for (const name of ['logo', 'level 1']) {
    const where = region(await locate(page, name));
    const area = (where.right - where.left) * (where.bottom - where.top) * menu.width * menu.height;
    assert.ok(countPixels(menu, where, bright) > 0.05 * area, `${name} is drawn`);
  }

  await finger.tapObject('level 1');
  await waitForScene(page, 'Level');
  // A page sent to the background has its audio suspended again; the next touch brings it back.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());

  // Touch, drag to the left and lift: the paddle follows the finger while aiming, and the ball flies.
  await page.waitForTimeout(1000);
  const aiming = await screenshot(page, 'level-aiming');
  await finger.drag({ x: 195, y: 700 }, { x: 120, y: 700 });
  assert.equal((await status(page)).fingers, 1, 'one finger is one finger, never a mouse as well');
  const aimed = await screenshot(page, 'level-aimed');
  assert.ok(changedPixels(aiming, aimed, { ...field, top: 0.7 }) > 1000, 'the paddle moved with the finger');
  await finger.up();
  await page.waitForTimeout(150);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running', 'a touch resumes suspended audio');
  const flying = await screenshot(page, 'level');
  await page.waitForTimeout(250);
  const later = await screenshot(page, 'level-later');
  assert.ok(changedPixels(flying, later, field) > 200, 'the ball moves over the field');

  // Steering with the finger keeps full speed; lifting it slows the game down.
  await finger.down(150, 700);
  await page.waitForTimeout(300);
  assert.equal((await status(page)).timeScale, 1);
  await finger.up();
  const slowest = await page.evaluate(() => new Promise((done) => {
    let lowest = 1;
    const end = performance.now() + 1500;
    const look = () => {
      lowest = Math.min(lowest, Module.status().timeScale);
      if (performance.now() < end) requestAnimationFrame(look);
      else done(lowest);
    };
    requestAnimationFrame(look);
  }));
  assert.ok(slowest <= 0.75, `the game slowed down (time scale ${slowest})`);

  // Touches never scroll or zoom the page.
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  assert.deepEqual(page.errors, []);

  // Leaving in the middle of the level keeps what was recorded, the events of play included: a new
  // load adds its "app_open", and the bonus, taken today, stays away.
  await page.evaluate(() => Module.dataFolderSettled());
  const before = await dataFiles(page);
  await page.reload();
  await waitForScene(page, 'Menu');
  const after = await dataFiles(page);
  const [was, now] = [before[analytics].text, after[analytics].text];
  assert.ok(events(was).includes('LevelStart001'), was);
  assert.ok(now.startsWith(was), now);
  assert.deepEqual(events(now.slice(was.length)), ['app_open']);
  assert.equal(await page.evaluate(() => Module.locate('dailyBonus')), null, 'no second bonus on one day');
  await context.close();
});

test('auto-play wins level 1 and the progress is still there after a reload', async () => {
  const context = await run.browser.newContext(phone);
  const page = await openGame(context, `${run.server.url}?level=1&autoplay`, 'Level');
  await page.waitForFunction(() => document.documentElement.dataset.gameOver === 'true', null, { timeout: 300000 });
  const result = page.lines.map((line) => line.match(/^\{"level":1,"result":"(\w+)"/)).find(Boolean);
  assert.equal(result?.[1], 'won');
  await page.evaluate(() => Module.dataFolderSettled());
  const saved = await dataFiles(page);
  const progress = ['levelData.json', 'userData.json', 'auto.json'].map((name) => `/data/bricklight/${name}`);
  for (const file of progress) assert.ok(saved[file], `the run saved ${file}`);
  // Auto-play was on for the run only: the player's own allowance is back in its file.
  assert.equal(saved['/data/bricklight/auto.json'].text, '{"autoisActive":false,"autotime":300.0}');

  // A new load of the page reads the same progress, with its times, from the browser's database.
  // The new start adds its "app_open", and the menu, opened for the first time, its bonus day.
  await page.goto(run.server.url);
  await waitForScene(page, 'Menu');
  const loaded = await dataFiles(page);
  for (const file of progress) assert.deepEqual(loaded[file], saved[file], file);
  assert.ok(loaded[analytics].text.startsWith(saved[analytics].text), loaded[analytics].text);
  assert.deepEqual(events(loaded[analytics].text.slice(saved[analytics].text.length)), ['app_open']);
  assert.deepEqual(Object.keys(loaded).sort(), [...Object.keys(saved), '/data/bricklight/time.json'].sort());

  // The map read it: once the bonus page is closed, level 2 shows without its lock, level 3 with one.
  await passDailyBonus(page, await Finger.on(page), 'dailyCloseButton');
  assert.equal(await page.evaluate(() => Module.locate('level 2/lock')), null);
  assert.notEqual(await page.evaluate(() => Module.locate('level 3/lock')), null);

  const levels = JSON.parse(saved['/data/bricklight/levelData.json'].text).levels;
  assert.equal(levels[0].isFinish, true, 'level 1 is recorded as won');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The browser's database takes saves after the game has made them: a page left at once (reloaded
// in the very task that saved) must still find the purchase there.
test('a purchase is kept by a reload made as it is saved', async () => {
  const context = await run.browser.newContext(phone);
  const page = await openGame(context, run.server.url);
  const finger = await Finger.on(page);
  await passDailyBonus(page, finger, 'dailyCloseButton');
  await finger.tapObject('skillStoreButton');
  await page.waitForFunction(() => Module.locate('buyable 1/buyButton') !== null);
  const profile = '/data/bricklight/userData.json';
  // The first save of the profile after this reloads the page in the same task.
  await page.evaluate((file) => {
    const persist = Module.persistDataFolder;
    Module.persistDataFolder = function () {
      persist.apply(this, arguments);
      if (FS.analyzePath(file).exists && JSON.parse(FS.readFile(file, { encoding: 'utf8' })).inventory[0] === 6) location.reload();
    };
  }, profile);
  const reloaded = page.waitForEvent('load');
  await finger.tapObject('buyable 1/buyButton');
  await reloaded;
  await waitForScene(page, 'Menu');
  const saved = JSON.parse((await dataFiles(page))[profile].text);
  assert.equal(saved.inventory[0], 6, 'three charges bought');
  assert.ok(saved.Ignot < 3000, 'paid with coins');
  assert.deepEqual(page.errors, []);
  await context.close();
});
