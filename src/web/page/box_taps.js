// A box closes at the first of two quick taps on its OK; the second would
// land on the game below it and play there. For as long as a double tap
// takes after a box closes, a click outside any open box does nothing.

const kDoubleTapMs = 400;

export function stopTapsThroughBoxes(boxes) {
  let closedAt = -Infinity;
  for (const box of boxes)
    box.addEventListener('close', () => (closedAt = performance.now()));
  addEventListener('click', (event) => {
    if (event.timeStamp - closedAt < kDoubleTapMs && !event.target.closest?.('dialog[open]')) {
      event.stopImmediatePropagation();
      event.preventDefault();
    }
  }, true);
}
