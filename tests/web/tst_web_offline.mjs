// The page as an installed app: its manifest and icons, and play without a
// network after one visit, served from a sub-path of a host as a static host
// would serve it; the first visit after a deploy plays the new build.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  ask, kShortestRoad, openGame, operationOf, screenOf, selectorOf, startBrowser, twinOf, waitForSession, webDir,
} from './harness.mjs';

const kUnder = 'games/morketta/';

// Resolves once the service worker has this page in hand, with every file kept.
async function keptForOffline(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
}

// Every picture on the page drawn from a file that came.
const picturesDrawn = (page) =>
  page.evaluate(() => [...document.images].filter((image) => image.getAttribute('src'))
    .every((image) => image.complete && image.naturalWidth > 0));

test('the manifest names the game and has its icons, a maskable one too', async () => {
  const manifest = JSON.parse(readFileSync(path.join(webDir, 'manifest.webmanifest'), 'utf8'));
  const index = readFileSync(path.join(webDir, 'index.html'), 'utf8');
  assert.equal(`<title>${manifest.name}</title>`, index.match(/<title>[^<]*<\/title>/)[0]);
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  const sizes = (purpose) => manifest.icons.filter((icon) => (icon.purpose ?? 'any') === purpose).map((icon) => icon.sizes);
  assert.deepEqual(sizes('any'), ['192x192', '512x512']);
  assert.deepEqual(sizes('maskable'), ['512x512']);
  for (const icon of manifest.icons) {
    const png = readFileSync(path.join(webDir, icon.src));
    // The PNG's own width and height, in its header.
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
});

test('after one visit from a sub-path, the page starts and plays with no network, pictures included', async () => {
  const web = await startBrowser({ under: kUnder });
  try {
    const context = await web.browser.createBrowserContext();
    const page = await openGame(context, web.url);
    await keptForOffline(page);

    web.server.closeAllConnections();
    web.server.close();
    await page.reload();
    await waitForSession(page);
    assert.equal(await picturesDrawn(page), true, 'the title picture');
    const twin = await twinOf(page);
    await page.click('#idfiles');
    await page.click('#idstr');
    await ask(twin, 'StartOver');
    for (const action of kShortestRoad.slice(0, 5)) {
      await page.click(selectorOf(action));
      await ask(twin, ...operationOf(action));
    }
    assert.deepEqual(await screenOf(page), (await ask(twin, 'shown')).screen);
    await page.waitForFunction(() => document.getElementById('Image1').complete);
    assert.equal(await picturesDrawn(page), true, 'the scene\'s picture');
    assert.deepEqual(page.errors, []);
  } finally {
    await web.close();
  }
});

test('the first visit after a deploy plays the new build', async () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'morketta-deploy-'));
  cpSync(webDir, folder, { recursive: true });
  const web = await startBrowser({ folder, under: kUnder });
  try {
    const context = await web.browser.createBrowserContext();
    const page = await openGame(context, web.url);
    await keptForOffline(page);

    // The next build: another page, and so another service worker.
    const index = path.join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<body>', '<body data-build="next">'));
    const worker = path.join(folder, 'service_worker.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const kBuild = '[^']*'/, "const kBuild = 'next'"));

    // One visit: the browser finds the new worker, which takes over, and the
    // page, still on its title, starts again in the new build.
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.build === 'next', { timeout: 10000 });
    await waitForSession(page);
    assert.equal(await page.evaluate(() => document.body.dataset.build), 'next');
    assert.deepEqual(await page.evaluate(async () => (await caches.keys()).map((name) => name.split(' ').pop())), ['next'],
      'the last build\'s files are gone');
  } finally {
    await web.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
