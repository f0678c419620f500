// The page's controls and its message queue. The program (C++, sternwirbel.js) owns every rule:
// this script draws the controls, turns the user's input into queued messages, and applies a
// message to its control only when the program takes it from the queue, as a window system
// does; a message that changes something reports the event code the program bound to it.
'use strict';

(function () {
  const status = { ready: false, flushes: 0, ended: false };
  globalThis.sternwirbelStatus = status;

  // Auto-repeat of a held arrow button or track click, as the desktop's scroll bars do it.
  const kRepeatDelayMs = 500;
  const kRepeatIntervalMs = 50;
  // Frames measured at start for the display's frame interval; and the interval assumed
  // until then, or where the browser shows no frames.
  const kMeasuredFrames = 12;
  const kFallbackFrameIntervalMs = 1000 / 60;
  // A paced wait that sees no display frame (a hidden tab) ends this long after its deadline.
  const kMissingFrameGraceMs = 100;

  const queue = [];
  const eventCodes = new Map();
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

  // ---- Bars: scroll bars and track bars share their position rules and keys.
  class Bar {
    constructor(node) {
      this.node = node;
      this.min = Number(node.dataset.min);
      this.max = Number(node.dataset.max);
      this.position = Number(node.dataset.position);
      this.line = Number(node.dataset.line);
      this.page = Number(node.dataset.page);
      this.build();
      this.render();
      node.addEventListener('keydown', (event) => this.onKey(event));
      node.addEventListener('pointerdown', (event) => this.onPointerDown(event));
    }
    clamp(position) {
      return Math.min(this.max, Math.max(this.min, position));
    }
    // Where a message moves the bar from its position now.
    target(message) {
      if (message.kind === 'step') return this.clamp(this.position + message.delta);
      if (message.kind === 'end') return message.toMax ? this.max : this.min;
      return this.clamp(message.position);
    }
    setPosition(position) {
      this.position = this.clamp(position);
      this.node.dataset.position = String(this.position);
      this.render();
    }
    onKey(event) {
      const steps = {
        ArrowLeft: -this.line, ArrowUp: -this.line, ArrowRight: this.line, ArrowDown: this.line,
        PageUp: -this.page, PageDown: this.page,
      };
      if (event.key in steps) {
        post({ kind: 'step', id: this.node.id, delta: steps[event.key] });
      } else if (event.key === 'Home' || event.key === 'End') {
        post({ kind: 'end', id: this.node.id, toMax: event.key === 'End' });
      } else {
        return;
      }
      event.preventDefault();
    }
    // Pixel offset of the thumb's left edge for a position, and the position nearest to a
    // thumb dragged to an offset.
    thumbOffset(position) {
      return Math.round(((position - this.min) * this.travel()) / (this.max - this.min));
    }
    positionAt(offset) {
      return this.clamp(this.min + Math.round((offset * (this.max - this.min)) / this.travel()));
    }
    onPointerDown(event) {
      if (event.button !== 0) return;
      event.preventDefault();
      this.node.focus();
      const box = this.node.getBoundingClientRect();
      const x = event.clientX - box.left;
      const part = this.partAt(x);
      this.node.setPointerCapture(event.pointerId);
      if (part === 'thumb') {
        const grip = x - this.thumbLeft();
        const move = (moveEvent) => {
          const offset = moveEvent.clientX - box.left - grip - this.trackStart();
          post({ kind: 'set', id: this.node.id, position: this.positionAt(offset) });
        };
        this.node.addEventListener('pointermove', move);
        this.node.addEventListener('pointerup', () => this.node.removeEventListener('pointermove', move), { once: true });
        return;
      }
      // An arrow steps by a line, a press in the track beside the thumb by a page towards the
      // pointer; both repeat while held, the track until the thumb reaches the pointer.
      const delta = part === 'lower' ? -this.line : part === 'higher' ? this.line
        : x < this.thumbLeft() ? -this.page : this.page;
      const inTrack = part === 'track';
      const step = () => {
        if (inTrack && x >= this.thumbLeft() && x < this.thumbLeft() + this.thumbWidth()) return;
        post({ kind: 'step', id: this.node.id, delta });
      };
      step();
      let timer = setTimeout(function repeat() {
        step();
        timer = setTimeout(repeat, kRepeatIntervalMs);
      }, kRepeatDelayMs);
      const stop = () => clearTimeout(timer);
      this.node.addEventListener('pointerup', stop, { once: true });
      this.node.addEventListener('pointercancel', stop, { once: true });
    }
    thumbLeft() {
      return this.trackStart() + this.thumbOffset(this.position);
    }
    partAt(x) {
      if (x >= this.thumbLeft() && x < this.thumbLeft() + this.thumbWidth()) return 'thumb';
      return 'track';
    }
  }

  // A horizontal scroll bar: arrow buttons at both ends, a thumb of the minimum length.
  class ScrollBar extends Bar {
    static kArrowWidth = 14;  // with its line towards the track
    static kThumbWidth = 28;
    build() {
      this.node.innerHTML = '<div class="arrow lower"></div><div class="thumb"></div><div class="arrow higher"></div>';
      this.thumb = this.node.querySelector('.thumb');
    }
    trackStart() { return ScrollBar.kArrowWidth; }
    thumbWidth() { return ScrollBar.kThumbWidth; }
    travel() {
      return this.node.offsetWidth - 2 * ScrollBar.kArrowWidth - ScrollBar.kThumbWidth;
    }
    partAt(x) {
      if (x < ScrollBar.kArrowWidth) return 'lower';
      if (x >= this.node.offsetWidth - ScrollBar.kArrowWidth) return 'higher';
      return super.partAt(x);
    }
    render() {
      this.thumb.style.left = `${this.thumbLeft()}px`;
    }
  }

  // A horizontal track bar: a groove filled up to the thumb and a tick at every position
  // below it.
  class TrackBar extends Bar {
    static kThumbWidth = 15;
    static kThumbHeight = 13;
    static kMargin = 0;        // between the bar's edge and the thumb's farthest place
    static kTickSpace = 8;     // below the thumb, where the ticks stand
    static kTicksFromBottom = 5;
    static kGrooveHeight = 5;
    build() {
      const width = this.node.offsetWidth;
      const height = this.node.offsetHeight;
      const thumbTop = Math.floor((height - TrackBar.kThumbHeight - TrackBar.kTickSpace) / 2);
      let ticks = '';
      for (let position = this.min; position <= this.max; ++position) {
        const x = TrackBar.kMargin + Math.floor(TrackBar.kThumbWidth / 2) + this.thumbOffset(position);
        ticks += `<div class="tick" style="left:${x}px;top:${height - TrackBar.kTicksFromBottom}px"></div>`;
      }
      const grooveTop = thumbTop + Math.floor((TrackBar.kThumbHeight - TrackBar.kGrooveHeight) / 2);
      this.node.innerHTML = `<div class="groove" style="left:1px;top:${grooveTop}px;width:${width - 2}px"><div class="fill"></div></div>${ticks}<div class="thumb" style="top:${thumbTop}px"></div>`;
      this.fill = this.node.querySelector('.fill');
      this.thumb = this.node.querySelector('.thumb');
    }
    trackStart() { return TrackBar.kMargin; }
    thumbWidth() { return TrackBar.kThumbWidth; }
    travel() {
      return this.node.offsetWidth - 2 * TrackBar.kMargin - TrackBar.kThumbWidth;
    }
    render() {
      this.thumb.style.left = `${this.thumbLeft()}px`;
      this.fill.style.width = `${this.thumbOffset(this.position) + TrackBar.kThumbWidth / 2 + 1}px`;
    }
  }

  const bars = new Map();
  for (const node of document.querySelectorAll('.scrollbar')) bars.set(node.id, new ScrollBar(node));
  for (const node of document.querySelectorAll('.trackbar')) bars.set(node.id, new TrackBar(node));

  // ---- Buttons: a click, Enter or the space bar queue a click; it reaches the program only
  // if the button is still shown when the program takes it.
  for (const node of document.querySelectorAll('#Form1 .button')) {
    node.addEventListener('click', () => post({ kind: 'click', id: node.id }));
  }

  // ---- Focus: a press on a panel, label, picture or the drawing area leaves it where it is,
  // as these take no focus on the desktop.
  element('Form1').addEventListener('mousedown', (event) => {
    if (!event.target.closest('[tabindex], button, input')) event.preventDefault();
  });

  // The layout's tab order, wrapping around and passing over hidden controls.
  function tabOrder() {
    return Array.from(document.querySelectorAll('#Form1 [tabindex]'))
      .filter((node) => node.tabIndex > 0 && isShown(node))
      .sort((a, b) => a.tabIndex - b.tabIndex);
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
  function noteFrame(time) {
    if (lastFrameTime !== null) {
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

  // ---- What the program calls (sternwirbel.js), and nothing else.
  globalThis.SternwirbelPage = {
    bindEvent(id, code) {
      eventCodes.set(id, code);
    },
    // The next message's event code, 0 for one that runs no handler, -1 when none waits.
    takeMessage() {
      const message = queue.shift();
      if (!message) return -1;
      const code = eventCodes.get(message.id) || 0;
      if (message.kind === 'click') return isShown(element(message.id)) ? code : 0;
      const bar = bars.get(message.id);
      const position = bar.target(message);
      if (position === bar.position) return 0;
      bar.setPosition(position);
      return code;
    },
    // Resolves when a message arrives or, for timeoutMs >= 0, at the display's first frame
    // at or after the deadline.
    waitForMessages(timeoutMs) {
      if (queue.length) return Promise.resolve();
      return new Promise((resolve) => {
        let frameRequest = 0;
        let timer = 0;
        const finish = () => {
          wakeUp = null;
          cancelAnimationFrame(frameRequest);
          clearTimeout(timer);
          resolve();
        };
        wakeUp = finish;
        if (timeoutMs < 0) return;
        const deadline = performance.now() + timeoutMs;
        const onFrame = (time) => {
          noteFrame(time);
          if (performance.now() >= deadline) finish();
          else frameRequest = requestAnimationFrame(onFrame);
        };
        lastFrameTime = null;
        frameRequest = requestAnimationFrame(onFrame);
        timer = setTimeout(finish, timeoutMs + kMissingFrameGraceMs);
      });
    },
    // Gives the browser a turn to take input and paint, without waiting for anything.
    yieldToBrowser() {
      return new Promise((resolve) => setTimeout(resolve, 0));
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
      if (isFlush) ++status.flushes;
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
      element(id).focus();
    },
    setText(id, text) {
      element(id).value = text;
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
    // The info page counts as shown once its picture and the fonts are there.
    ready() {
      Promise.all([element('Image2').decode().catch(() => {}), document.fonts.ready]).then(() => {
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
