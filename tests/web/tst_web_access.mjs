// The page for every player: no accessibility violation that axe-core finds,
// the menu bar by keys as the ARIA menubar pattern has it, what a screen
// reader is told as the window tells it, the Help menu, a window scaled by
// whole device pixels at any size and pixel ratio, a box drawn in game
// pixels, and a light folder.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  announcementsKept, ask, axeSource, engine, kShortestRoad, lastNotice, lineAtLeftEdge, openGame, selectorOf,
  startBrowser, twinOf, webDir,
} from './harness.mjs';

let web;
before(async () => {
  web = await startBrowser();
});
after(async () => {
  await web?.close();
});

async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window)))
    await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

test('axe-core finds no violation', async (t) => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  await t.test('on the title screen', async () => assert.deepEqual(await violations(page), []));
  await t.test('with the File menu open', async () => {
    await page.click('#idfiles');
    assert.deepEqual(await violations(page), []);
  });
  await t.test('on the game screen', async () => {
    await page.click('#idstr');
    for (const action of kShortestRoad.slice(0, 3)) // the map, all four buttons in use
      await page.click(selectorOf(action));
    assert.deepEqual(await violations(page), []);
    await page.click('#Command2'); // KaQ's place, with blank and disabled buttons
    assert.deepEqual(await violations(page), []);
  });
  await t.test('in the version box', async () => {
    await page.click('#help');
    await page.click('#idver');
    assert.deepEqual(await violations(page), []);
  });
  await context.close();
});

test('the menu bar by keys', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  const twin = await twinOf(page);
  const expanded = (id) => page.evaluate((id) => document.getElementById(id).getAttribute('aria-expanded'), id);

  await page.keyboard.press('F10');
  assert.equal(await focused(page), 'idfiles');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'help');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'idfiles', 'the bar wraps round');
  await page.keyboard.press('Enter');
  assert.equal(await expanded('idfiles'), 'true');
  assert.equal(await focused(page), 'idsave');
  await page.keyboard.press('ArrowUp');
  assert.equal(await focused(page), 'idimport', 'the menu wraps round');
  await page.keyboard.press('ArrowRight');
  assert.equal(await expanded('idfiles'), 'false');
  assert.equal(await expanded('help'), 'true');
  assert.equal(await focused(page), 'onreadme');
  await page.keyboard.press('Escape');
  assert.equal(await expanded('help'), 'false');
  assert.equal(await focused(page), 'help');
  await page.keyboard.press('Escape');
  assert.equal(await focused(page), '', 'Escape leaves the bar');

  // The version box: the session's three lines, closed by Enter on OK.
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'idver');
  await page.keyboard.press(' ');
  const words = await twin.evaluate((session) => session.words());
  const version = await twin.evaluate((session) => session.take('Version', null).information.join('\n'));
  assert.deepEqual(await page.evaluate(() => [document.getElementById('box').open,
    document.getElementById('boxText').textContent, document.getElementById('boxTitle').textContent,
    document.activeElement.id]), [true, version, words.title, 'boxOk']);
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.getElementById('box').open), false);
  assert.equal((await ask(twin, 'shown')).screen.frame, 'title', 'the version box changes nothing');
  await context.close();
});

test('a screen reader is told what the window tells it', async (t) => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  const twin = await twinOf(page);
  const attribute = (id, name) => page.evaluate((id, name) => document.getElementById(id).getAttribute(name), id, name);
  const words = await twin.evaluate((session) => session.words());

  await t.test('menu items with their shortcuts', async () => {
    assert.equal(await attribute('idsave', 'aria-label'), `${words.saveItem} Ctrl+S`);
    assert.equal(await attribute('idload', 'aria-label'), `${words.loadItem} Ctrl+L`);
  });
  await t.test('a box as an alert, its text as its description', async () => {
    assert.equal(await attribute('box', 'role'), 'alertdialog');
    assert.equal(await attribute('box', 'aria-describedby'), 'boxText');
  });
  await t.test('Alt alone selects the menu bar, as F10 does', async () => {
    await page.keyboard.press('Alt');
    assert.equal(await focused(page), 'idfiles');
    await page.keyboard.press('Alt');
    assert.equal(await focused(page), '');
  });
  await t.test('the bar keeps the focus that a screen reader takes to nowhere just after F10', async () => {
    await page.keyboard.press('F10');
    await page.evaluate(() => document.activeElement.blur());
    await page.waitForFunction(() => document.activeElement?.id === 'idfiles');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'idsave');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), '', 'the player leaves it at once');
  });
  await t.test('a menu opened by keys starts on its first item, wherever the pointer rests', async () => {
    await page.click('#idfiles');
    const third = await page.evaluate(() => {
      const r = document.getElementById('idstr').getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.mouse.move(third.x, third.y);
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'idsave');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.mouse.move(0, 0);
  });
  await t.test('the newest announcement alone, the focused button after a travel, and Save', async () => {
    await page.click('#idfiles');
    await page.click('#idstr');
    await page.keyboard.press(' ');
    await page.keyboard.press(' ');
    // At the house the focus is on 移動; on the map the same button reads パケ草原.
    assert.equal(await focused(page), 'Command4');
    for (const input of ['StartOver', 'ReadOn', 'ReadOn'])
      await ask(twin, input);
    const map = await ask(twin, 'Command4');
    await page.keyboard.press('Enter');
    const caption = map.screen.buttons[3].caption;
    const focusWords = await twin.evaluate((session, caption) => session.spokenFocus(caption), caption);
    assert.equal(await lastNotice(page), `${map.notice} ${focusWords}`);
    assert.equal(await announcementsKept(page), 1);
    const saved = await twin.evaluate((session) => session.take('Save', null).confirmation);
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    assert.equal(await lastNotice(page), saved);
    assert.equal(await announcementsKept(page), 1);
  });
  await context.close();
});

