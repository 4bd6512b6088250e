// One tab plays at a time. The tab that holds the browser's lock on the game
// plays and writes the save; any other shows, in a box that takes every
// click and key, that the game is open in another tab, and writes nothing
// until its player presses Play here: then the tab that had the game saves
// its checkpoint, lets go and shows the same box.

const kLock = 'morketta/game';
const kChannel = 'morketta/tabs';

// Tabs talk over a channel, which a browser that keeps no site data may
// refuse as it refuses the storage.
function channelOrNull() {
  try {
    return new BroadcastChannel(kChannel);
  } catch {
    return null;
  }
}

export class TabLock {
  // leave() saves the checkpoint as the game goes to another tab; taken()
  // runs once this tab has it back after showing the box.
  constructor(notice, playHere, { leave, taken }) {
    this.notice = notice;
    this.leave = leave;
    this.taken = taken;
    this.holds = false;
    this.asking = false;
    this.release = null;
    this.channel = channelOrNull();
    this.channel?.addEventListener('message', (event) => {
      if (event.data === 'take' && this.holds)
        this.giveAway();
    });
    playHere.addEventListener('click', () => this.playHere());
    // Escape leaves it up: where the browser will not let that be
    // prevented, it comes back at once.
    notice.addEventListener('cancel', (event) => event.preventDefault());
    notice.addEventListener('close', () => {
      if (!this.holds)
        notice.showModal();
    });
    // Heard before the page's own keys, which must not play behind the box;
    // the box's button still takes its own.
    addEventListener('keydown', (event) => {
      if (notice.open)
        event.stopImmediatePropagation();
    }, true);
  }

  // Takes the game when no other tab has it, else shows the box. Where the
  // browser has no locks, or refuses them with its storage, this tab plays
  // as the only one.
  async start() {
    try {
      if (!navigator.locks || !this.channel)
        this.holds = true;
      else if (!(await this.request({ ifAvailable: true })))
        this.notice.showModal();
    } catch {
      this.holds = true;
    }
  }

  // The tab that has the game lets go, and this one waits for the lock; a
  // second press meanwhile would ask for it a second time, and get it back
  // once this tab had let go again.
  async playHere() {
    if (this.asking)
      return;
    this.asking = true;
    this.channel.postMessage('take');
    try {
      await this.request({});
    } catch {
      this.holds = true;
    }
    this.asking = false;
    this.notice.close();
    this.taken();
  }

  // Resolves to whether the lock was granted, and holds it until released.
  request(options) {
    return new Promise((resolve, reject) => {
      navigator.locks
        .request(kLock, options, (lock) => {
          resolve(lock !== null);
          if (lock === null)
            return undefined;
          this.holds = true;
          return new Promise((release) => (this.release = release));
        })
        .catch(reject);
    });
  }

  giveAway() {
    this.leave();
    this.holds = false;
    this.release();
    this.notice.showModal();
  }
}
