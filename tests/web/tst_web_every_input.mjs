// The list of the session's inputs that every front-end plays
// (tests/support/every_front_end.txt), through the page's keys and through
// its clicks and menu items: after each step the page must show what a twin
// session shows, and keep the same save.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { ask, openGame, screenOf, startBrowser, twinOf } from './harness.mjs';

const steps = readFileSync(new URL('../support/every_front_end.txt', import.meta.url), 'utf8')
  .split('\n')
  .map((line) => line.trim())
  .filter((line) => line !== '' && !line.startsWith('#'))
  .map((line) => ({ input: line.split(' ')[0], line }));

// The page's key for each input that has one.
const kKeys = {
  Command1: ['1'], Command2: ['2'], Command3: ['3'], Command4: ['4'], ReadOn: [' '],
  Save: ['Control', 's'], Load: ['Control', 'l'], Repeat: ['r'],
};
const kMenuItems = { Save: 'idsave', Load: 'idload', StartOver: 'idstr' };

async function onTitle(page) {
  return page.evaluate(() => document.getElementById('Frame1').hidden);
}

async function pressKeys(page, keys) {
  for (const key of keys.slice(0, -1))
    await page.keyboard.down(key);
  await page.keyboard.press(keys.at(-1));
  for (const key of keys.slice(0, -1).reverse())
    await page.keyboard.up(key);
}

async function chooseFromMenu(page, item) {
  await page.click('#idfiles');
  await page.click(`#${item}`);
}

async function give(page, input, byKeys) {
  if (byKeys && input in kKeys)
    return pressKeys(page, kKeys[input]);
  if (input.startsWith('Command'))
    return page.click(`#${input}`);
  if (input === 'ReadOn' || input === 'TitleClick') {
    // The title picture on the title screen, the text elsewhere; the title
    // picture is hidden off the title screen, and there a click reaches nothing.
    if (await onTitle(page))
      return page.click('#Image2');
    return input === 'ReadOn' ? page.click('#Label1') : undefined;
  }
  if (input in kMenuItems)
    return chooseFromMenu(page, kMenuItems[input]);
  assert.ok(input in kKeys, `the page has a key or a click for ${input}`);
  return pressKeys(page, kKeys[input]);
}

let web;
before(async () => {
  web = await startBrowser();
});
after(async () => {
  await web?.close();
});

for (const byKeys of [true, false]) {
  test(`every input by ${byKeys ? 'keys' : 'clicks and menu items'}`, async () => {
    const context = await web.browser.createBrowserContext();
    const page = await openGame(context, web.url);
    const twin = await twinOf(page);
    let saved = null;
    for (const [i, { input, line }] of steps.entries()) {
      await give(page, input, byKeys);
      const expected = await ask(twin, input, saved);
      if (expected.save)
        saved = expected.save;
      assert.deepEqual(await screenOf(page), expected.screen, `step ${i + 1}: ${line}`);
    }
    const stored = await page.evaluate(() => {
      const bytes = localStorage.getItem('morketta/sp.quenz');
      return bytes === null ? null : [...bytes].map((c) => c.charCodeAt(0));
    });
    assert.deepEqual(stored, saved, 'the same save as the session wrote');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
