// The window's keys in the page, from the session's key table: F1 lists the
// keys the page has, H the texts so far, V switches the game's own voice,
// which a stand-in for the browser's speech records, and a browser without
// speech says so in a box.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { ask, boxText, openGame, startBrowser, twinOf } from './harness.mjs';

let web;
before(async () => {
  web = await startBrowser();
});
after(async () => {
  await web?.close();
});

// The browser's speech as a recorder: what is said, in which language, and
// each stop.
function recordedSpeech() {
  window.spoken = [];
  const standIn = {
    speak: (utterance) => window.spoken.push(`${utterance.lang}: ${utterance.text}`),
    cancel: () => window.spoken.push('stop'),
    getVoices: () => [],
  };
  Object.defineProperty(window, 'speechSynthesis', { value: standIn, configurable: true });
}

function noSpeech() {
  Object.defineProperty(window, 'speechSynthesis', { value: undefined, configurable: true });
}

async function closeBox(page, key) {
  await page.keyboard.press(key);
  await page.waitForFunction(() => !document.getElementById('box').open);
}

async function twinLeavingOutExit(page) {
  const twin = await twinOf(page);
  await twin.evaluate((session) => session.leaveOut('Exit'));
  return twin;
}

test('F1 lists the keys the page has, and H the texts so far', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  const twin = await twinLeavingOutExit(page);
  const keys = await twin.evaluate((session) => session.take('KeyList', null).information);
  assert.ok(!keys.some((line) => line.includes('Ctrl+E')), 'a page cannot end itself');
  await page.keyboard.press('F1');
  assert.equal(await boxText(page), keys.join('\n'));
  assert.equal(await page.evaluate(() => document.getElementById('boxTitle').textContent),
    (await twin.evaluate((session) => session.words())).title);
  await closeBox(page, 'Enter');

  await page.click('#idfiles');
  await page.click('#idstr');
  await page.keyboard.press(' ');
  await ask(twin, 'StartOver');
  await ask(twin, 'ReadOn');
  const texts = await twin.evaluate((session) => session.take('History', null).history);
  await page.keyboard.press('h');
  assert.equal(await boxText(page), texts.map((lines) => lines.join('\n')).join('\n'));
  // Titled and closed as the window's history is.
  const words = await twin.evaluate((session) => session.words());
  assert.deepEqual(await page.evaluate(() => ['boxTitle', 'boxOk'].map((id) => document.getElementById(id).textContent)),
    [words.historyTitle, words.close]);
  // Escape closes it, as the window's list.
  await closeBox(page, 'Escape');
  await context.close();
});

test('V reads every text aloud in the page\'s language until V again', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url, { before: recordedSpeech });
  const twin = await twinLeavingOutExit(page);
  const spoken = () => page.evaluate(() => window.spoken.filter((said) => said !== 'stop'));
  assert.deepEqual(await spoken(), [], 'silent until asked');

  await page.keyboard.press('v');
  const on = await twin.evaluate((session) => session.take('Voice', null).confirmation);
  assert.deepEqual(await spoken(), [`ja: ${on}`]);
  await page.click('#idfiles');
  await page.click('#idstr');
  const opening = (await ask(twin, 'StartOver')).notice;
  assert.deepEqual((await spoken()).at(-1), `ja: ${opening}`);

  await page.keyboard.press('v');
  await twin.evaluate((session) => session.take('Voice', null));
  const before = (await spoken()).length;
  await page.keyboard.press(' ');
  assert.equal((await spoken()).length, before, 'silent once switched off');
  await context.close();
});

test('a browser without speech says so in a box, and plays on', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url, { before: noSpeech });
  const twin = await twinOf(page);
  await page.keyboard.press('v');
  await twin.evaluate((session) => session.take('Voice', null));
  assert.equal(await boxText(page), (await twin.evaluate((session) => session.voiceMissing())).message);
  await closeBox(page, 'Enter');
  assert.deepEqual(page.errors, []);
  await context.close();
});
