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

const $ = (id) => document.getElementById(id);

const game = await createMorketta();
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
      item.setAttribute('aria-keyshortcuts', item.dataset.keys.replace('Ctrl', 'Control'));
    }
  }
  $('boxTitle').textContent = words.title;
  $('boxOk').textContent = words.ok;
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

const pictureUrl = (name) => `pictures/${name}.png`;

// A picture that draws words has one of its own in a translation; where
// that is not there, the game's own is shown.
function showPicture(image, name) {
  const [first, ...others] = session.pictureFiles(name);
  image.onerror = () => {
    if (others.length > 0)
      image.src = pictureUrl(others.shift());
  };
  image.src = pictureUrl(first);
  image.alt = session.pictureDescription(name);
}

// Every picture loaded and decoded ahead, and kept, so that a new picture
// comes in the same frame as its text.
const keptPictures = [];
function loadPicturesAhead() {
  for (const name of game.pictureNames()) {
    const image = new Image();
    image.src = pictureUrl(session.pictureFiles(name)[0]);
    image.decode().catch(() => {});
    keptPictures.push(image);
  }
}

// The modal box, one message at a time.
function tell(message) {
  if (box.open) {
    waitingMessages.push(message);
    return;
  }
  // A carriage return starts a new line, as in every text of the game.
  $('boxText').textContent = message.replaceAll('\r', '\n');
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

function announce(text) {
  const announcer = $('announcer');
  const line = document.createElement('p');
  line.textContent = text;
  announcer.append(line);
  // A few lines are enough for a screen reader to catch up.
  while (announcer.childElementCount > 8)
    announcer.firstElementChild.remove();
}

function render(shown) {
  $('Frame1').hidden = shown.frame !== 'game';
  $('Frame2').hidden = shown.frame === 'game';
  shown.buttons.forEach((button, i) => {
    verbs[i].textContent = button.caption;
    verbs[i].disabled = !button.enabled;
    // A blank button offers nothing to hear.
    if (button.caption === '' && !button.enabled)
      verbs[i].setAttribute('aria-hidden', 'true');
    else
      verbs[i].removeAttribute('aria-hidden');
  });
  if (shown.picture && shown.picture !== shownPicture) {
    showPicture($('Image1'), shown.picture);
    shownPicture = shown.picture;
  }
  $('Label1').textContent = shown.text.replaceAll('\r', '\n');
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

function perform(answer) {
  if (answer.titlePicture)
    showPicture($('Image2'), answer.titlePicture);
  if (answer.save && tabLock.holds && !slot.write(answer.save))
    perform(session.saveRefused());
  if (answer.download)
    download(answer.download);
  if (answer.message)
    tell(answer.message);
  render(session.shown());
  if (answer.timer !== 'kept') {
    clearInterval(creditsTimer);
    creditsTimer = answer.timer === 'start' ? setInterval(() => perform(session.creditsTick()), game.creditsIntervalMs) : null;
  }
  keepFocus();
  if (answer.notice)
    announce(answer.notice);
}

function saveOnLeaving() {
  if (!tabLock.holds)
    return;
  const answer = session.close();
  if (answer.save)
    slot.write(answer.save);
}

// Back from another tab, a game goes on from that tab's checkpoint.
const tabLock = new TabLock($('elsewhere'), $('playHere'), {
  leave: saveOnLeaving,
  taken: () => {
    if (!session.onTitle())
      perform(session.load(slot.read()));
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
  perform(session.importSave(bytes));
}

let words = putWords();
const commands = {
  idsave: () => perform(session.save()),
  idload: () => perform(session.load(slot.read())),
  idstr: () => perform(session.startOver()),
  idexport: () => perform(session.exportSave(slot.read())),
  idimport: () => $('importfile').click(),
  onreadme: () => window.open(words.readmePage, '_blank', 'noopener'),
  idver: () => tell(words.version),
};
for (const item of languageItems) {
  commands[item.id] = () => {
    rememberLanguage(item.lang);
    const answer = session.changeLanguage(item.lang);
    words = putWords();
    // Described again in the new words.
    shownPicture = null;
    if (session.onTitle())
      $('Image2').alt = session.pictureDescription('open');
    perform(answer);
    loadPicturesAhead();
  };
}
const menuBar = new MenuBar($('menubar'), (id) => commands[id]());

verbs.forEach((verb, i) => verb.addEventListener('click', () => perform(session.verb(i))));
$('Image2').addEventListener('click', () => perform(session.titleClick(slot.read())));
$('Label1').addEventListener('click', (event) => {
  // The second click of a double click would skip a whole waiting text; two
  // quick taps are two taps.
  if (event.detail <= 1 || event.pointerType !== 'mouse')
    perform(session.continueClick());
});
$('importfile').addEventListener('change', (event) => importPicked(event.target));
$('boxOk').addEventListener('click', () => box.close());
stopTapsThroughBoxes();
box.addEventListener('close', () => {
  if (waitingMessages.length > 0)
    tell(waitingMessages.shift());
  else
    keepFocus();
});

document.addEventListener('keydown', (event) => {
  if (box.open || event.altKey || event.metaKey)
    return;
  const shortcuts = { s: commands.idsave, l: commands.idload };
  const key = event.key.toLowerCase();
  if (event.ctrlKey && !event.shiftKey && key in shortcuts) {
    event.preventDefault();
    shortcuts[key]();
    return;
  }
  if (event.ctrlKey || event.shiftKey)
    return;
  if (event.key === 'F10') {
    event.preventDefault();
    if (menuBar.inUse())
      menuBar.leave();
    else
      menuBar.enter();
    return;
  }
  // Space and Enter read on, or leave the title; a focused button takes
  // them itself.
  if ((event.key === ' ' || event.key === 'Enter') && !menuBar.inUse() && !(event.target instanceof HTMLButtonElement)) {
    event.preventDefault();
    if (session.onTitle())
      perform(session.titleClick(slot.read()));
    else if (session.textWaits())
      perform(session.continueClick());
  }
});

addEventListener('pagehide', saveOnLeaving);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden')
    saveOnLeaving();
});
perform(session.start());
tabLock.start();
// The other pictures, and the copy kept for offline play, once the title is
// whole (its picture, and the game's font that game.css names for its
// words), so that nothing shares the link with them.
Promise.all([$('Image2').decode(), document.fonts.load('1em "Morketta Gothic"')])
  .catch(() => {})
  .then(() => {
    loadPicturesAhead();
    keepForOffline(() => session.onTitle() && !box.open && tabLock.holds);
  });
