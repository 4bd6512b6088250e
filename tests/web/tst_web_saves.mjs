// The save in the browser: kept across a reload and a closed tab, written
// when the page is left, exported and imported as the desktop's own file, a
// file that is no save refused in a box, and a browser that keeps nothing.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  ask, boxText, desktopRead, desktopSave, engine, kShortestRoad, lastNotice, openGame, operationOf, play, screenOf,
  selectorOf, startBrowser, storedSave, twinOf, waitForSession,
} from './harness.mjs';

let web;
let scratch;
before(async () => {
  web = await startBrowser();
  scratch = mkdtempSync(path.join(tmpdir(), 'morketta-saves-'));
});
after(async () => {
  await web?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The screen that Load shows for these bytes, by a twin of the session.
async function loadedScreen(page, bytes) {
  return (await ask(await twinOf(page), 'Load', bytes)).screen;
}

// The file that Export hands the browser, as it saves it: Chromium's own
// download; Firefox's protocol has none, so there the link's file is read
// as the download would read it.
async function exported(page) {
  if (engine !== 'chromium') {
    await page.evaluate(() => {
      window.exportedFile = new Promise((resolve) => {
        HTMLAnchorElement.prototype.click = async function () {
          const bytes = new Uint8Array(await (await fetch(this.href)).arrayBuffer());
          resolve({ name: this.download, bytes: [...bytes] });
        };
      });
    });
    await page.click('#idfiles');
    await page.click('#idexport');
    const { name, bytes } = await page.evaluate(() => window.exportedFile);
    assert.equal(name, 'sp.quenz');
    return Buffer.from(bytes);
  }
  const folder = mkdtempSync(path.join(scratch, 'download-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: folder, eventsEnabled: true, browserContextId: page.browserContext().id,
  });
  const done = new Promise((resolve, reject) => {
    cdp.on('Browser.downloadWillBegin', (event) => assert.equal(event.suggestedFilename, 'sp.quenz'));
    cdp.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed')
        resolve();
      else if (event.state === 'canceled')
        reject(new Error('the download was cancelled'));
    });
  });
  await page.click('#idfiles');
  await page.click('#idexport');
  await done;
  await cdp.detach();
  return readFileSync(path.join(folder, 'sp.quenz'));
}

async function importFile(page, bytes) {
  const file = path.join(mkdtempSync(path.join(scratch, 'import-')), 'picked.quenz');
  writeFileSync(file, bytes);
  await page.click('#idfiles');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#idimport')]);
  await chooser.accept([file]);
}

// Kanbar's place with the sword: Start over and eleven steps of the road.
const kAtKanbar = [20, 1, 1, 0, 0];

test('Save, reload, and the title click loads; export is the desktop\'s file', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  await play(page, 12);
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  const desktop = desktopSave(...kAtKanbar);
  assert.deepEqual(await exported(page), desktop);

  await page.reload();
  await waitForSession(page);
  assert.equal((await screenOf(page)).frame, 'title');
  await page.click('#Image2');
  assert.deepEqual(await screenOf(page), await loadedScreen(page, desktop));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('leaving the page saves the checkpoint, and a new tab loads it', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  await play(page, 5); // KaQ's speech waits: scene 11
  await page.goto('about:blank');
  await page.close();

  const again = await openGame(context, web.url);
  await again.keyboard.press(' '); // on the title, Space loads
  assert.deepEqual(await screenOf(again), await loadedScreen(again, desktopSave(10, 0, 0, 0, 0)));
  await context.close();
});

test('hiding the page saves the checkpoint too', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  await play(page, 5); // KaQ's speech waits: scene 11
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  // The same browser's storage, the page still open (and holding the game).
  const other = await openGame(context, web.url);
  assert.deepEqual(await storedSave(other), desktopSave(10, 0, 0, 0, 0));
  await context.close();
});

test('a desktop save imported loads as Load loads it', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  const desktop = desktopSave(...kAtKanbar);
  await importFile(page, desktop);
  await page.waitForFunction(() => !document.getElementById('Frame1').hidden);
  assert.deepEqual(await screenOf(page), await loadedScreen(page, desktop));
  assert.equal(await boxText(page), null);
  await context.close();
});

const kPlainSave = ' 30 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n';
const kFiles = [
  { name: 'empty', bytes: Buffer.alloc(0) },
  { name: 'garbage', bytes: Buffer.from('\x89PNG\r\n\x1a\n not a save at all', 'latin1') },
  { name: 'NUL bytes', bytes: Buffer.alloc(25) },
  { name: 'a 5 KB file', bytes: Buffer.concat([Buffer.from(kPlainSave), Buffer.alloc(5 * 1024, 0x20)]) },
  { name: 'a save with CRLF', bytes: Buffer.from(kPlainSave), loads: true },
  { name: 'a save with LF', bytes: Buffer.from(kPlainSave.replaceAll('\r', '')), loads: true },
];

