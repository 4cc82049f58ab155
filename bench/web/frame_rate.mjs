// Frames per second of the page in headless Chromium with the phone profile (390 x 844 at device
// scale 3), counted by the page's own frame counter over a few seconds: level 57 in play by
// auto-play, the map, and the skin and skill stores over it.
// usage: node bench/web/frame_rate.mjs [SECONDS]   prints one JSON line
import { Finger, launchChromium, openGame, passDailyBonus, phone, startServer, status, waitForScene }
  from '../../tests/web/support/browser.mjs';

const seconds = Number(process.argv[2] || 5);

/// Frames the page counts in `seconds`, per second.
async function rate(page) {
  const first = (await status(page)).frames, start = Date.now();
  await page.waitForTimeout(seconds * 1000);
  return Math.round(((await status(page)).frames - first) / ((Date.now() - start) / 1000) * 10) / 10;
}

const server = await startServer();
const browser = await launchChromium();
const rates = {};
try {
  let context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  let page = await openGame(context, `${server.url}?level=57&autoplay&seed=57`, 'Level');
  await page.waitForTimeout(2000);
  rates.play = await rate(page);
  await context.close();

  context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  page = await openGame(context, server.url);
  const finger = await Finger.on(page);
  await passDailyBonus(page, finger, 'dailyCloseButton');
  await page.waitForTimeout(1000);
  rates.map = await rate(page);
  for (const [name, button] of [['skinStore', 'skinStoreButton'], ['skillStore', 'skillStoreButton']]) {
    await finger.tapObject(button);
    await page.waitForTimeout(1500);
    rates[name] = await rate(page);
    await finger.tapObject('closeButton');
    await page.waitForTimeout(1000);
  }
  await waitForScene(page, 'Menu');
  await context.close();
} finally {
  await browser.close();
  server.stop();
}
console.log(JSON.stringify({ seconds, framesPerSecond: rates }));
