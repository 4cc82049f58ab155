// The level editor on a phone, by finger: a level made by taps and a drag, its palette, MY LEVELS
// with the levels' pictures and the share page; its link opens the level in another browser, and
// a code pasted into the page's own text field is read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Finger, dataFiles, locate, openGame, passDailyBonus, phone, region, screenshot, serveAndLaunch, status,
         waitForScene } from './support/browser.mjs';
import { countPixels } from './support/png.mjs';

const run = serveAndLaunch();

const centre = async (page, name) => {
  const r = await locate(page, name);
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
};
const inked = (r, g, b) => Math.max(r, g, b) > 90;
const reddish = (r, g, b) => r > 150 && g < 110 && b < 120;
const bluish = (r, g, b) => b > 150 && r < 120;
const levelFiles = async (page) => Object.keys(await dataFiles(page)).filter((name) => name.includes('/levels/'));
// A tap is answered in a frame after the finger lifts: what it saves comes a moment later.
const savedLevel = (page) => page.waitForFunction(() => FS.analyzePath('/data/bricklight/levels/1.json').exists);

test('a level made by finger in the editor is saved, listed with its picture and shared as a code and a link', async () => {
  const context = await run.browser.newContext(phone);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: run.server.url });
  const page = await openGame(context, run.server.url);
  const finger = await Finger.on(page);
  await passDailyBonus(page, finger, 'dailyCloseButton');
  await finger.tapObject('createButton');
  await waitForScene(page, 'Editor');

  // Taps place blue blocks; a drag paints a row of them; the palette gives red ones, and mirror the
  // other half.
  await finger.tapObject('cell 1 0');
  const from = await centre(page, 'cell 0 3'), to = await centre(page, 'cell 5 3');
  await finger.drag(from, to, 12);
  await finger.up();
  await finger.tapObject('pieceButton');
  await page.waitForFunction(() => Module.locate('palettePage') !== null);
  await page.waitForTimeout(400);
  await screenshot(page, 'editor-palette');
  await finger.tapObject('block kırmızı 3');
  await page.waitForFunction(() => Module.locate('palettePage') === null);
  await finger.tapObject('cell 2 1');
  await finger.tapObject('cell 3 1');
  await finger.tapObject('mirrorButton');
  await page.waitForTimeout(300);
  const made = await screenshot(page, 'editor-half-made');
  for (const [cell, colour, name] of [['cell 1 0', bluish, 'a tap'], ['cell 3 3', bluish, 'the drag'], ['cell 2 1', reddish, 'a red one'],
                                      ['cell 9 1', reddish, 'its mirror image'], ['cell 11 0', bluish, 'the mirror of the tap']]) {
    const where = region(await locate(page, cell));
    const area = (where.right - where.left) * (where.bottom - where.top) * made.width * made.height;
    assert.ok(countPixels(made, where, colour) > 0.1 * area, `${name} shows in ${cell}`);
  }
  const empty = region(await locate(page, 'cell 6 6'));
  assert.equal(countPixels(made, empty, reddish) + countPixels(made, empty, bluish), 0, 'an untouched cell stays empty');

  await finger.tapObject('saveButton');
  await savedLevel(page);
  assert.deepEqual(await levelFiles(page), ['/data/bricklight/levels/1.json']);
  await finger.tapObject('myLevelsButton');
  await page.waitForFunction(() => Module.locate('MY LEVEL 1/thumbnail') !== null);
  await page.waitForTimeout(400);
  const list = await screenshot(page, 'editor-my-levels');
  const thumbnail = region(await locate(page, 'MY LEVEL 1/thumbnail'));
  assert.ok(countPixels(list, thumbnail, inked) > 200, 'the level\'s picture is drawn');

  await finger.tapObject('MY LEVEL 1/shareButton');
  await page.waitForFunction(() => Module.locate('copyLinkButton') !== null);
  await page.waitForTimeout(400);
  await screenshot(page, 'editor-share');
  await finger.tapObject('copyLinkButton');
  await page.waitForFunction(async () => (await navigator.clipboard.readText()).includes('level-code='), null, { polling: 100 });
  const link = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(link, new RegExp(`^${run.server.url.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\?level-code=[A-Za-z0-9_-]+$`));
  assert.deepEqual(page.errors, []);
  await context.close();

  // Another player's browser opens the link: the level is ready to play (or edit), and plays.
  const other = await run.browser.newContext(phone);
  const shared = await openGame(other, link, 'Editor');
  await shared.waitForFunction(() => Module.locate('playSharedButton') !== null);
  await shared.waitForTimeout(400);
  await screenshot(shared, 'editor-link');
  const theirs = await Finger.on(shared);
  await theirs.tapObject('playSharedButton');
  await waitForScene(shared, 'Level');
  assert.deepEqual(await levelFiles(shared), [], 'playing a link saves nothing');

  // Its code pasted into the import field (the page's own text field over the game's) is read too.
  await theirs.tapObject('homeButton');
  await shared.waitForFunction(() => Module.locate('leaveButton') !== null);
  await theirs.tapObject('leaveButton');
  await waitForScene(shared, 'Editor');
  await shared.waitForFunction(() => Module.locate('sharedLevelPage') !== null);
  await theirs.tapObject('closeButton');
  await shared.waitForFunction(() => Module.locate('sharedLevelPage') === null);
  await theirs.tapObject('myLevelsButton');
  await shared.waitForFunction(() => Module.locate('importButton') !== null);
  await theirs.tapObject('importButton');
  await shared.waitForSelector('#text-field', { state: 'visible' });
  await shared.fill('#text-field', link.slice(link.indexOf('level-code=') + 'level-code='.length));
  await theirs.tapObject('importCodeButton');
  await shared.waitForFunction(() => Module.locate('saveSharedButton') !== null);
  assert.equal(await shared.isVisible('#text-field'), false, 'the page\'s field goes with its page');
  await theirs.tapObject('saveSharedButton');
  await savedLevel(shared);
  assert.deepEqual(await levelFiles(shared), ['/data/bricklight/levels/1.json']);
  assert.equal((await status(shared)).scene, 'Editor');
  assert.deepEqual(shared.errors, []);
  await other.close();
});
