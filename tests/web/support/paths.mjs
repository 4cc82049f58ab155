// Where the browser tests find the page, their screenshots and the packaged resources. Kept apart
// from browser.mjs so that tests which need no browser load nothing from node_modules.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const site = process.env.BRICKLIGHT_WEB_SITE || join(root, 'build-web', 'site');
export const shots = process.env.BRICKLIGHT_WEB_SHOTS || join(root, 'build-web', 'screenshots');
/// The repository's packaged resources, which the page's package is made from.
export const resources = join(root, 'resources');
