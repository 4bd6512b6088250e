// The browser's front-end of the game: it asks the game session, compiled to
// WebAssembly, what each click and key does, and shows its answer. Every
// rule and every word is the session's; this page keeps the save, draws and
// passes the player's actions on.

import createMorketta from './morketta.mjs';
import { stopTapsThroughBoxes } from './box_taps.js';
import { MenuBar } from './menu_bar.js';
import { keepForOffline } from './offline.js';
import { SaveSlot } from './save_slot.js';
import { TabLock } from './tab_lock.js';
import { Voice } from './voice.js';

const $ = (id) => document.getElementById(id);

// The session, from the WebAssembly that the page's head began to compile.
const game = await createMorketta({
  instantiateWasm(imports, receive) {
    window.compiledSession
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
    return {};
  },
});
const slot = new SaveSlot();

// The language asked for in the address (?lang=en), else the one chosen
// last, else the browser's; the session takes the first of them it has.
const languageKey = 'morketta-language';
function rememberedLanguage() {
  try {
    return localStorage.getItem(languageKey);
  } catch {
    return null; // storage refused: the browser's languages decide
  }
}
function rememberLanguage(code) {
  try {
    localStorage.setItem(languageKey, code);
  } catch {
    // Not remembered; this page still speaks it.
  }
}
const asked = [new URLSearchParams(location.search).get('lang'), rememberedLanguage(), ...navigator.languages];
const session = new game.Session(game.preferredLanguage(asked.filter(Boolean)));
// A page cannot end itself: the browser closes it.
session.leaveOut('Exit');
const voice = new Voice(() => session.language());

const verbs = ['Command1', 'Command2', 'Command3', 'Command4'].map($);
const tabOrder = [...verbs].reverse();
const box = $('box');
const waitingMessages = [];
let creditsTimer = null;
let shownPicture = null;
let downloadUrl = null;

function putWords() {
  const words = session.words();
  document.documentElement.lang = session.language();
  document.title = words.title;
  $('heading').textContent = words.title;
  const captions = {
    idfiles: words.fileMenu,
    idsave: words.saveItem,
    idload: words.loadItem,
    idstr: words.startOverItem,
    idexport: words.exportItem,
    idimport: words.importItem,
    help: words.helpMenu,
    onreadme: words.readmeItem,
    idver: words.versionItem,
  };
  for (const [id, caption] of Object.entries(captions)) {
    const item = $(id);
    item.replaceChildren(caption);
    if (item.dataset.keys) {
      const keys = document.createElement('span');
      keys.textContent = item.dataset.keys;
      keys.setAttribute('aria-hidden', 'true');
      item.append(keys);
      // Named with its shortcut, as the window's items are read.
      item.setAttribute('aria-label', `${caption} ${item.dataset.keys}`);
      item.setAttribute('aria-keyshortcuts', item.dataset.keys.replace('Ctrl', 'Control'));
    }
  }
  $('elsewhereTitle').textContent = words.title;
  $('elsewhereText').textContent = words.openElsewhere;
  $('playHere').textContent = words.playHere;
  for (const item of languageItems)
    item.setAttribute('aria-checked', String(item.lang === session.language()));
  return words;
}

// The Help menu's languages, each named in itself.
const languageItems = game.languages().map(({ code, name }) => {
  const item = document.createElement('button');
  item.type = 'button';
  item.id = `lang-${code}`;
  item.setAttribute('role', 'menuitemradio');
  item.lang = code;
  item.textContent = name;
  return item;
});
const languageSeparator = document.createElement('div');
languageSeparator.setAttribute('role', 'separator');
$('idver').after(languageSeparator, ...languageItems);

// A picture that draws words has one of its own in a translation; where
// that is not there, the game's own is shown.
function showPicture(image, name) {
  const [first, ...others] = session.pictureFiles(name);
  image.alt = session.pictureDescription(name);
  // Set again, the same file would be loaded and painted again.
  if (image.getAttribute('src') === first)
    return;
  image.onerror = () => {
    if (others.length > 0)
      image.src = others.shift();
  };
  image.src = first;
}

// Every picture loaded and decoded ahead, and kept, so that a new picture
// comes in the same frame as its text.
const keptPictures = [];
function loadPicturesAhead() {
  for (const name of game.pictureNames()) {
    const image = new Image();
    image.src = session.pictureFiles(name)[0];
    image.decode().catch(() => {});
    keptPictures.push(image);
  }
}

