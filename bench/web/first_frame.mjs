// Time from the start of loading the page to the game's first drawn frame, in headless Chromium
// with the phone profile; each load in a new browser context, so nothing is cached. The address's
// query picks what is drawn first: the menu by default, "?level=N" a level.
// usage: node bench/web/first_frame.mjs [LOADS] [QUERY]   prints one JSON line
import { launchChromium, phone, startServer } from '../../tests/web/support/browser.mjs';

const loads = Number(process.argv[2] || 5);
const query = process.argv[3] || '';
const server = await startServer();
const browser = await launchChromium();
const times = [];
try {
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(server.url + query);
    await page.waitForFunction(() => performance.getEntriesByName('bricklight-first-frame').length > 0, null, { timeout: 60000 });
    times.push(await page.evaluate(() => performance.getEntriesByName('bricklight-first-frame')[0].startTime));
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
const sorted = [...times].sort((a, b) => a - b);
console.log(JSON.stringify({ query, loads, medianMs: Math.round(sorted[Math.floor(sorted.length / 2)]), allMs: times.map(Math.round) }));
