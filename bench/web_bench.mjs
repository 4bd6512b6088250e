// What a player of the browser version waits for, in headless Chromium:
// the title screen whole (its picture and its menu words painted) beside a
// bare page that shows the same title picture, the two loaded in turn in one
// run, which goes first changing pair by pair, and the ratio taken pair by
// pair, on the loopback and over a link as slow as a phone's on a train;
// and the time from a click to the next painted frame, beside a bare button
// that sets a text. Run by tools/web_bench.sh;
// node bench/web_bench.mjs [PAIRS] [CLICKS] [SLOW_PAIRS].
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import {
  kShortestRoad, PredefinedNetworkConditions, selectorOf, startBrowser, waitForSession, webDir,
} from '../tests/web/harness.mjs';

const pairs = Number(process.argv[2] ?? 21);
const clicks = Number(process.argv[3] ?? 101);
const slowPairs = Number(process.argv[4] ?? 7);

// Chromium's own figures for a slow link: 1.6 Mbit/s down, 560 ms round trips.
const kSlowLink = 'Fast 3G';

// The floor: nothing but the title picture, at the size the game shows it.
const kBarePage = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body style="margin:0;background:#303030"><img src="pictures/open.svg" width="800" height="600" alt=""></body></html>
`;

// The floor for a click: a button that puts a text on the page.
const kBareClickPage = `<!DOCTYPE html>
<html><head><meta charset="utf-8"></head>
<body><button id="Command1">見る</button><div id="text"></div>
<script>document.getElementById('Command1').onclick = () => {
  const text = document.getElementById('text');
  text.textContent = text.textContent ? '' : '　ここはバボン谷です。';
};</script></body></html>
`;

// In the page, before anything else: when the largest picture was painted,
// and when the menu bar's words were, each as the time its frame was
// presented (the words' paint waits for the game's font: until it has come
// they are in the page but not to be seen).
function watchFirstFrames() {
  window.firstFrames = { picture: null, words: null };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.firstFrames.picture = entry.renderTime || entry.startTime;
  }).observe({ type: 'largest-contentful-paint', buffered: true });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.firstFrames.words ??= entry.renderTime;
  }).observe({ type: 'element', buffered: true });
  // Marked as soon as it is parsed, before the session puts the words in.
  new MutationObserver((_, observer) => {
    const menu = document.getElementById('idfiles');
    if (!menu)
      return;
    menu.setAttribute('elementtiming', 'menu words');
    observer.disconnect();
  }).observe(document, { childList: true, subtree: true });
}

async function firstFrame(browser, url, waitFor, network) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 804, height: 680 });
  if (network)
    await page.emulateNetworkConditions(network);
  await page.evaluateOnNewDocument(watchFirstFrames);
  await page.goto(url);
  await page.waitForFunction(waitFor);
  const frames = await page.evaluate(() => window.firstFrames);
  await context.close();
  return frames;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const row = (name, values, unit = 'ms') => {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(unit === 'ms' ? 1 : 3);
  return `| ${name} | ${f(median(values))} (${f(sorted[0])}–${f(sorted[sorted.length - 1])}) |`;
};

// One folder holds both pages, so that both come from the same server.
const folder = mkdtempSync(path.join(tmpdir(), 'morketta-bench-'));
cpSync(webDir, folder, { recursive: true });
writeFileSync(path.join(folder, 'bare.html'), kBarePage);
writeFileSync(path.join(folder, 'bare_click.html'), kBareClickPage);
// Frames as fast as they can be made, so that a frame's time is the work's,
// not the wait for the display's next refresh.
const chromium = await startBrowser({ extraArgs: ['--disable-gpu-vsync', '--disable-frame-rate-limit'], folder });

// Pairs of loads, the game's page first in one pair and the bare page in
// the next, so that neither always finds the machine warmer.
async function titlePairs(count, network) {
  const figures = { picture: [], words: [], whole: [], bare: [], ratio: [] };
  const game = () => firstFrame(chromium.browser, chromium.url,
    () => window.firstFrames.picture !== null && window.firstFrames.words !== null, network);
  const floor = () => firstFrame(chromium.browser, `${chromium.url}bare.html`, () => window.firstFrames.picture !== null, network);
  await game(); // warm-up
  for (let i = 0; i < count; ++i) {
    let ours;
    let bare;
    if (i % 2 === 0) {
      ours = await game();
      bare = await floor();
    } else {
      bare = await floor();
      ours = await game();
    }
    const whole = Math.max(ours.picture, ours.words);
    figures.picture.push(ours.picture);
    figures.words.push(ours.words);
    figures.whole.push(whole);
    figures.bare.push(bare.picture);
    figures.ratio.push(whole / bare.picture);
  }
  return figures;
}

const fast = await titlePairs(pairs, null);
const slow = await titlePairs(slowPairs, PredefinedNetworkConditions[kSlowLink]);

// From a click's own time stamp to the frame painted after it, and to the
// end of the page's handler, for every click on these buttons in turn.
function watchClicks() {
  window.clickTimes = [];
  // Heard as the click bubbles up, after the button's own handler.
  document.addEventListener('click', (event) => {
    const start = event.timeStamp;
    const handled = performance.now();
    requestAnimationFrame(() => {
      // A task after the frame's callbacks runs once that frame is painted.
      const channel = new MessageChannel();
      channel.port1.onmessage = () => window.clickTimes.push([handled - start, performance.now() - start]);
      channel.port2.postMessage(null);
    });
  });
}

async function clickTimes(page, buttons) {
  await page.evaluate(watchClicks);
  for (let i = 0; i < clicks; ++i) {
    await page.click(buttons[i % buttons.length]);
    await page.waitForFunction((n) => window.clickTimes.length >= n, {}, i + 1);
  }
  return page.evaluate(() => window.clickTimes);
}

const context = await chromium.browser.createBrowserContext();
const page = await context.newPage();
await page.setViewport({ width: 804, height: 680 });
await page.goto(chromium.url);
await waitForSession(page);
await page.click('#idfiles');
await page.click('#idstr');
for (const action of kShortestRoad.slice(0, 2))
  await page.click(selectorOf(action));
// 見る at the house, and to the map, ケイス港 and back: texts and pictures.
const times = await clickTimes(page, ['#Command1', '#Command4', '#Command2', '#Command4', '#Command1']);
const floorPage = await context.newPage();
await floorPage.goto(`${chromium.url}bare_click.html`);
const floorTimes = await clickTimes(floorPage, ['#Command1']);
await context.close();
await chromium.close();
rmSync(folder, { recursive: true, force: true });

function titleTable(title, count, figures) {
  console.log(`${title}, ${count} pairs, the game and the bare page in turn (from navigation start):\n`);
  console.log('| what | ms: median (min–max) |');
  console.log('|---|---:|');
  console.log(row('game: the title picture painted', figures.picture));
  console.log(row('game: the menu bar\'s words painted', figures.words));
  console.log(row('game: the title whole (both)', figures.whole));
  console.log(row('bare page: the same picture painted', figures.bare));
  console.log(row('game\'s title whole ÷ bare page, pair by pair', figures.ratio, 'ratio'));
}
titleTable('The title screen on the loopback', pairs, fast);
console.log('');
titleTable(`The title screen over Chromium's "${kSlowLink}" link (1.6 Mbit/s, 560 ms round trips)`, slowPairs, slow);
console.log(`\nA click on the game screen, ${clicks} clicks (見る, 移動, ケイス港, 移動 in turn):\n`);
console.log('| what | ms: median (min–max) |');
console.log('|---|---:|');
console.log(row('game: click to the end of the page\'s handler', times.map((t) => t[0])));
console.log(row('game: click to the next painted frame', times.map((t) => t[1])));
console.log(row('bare button that sets a text: click to the next painted frame', floorTimes.map((t) => t[1])));
