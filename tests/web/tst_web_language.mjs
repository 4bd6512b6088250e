// The page in the browser's language: English to HAPPY END for a browser that
// asks for English, the Help menu's languages switching at once, the choice
// remembered, and ?lang= in the address above both.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  ask, assertAnnounced, kShortestRoad, lastNotice, openGame, operationOf, screenOf, selectorOf, startBrowser, twinOf, waitForSession,
} from './harness.mjs';

let web;
before(async () => {
  web = await startBrowser();
});
after(async () => {
  await web?.close();
});

const kEnglish = ['en-US', 'en'];

const pageLanguage = (page) => page.evaluate(() => document.documentElement.lang);

// The words the page shows around the screen, as a session says them.
const wordsOf = (twin) => twin.evaluate((session) => session.words());

async function menuWords(page) {
  return page.evaluate(() => ({
    title: document.title,
    fileMenu: document.getElementById('idfiles').textContent,
    helpMenu: document.getElementById('help').textContent,
    versionItem: document.getElementById('idver').textContent,
  }));
}

function pickWords(words) {
  return { title: words.title, fileMenu: words.fileMenu, helpMenu: words.helpMenu, versionItem: words.versionItem };
}

test('a browser that asks for English plays in English to HAPPY END', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url, { languages: kEnglish });
  assert.equal(await pageLanguage(page), 'en');
  const twin = await twinOf(page);
  assert.equal(await twin.evaluate((session) => session.language()), 'en');
  assert.deepEqual(await menuWords(page), pickWords(await wordsOf(twin)));
  await page.click('#idfiles');
  await page.click('#idstr');
  let expected = await ask(twin, 'StartOver');
  assert.deepEqual(await screenOf(page), expected.screen);
  for (const [i, action] of kShortestRoad.entries()) {
    await page.click(selectorOf(action));
    expected = await ask(twin, ...operationOf(action));
    assert.deepEqual(await screenOf(page), expected.screen, `the screen after step ${i + 1}`);
    if (expected.notice !== null)
      assertAnnounced(await lastNotice(page), expected.notice, `the live region after step ${i + 1}`);
    if (expected.screen.picture === 'map') {
      // The map names its places in English.
      const map = await page.evaluate(async () => {
        const image = document.getElementById('Image1');
        await image.decode();
        return { src: image.getAttribute('src'), alt: image.alt, width: image.naturalWidth };
      });
      assert.equal(map.src, 'pictures/en/map.svg');
      assert.equal(map.alt, await twin.evaluate((session) => session.pictureDescription('map')));
      assert.ok(map.width > 0);
    }
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the Help menu switches the language at once and the page remembers it', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url, { languages: kEnglish });
  const twin = await twinOf(page);
  await page.click('#idfiles');
  await page.click('#idstr');
  await ask(twin, 'StartOver');
  for (const action of kShortestRoad.slice(0, 5)) { // KaQ's answer, waiting
    await page.click(selectorOf(action));
    await ask(twin, ...operationOf(action));
  }
  await page.click('#help');
  assert.equal(await page.evaluate(() => document.getElementById('lang-en').getAttribute('aria-checked')), 'true');
  await page.click('#lang-ja');
  const expected = await ask(twin, 'changeLanguage', 'ja');
  assert.deepEqual(await screenOf(page), expected.screen);
  assert.equal(await lastNotice(page), expected.notice);
  assert.equal(await pageLanguage(page), 'ja');
  assert.deepEqual(await menuWords(page), pickWords(await wordsOf(twin)));
  assert.equal(await page.evaluate(() => document.getElementById('lang-ja').getAttribute('aria-checked')), 'true');
  // The story goes on where it was, in Japanese.
  await page.click('#Label1');
  assert.deepEqual(await screenOf(page), (await ask(twin, 'ReadOn')).screen);

  await page.reload();
  await waitForSession(page);
  assert.equal(await pageLanguage(page), 'ja', 'remembered over the browser\'s English');
  await page.goto(`${web.url}?lang=en`);
  await waitForSession(page);
  assert.equal(await pageLanguage(page), 'en', 'the address above the remembered choice');
  await page.goto(`${web.url}?lang=xx`);
  await waitForSession(page);
  assert.equal(await pageLanguage(page), 'ja', 'a language the game has not: the remembered one');
  assert.deepEqual(page.errors, []);
  await context.close();
});
