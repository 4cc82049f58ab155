// What the browser tests share: the page server, Debian's Chromium through playwright-core, a
// phone's browser context, a finger, the game's status, and screenshots.
import { spawn, execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';
import { root, site, shots, resources } from './paths.mjs';
export { site, shots, resources };

/// A phone: 390 x 844 CSS pixels at three device pixels each, with a touch screen.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

/// scripts/serve-web on a free port of the loopback address; resolves to { url, stop, requests },
/// where `requests` gathers the server's line for each request ("GET /bricklight.data HTTP/1.1" 200).
export function startServer() {
  return new Promise((resolvePromise, reject) => {
    const server = spawn(join(root, 'scripts', 'serve-web'), ['--port', '0', '--bind', '127.0.0.1', '--dir', site, '--verbose'],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    const requests = [];
    let out = '', log = '';
    server.stderr.on('data', (chunk) => {
      log += chunk;
      const lines = log.split('\n');
      log = lines.pop();
      for (const line of lines.filter(Boolean)) {
        if (/"[A-Z]+ \S+ HTTP\/[\d.]+"/.test(line)) requests.push(line);
        else process.stderr.write(`${line}\n`);
      }
    });
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolvePromise({ url: `http://127.0.0.1:${found[1]}/`, stop: () => server.kill(), requests });
    });
    server.on('exit', (code) => reject(new Error(`serve-web ended (${code}): ${out}`)));
  });
}

/// The system's Chromium ($BRICKLIGHT_CHROMIUM, else chromium on PATH), headless; never a download.
export function launchChromium() {
  let executablePath = process.env.BRICKLIGHT_CHROMIUM;
  if (!executablePath) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        executablePath = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
        if (executablePath) break;
      } catch { /* not this name */ }
    }
  }
  if (!executablePath) throw new Error('no chromium on PATH (set BRICKLIGHT_CHROMIUM)');
  return chromium.launch({ executablePath, args: ['--disable-quic'] });
}

/// The page server and Chromium for a file's tests: started before them, stopped after them. The
/// object returned holds them (`server`, `browser`) while the tests run.
export function serveAndLaunch() {
  const run = {};
  before(async () => {
    run.server = await startServer();
    run.browser = await launchChromium();
  });
  after(async () => {
    await run.browser?.close();
    run.server?.stop();
  });
  return run;
}

/// Whether the object named `name` exists and is active in the page's game.
export const present = (page, name) => page.evaluate((n) => Module.locate(n) !== null, name);

/// Opens the game in a new page; resolves once `scene` has drawn a few frames. The page keeps
/// every console line in page.lines and every uncaught error in page.errors.
export async function openGame(context, url, scene = 'Menu') {
  const page = await context.newPage();
  page.lines = [];
  page.errors = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await waitForScene(page, scene);
  return page;
}

export function status(page) {
  return page.evaluate(() => window.Module && Module.status ? Module.status() : {});
}

/// Resolves once `framesWhenReady(arg)`, run in the page, gives the frame count at which what it
/// waits for holds, and three more frames have been drawn.
async function waitThenDraw(page, framesWhenReady, arg, timeout = 30000) {
  const start = await page.waitForFunction(framesWhenReady, arg, { timeout });
  const frames = await start.jsonValue();
  await page.waitForFunction((count) => Module.status().frames >= count, frames + 3, { timeout });
}

/// Resolves once the scene is running and has drawn three more frames.
export function waitForScene(page, scene, timeout = 30000) {
  return waitThenDraw(page, (name) => {
    const s = window.Module && Module.status ? Module.status() : {};
    return s.scene === name && s.frames;
  }, scene, timeout);
}

/// The page rectangle of the named object, for tapping it.
export async function locate(page, name) {
  const where = await page.evaluate((n) => Module.locate(n), name);
  if (!where) throw new Error(`no object "${name}" on screen`);
  return where;
}

/// A fresh profile's menu opens under the day's bonus page: taps its `button` ("dailyTakeButton" or
/// "dailyCloseButton") and resolves once the page is gone and the menu has drawn again.
export async function passDailyBonus(page, finger, button) {
  await page.waitForFunction((name) => Module.locate(name) !== null, button);
  await finger.tapObject(button);
  await waitThenDraw(page, () => Module.locate('dailyBonus') === null && Module.status().frames);
}

/// The events of an analytics file's text, in order.
export function events(text) {
  return text.split('\n').filter(Boolean).map((line) => JSON.parse(line).event);
}

/// One finger on the touch screen, through Chromium's touch events.
export class Finger {
  constructor(cdp, page) {
    this.cdp = cdp;
    this.page = page;
  }
  static async on(page) {
    return new Finger(await page.context().newCDPSession(page), page);
  }
  down(x, y) { return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] }); }
  move(x, y) { return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y, id: 1 }] }); }
  up() { return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); }
  /// A tap as a person makes one: down for a tenth of a second.
  async tap(x, y) {
    await this.down(x, y);
    await this.page.waitForTimeout(100);
    await this.up();
  }
  async tapObject(name) {
    const r = await locate(this.page, name);
    await this.tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  /// Down at `from`, in `steps` moves to `to`, a frame or two apart.
  async drag(from, to, steps = 10) {
    await this.down(from.x, from.y);
    for (let i = 1; i <= steps; i++) {
      await this.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
      await this.page.waitForTimeout(30);
    }
  }
}

/// A screenshot of the page, kept under `shots` as NAME.png, decoded.
export async function screenshot(page, name) {
  const png = await page.screenshot();
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, `${name}.png`), png);
  return decodePng(png);
}

/// A rectangle in page pixels as fractions of the phone's screen, for the picture helpers.
export function region(r) {
  const { width, height } = phone.viewport;
  return { left: r.x / width, right: (r.x + r.width) / width, top: r.y / height, bottom: (r.y + r.height) / height };
}

/// Every file under the data folder with its text and time, as the page's file system holds it.
export function dataFiles(page) {
  return page.evaluate(() => {
    const files = {};
    const walk = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = `${folder}/${name}`;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) walk(path);
        else files[path] = { text: FS.readFile(path, { encoding: 'utf8' }), time: stat.mtime.getTime() };
      }
    };
    walk('/data');
    return files;
  });
}