test('README opens the readme page in a new tab', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  await page.click('#help');
  const [opened] = await Promise.all([
    // Firefox's protocol does not say which page opened another.
    context.waitForTarget((target) => target !== page.target() && target.url().endsWith('/readme.html')),
    page.click('#onreadme'),
  ]);
  assert.equal(opened.url(), `${web.url}readme.html`);
  await context.close();
});

// The window and an open box on whole device pixels, the box's line one game pixel wide.
async function expectWholePixels(page, steps, where) {
  const boxes = await page.evaluate(() => ['Form1', 'box'].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left, r.top, r.width, r.height].map((v) => v * devicePixelRatio);
  }));
  const near = (await page.evaluate(() => devicePixelRatio)) / 64;
  for (const box of boxes)
    assert.ok(box.every((v) => Math.abs(v - Math.round(v)) <= near), `whole device pixels ${where}: ${box}`);
  assert.deepEqual(boxes[0].slice(2).map(Math.round), [201 * steps, 170 * steps], where);
  assert.equal(await lineAtLeftEdge(page, '#box', [0, 0, 0]), steps, `the box's line ${where}`);
}

// Chromium's emulation changes the ratio without a word to the page's media
// queries, which a real change of screen fires; Firefox's tells them.
test('a change of pixel ratio alone, as on another screen, fits again by whole device pixels, a box too', {
  skip: engine === 'chromium' && 'Chromium\'s emulation of a pixel ratio fires no media query',
}, async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url, { viewport: { width: 1280, height: 800, deviceScaleFactor: 2 } });
  await page.click('#help');
  await page.click('#idver');
  await expectWholePixels(page, 9, 'at 2 device pixels a pixel');
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
  await page.waitForFunction(() => devicePixelRatio === 1);
  await expectWholePixels(page, 4, 'at 1');
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1.5 });
  await page.waitForFunction(() => devicePixelRatio === 1.5);
  await expectWholePixels(page, 7, 'at 1.5');
  await context.close();
});

test('on a phone the box\'s line is a game pixel wide', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url, {
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  await page.tap('#help');
  await page.tap('#idver');
  await expectWholePixels(page, 5, 'at 390 x 844, 3 device pixels a pixel');
  await context.close();
});

// A browser fetches from one host a few files at a time (six over HTTP/1.1):
// what the title waits for must not queue behind anything.
test('the title asks for five files at once, its picture and font first, and the rest once it is whole', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  await page.waitForFunction(() => performance.getEntriesByType('resource').filter((e) => e.name.endsWith('.svg')).length > 2
    && performance.getEntriesByType('resource').filter((e) => e.name.endsWith('.woff2')).length > 1);
  const entries = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.toJSON()));
  const named = (end) => entries.find((e) => e.name.endsWith(end));
  const [font, title] = [named('/morketta-gothic-first.woff2'), named('/pictures/open.svg')];
  assert.ok(font.startTime <= title.startTime + 50, `the font at ${font.startTime} ms, the title picture at ${title.startTime}`);
  const whole = Math.max(font.responseEnd, title.responseEnd);
  // The tab's icon is the browser's to ask for when it likes (Firefox asks at once).
  const first = entries.filter((e) => e.startTime < whole).map((e) => e.name.replace(/^.*\//, ''))
    .filter((name) => name !== 'icon.png');
  assert.deepEqual(first.sort(), ['morketta-gothic-first.woff2', 'morketta.mjs', 'morketta.wasm', 'open.svg', 'page.js']);
  for (const later of entries.filter((e) => /\/pictures\/.*\.svg$|rest\.woff2$/.test(e.name) && e !== title))
    assert.ok(later.startTime >= whole, `${later.name} at ${later.startTime} ms`);
  await context.close();
});

