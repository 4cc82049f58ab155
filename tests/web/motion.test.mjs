// The page follows the system's prefers-reduced-motion: a tap on a locked tile of the map shakes
// the tile, unless the phone asks for less motion.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Finger, openGame, passDailyBonus, phone, serveAndLaunch } from './support/browser.mjs';

const run = serveAndLaunch();

/// How far the named object's rectangle strays from where it was, over the next `frames` frames.
function farthestMove(page, name, frames) {
  return page.evaluate(({ name, frames }) => new Promise((done) => {
    const start = Module.locate(name);
    let farthest = 0, left = frames;
    const sample = () => {
      const now = Module.locate(name);
      if (now && start) farthest = Math.max(farthest, Math.abs(now.x - start.x), Math.abs(now.y - start.y));
      if (--left > 0) requestAnimationFrame(sample);
      else done(farthest);
    };
    requestAnimationFrame(sample);
  }), { name, frames });
}

for (const reducedMotion of ['no-preference', 'reduce']) {
  test(`a locked tile tapped with ${reducedMotion} motion ${reducedMotion === 'reduce' ? 'stands still' : 'shakes'}`,
       async () => {
    const context = await run.browser.newContext({ ...phone, reducedMotion });
    const page = await openGame(context, run.server.url);
    const finger = await Finger.on(page);
    await passDailyBonus(page, finger, 'dailyTakeButton');
    assert.equal(await page.evaluate(() => Module.prefersReducedMotion()), reducedMotion === 'reduce');
    // A fresh profile has only level 1 open.
    const moving = farthestMove(page, 'level 2', 40);
    await finger.tapObject('level 2');
    const farthest = await moving;
    if (reducedMotion === 'reduce') assert.equal(farthest, 0, 'the tile stands still');
    else assert.ok(farthest > 1, `the tile shakes (${farthest} CSS px)`);
    assert.equal((await page.evaluate(() => Module.status())).scene, 'Menu', 'and stays locked');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
