// The display's frame interval, from requestAnimationFrame: measured over the first frames
// after start and kept up to date by every paced wait of the program (queue.js).

// Frames measured for the display's frame interval; and the interval assumed until then, or
// where the browser shows no frames.
const kMeasuredFrames = 12;
const kFallbackFrameIntervalMs = 1000 / 60;

const intervals = [];
let lastFrameTime = null;

// The start-up's measurement and a running program's waits both watch the display's frames,
// and may both see the same one: a frame seen twice is no interval, and zero intervals
// would make the program stop waiting for the display at all.
export function noteFrame(time) {
  if (lastFrameTime !== null) {
    if (time <= lastFrameTime) return;
    intervals.push(time - lastFrameTime);
    if (intervals.length > kMeasuredFrames) intervals.shift();
  }
  lastFrameTime = time;
}

// The next frame noted starts a new interval: the time since the last one seen was no frame's.
export function restartInterval() {
  lastFrameTime = null;
}

// The median of the intervals measured, in milliseconds.
export function frameInterval() {
  if (!intervals.length) return kFallbackFrameIntervalMs;
  const sorted = intervals.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function measureFrames(count) {
  if (count <= 0) { restartInterval(); return; }
  requestAnimationFrame((time) => { noteFrame(time); measureFrames(count - 1); });
}
measureFrames(kMeasuredFrames + 1);
