// The page's message queue and what the program calls. The program (C++, sternwirbel.js) owns
// every rule: this script turns the user's input into queued messages and applies a message to
// its control only when the program takes it from the queue, as a window system does; a
// message that changes something reports the event code the program bound to it. It also
// keeps the focus and the tab order, the drawing area and its text alternative, the error box
// and the ended notice.
'use strict';

(function () {
  // What tests wait for, since the page's look alone cannot tell them: the info page is shown
  // (ready), frames put on the canvas (flushes), the program has ended (ended); idle while the
  // program waits without limit for a message and none is queued, so that every message queued
  // before has been handled and nothing more is drawn until the next one; heldWhileHidden while
  // the program gets control back only once its hidden tab is shown again.
  const status = { ready: false, flushes: 0, ended: false, idle: false, heldWhileHidden: false };
  globalThis.sternwirbelStatus = status;

  // Frames measured at start for the display's frame interval; and the interval assumed
  // until then, or where the browser shows no frames.
  const kMeasuredFrames = 12;
  const kFallbackFrameIntervalMs = 1000 / 60;
  // A paced wait that sees no display frame ends this long after its deadline, or, in a hidden
  // tab, when the tab is shown again.
  const kMissingFrameGraceMs = 100;

  const queue = [];
  const eventCodes = new Map();
  let messageValues = [];
  let wakeUp = null;
  let modalOpen = false;

  function element(id) {
    return document.getElementById(id);
  }
  function isShown(node) {
    for (; node && node !== document.body; node = node.parentElement) {
      if (node.classList.contains('hidden')) return false;
    }
    return true;
  }
  function post(message) {
    if (modalOpen || status.ended) return;
    queue.push(message);
    if (wakeUp) wakeUp();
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

  const bars = new Map();
  const barKeys = new Map();
  const { ScrollBar, TrackBar } = globalThis.SternwirbelBars;
  for (const node of document.querySelectorAll('.scrollbar')) bars.set(node.id, new ScrollBar(node, post, barKeys));
  for (const node of document.querySelectorAll('.trackbar')) bars.set(node.id, new TrackBar(node, post, barKeys));

  // ---- Buttons: a click, Enter or the space bar queue a click; it reaches the program only
  // if the button is still shown when the program takes it.
  for (const node of document.querySelectorAll('#Form1 .button')) {
    node.addEventListener('click', () => post({ kind: 'click', id: node.id }));
  }

  // ---- Focus: a press on a panel, label, picture or the drawing area leaves it where it is,
  // as these take no focus on the desktop.
  // A press on the info page's text starts a selection; once it is made, the focus goes back
  // where it was (a control focused during the press would end the selection).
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

  // The layout's tab order, which is the page's order of its controls, passing over hidden
  // controls; covered ones count, as in the window. After the window's last control come the
  // page's own (the language switch, the fullscreen button), then the order wraps around to the
  // window's first. Once the window is gone, Tab stays where it is.
  function tabOrder() {
    const shownControls = (selector) => Array.from(document.querySelectorAll(selector))
      .filter((node) => node.tabIndex >= 0 && isShown(node));
    const windowControls = shownControls('#Form1 button, #Form1 input, #Form1 [tabindex]');
    return windowControls.length ? windowControls.concat(shownControls('#PageBar button')) : windowControls;
  }
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab') return;
    event.preventDefault();
    if (modalOpen) {
      element('errorOk').focus();
      return;
    }
    const order = tabOrder();
    if (!order.length) return;
    const at = order.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    const next = at < 0 ? (step > 0 ? 0 : order.length - 1) : (at + step + order.length) % order.length;
    order[next].focus();
  });

  // ---- The drawing area.
  const context = element('PaintBox1').getContext('2d');
  let frame = null;

  // ---- The display's frame interval, from requestAnimationFrame.
  const intervals = [];
  let lastFrameTime = null;
  // The start-up's measurement and a running program's waits both watch the display's frames,
  // and may both see the same one: a frame seen twice is no interval, and zero intervals
  // would make the program stop waiting for the display at all.
  function noteFrame(time) {
    if (lastFrameTime !== null) {
      if (time <= lastFrameTime) return;
      intervals.push(time - lastFrameTime);
      if (intervals.length > kMeasuredFrames) intervals.shift();
    }
    lastFrameTime = time;
  }
  function measureFrames(count) {
    if (count <= 0) { lastFrameTime = null; return; }
    requestAnimationFrame((time) => { noteFrame(time); measureFrames(count - 1); });
  }
  measureFrames(kMeasuredFrames + 1);

  // ---- A hidden tab computes nothing: where the program gives the browser control, it gets
  // it back only once the tab is shown, and goes on from where it was.
  function whenShown() {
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

  // ---- What the program calls (sternwirbel.js), and nothing else.
  globalThis.SternwirbelPage = {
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
      const message = queue.shift();
      if (!message) return -1;
      const code = eventCodes.get(message.id) || 0;
      if (message.kind === 'value') {
        messageValues = message.value;
        return code;
      }
      if (message.kind === 'click') return isShown(element(message.id)) ? code : 0;
      const bar = bars.get(message.id);
      const position = bar.target(message);
      if (position === bar.position) return 0;
      bar.setPosition(position);
      return code;
    },
    // Queues a message that carries values (kind 'value', value: an array of whole numbers),
    // which the program reads with messageValue while it handles that message.
    post,
    // Queues a message just after the program puts its next picture on the canvas, where a
    // run has most of a display frame before its next picture is due: work that a message
    // asks for in the middle of an interval could keep that picture past its display frame.
    // While no run puts pictures, within two display frames.
    postAfterPicture(message) {
      afterPicture.push(message);
      if (afterPicture.length === 1)
        afterPictureTimer = setTimeout(postHeldMessages, 2 * this.frameInterval());
    },
    messageValue(index) {
      return messageValues[index];
    },
    // Resolves when a message arrives or, for timeoutMs >= 0, at the display's first frame
    // at or after the deadline.
    waitForMessages(timeoutMs) {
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
        lastFrameTime = null;
        frameRequest = requestAnimationFrame(onFrame);
        timer = setTimeout(() => whenShown().then(finish), timeoutMs + kMissingFrameGraceMs);
      });
    },
    // Gives the browser a turn to take input and paint, without waiting for anything but a
    // hidden tab to be shown.
    yieldToBrowser() {
      return new Promise((resolve) => setTimeout(resolve, 0)).then(whenShown);
    },
    frameInterval() {
      if (!intervals.length) return kFallbackFrameIntervalMs;
      const sorted = intervals.slice().sort((a, b) => a - b);
      return sorted[Math.floor(sorted.length / 2)];
    },
    putCanvas(heap, address, width, height, isFlush) {
      if (!frame || frame.data.buffer !== heap.buffer) {
        frame = new ImageData(new Uint8ClampedArray(heap.buffer, address, width * height * 4), width, height);
      }
      context.putImageData(frame, 0, 0);
      if (isFlush) {
        ++status.flushes;
        if (afterPicture.length) postHeldMessages();
      }
    },
    position(id) {
      return bars.get(id).position;
    },
    setPosition(id, position) {
      bars.get(id).setPosition(position);
    },
    setVisible(id, visible) {
      const node = element(id);
      const focused = document.activeElement;
      // Hiding the focused control leaves the focus with the window itself.
      if (!visible && focused && node.contains(focused)) focused.blur();
      node.classList.toggle('hidden', !visible);
    },
    setFocus(id) {
      // A focus the program gives never scrolls the page, not even when pinch-zoomed in.
      element(id).focus({ preventScroll: true });
    },
    setText(id, text) {
      element(id).value = text;
    },
    // The drawing area's text alternative, announced politely; the program sends it only when
    // it changes.
    describePaintBox(text) {
      element('PaintBoxDescription').textContent = text;
    },
    // What assistive technology says for a bar at a position, where the number alone says
    // little.
    bindValueText(id, position, text) {
      bars.get(id).setValueText(position, text);
    },
    minimum(id) {
      return bars.get(id).min;
    },
    maximum(id) {
      return bars.get(id).max;
    },
    showError(message) {
      const box = element('errorBox');
      const ok = element('errorOk');
      const focused = document.activeElement;
      element('errorMessage').textContent = message;
      box.classList.remove('hidden');
      modalOpen = true;
      ok.focus();
      return new Promise((resolve) => {
        ok.addEventListener('click', () => {
          box.classList.add('hidden');
          modalOpen = false;
          if (focused && focused !== document.body) focused.focus();
          resolve();
        }, { once: true });
      });
    },
    // The info page counts as shown once its fonts are there.
    ready() {
      document.fonts.ready.then(() => {
        status.ready = true;
      });
    },
    ended() {
      status.ended = true;
      element('Form1').remove();
      element('ended').classList.remove('hidden');
      element('restart').focus();
    },
  };

  element('restart').addEventListener('click', () => location.reload());

  // The program's module: no console output of its own; an abort shows as a run-time error.
  globalThis.Module = {
    print() {},
    printErr(text) { console.error(text); },
  };
})();
