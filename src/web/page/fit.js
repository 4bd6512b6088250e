// Scales the game's window to fit the viewport by whole device pixels for
// every pixel of the game, so that it stays sharp; run before the first
// frame is painted, and again whenever the viewport changes.
(() => {
  const form = document.getElementById('Form1');
  function fitToViewport() {
    const ratio = window.devicePixelRatio || 1;
    const width = form.offsetWidth;
    const height = form.offsetHeight;
    const steps = Math.max(1, Math.floor(Math.min((innerWidth * ratio) / width, (innerHeight * ratio) / height)));
    const style = document.documentElement.style;
    style.setProperty('--scale', String(steps / ratio));
    // Whole CSS pixels, which are whole device pixels too where the ratio is.
    style.setProperty('--left', `${Math.max(0, Math.floor((innerWidth - (width * steps) / ratio) / 2))}px`);
    style.setProperty('--top', `${Math.max(0, Math.floor((innerHeight - (height * steps) / ratio) / 2))}px`);
  }
  fitToViewport();
  addEventListener('resize', fitToViewport);
})();
