// The one save slot, kept in the browser's local storage as the exact bytes
// of the save file, one character a byte. What the bytes mean is the game
// session's business; this only keeps them.

const kKey = 'morketta/sp.quenz';

export class SaveSlot {
  constructor(storage = globalThis.localStorage) {
    this.storage = storage;
    // Once the browser refuses a save, the bytes live here for as long as
    // the page does, so that Load still finds the last save.
    this.kept = null;
    this.refused = false;
  }

  // The stored bytes as a Uint8Array, or null when nothing is stored.
  read() {
    if (this.refused)
      return this.kept;
    let text = null;
    try {
      text = this.storage.getItem(kKey);
    } catch {
      return null; // storage switched off: nothing was ever kept
    }
    if (text === null)
      return null;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // Keeps the bytes; false when the browser refused them.
  write(bytes) {
    this.kept = bytes.slice();
    try {
      this.storage.setItem(kKey, String.fromCharCode(...bytes));
      this.refused = false;
      return true;
    } catch {
      this.refused = true;
      return false;
    }
  }
}
