// The page's bars: horizontal scroll bars and track bars drawn as the desktop draws them. A bar
// turns keys, presses and drags into messages; its position changes only when the program
// takes such a message from the queue (setPosition), as a window system's queue does.
'use strict';

(function () {
  // Auto-repeat of a held arrow button or track press, as the desktop's bars do it.
  const kRepeatDelayMs = 500;
  const kRepeatIntervalMs = 50;

  // Scroll bars and track bars share their position rules and keys.
  class Bar {
    // post(message) queues a message for the program; keys maps the names of the keys a bar
    // answers to the program's codes for them.
    constructor(node, post, keys) {
      this.node = node;
      this.post = post;
      this.keys = keys;
      this.min = Number(node.dataset.min);
      this.max = Number(node.dataset.max);
      this.position = Number(node.dataset.position);
      this.line = Number(node.dataset.line);
      this.page = Number(node.dataset.page);
      this.valueTexts = new Map();
      node.setAttribute('aria-valuemin', String(this.min));
      node.setAttribute('aria-valuemax', String(this.max));
      this.build();
      this.show();
      node.addEventListener('keydown', (event) => this.onKey(event));
      node.addEventListener('pointerdown', (event) => this.onPointerDown(event));
    }
    clamp(position) {
      return Math.min(this.max, Math.max(this.min, position));
    }
    // Where a message moves the bar from its position now. Keys follow the program's rule.
    target(message) {
      if (message.kind === 'key') {
        return Module._PagePositionAfterKey(message.key, this.min, this.max, this.line, this.page, this.position);
      }
      if (message.kind === 'step') return this.clamp(this.position + message.delta);
      return this.clamp(message.position);
    }
    setPosition(position) {
      this.position = this.clamp(position);
      this.node.dataset.position = String(this.position);
      this.show();
    }
    setValueText(position, text) {
      this.valueTexts.set(position, text);
      if (position === this.position) this.show();
    }
    // Draws the bar and tells assistive technology its value.
    show() {
      this.render();
      this.node.setAttribute('aria-valuenow', String(this.position));
      const text = this.valueTexts.get(this.position);
      if (text === undefined) this.node.removeAttribute('aria-valuetext');
      else this.node.setAttribute('aria-valuetext', text);
    }
    onKey(event) {
      if (event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) return;
      const key = this.keys.get(event.key);
      if (key === undefined) return;
      this.post({ kind: 'key', id: this.node.id, key });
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
      const x = SternwirbelFit.localX(this.node, event.clientX);
      const part = this.partAt(x);
      this.node.setPointerCapture(event.pointerId);
      if (part === 'thumb') {
        const grip = x - this.thumbLeft();
        const move = (moveEvent) => {
          const offset = SternwirbelFit.localX(this.node, moveEvent.clientX) - grip - this.trackStart();
          this.post({ kind: 'set', id: this.node.id, position: this.positionAt(offset) });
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
        this.post({ kind: 'step', id: this.node.id, delta });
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

  globalThis.SternwirbelBars = { ScrollBar, TrackBar };
})();
