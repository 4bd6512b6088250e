// Asks the browser to keep the game for play without a network, where it
// can: not from a file, and not where it keeps no site data (which it
// refuses to service workers as it does to the storage, with an error of
// its own in the console). When a new build takes over while nothing was
// played yet (mayRestart), the page starts again in it, so that the first
// visit after a deploy already plays the new build.
import { browserStorage } from './save_slot.js';

export function keepForOffline(mayRestart) {
  if (!browserStorage())
    return;
  try {
    const workers = navigator.serviceWorker;
    if (!workers)
      return;
    const updating = workers.controller !== null;
    workers.addEventListener('controllerchange', () => {
      if (updating && mayRestart())
        location.reload();
    });
    workers.register('service_worker.js').catch(() => {});
  } catch {
    // Played online only.
  }
}
