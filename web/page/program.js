// What the program (C++, sternwirbel.js) calls, and the only names the page's scripts give
// the global scope: Sternwirbel, through whose members page, aids, keyGuide and language the
// program reaches the page (web/*.cpp, EM_JS) and whose status tests read; and Module, where
// Emscripten's program reads its settings, since a program built without MODULARIZE takes them
// from that global name alone. The program owns every rule: a message that changes something
// reports the event code the program bound to it.
import { aids } from './aids.js';
import { describePaintBox, putCanvas } from './canvas.js';
import { frameInterval } from './clock.js';
import { applyMessage, bar, barKeys, setFocus, setText, setVisible } from './controls.js';
import { showEnded } from './ended.js';
import { showError } from './errorbox.js';
import { keyGuide } from './keyguide.js';
import { language } from './language.js';
import { programModule } from './module.js';
import { post, postAfterPicture, takeNext, waitForMessages, yieldToBrowser } from './queue.js';
import { status } from './status.js';

const eventCodes = new Map();
let messageValues = [];

const page = {
  bindEvent(id, code) {
    eventCodes.set(id, code);
  },
  bindBarKey(name, code) {
    barKeys.set(name, code);
  },
  // The program's code of a bar key by the browser's name of the key, if it is one.
  barKeyCode(name) {
    return barKeys.get(name);
  },
  // The browser's names of every key the bars answer.
  barKeyNames() {
    return Array.from(barKeys.keys());
  },
  // The next message's event code, 0 for one that runs no handler, -1 when none waits.
  takeMessage() {
    const message = takeNext();
    if (!message) return -1;
    const code = eventCodes.get(message.id) || 0;
    if (message.kind === 'value') {
      messageValues = message.value;
      return code;
    }
    return applyMessage(message) ? code : 0;
  },
  // Queues a message that carries values (kind 'value', value: an array of whole numbers),
  // which the program reads with messageValue while it handles that message.
  post,
  postAfterPicture,
  messageValue(index) {
    return messageValues[index];
  },
  waitForMessages,
  yieldToBrowser,
  frameInterval,
  putCanvas,
  position(id) {
    return bar(id).position;
  },
  setPosition(id, position) {
    bar(id).setPosition(position);
  },
  setVisible,
  setFocus,
  setText,
  describePaintBox,
  // What assistive technology says for a bar at a position, where the number alone says
  // little.
  bindValueText(id, position, text) {
    bar(id).setValueText(position, text);
  },
  minimum(id) {
    return bar(id).min;
  },
  maximum(id) {
    return bar(id).max;
  },
  showError,
  // The info page counts as shown once its fonts are there.
  ready() {
    document.fonts.ready.then(() => {
      status.ready = true;
    });
  },
  ended: showEnded,
};

globalThis.Sternwirbel = { page, aids, keyGuide, language, status };
globalThis.Module = programModule;
