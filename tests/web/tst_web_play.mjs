// The whole game in the browser, to HAPPY END: by real pointer clicks, by
// keys alone, and by taps on a phone. After each step the page must show
// what a twin session shows and tell the live region what it tells.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  ask, assertAnnounced, engine, kShortestRoad, lastNotice, openGame, operationOf, screenOf, selectorOf, startBrowser,
  twinOf,
} from './harness.mjs';

let web;
before(async () => {
  web = await startBrowser();
});
after(async () => {
  await web?.close();
});

async function expectStep(page, expected, step) {
  assert.deepEqual(await screenOf(page), expected.screen, `the screen after ${step}`);
  if (expected.notice !== null)
    assertAnnounced(await lastNotice(page), expected.notice, `the live region after ${step}`);
}

// The fonts that drew the text of these elements: every glyph must come from
// the game's own font, which the page ships. Only Chromium's protocol tells;
// elsewhere none are listed.
async function fontsOf(page, selectors) {
  if (engine !== 'chromium')
    return [];
  const cdp = await page.createCDPSession();
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const used = new Set();
  for (const selector of selectors) {
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    for (const font of fonts)
      used.add(`${font.familyName}${font.isCustomFont ? '' : ' (not the page\'s)'}`);
  }
  await cdp.detach();
  return [...used];
}

// Rolls the credits to their end, one tick at a time, and checks each slide,
// and that the timer was asked for the game's five seconds and stopped.
async function rollCredits(page, twin) {
  for (let slide = 0; slide < 10; ++slide) {
    assert.equal(await page.evaluate(() => window.tickCredits()), 1, `the timer runs before slide ${slide}`);
    await expectStep(page, await ask(twin, 'CreditsTick'), `credits slide ${slide}`);
  }
  assert.equal(await page.evaluate(() => window.tickCredits()), 0, 'the timer stopped at HAPPY END');
  assert.deepEqual(await page.evaluate(() => window.askedIntervals), [5000]);
}

test('the road to HAPPY END by pointer clicks', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, await web.origin());
  const twin = await twinOf(page);
  await page.click('#idfiles');
  await page.click('#idstr');
  await expectStep(page, await ask(twin, 'StartOver'), 'Start over');
  const fonts = new Set();
  for (const [i, action] of kShortestRoad.entries()) {
    await page.click(selectorOf(action));
    await expectStep(page, await ask(twin, ...operationOf(action)), `step ${i + 1} (${action})`);
    for (const font of await fontsOf(page, ['#Label1', '#Command1', '#Command2', '#Command3', '#Command4']))
      fonts.add(font);
  }
  await rollCredits(page, twin);
  for (const font of await fontsOf(page, ['#Label1', '#idfiles', '#help']))
    fonts.add(font);
  if (engine === 'chromium')
    assert.deepEqual([...fonts], ['Morketta Gothic']);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Moves the focus by Tab to the button, Shift+Tab where it comes before
// the focus (Firefox, once Tab has taken the focus out of the page to its
// own bar, lets no key press a button), then presses Space or Enter.
async function pressByKeys(page, action, key) {
  const id = `Command${action}`;
  const tabOrder = ['Command4', 'Command3', 'Command2', 'Command1'];
  for (let tries = 0; tries < 6; ++tries) {
    const focused = await page.evaluate(() => document.activeElement?.id);
    if (focused === id)
      break;
    const forward = tabOrder.includes(focused) && tabOrder.indexOf(focused) < tabOrder.indexOf(id);
    if (!forward)
      await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (!forward)
      await page.keyboard.up('Shift');
  }
  assert.equal(await page.evaluate(() => document.activeElement?.id), id);
  await page.keyboard.press(key);
}

test('the road to HAPPY END by keys alone', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, await web.origin());
  const twin = await twinOf(page);
  // F10, down into the File menu, down twice to Start over.
  for (const key of ['F10', 'ArrowDown', 'ArrowDown', 'ArrowDown'])
    await page.keyboard.press(key);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'idstr');
  await page.keyboard.press('Enter');
  await expectStep(page, await ask(twin, 'StartOver'), 'Start over');
  for (const [i, action] of kShortestRoad.entries()) {
    const key = i % 2 ? 'Enter' : ' ';
    if (action === 'T')
      await page.keyboard.press(key);
    else
      await pressByKeys(page, action, key);
    await expectStep(page, await ask(twin, ...operationOf(action)), `step ${i + 1} (${action} by "${key}")`);
    if (i === 2) {
      // On the map all four can be used: Tab goes from the bottom button up.
      const order = [];
      for (let n = 0; n < 4; ++n) {
        order.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press('Tab');
      }
      assert.deepEqual(order, ['Command4', 'Command3', 'Command2', 'Command1']);
    }
  }
  await rollCredits(page, twin);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('two quick taps on a box\'s OK close it and do nothing under it', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, await web.origin(), {
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  await page.tap('#help');
  await page.tap('#idver');
  await page.waitForFunction(() => document.getElementById('box').open);
  // The title's picture lies under the OK: a tap on it would start the game.
  const { x, y } = await page.evaluate(() => {
    const r = document.getElementById('boxOk').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  assert.equal(await page.evaluate((x, y) => {
    const r = document.getElementById('Image2').getBoundingClientRect();
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
  }, x, y), true);
  await page.touchscreen.tap(x, y);
  await page.touchscreen.tap(x, y);
  assert.equal(await page.evaluate(() => document.getElementById('box').open), false);
  assert.equal((await screenOf(page)).frame, 'title');
  // Once the taps are past, a tap plays.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.tap('#Image2');
  assert.equal((await screenOf(page)).frame, 'game');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a phone plays by taps', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, await web.origin(), {
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  const twin = await twinOf(page);
  await page.tap('#idfiles');
  await page.tap('#idstr');
  await expectStep(page, await ask(twin, 'StartOver'), 'Start over');
  for (const [i, action] of kShortestRoad.slice(0, 5).entries()) {
    await page.tap(selectorOf(action));
    await expectStep(page, await ask(twin, ...operationOf(action)), `tap ${i + 1} (${action})`);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});