// The picture as this browser draws it at 800 x 600, as a PNG's data
// address: a file of the page's, or a drawing given as its text.
function drawn(page, { file, drawing }) {
  return page.evaluate(async (file, drawing) => {
    const image = new Image();
    image.src = file ?? URL.createObjectURL(new Blob([drawing], { type: 'image/svg+xml' }));
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = 800;
    canvas.height = 600;
    canvas.getContext('2d').drawImage(image, 0, 0, 800, 600);
    return canvas.toDataURL();
  }, file, drawing);
}

// The share of the 8 x 8 blocks of two drawings whose mean colour differs
// by more than a few levels: a glyph drawn as text and as its outline may
// differ at its edges, which does not move a block's mean.
function differing(page, first, second) {
  return page.evaluate(async (first, second) => {
    const kBlock = 8;
    const means = async (address) => {
      const image = new Image();
      image.src = address;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data, width, height } = context.getImageData(0, 0, canvas.width, canvas.height);
      const sums = new Float64Array((width / kBlock) * (height / kBlock) * 3);
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          const block = (Math.floor(y / kBlock) * (width / kBlock) + Math.floor(x / kBlock)) * 3;
          for (let c = 0; c < 3; ++c)
            sums[block + c] += data[(y * width + x) * 4 + c] / (kBlock * kBlock);
        }
      }
      return sums;
    };
    const [a, b] = [await means(first), await means(second)];
    let count = 0;
    for (let i = 0; i < a.length; i += 3)
      count += [0, 1, 2].some((c) => Math.abs(a[i + c] - b[i + c]) > 16) ? 1 : 0;
    return count / (a.length / 3);
  }, first, second);
}

// The page's copy of a picture that draws words, beside its drawing as drawn
// here with the machine's own IPAPGothic, and in a browser that has no
// fonts at all.
test('a picture draws its words as its drawing does, on a machine with no fonts too', async (t) => {
  const folder = mkdtempSync(path.join(tmpdir(), 'morketta-no-fonts-'));
  const config = path.join(folder, 'fonts.conf');
  writeFileSync(config, `<?xml version="1.0"?>\n<fontconfig><include ignore_missing="yes">/etc/fonts/conf.d</include><cachedir>${folder}</cachedir></fontconfig>\n`);
  const fontless = await startBrowser({ env: { FONTCONFIG_FILE: config } });
  try {
    const [here, there] = [await web.browser.newPage(), await fontless.browser.newPage()];
    await here.goto(`${web.url}icon.png`);
    await there.goto(`${fontless.url}icon.png`);
    for (const name of ['open', 'map']) {
      await t.test(name, async () => {
        const file = `pictures/${name}.svg`;
        const shown = await drawn(here, { file });
        const own = await drawn(here, { drawing: readFileSync(new URL(`../../assets/art/${name}.svg`, import.meta.url), 'utf8') });
        const apart = await differing(here, shown, own);
        assert.ok(apart < 0.005, `${(apart * 100).toFixed(2)} % of the picture differs from its drawing`);
        assert.equal(await differing(here, shown, await drawn(there, { file })), 0, 'drawn without fonts');
      });
    }
  } finally {
    await fontless.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the window is scaled by whole device pixels', async (t) => {
  const context = await web.browser.createBrowserContext();
  const sizes = [
    { name: 'desktop', width: 1280, height: 800, deviceScaleFactor: 1, steps: 4 },
    { name: 'small window', width: 300, height: 200, deviceScaleFactor: 1, steps: 1 },
    { name: 'phone', width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, steps: 5 },
    { name: 'tablet', width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true, steps: 8 },
  ];
  for (const { name, steps, ...viewport } of sizes) {
    await t.test(name, async () => {
      const page = await openGame(context, web.url, { viewport });
      const box = await page.evaluate(() => {
        const r = document.getElementById('Form1').getBoundingClientRect();
        return [r.left, r.top, r.width, r.height].map((v) => v * devicePixelRatio);
      });
      // Layout keeps sixty-fourths of a CSS pixel; anything nearer is whole.
      const whole = box.map((v) => Math.round(v));
      const near = viewport.deviceScaleFactor / 64;
      assert.ok(box.every((v, i) => Math.abs(v - whole[i]) <= near), `whole device pixels: ${box}`);
      assert.deepEqual(whole.slice(2), [201 * steps, 170 * steps]);
      await page.close();
    });
  }
  await context.close();
});

test('build/web stays under 1.5 MB in all', () => {
  const sizeOf = (folder) => readdirSync(folder).reduce((sum, name) => {
    const file = path.join(folder, name);
    const info = statSync(file);
    return sum + (info.isDirectory() ? sizeOf(file) : info.size);
  }, 0);
  assert.ok(sizeOf(webDir) < 1.5 * 1024 * 1024, `${sizeOf(webDir)} bytes`);
});