// The modal box, one message at a time; each line of it on a line of its own.
// A box titled otherwise, as the history is, has its own button word too.
function tell(lines, { title = words.title, button = words.ok } = {}) {
  if (box.open) {
    waitingMessages.push([lines, { title, button }]);
    return;
  }
  $('boxTitle').textContent = title;
  $('boxOk').textContent = button;
  $('boxText').textContent = lines.join('\n');
  // What was announced before is heard: it must not come again when the
  // rest of the page comes back from under the box.
  $('announcer').replaceChildren();
  box.showModal();
}

// The file stays to be had until the next one: a browser may fetch it late.
function download(bytes) {
  if (downloadUrl)
    URL.revokeObjectURL(downloadUrl);
  downloadUrl = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = downloadUrl;
  link.download = game.saveFileName;
  link.click();
}

// The live region holds the newest announcement alone; a new element each
// time, so that the same words twice are said twice. While a box is open
// the page under it is not heard: what comes then is said after the box, as
// in the window, whose boxes come before the screen's words.
let heldAnnouncement = null;
function announce(text) {
  if (box.open) {
    heldAnnouncement = text;
    return;
  }
  const line = document.createElement('p');
  line.textContent = text;
  $('announcer').replaceChildren(line);
}

function render(shown) {
  $('Frame1').hidden = shown.frame !== 'game';
  $('Frame2').hidden = shown.frame === 'game';
  shown.buttons.forEach((button, i) => {
    verbs[i].textContent = button.caption;
    verbs[i].disabled = !button.enabled;
    // A button that cannot be pressed offers nothing to hear.
    if (button.pressable)
      verbs[i].removeAttribute('aria-hidden');
    else
      verbs[i].setAttribute('aria-hidden', 'true');
  });
  if (shown.picture && shown.picture !== shownPicture) {
    showPicture($('Image1'), shown.picture);
    shownPicture = shown.picture;
  }
  $('Label1').textContent = shown.text.join('\n');
}

// The focus stays on a verb that can be used, or moves to the first one in
// Tab order, as in the window; never while the bar or a box has it.
function keepFocus() {
  const focused = document.activeElement;
  if (verbs.includes(focused) && focused.disabled)
    focused.blur();
  if (session.onTitle() || box.open || menuBar.inUse())
    return;
  if (verbs.includes(document.activeElement))
    return;
  tabOrder.find((verb) => !verb.disabled)?.focus({ preventScroll: true });
}

// What a screen reader and the game's own voice are told of a step.
function say(lines, speech) {
  if (lines.length === 0)
    return;
  // One announcement, so that the second part does not replace the first.
  announce(lines.join(' '));
  voice.say(lines.join(' '), speech);
}

function copy(text) {
  navigator.clipboard?.writeText(text).catch(() => {});
}

// The answer's parts in the order the session gives them; a credits slide
// is said after what is being said, every other step in its place.
function perform(answer, speech = { after: false }) {
  if (answer.titlePicture)
    showPicture($('Image2'), answer.titlePicture);
  // A tab that does not hold the game writes nothing, and says nothing of it.
  const saved = !answer.save || (tabLock.holds && slot.write(answer.save));
  if (answer.save && tabLock.holds && !saved)
    perform(session.saveRefused());
  if (answer.message)
    tell([answer.message]);
  if (answer.information)
    tell(answer.information);
  if (answer.history)
    tell(answer.history.map((lines) => lines.join('\n')), { title: words.historyTitle, button: words.close });
  const focused = verbs.find((verb) => verb === document.activeElement);
  const captionBefore = focused?.textContent;
  render(session.shown());
  if (answer.timer !== 'kept') {
    clearInterval(creditsTimer);
    creditsTimer = answer.timer === 'start'
      ? setInterval(() => perform(session.take('CreditsTick', null), { after: true }), game.creditsIntervalMs)
      : null;
  }
  keepFocus();
  if (answer.download)
    download(answer.download);
  if (answer.copy)
    copy(answer.copy);
  if ('voice' in answer) {
    if (!answer.voice)
      voice.switchOff();
    else if (!voice.switchOn()) {
      perform(session.voiceMissing());
      return;
    }
  }
  const spoken = [];
  if (answer.notice)
    spoken.push(answer.notice);
  // A button that keeps the focus under a new caption is not read again by
  // a screen reader, as a button that takes the focus is.
  if (focused && document.activeElement === focused && focused.textContent !== captionBefore
      && focused.textContent !== '')
    spoken.push(session.spokenFocus(focused.textContent));
  if (answer.confirmation && saved)
    spoken.push(answer.confirmation);
  say(spoken, speech);
}

// Every input goes to the session by its name; those that read a save get
// the stored one.
function take(input, file = slot.read()) {
  perform(session.take(input, file));
}

