// A hidden tab computes nothing: where the program gives the browser control, it gets it back
// only once the tab is shown, and goes on from where it was.
import { status } from './status.js';

// Resolves at once in a shown tab, else when the tab is shown again.
export function whenShown() {
  if (!document.hidden) return Promise.resolve();
  status.heldWhileHidden = true;
  return new Promise((resolve) => {
    const onChange = () => {
      if (document.hidden) return;
      document.removeEventListener('visibilitychange', onChange);
      status.heldWhileHidden = false;
      resolve();
    };
    document.addEventListener('visibilitychange', onChange);
  });
}
