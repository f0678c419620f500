// The window's controls on the page: its bars and buttons turn the user's input into queued
// messages, and a message reaches its control only when the program takes it from the queue
// (applyMessage). Between messages the program sets the controls itself.
import { ScrollBar, TrackBar } from './bars.js';
import { element, isShown } from './elements.js';
import { post } from './queue.js';

// The program's codes of the keys the bars answer, by the browser's names of keys.
export const barKeys = new Map();

const bars = new Map();
for (const node of document.querySelectorAll('.scrollbar')) bars.set(node.id, new ScrollBar(node, post, barKeys));
for (const node of document.querySelectorAll('.trackbar')) bars.set(node.id, new TrackBar(node, post, barKeys));

// A click, Enter or the space bar queue a click; it reaches the program only if the button is
// still shown when the program takes it.
for (const node of document.querySelectorAll('#Form1 .button')) {
  node.addEventListener('click', () => post({ kind: 'click', id: node.id }));
}

// Applies a click or a bar's message, taken from the queue, to its control: true when it
// changed something (a shown button clicked, a bar moved), so that it runs its handler.
export function applyMessage(message) {
  if (message.kind === 'click') return isShown(element(message.id));
  const bar = bars.get(message.id);
  const position = bar.target(message);
  if (position === bar.position) return false;
  bar.setPosition(position);
  return true;
}

export function bar(id) {
  return bars.get(id);
}

export function setVisible(id, visible) {
  const node = element(id);
  const focused = document.activeElement;
  // Hiding the focused control leaves the focus with the window itself.
  if (!visible && focused && node.contains(focused)) focused.blur();
  node.classList.toggle('hidden', !visible);
}

export function setFocus(id) {
  // A focus the program gives never scrolls the page, not even when pinch-zoomed in.
  element(id).focus({ preventScroll: true });
}

export function setText(id, text) {
  element(id).value = text;
}
