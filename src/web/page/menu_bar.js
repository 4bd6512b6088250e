// The menu bar, as the ARIA menubar pattern has it: one Tab stop; Left and
// Right move along the bar, Down, Up, Enter and Space open a menu, the arrows
// move in it, Enter and Space choose, Escape goes back a step. F10 enters the
// bar as it does in the window. Choosing an item calls choose(id) after the
// focus has gone back to where it was.

// How long after the keys selected the bar a loss of focus to nowhere is a
// screen reader's doing rather than the player's.
const kSettlingMs = 1000;

export class MenuBar {
  constructor(bar, choose) {
    this.bar = bar;
    this.choose = choose;
    this.titles = [...bar.querySelectorAll('.menu > [role="menuitem"]')];
    this.open = null; // the title whose menu is open
    this.focusBefore = null;
    this.enteredAt = -Infinity;
    // Where the pointer was last seen: a browser also tells of a pointer at
    // rest that a menu opened by keys came under, as if it had moved there.
    this.pointer = null;
    this.pointerMoved = false;
    document.addEventListener('pointermove', (event) => {
      const at = { x: event.screenX, y: event.screenY };
      this.pointerMoved = this.pointer === null || at.x !== this.pointer.x || at.y !== this.pointer.y;
      this.pointer = at;
    }, { capture: true });
    this.titles.forEach((title, index) => {
      title.tabIndex = index === 0 ? 0 : -1;
      title.addEventListener('click', () => (this.open === title ? this.closeMenu(true) : this.openMenu(title, 'first')));
      // Only a pointer that moves.
      title.addEventListener('pointermove', () => {
        if (this.pointerMoved && this.open && this.open !== title)
          this.openMenu(title, 'none');
      });
      title.addEventListener('keydown', (event) => this.onTitleKey(event, index));
      for (const item of this.itemsOf(title)) {
        item.tabIndex = -1;
        item.addEventListener('click', () => this.activate(item));
        // Likewise: a menu opened by keys under a resting pointer starts on
        // its first item.
        item.addEventListener('pointermove', () => {
          if (this.pointerMoved && document.activeElement !== item)
            item.focus();
        });
        item.addEventListener('keydown', (event) => this.onItemKey(event, title, item));
      }
    });
    bar.addEventListener('focusin', (event) => {
      if (!bar.contains(event.relatedTarget) && !this.focusBefore)
        this.focusBefore = event.relatedTarget;
    });
    bar.addEventListener('focusout', (event) => {
      if (bar.contains(event.relatedTarget))
        return;
      // A screen reader that moves its reading caret to where the page
      // began just after the keys selected the bar takes the focus to
      // nowhere with it; the player did not leave the bar.
      if (event.relatedTarget === null && performance.now() - this.enteredAt < kSettlingMs) {
        const title = event.target;
        setTimeout(() => title.focus());
        return;
      }
      this.closeMenu(false);
      this.focusBefore = null;
    });
    document.addEventListener('pointerdown', (event) => {
      if (this.open && !bar.contains(event.target))
        this.closeMenu(false);
    });
  }

  inUse() {
    return this.bar.contains(document.activeElement) || this.open !== null;
  }

  enter() {
    this.focusBefore = document.activeElement;
    this.enteredAt = performance.now();
    this.titles[0].focus();
  }

  leave() {
    // The player leaves: no loss of focus from here on is a screen reader's.
    this.enteredAt = -Infinity;
    const before = this.focusBefore;
    this.closeMenu(false);
    this.focusBefore = null;
    if (before && before !== document.body && before.isConnected && !before.disabled)
      before.focus();
    else
      document.activeElement?.blur();
  }

  menuOf(title) {
    return title.nextElementSibling;
  }

  itemsOf(title) {
    return [...this.menuOf(title).querySelectorAll('[role="menuitem"], [role="menuitemradio"]')];
  }

  openMenu(title, focus) {
    if (this.open && this.open !== title)
      this.closeMenu(false);
    this.open = title;
    title.setAttribute('aria-expanded', 'true');
    this.menuOf(title).hidden = false;
    this.rove(title);
    const items = this.itemsOf(title);
    if (focus === 'first')
      items[0].focus();
    else if (focus === 'last')
      items[items.length - 1].focus();
    else
      title.focus();
  }

  closeMenu(focusTitle) {
    const title = this.open;
    if (!title)
      return;
    this.open = null;
    title.setAttribute('aria-expanded', 'false');
    this.menuOf(title).hidden = true;
    if (focusTitle)
      title.focus();
  }

  rove(title) {
    for (const other of this.titles)
      other.tabIndex = other === title ? 0 : -1;
  }

  moveAlong(index, step, keepOpen) {
    const title = this.titles[(index + step + this.titles.length) % this.titles.length];
    if (keepOpen)
      this.openMenu(title, 'first');
    else {
      this.rove(title);
      title.focus();
    }
  }

  activate(item) {
    this.leave();
    this.choose(item.id);
  }

  onTitleKey(event, index) {
    const keys = {
      ArrowRight: () => this.moveAlong(index, 1, this.open !== null),
      ArrowLeft: () => this.moveAlong(index, -1, this.open !== null),
      ArrowDown: () => this.openMenu(this.titles[index], 'first'),
      Enter: () => this.openMenu(this.titles[index], 'first'),
      ' ': () => this.openMenu(this.titles[index], 'first'),
      ArrowUp: () => this.openMenu(this.titles[index], 'last'),
      Escape: () => (this.open ? this.closeMenu(true) : this.leave()),
    };
    this.handle(event, keys);
  }

  onItemKey(event, title, item) {
    const items = this.itemsOf(title);
    const at = items.indexOf(item);
    const index = this.titles.indexOf(title);
    const keys = {
      ArrowDown: () => items[(at + 1) % items.length].focus(),
      ArrowUp: () => items[(at + items.length - 1) % items.length].focus(),
      Home: () => items[0].focus(),
      End: () => items[items.length - 1].focus(),
      ArrowRight: () => this.moveAlong(index, 1, true),
      ArrowLeft: () => this.moveAlong(index, -1, true),
      Enter: () => this.activate(item),
      ' ': () => this.activate(item),
      Escape: () => this.closeMenu(true),
    };
    if (event.key === 'Tab') {
      // Tab goes on from the bar, as from any other control.
      this.closeMenu(true);
      return;
    }
    this.handle(event, keys);
  }

  handle(event, keys) {
    if (event.ctrlKey || event.altKey || event.metaKey || !(event.key in keys))
      return;
    keys[event.key]();
    event.preventDefault();
    event.stopPropagation();
  }
}
