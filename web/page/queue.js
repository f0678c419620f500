// The page's message queue, as a window system's: the user's input is queued as messages and
// the program takes them one at a time (program.js applies each to its control then); the
// program's waits for the next message, paced by the display's frames.
import { errorBoxOpen } from './errorbox.js';
import { frameInterval, noteFrame, restartInterval } from './clock.js';
import { whenShown } from './hiddentab.js';
import { status } from './status.js';

// A paced wait that sees no display frame ends this long after its deadline, or, in a hidden
// tab, when the tab is shown again.
const kMissingFrameGraceMs = 100;

const queue = [];
let wakeUp = null;

// Queues a message; none while the error box is open or once the program has ended.
export function post(message) {
  if (errorBoxOpen() || status.ended) return;
  queue.push(message);
  if (wakeUp) wakeUp();
}

// The oldest message, taken from the queue; undefined when none waits.
export function takeNext() {
  return queue.shift();
}

// Messages held for the program's next picture (postAfterPicture), and the timer that posts
// them when no run puts one.
let afterPicture = [];
let afterPictureTimer = 0;
function postHeldMessages() {
  clearTimeout(afterPictureTimer);
  const held = afterPicture;
  afterPicture = [];
  for (const message of held) post(message);
}

// Queues a message just after the program puts its next picture on the canvas, where a run
// has most of a display frame before its next picture is due: work that a message asks for
// in the middle of an interval could keep that picture past its display frame. While no run
// puts pictures, within two display frames.
export function postAfterPicture(message) {
  afterPicture.push(message);
  if (afterPicture.length === 1) afterPictureTimer = setTimeout(postHeldMessages, 2 * frameInterval());
}

// For the canvas: the program has put a picture on it.
export function pictureShown() {
  if (afterPicture.length) postHeldMessages();
}

// Resolves when a message arrives or, for timeoutMs >= 0, at the display's first frame at or
// after the deadline.
export function waitForMessages(timeoutMs) {
  if (queue.length) return Promise.resolve();
  return new Promise((resolve) => {
    let frameRequest = 0;
    let timer = 0;
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      wakeUp = null;
      status.idle = false;
      // A message that ends a wait held by the hidden tab lets the program go on.
      status.heldWhileHidden = false;
      cancelAnimationFrame(frameRequest);
      clearTimeout(timer);
      resolve();
    };
    wakeUp = finish;
    if (timeoutMs < 0) {
      status.idle = true;
      return;
    }
    const deadline = performance.now() + timeoutMs;
    const onFrame = (time) => {
      noteFrame(time);
      if (performance.now() >= deadline) finish();
      else frameRequest = requestAnimationFrame(onFrame);
    };
    restartInterval();
    frameRequest = requestAnimationFrame(onFrame);
    timer = setTimeout(() => whenShown().then(finish), timeoutMs + kMissingFrameGraceMs);
  });
}

// Gives the browser a turn to take input and paint, without waiting for anything but a hidden
// tab to be shown.
export function yieldToBrowser() {
  return new Promise((resolve) => setTimeout(resolve, 0)).then(whenShown);
}
