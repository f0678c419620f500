// The error box: the program's message in a modal box with one button. While it is open the
// queue takes no input (queue.js) and Tab keeps the focus on its button (taborder.js).
import { element } from './elements.js';

let open = false;

export function errorBoxOpen() {
  return open;
}

export function focusErrorBox() {
  element('errorOk').focus();
}

// Resolves once the box is closed; the focus goes back where it was.
export function showError(message) {
  const box = element('errorBox');
  const ok = element('errorOk');
  const focused = document.activeElement;
  element('errorMessage').textContent = message;
  box.classList.remove('hidden');
  open = true;
  ok.focus();
  return new Promise((resolve) => {
    ok.addEventListener('click', () => {
      box.classList.add('hidden');
      open = false;
      if (focused && focused !== document.body) focused.focus();
      resolve();
    }, { once: true });
  });
}
