// The focus as the window keeps it: the layout's tab order, which is the page's order of its
// controls, passing over hidden controls; covered ones count, as in the window. After the
// window's last control come the page's own (the language switch, the fullscreen button), then
// the order wraps around to the window's first. Once the window is gone, Tab stays where it
// is; while the error box is open, it stays on the box's button.
import { element, isShown } from './elements.js';
import { errorBoxOpen, focusErrorBox } from './errorbox.js';

// A press on a panel, label, picture or the drawing area leaves the focus where it is, as
// these take no focus on the desktop. A press on the info page's text starts a selection;
// once it is made, the focus goes back where it was (a control focused during the press would
// end the selection).
element('Form1').addEventListener('mousedown', (event) => {
  if (event.target.closest('#Image2')) {
    const focused = document.activeElement;
    if (focused && focused !== document.body) {
      document.addEventListener('mouseup', () => focused.focus({ preventScroll: true }), { once: true });
    }
    return;
  }
  if (!event.target.closest('[tabindex], button, input')) event.preventDefault();
});

function tabOrder() {
  const shownControls = (selector) => Array.from(document.querySelectorAll(selector))
    .filter((node) => node.tabIndex >= 0 && isShown(node));
  const windowControls = shownControls('#Form1 button, #Form1 input, #Form1 [tabindex]');
  return windowControls.length ? windowControls.concat(shownControls('#PageBar button')) : windowControls;
}

document.addEventListener('keydown', (event) => {
  if (event.key !== 'Tab') return;
  event.preventDefault();
  if (errorBoxOpen()) {
    focusErrorBox();
    return;
  }
  const order = tabOrder();
  if (!order.length) return;
  const at = order.indexOf(document.activeElement);
  const step = event.shiftKey ? -1 : 1;
  const next = at < 0 ? (step > 0 ? 0 : order.length - 1) : (at + step + order.length) % order.length;
  order[next].focus();
});
