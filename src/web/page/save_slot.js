// The one save slot, kept in the browser's local storage as the exact bytes
// of the save file, one character a byte. What the bytes mean is the game
// session's business; this only keeps them, and keeps them in memory for as
// long as the page lives where the browser refuses them.

const kKey = 'morketta/sp.quenz';

// The browser's local storage, or null where it refuses even a look at it
// (no site data allowed: reading the property throws).
export function browserStorage() {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export class SaveSlot {
  constructor(storage = browserStorage()) {
    this.storage = storage;
    // The last bytes written, for Load once the browser has refused them.
    this.kept = null;
    this.refused = storage === null;
  }

  // The stored bytes as a Uint8Array, or null when nothing is stored.
  read() {
    if (this.refused)
      return this.kept;
    let text;
    try {
      text = this.storage.getItem(kKey);
    } catch {
      return this.kept; // storage switched off since the page started
    }
    if (text === null)
      return null;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // Keeps the bytes; false when the browser refused them (blocked, or full).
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
