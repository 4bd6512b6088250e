// The game's own voice in the page, through the browser's speech synthesis,
// as the window's voice is: silent until it is switched on, in the page's
// language, a player's step cutting off what it says and a credits slide
// waiting for the one before.

export class Voice {
  constructor(language) {
    this.language = language; // gives the language's code when asked
    this.on = false;
  }

  get engine() {
    return globalThis.speechSynthesis ?? null;
  }

  // False when the browser has no speech to switch on.
  switchOn() {
    if (!this.engine)
      return false;
    this.on = true;
    return true;
  }

  switchOff() {
    this.on = false;
    this.stop();
  }

  say(text, { after = false } = {}) {
    if (!this.on || text === '')
      return;
    if (!after)
      this.engine.cancel();
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.lang = this.language();
    this.engine.speak(utterance);
  }

  stop() {
    this.engine?.cancel();
  }
}
