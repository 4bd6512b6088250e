// What every browser test shares: the page served on the loopback, a headless
// browser driven by puppeteer-core (Chromium over the DevTools protocol, or
// Firefox ESR over WebDriver BiDi where MORKETTA_WEB_BROWSER=firefox), and a
// twin of the game session in the same page, which says what the page must
// show after each step.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { serve } from '../../tools/web_server.mjs';

const need = (name) => {
  const value = process.env[name];
  if (!value)
    throw new Error(`${name} is not set; run the web tests through ctest`);
  return value;
};

export const webDir = need('MORKETTA_WEB_DIR');
const modules = createRequire(path.join(need('MORKETTA_WEB_MODULES'), 'node_modules', 'package.json'));
const puppeteer = modules('puppeteer-core');
// Chromium's slow links, for the bench.
export const { PredefinedNetworkConditions } = puppeteer;
export const axeSource = readFileSync(modules.resolve('axe-core/axe.min.js'), 'utf8');

// The road from Start over to the credits: T is a click on the text, 1 to 4
// the verb buttons.
export const kShortestRoad = 'TT422TT443433T412T2TTTTTTT'.split('');

function onPath(name) {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error(`${name} is not on PATH (tools/deps.sh --tests installs it)`);
}

// The bytes the desktop's save writer puts in sp.quenz for this progress.
export function desktopSave(...progress) {
  const folder = mkdtempSync(path.join(tmpdir(), 'morketta-desktop-'));
  try {
    execFileSync(need('MORKETTA_DESKTOP_PROGRESS'), ['write', folder, ...progress.map(String)]);
    return readFileSync(path.join(folder, 'sp.quenz'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// What the desktop's Load reads from these bytes: the five values, or null.
export function desktopRead(bytes) {
  const folder = mkdtempSync(path.join(tmpdir(), 'morketta-desktop-'));
  try {
    const file = path.join(folder, 'sp.quenz');
    writeFileSync(file, bytes);
    const said = execFileSync(need('MORKETTA_DESKTOP_PROGRESS'), ['read', file], { encoding: 'utf8' }).trim();
    return said === 'refused' ? null : said.split(' ').map(Number);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export const engine = process.env.MORKETTA_WEB_BROWSER ?? 'chromium';
if (engine !== 'chromium' && engine !== 'firefox')
  throw new Error(`MORKETTA_WEB_BROWSER is ${engine}; it takes chromium or firefox`);

// The browser's own way of refusing every site's data, as its settings page sets it.
const kNoSiteData = {
  chromium: { profile: { default_content_setting_values: { cookies: 2 } } },
  firefox: { 'network.cookie.cookieBehavior': 2 },
};

function launchChromium(profile, extraArgs, noSiteData, env) {
  if (noSiteData) {
    mkdirSync(path.join(profile, 'Default'));
    writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(kNoSiteData.chromium));
  }
  const args = ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic', '--disable-default-apps', '--mute-audio', ...extraArgs];
  if (process.getuid?.() === 0)
    args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: onPath('chromium'), headless: true, userDataDir: profile, args, env });
}

function launchFirefox(profile, noSiteData, env) {
  return puppeteer.launch({
    env,
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: onPath('firefox-esr'),
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      // Silent, as Chromium's --mute-audio.
      'media.volume_scale': '0.0',
      ...(noSiteData ? kNoSiteData.firefox : {}),
    },
  });
}

// The page's folder served on the loopback, at the root or under a sub-path
// ('games/morketta/'), and a fresh browser with its own profile; noSiteData
// starts it with every site's data refused in its settings, env adds to its
// environment.
export async function startBrowser({ folder = webDir, extraArgs = [], noSiteData = false, under = '', env = {} } = {}) {
  const server = await serve(folder, 0, '127.0.0.1', under);
  const url = `http://127.0.0.1:${server.address().port}/${under}`;
  const profile = mkdtempSync(path.join(tmpdir(), `morketta-${engine}-`));
  const environment = { ...process.env, ...env };
  const browser = engine === 'firefox' ? await launchFirefox(profile, noSiteData, environment)
    : await launchChromium(profile, extraArgs, noSiteData, environment);
  const others = [];
  return {
    browser,
    url,
    server,
    // The same folder at an address of its own: a page there shares no
    // storage and no service worker with the others. Firefox may still be
    // stopping the worker of a context just closed when the next context
    // opens the same address, and a picture fetched through it then fails.
    async origin() {
      const other = await serve(folder, 0, '127.0.0.1', under);
      others.push(other);
      return `http://127.0.0.1:${other.address().port}/${under}`;
    },
    async close() {
      await browser.close();
      for (const each of [server, ...others]) {
        each.closeAllConnections();
        each.close();
      }
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The credits' timer, ticked by the test: window.tickCredits() runs what the
// page asked to run every 5 s, and window.askedIntervals keeps the delays it
// asked for.
function creditsOnCall() {
  const running = new Map();
  let next = 1;
  window.askedIntervals = [];
  window.setInterval = (callback, delay) => {
    window.askedIntervals.push(delay);
    running.set(next, callback);
    return next++;
  };
  window.clearInterval = (id) => running.delete(id);
  window.tickCredits = () => {
    const callbacks = [...running.values()];
    for (const callback of callbacks)
      callback();
    return callbacks.length;
  };
}

// The page as a browser shows it whose languages are these, best first:
// Japanese, the game's own, unless told others.
export async function openGame(context, url, { viewport = { width: 804, height: 680 }, before, languages = ['ja'] } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(creditsOnCall);
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  if (before)
    await page.evaluateOnNewDocument(before);
  await page.goto(url);
  await waitForSession(page);
  return page;
}

export async function waitForSession(page) {
  await page.waitForFunction(() => document.title !== '' && document.getElementById('idfiles').textContent !== '');
  await page.evaluate(() => document.fonts.ready);
}

// A second session, from the same compiled module, in the same page and in
// the page's language.
export async function twinOf(page) {
  return page.evaluateHandle(async () => {
    const create = (await import('./morketta.mjs')).default;
    const session = new (await create()).Session(document.documentElement.lang);
    session.start();
    return session;
  });
}

// What the twin answers to an input, given by its name with the save file it
// reads, or to another of the session's operations (changeLanguage,
// saveRefused, shown): its notice and message, and the whole screen after it,
// as the page shows it.
export async function ask(twin, operation, argument) {
  return twin.evaluate(
    (session, operation, argument) => {
      // Bytes come as an array, and null is nothing stored.
      const given = argument === undefined ? null : Array.isArray(argument) ? new Uint8Array(argument) : argument;
      const answer = !(operation in session) ? session.take(operation, given)
        : argument === undefined ? session[operation]() : session[operation](given);
      const shown = session.shown();
      return {
        notice: answer.notice ?? null,
        message: answer.message ?? null,
        save: answer.save ? [...answer.save] : null,
        screen: {
          frame: shown.frame,
          picture: shown.picture,
          text: shown.text.join('\n'),
          buttons: shown.buttons.map((b) => ({ caption: b.caption, enabled: b.enabled })),
        },
      };
    },
    operation,
    argument instanceof Uint8Array ? [...argument] : argument,
  );
}

// The screen as the page shows it.
export async function screenOf(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const image = $('Image1').getAttribute('src');
    return {
      frame: $('Frame1').hidden ? 'title' : 'game',
      // A translation's own picture lies in its folder, under the same name.
      picture: image ? image.replace(/^pictures\/(?:[^/]+\/)?([^/]+)\.svg$/, '$1') : '',
      text: $('Label1').textContent,
      buttons: ['Command1', 'Command2', 'Command3', 'Command4'].map((id) => ({
        caption: $(id).textContent,
        enabled: !$(id).disabled,
      })),
    };
  });
}

export async function lastNotice(page) {
  return page.evaluate(() => document.getElementById('announcer').lastElementChild?.textContent ?? null);
}

// Whether the live region holds the newest announcement alone.
export async function announcementsKept(page) {
  return page.evaluate(() => document.getElementById('announcer').childElementCount);
}

// The live region after a step that put up notice: the notice, and after it
// what else the step said (the focused button's new caption, a confirmation).
export function assertAnnounced(said, notice, what) {
  assert.ok(said === notice || said?.startsWith(`${notice} `), `${what}: ${JSON.stringify(said)} after ${JSON.stringify(notice)}`);
}

export async function boxText(page) {
  return page.evaluate(() => {
    const box = document.getElementById('box');
    return box.open ? document.getElementById('boxText').textContent : null;
  });
}

// The save as this page's browser keeps it, or null.
export async function storedSave(page) {
  const text = await page.evaluate(() => localStorage.getItem('morketta/sp.quenz'));
  return text === null ? null : Buffer.from(text, 'latin1');
}

export const selectorOf = (action) => (action === 'T' ? '#Label1' : `#Command${action}`);
export const operationOf = (action) => (action === 'T' ? ['ReadOn'] : [`Command${action}`]);

// Start over, then the first steps of the road by clicks.
export async function play(page, steps) {
  await page.click('#idfiles');
  await page.click('#idstr');
  for (const action of kShortestRoad.slice(0, steps))
    await page.click(selectorOf(action));
}

// The width in device pixels of the line of this colour at the left edge of
// the element, on the screen, along the row through its middle: the first
// run of the colour from a few pixels left of the edge (a screenshot may lie
// a pixel off the layout), each channel within a few levels.
export async function lineAtLeftEdge(page, selector, colour) {
  const { x, y } = await page.evaluate((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { x: Math.round(r.left * devicePixelRatio), y: Math.floor(((r.top + r.bottom) / 2) * devicePixelRatio) };
  }, selector);
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (shot, x, y, colour) => {
    const image = new Image();
    image.src = `data:image/png;base64,${shot}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const row = context.getImageData(0, y, canvas.width, 1).data;
    const isColour = (at) => [0, 1, 2].every((i) => Math.abs(row[at * 4 + i] - colour[i]) <= 8);
    let at = Math.max(0, x - 3);
    while (at < x + 3 && !isColour(at))
      ++at;
    let run = 0;
    while (at + run < canvas.width && isColour(at + run))
      ++run;
    return run;
  }, shot, x, y, colour);
}