function saveOnLeaving() {
  if (!tabLock.holds)
    return;
  const answer = session.take('Close', null);
  if (answer.save)
    slot.write(answer.save);
}

// Back from another tab, a game goes on from that tab's checkpoint.
const tabLock = new TabLock($('elsewhere'), $('playHere'), {
  leave: saveOnLeaving,
  taken: () => {
    if (!session.onTitle())
      take('Load');
  },
});

async function importPicked(input) {
  const file = input.files[0];
  input.value = '';
  if (!file)
    return;
  // No further than one byte past the largest save: a huge file is refused
  // by the session without being read whole.
  const bytes = new Uint8Array(await file.slice(0, game.mostSaveBytesRead).arrayBuffer());
  take('Import', bytes);
}

let words = putWords();
// The menu items: each gives the session its input, but for the two that
// open something of the browser's.
const commands = {
  idsave: () => take('Save'),
  idload: () => take('Load'),
  idstr: () => take('StartOver'),
  idexport: () => take('Export'),
  idimport: () => $('importfile').click(),
  onreadme: () => window.open(words.readmePage, '_blank', 'noopener'),
  idver: () => take('Version'),
};
for (const item of languageItems) {
  commands[item.id] = () => {
    rememberLanguage(item.lang);
    const answer = session.changeLanguage(item.lang);
    words = putWords();
    // Described again in the new words.
    shownPicture = null;
    perform(answer);
    loadPicturesAhead();
  };
}
const menuBar = new MenuBar($('menubar'), (id) => commands[id]());

verbs.forEach((verb, i) => verb.addEventListener('click', () => take(`Command${i + 1}`)));
$('Image2').addEventListener('click', () => take('TitleClick'));
$('Label1').addEventListener('click', (event) => {
  // The second click of a double click would skip a whole waiting text; two
  // quick taps are two taps.
  if (event.detail <= 1 || event.pointerType !== 'mouse')
    take('ReadOn');
});
$('importfile').addEventListener('change', (event) => importPicked(event.target));
$('boxOk').addEventListener('click', () => box.close());
stopTapsThroughBoxes();
box.addEventListener('close', () => {
  if (waitingMessages.length > 0) {
    tell(...waitingMessages.shift());
    return;
  }
  keepFocus();
  if (heldAnnouncement !== null)
    announce(heldAnnouncement);
  heldAnnouncement = null;
});

// A key as the session's keys' list names it: "1", "R", "F1", "Ctrl+S", "Space".
function keyName(event) {
  const key = event.key === ' ' ? 'Space' : event.key.length === 1 ? event.key.toUpperCase() : event.key;
  return event.ctrlKey ? `Ctrl+${key}` : key;
}

function switchMenuBar() {
  if (menuBar.inUse())
    menuBar.leave();
  else
    menuBar.enter();
}

// Alt pressed and let go alone selects the menu bar, as F10 does; the
// browser's own menu bar does not take it.
let altAlone = false;
document.addEventListener('keyup', (event) => {
  if (event.key === 'Alt' && altAlone && !box.open) {
    event.preventDefault();
    switchMenuBar();
  }
  altAlone = false;
});

document.addEventListener('keydown', (event) => {
  altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
  if (altAlone)
    event.preventDefault();
  if (box.open || event.altKey || event.metaKey || event.shiftKey)
    return;
  if (event.key === 'F10' && !event.ctrlKey) {
    event.preventDefault();
    switchMenuBar();
    return;
  }
  // A focused button takes Space and Enter itself.
  if (menuBar.inUse() || ((event.key === ' ' || event.key === 'Enter') && event.target instanceof HTMLButtonElement))
    return;
  const input = session.inputOfKey(keyName(event));
  if (input === null || !session.canTake(input))
    return;
  event.preventDefault();
  voice.stop();
  take(input);
});

addEventListener('pagehide', saveOnLeaving);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden')
    saveOnLeaving();
});
perform(session.start());
tabLock.start();
// The other pictures, the rest of the game's font and the copy kept for
// offline play, once the title is whole (its picture, and the font that
// game.css names for its words) and painted, so that nothing shares the link
// with them, nor the frame: a browser draws a drawing on the page's thread.
Promise.all([$('Image2').decode(), document.fonts.load('1em "Morketta Gothic"')])
  .catch(() => {})
  .then(() => requestAnimationFrame(() => setTimeout(() => {
    loadPicturesAhead();
    document.fonts.forEach((face) => face.load().catch(() => {}));
    keepForOffline(() => session.onTitle() && !box.open && tabLock.holds);
  })));
