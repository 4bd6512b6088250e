// Asks the browser to keep the game for play without a network, where it
// can: not from a file, and not where it keeps no site data (which it
// refuses to service workers as it does to the storage, with an error of
// its own in the console).
import { browserStorage } from './save_slot.js';

export function keepForOffline() {
  if (!browserStorage())
    return;
  try {
    navigator.serviceWorker?.register('service_worker.js').catch(() => {});
  } catch {
    // Played online only.
  }
}
