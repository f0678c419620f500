// The page's bars: horizontal scroll bars and track bars drawn as the desktop draws them. A bar
// turns keys, presses and drags into messages; its position changes only when the program
// takes such a message from the queue (setPosition), as a window system's queue does.
import { afterFit, localX } from './fit.js';
import { programModule } from './module.js';

// Auto-repeat of a held arrow button or track press, as the desktop's bars do it.
const kRepeatDelayMs = 500;
const kRepeatIntervalMs = 50;

// A wheel event's turn in the desktop's unit, eighths of a degree, positive for a wheel
// turned away from the user or tilted to the left. A notch is 120: Chromium scrolls 100 CSS
// pixels by it, Firefox 3 lines, and a page counts as a notch.
const kAnglePerNotch = 120;
const kPixelsPerNotch = 100;
const kLinesPerNotch = 3;
function wheelAngle(delta, mode) {
  const notches = mode === WheelEvent.DOM_DELTA_PIXEL ? delta / kPixelsPerNotch
    : mode === WheelEvent.DOM_DELTA_LINE ? delta / kLinesPerNotch : delta;
  return Math.round(-notches * kAnglePerNotch);
}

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
    // The part of a step the wheel has turned and not yet moved (see PositionAfterWheel).
    this.wheelRemainder = 0;
    this.build();
    this.show();
    node.addEventListener('keydown', (event) => this.onKey(event));
    node.addEventListener('pointerdown', (event) => this.onPointerDown(event));
    // Not passive: the wheel moves the bar and the page under it stays where it is.
    node.addEventListener('wheel', (event) => this.onWheel(event), { passive: false });
    // A finger held on an arrow repeats; it opens no menu.
    node.addEventListener('contextmenu', (event) => event.preventDefault());
  }
  clamp(position) {
    return Math.min(this.max, Math.max(this.min, position));
  }
  // Where a message moves the bar from its position now. Keys follow the program's rule.
  target(message) {
    if (message.kind === 'key') {
      return programModule._PagePositionAfterKey(message.key, this.min, this.max, this.line, this.page, this.position);
    }
    if (message.kind === 'wheel') {
      const position = programModule._PagePositionAfterWheel(this.isTrackBar() ? 1 : 0, message.angleX,
        message.angleY, message.pageWise ? 1 : 0, this.min, this.max, this.line, this.page,
        this.position, this.wheelRemainder);
      this.wheelRemainder = programModule._PageWheelRemainder();
      return position;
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
  // Ctrl with the wheel is left to the browser, which zooms the page with it.
  onWheel(event) {
    if (event.ctrlKey) return;
    event.preventDefault();
    let angleX = wheelAngle(event.deltaX, event.deltaMode);
    let angleY = wheelAngle(event.deltaY, event.deltaMode);
    // Browsers turn a wheel with Shift held into a horizontal one; the desktop keeps it as
    // it was turned.
    if (event.shiftKey && angleY === 0) [angleX, angleY] = [0, angleX];
    if (angleX === 0 && angleY === 0) return;
    this.post({ kind: 'wheel', id: this.node.id, angleX, angleY, pageWise: event.shiftKey });
  }
  // Pixel offset of the thumb's left edge for a position, and the position nearest to a
  // thumb dragged to an offset.
  thumbOffset(position) {
    return Math.round(((position - this.min) * this.travel()) / (this.max - this.min));
  }
  positionAt(offset) {
    return this.clamp(this.min + Math.round((offset * (this.max - this.min)) / this.travel()));
  }
  // A mouse button, a finger or a pen pressed on the bar: the bar keeps the pointer until
  // it is lifted, cancelled or the capture is lost otherwise, and then drops every listener
  // and timer of the press. One press at a time.
  onPointerDown(event) {
    if (event.button !== 0 || !event.isPrimary || this.endPress) return;
    event.preventDefault();
    this.node.focus();
    const x = localX(this.node, event.clientX);
    const part = this.partAt(x);
    const pointerId = event.pointerId;
    const listening = new AbortController();
    let timer = 0;
    this.endPress = () => {
      clearTimeout(timer);
      listening.abort();
      this.endPress = null;
      if (this.node.hasPointerCapture(pointerId)) this.node.releasePointerCapture(pointerId);
    };
    const options = { signal: listening.signal };
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      this.node.addEventListener(type, (endEvent) => {
        if (endEvent.pointerId === pointerId) this.endPress();
      }, options);
    }
    this.node.setPointerCapture(pointerId);
    if (part === 'thumb') {
      const grip = x - this.thumbLeft();
      this.node.addEventListener('pointermove', (moveEvent) => {
        if (moveEvent.pointerId !== pointerId) return;
        const offset = localX(this.node, moveEvent.clientX) - grip - this.trackStart();
        this.post({ kind: 'set', id: this.node.id, position: this.positionAt(offset) });
      }, options);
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
    timer = setTimeout(function repeat() {
      step();
      timer = setTimeout(repeat, kRepeatIntervalMs);
    }, kRepeatDelayMs);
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
export class ScrollBar extends Bar {
  static kArrowWidth = 14;  // with its line towards the track
  static kThumbWidth = 28;
  build() {
    this.node.innerHTML = '<div class="arrow lower"></div><div class="thumb"></div><div class="arrow higher"></div>';
    this.thumb = this.node.querySelector('.thumb');
  }
  isTrackBar() { return false; }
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
export class TrackBar extends Bar {
  static kThumbWidth = 15;
  static kThumbHeight = 13;
  static kMargin = 0;        // between the bar's edge and the thumb's farthest place
  static kTickSpace = 8;     // below the thumb, where the ticks stand
  static kTicksFromBottom = 5;
  static kGrooveHeight = 5;
  static kTickWidth = 1;
  static kTickHeight = 3;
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
    // Each tick's exact place, which the thumb's rounded offsets take at a scale of 1.
    this.ticks = [...this.node.querySelectorAll('.tick')].map((tick, k) => ({
      tick,
      x: TrackBar.kMargin + Math.floor(TrackBar.kThumbWidth / 2) + (k * this.travel()) / (this.max - this.min),
    }));
    this.tickTop = height - TrackBar.kTicksFromBottom;
    afterFit(() => this.snapTicks());
  }
  // Each tick on whole device pixels at the window's present scale, the same number of them
  // for every tick, and a gap between neighbours that differs by one device pixel at most: a
  // one-pixel tick between two device pixels is drawn faint across both, or not at all,
  // depending on the engine. At a scale of 1 each stays where build() puts it.
  snapTicks() {
    const box = this.node.getBoundingClientRect();
    if (!box.width) return;
    const ratio = window.devicePixelRatio || 1;
    const devicePerLayout = (box.width / this.node.offsetWidth) * ratio;
    // A length and a place from the bar's corner, in layout pixels, on whole device pixels.
    const length = (layout) => Math.max(1, Math.round(layout * devicePerLayout)) / devicePerLayout;
    const place = (origin, layout) => Math.round((origin + layout) * devicePerLayout) / devicePerLayout - origin;
    const [originX, originY] = [box.left, box.top].map((css) => (css * ratio) / devicePerLayout);
    // Placed and sized by a transform of a one-pixel box, which no engine rounds to whole
    // layout pixels as it may round a box's own place and size.
    const top = place(originY, this.tickTop);
    const scale = `scale(${length(TrackBar.kTickWidth)}, ${length(TrackBar.kTickHeight)})`;
    for (const { tick, x } of this.ticks) {
      tick.style.cssText = `left:0;top:0;width:1px;height:1px;transform-origin:0 0;transform:translate(${place(originX, x)}px,${top}px) ${scale}`;
    }
  }
  isTrackBar() { return true; }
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
