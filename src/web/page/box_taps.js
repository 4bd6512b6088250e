// A box closes at the first of two quick taps on its OK; the second would
// land on the game below it and play there. For as long as a double tap
// takes after a tap or a click on a box's button, a click where that button
// was does nothing; a box closed by a key leaves the next click alone.

const kDoubleTapMs = 400;
// How far apart a finger's two taps may land, in CSS pixels.
const kSlop = 8;

export function stopTapsThroughBoxes() {
  let tapped = null;
  addEventListener('click', (event) => {
    const button = event.target.closest?.('dialog[open] button');
    // A click that a key makes has no count of presses.
    if (button && event.detail > 0) {
      tapped = { at: event.timeStamp, place: button.getBoundingClientRect() };
      return;
    }
    if (!tapped || event.timeStamp - tapped.at >= kDoubleTapMs || event.target.closest?.('dialog[open]'))
      return;
    const { left, right, top, bottom } = tapped.place;
    const x = event.clientX;
    const y = event.clientY;
    if (x >= left - kSlop && x <= right + kSlop && y >= top - kSlop && y <= bottom + kSlop) {
      event.stopImmediatePropagation();
      event.preventDefault();
    }
  }, true);
}
