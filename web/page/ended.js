// The notice once the program has ended: the window is gone, and a button loads the page anew.
import { element } from './elements.js';
import { status } from './status.js';

element('restart').addEventListener('click', () => location.reload());

export function showEnded() {
  status.ended = true;
  element('Form1').remove();
  element('ended').classList.remove('hidden');
  element('restart').focus();
}
