// Two tabs of one browser: the first plays, a second shows that the game is
// open in another tab and writes nothing, Play here moves the game with its
// checkpoint, and no order of hiding and closing loses what was played.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  ask, desktopSave, kShortestRoad, openGame, operationOf, play, screenOf, startBrowser, storedSave, twinOf,
} from './harness.mjs';

let web;
before(async () => {
  web = await startBrowser();
});
after(async () => {
  await web?.close();
});

// Kanbar's place with the sword: Start over and twelve steps of the road.
const kAtKanbar = desktopSave(20, 1, 1, 0, 0);
// KaQ's speech waits: Start over and five steps; its checkpoint.
const kAtKaQ = desktopSave(10, 0, 0, 0, 0);

// The player turns to a tab: the browser shows it, and hides the one before.
async function turnTo(page) {
  await page.bringToFront();
  return page;
}

const noticeShown = (page) => page.evaluate(() => document.getElementById('elsewhere').open);
const waitForNotice = (page, shown) =>
  page.waitForFunction((shown) => document.getElementById('elsewhere').open === shown, {}, shown);

async function hide(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// The checkpoint that a tab leaves after Start over and these steps of the road.
async function checkpointAfter(page, steps) {
  const twin = await twinOf(page);
  await ask(twin, 'StartOver');
  for (const action of kShortestRoad.slice(0, steps))
    await ask(twin, ...operationOf(action));
  return Buffer.from(await twin.evaluate((session) => [...session.take('Close', null).save]));
}

async function loadedScreen(page, bytes) {
  return (await ask(await twinOf(page), 'Load', bytes)).screen;
}

test('a second tab shows that the game is open in another, and neither keys nor leaving write from it', async () => {
  const context = await web.browser.createBrowserContext();
  const first = await openGame(context, web.url);
  await play(first, 12);
  await first.click('#idfiles');
  await first.click('#idsave');
  assert.deepEqual(await storedSave(first), kAtKanbar);

  const second = await openGame(context, web.url);
  await waitForNotice(second, true);
  const twin = await twinOf(second);
  const words = await twin.evaluate((session) => session.words());
  assert.equal(await second.evaluate(() => document.getElementById('elsewhereText').textContent), words.openElsewhere);
  assert.equal(await second.evaluate(() => document.getElementById('playHere').textContent), words.playHere);
  const title = await screenOf(second);
  // Escape keeps the notice; the game's keys and clicks do nothing behind it.
  await second.keyboard.press('Escape');
  await second.keyboard.down('Control');
  await second.keyboard.press('s');
  await second.keyboard.press('l');
  await second.keyboard.up('Control');
  await second.keyboard.press('F10');
  await second.mouse.click(5, 5); // the File menu's place
  assert.equal(await noticeShown(second), true);
  assert.deepEqual(await screenOf(second), title);
  await hide(second);
  await second.goto('about:blank');
  assert.deepEqual(await storedSave(first), kAtKanbar, 'the second tab wrote nothing');

  // The first plays on as before.
  await turnTo(first);
  assert.equal(await noticeShown(first), false);
  await first.click('#Command1');
  assert.deepEqual(await storedSave(first), kAtKanbar);
  await context.close();
});

test('Play here moves the game with its checkpoint, each way, and after the other tab closed', async () => {
  const context = await web.browser.createBrowserContext();
  const first = await openGame(context, web.url);
  await play(first, 12); // not saved: the checkpoint goes as the game goes
  const second = await openGame(context, web.url);
  await waitForNotice(second, true);

  // Pressed twice, as an impatient player would: the game comes once, and stays.
  await second.click('#playHere', { count: 2 });
  await waitForNotice(second, false);
  await turnTo(first);
  await waitForNotice(first, true);
  assert.deepEqual(await storedSave(second), kAtKanbar, 'the first tab saved as it let go');
  await turnTo(second);
  await second.click('#Image2'); // the title loads
  assert.deepEqual(await screenOf(second), await loadedScreen(second, kAtKanbar));

  await play(second, 5);
  await turnTo(first);
  await first.click('#playHere');
  await waitForNotice(first, false);
  await turnTo(second);
  await waitForNotice(second, true);
  await turnTo(first);
  assert.deepEqual(await storedSave(first), kAtKaQ);
  assert.deepEqual(await screenOf(first), await loadedScreen(first, kAtKaQ), 'the first goes on from the second\'s');

  // The tab with the game closes; the other takes it with nothing to wait for.
  await play(first, 2);
  await first.goto('about:blank');
  await turnTo(second);
  await second.click('#playHere');
  await waitForNotice(second, false);
  const left = await checkpointAfter(second, 2);
  assert.deepEqual(await storedSave(second), left, 'the first tab saved as it closed');
  assert.deepEqual(await screenOf(second), await loadedScreen(second, left));
  assert.deepEqual(first.errors, []);
  assert.deepEqual(second.errors, []);
  await context.close();
});