test('files that are no save are told in a box, and the game goes on', async (t) => {
  const context = await web.browser.createBrowserContext();
  for (const file of kFiles) {
    await t.test(file.name, async () => {
      const page = await openGame(context, web.url);
      const twin = await twinOf(page);
      await play(page, 2); // the house
      await ask(twin, 'StartOver');
      for (const action of kShortestRoad.slice(0, 2))
        await ask(twin, ...operationOf(action));
      const before = { screen: await screenOf(page) };
      await importFile(page, file.bytes);
      const expected = await ask(twin, 'Import', [...file.bytes]);
      if (file.loads) {
        await page.waitForFunction((text) => document.getElementById('Label1').textContent === text, {},
          expected.screen.text);
        assert.deepEqual(await screenOf(page), expected.screen);
        assert.equal(await boxText(page), null);
      } else {
        await page.waitForFunction(() => document.getElementById('box').open);
        assert.equal(await boxText(page), expected.message);
        assert.deepEqual(await screenOf(page), before.screen);
        assert.equal(await lastNotice(page), null, 'nothing old left to be read again after the box');
        await page.keyboard.press('Enter');
        assert.equal(await boxText(page), null);
        // The game goes on: the house's 移動 still leads to the map.
        await page.click('#Command4');
        assert.deepEqual(await screenOf(page), (await ask(twin, 'Command4')).screen);
      }
      await page.close();
    });
  }
  await context.close();
});

// Every way a browser refuses the storage: set in the page before its
// scripts run, or by the browser's own setting that keeps no site data.
const kRefusals = [
  {
    name: 'reading the storage throws',
    before: () => {
      Object.defineProperty(window, 'localStorage', {
        get: () => {
          throw new DOMException('Access is denied for this document.', 'SecurityError');
        },
      });
    },
  },
  {
    name: 'writing throws',
    before: () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The operation is insecure.', 'SecurityError');
      };
    },
  },
  {
    name: 'the quota is full',
    before: () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
  },
  { name: 'the browser keeps no site data', noSiteData: true },
];

test('a browser that keeps nothing: the game plays, told once, and Load still finds the last save', async (t) => {
  for (const refusal of kRefusals) {
    await t.test(refusal.name, async () => {
      const own = refusal.noSiteData ? await startBrowser({ noSiteData: true }) : null;
      const context = await (own ?? web).browser.createBrowserContext();
      try {
        const page = await openGame(context, (own ?? web).url, { before: refusal.before });
        const twin = await twinOf(page);
        await page.click('#idfiles');
        await page.click('#idstr');
        await page.waitForFunction(() => document.getElementById('box').open);
        assert.equal(await boxText(page), (await ask(twin, 'saveRefused')).message);
        await page.click('#boxOk');
        for (const action of kShortestRoad.slice(0, 3)) // to the map
          await page.click(selectorOf(action));
        await page.click('#idfiles');
        await page.click('#idsave');
        assert.equal(await boxText(page), null, 'told only once');
        await page.click('#Command2'); // on to KaQ
        await page.click('#idfiles');
        await page.click('#idload');
        assert.deepEqual(await screenOf(page), await loadedScreen(page, desktopSave(9, 0, 0, 0, 0)));
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
        await own?.close();
      }
    });
  }
});

// Lines the desktop reads by from_chars; the browser's library has none for
// doubles and reads them another way, which must come to the same values.
const kLines = ['20', ' 20.7 ', '+2e1', '2E+1', '19.999', '-0', '-0.5', '.5', '5.', '1e-400', '1e400', '255.9',
  '256', '0x14', 'inf', 'nan', '1,5', '\t7\t', '', '2 0'];

test('the browser reads a save as the desktop does', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await openGame(context, web.url);
  for (const line of kLines) {
    // The line in the fourth place, a flag, which a save keeps as it is.
    const bytes = Buffer.from(` 20 \r\n 1 \r\n 1 \r\n${line}\r\n 0 \r\n`, 'latin1');
    const browser = await page.evaluate(async (bytes) => {
      const create = (await import('./morketta.mjs')).default;
      const session = new (await create()).Session();
      session.start();
      if (session.take('Import', new Uint8Array(bytes)).message)
        return null;
      const saved = new TextDecoder().decode(session.take('Save', null).save);
      return saved.split('\r\n').slice(0, 5).map(Number);
    }, [...bytes]);
    assert.deepEqual(browser, desktopRead(bytes), `the line ${JSON.stringify(line)}`);
  }
  await context.close();
});
