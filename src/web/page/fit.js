// Scales the game's window to fit the viewport by whole device pixels for
// every pixel of the game, so that it stays sharp; run before the first
// frame is painted, and again whenever the viewport or the pixel ratio
// changes (a window dragged to another screen changes only the ratio). The
// boxes, which the browser centres where it likes, are put on whole device
// pixels too.
(() => {
  const form = document.getElementById('Form1');
  function fitToViewport() {
    const ratio = window.devicePixelRatio || 1;
    const width = form.offsetWidth;
    const height = form.offsetHeight;
    const steps = Math.max(1, Math.floor(Math.min((innerWidth * ratio) / width, (innerHeight * ratio) / height)));
    const style = document.documentElement.style;
    style.setProperty('--scale', String(steps / ratio));
    // Centred on whole device pixels, at a ratio of 1.5 too.
    const margin = (room, size) => `${Math.max(0, Math.floor((room * ratio - size * steps) / 2)) / ratio}px`;
    style.setProperty('--left', margin(innerWidth, width));
    style.setProperty('--top', margin(innerHeight, height));
  }

  // A query that holds for the present ratio alone; when it stops holding,
  // the window is fitted again and the new ratio watched.
  function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fit();
      watchPixelRatio();
    }, { once: true });
  }

  // Moves an open box onto whole device pixels, a whole number of them wide and high.
  function snap(box) {
    if (!box.open)
      return;
    const ratio = window.devicePixelRatio || 1;
    box.style.translate = box.style.width = box.style.height = '';
    const size = box.getBoundingClientRect();
    box.style.width = `${Math.ceil(size.width * ratio) / ratio}px`;
    box.style.height = `${Math.ceil(size.height * ratio) / ratio}px`;
    const { left, top } = box.getBoundingClientRect();
    box.style.translate = `${Math.round(left * ratio) / ratio - left}px ${Math.round(top * ratio) / ratio - top}px`;
  }
  const snapOpenBoxes = () => document.querySelectorAll('dialog').forEach(snap);
  // Each time a box opens, before it is painted.
  document.addEventListener('DOMContentLoaded', () => {
    const opened = new MutationObserver(snapOpenBoxes);
    document.querySelectorAll('dialog').forEach((box) => opened.observe(box, { attributeFilter: ['open'] }));
  });

  function fit() {
    fitToViewport();
    snapOpenBoxes();
  }
  fitToViewport();
  addEventListener('resize', fit);
  watchPixelRatio();
})();
