// The drawing area: the program's pictures put on its canvas straight from the program's
// memory, and its text alternative.
import { element } from './elements.js';
import { pictureShown } from './queue.js';
import { status } from './status.js';

const context = element('PaintBox1').getContext('2d');
let frame = null;

// The picture of width x height pixels at address in heap, four bytes each; isFlush for a
// picture the program shows as a whole (counted in status.flushes).
export function putCanvas(heap, address, width, height, isFlush) {
  if (!frame || frame.data.buffer !== heap.buffer) {
    frame = new ImageData(new Uint8ClampedArray(heap.buffer, address, width * height * 4), width, height);
  }
  context.putImageData(frame, 0, 0);
  if (isFlush) {
    ++status.flushes;
    pictureShown();
  }
}

// The drawing area's text alternative, announced politely; the program sends it only when it
// changes.
export function describePaintBox(text) {
  element('PaintBoxDescription').textContent = text;
}
