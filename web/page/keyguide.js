// The key guide on the page: a modal dialog with the program's table of keys, opened by its
// button in the aids panel and by F1. While it is open the focus stays inside it; Esc or its
// button closes it and the focus goes back where it was. The program gives the rows and the
// command keys (keyguidebindings.cpp); a command key presses its button wherever the focus is.
const dialog = document.getElementById('KeyGuide');
const rows = document.getElementById('KeyGuideRows');
const commands = new Map();
let returnFocus = null;

// A pressed chord as the program names its command keys ("Alt+L", "F1"); letters by their
// place on the keyboard, whatever the layout makes of them with Alt.
function chordOf(event) {
  if (event.ctrlKey || event.metaKey || event.shiftKey) return null;
  const letter = /^Key([A-Z])$/.exec(event.code);
  const key = letter ? letter[1] : event.key;
  return (event.altKey ? 'Alt+' : '') + key;
}

document.addEventListener('keydown', (event) => {
  const id = commands.get(chordOf(event));
  if (id === undefined) return;
  event.preventDefault();
  document.getElementById(id).click();
}, true);

function open() {
  if (dialog.open) return;
  returnFocus = document.activeElement;
  dialog.showModal();
  document.getElementById('KeyGuideClose').focus();
}
dialog.addEventListener('close', () => {
  if (returnFocus && returnFocus.isConnected) returnFocus.focus({ preventScroll: true });
  returnFocus = null;
});
document.getElementById('KeyGuideClose').addEventListener('click', () => dialog.close());
document.getElementById('KeyGuideButton').addEventListener('click', open);
// Tab and Shift+Tab go round the dialog's controls and never leave it; the window's own tab
// order (taborder.js) is not asked while it is open.
dialog.addEventListener('keydown', (event) => {
  if (event.key !== 'Tab') return;
  event.preventDefault();
  event.stopPropagation();
  const order = Array.from(dialog.querySelectorAll('button'));
  const at = order.indexOf(document.activeElement);
  const step = event.shiftKey ? -1 : 1;
  order[(at + step + order.length) % order.length].focus();
});

export const keyGuide = {
  addRow(keys, action, names) {
    const row = rows.insertRow();
    row.dataset.keys = names;
    row.insertCell().textContent = keys;
    row.insertCell().textContent = action;
  },
  bindCommand(chord, id) {
    commands.set(chord, id);
    document.getElementById(id).setAttribute('aria-keyshortcuts', chord);
  },
  // Every key the guide lists, by the browser's names of keys and the command chords.
  listedKeys() {
    return Array.from(rows.rows).flatMap((row) => row.dataset.keys.split(' ').filter(Boolean));
  },
  commandKeys() {
    return Array.from(commands.keys());
  },
};
