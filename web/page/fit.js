// Fitting the window to the browser's viewport. The window's content (the info page's box,
// from the client area's corner; it also spans the drawing area and the control panel) is
// scaled as a whole to the largest size the viewport holds, up or down, and centred. The page
// keeps its layout in CSS pixels of the unscaled window; input code maps pointer coordinates
// back into it with localX.
// The info page's box: Panel7 at (8, 8), 1030 x 705, from the client area's corner. With the
// teaching aids' panel open the content also spans the panel, beside the window or below it,
// whichever shows the window larger (page.css, #Form1.aids-open and .beside): on a landscape
// screen beside, so that opening the panel enlarges the window; on an upright tablet below. The
// panel reaches down to the viewport's foot where the content's width sets the scale.
import { extendHitAreas } from './reach.js';

function contentSize(form) {
  return { width: form.offsetWidth, height: form.offsetHeight };
}
// A scale this close to a whole number of device pixels per picture pixel is taken as that
// number, so that a viewport of exactly the content's size gives exactly 1.
const kWholeTolerance = 1e-6;

// The largest scale at which content fits the viewport, before snapping to device pixels.
function largestScale(viewport, content) {
  return Math.min(viewport.width / content.width, viewport.height / content.height);
}

// The scale for a viewport, in CSS pixels, and the device pixels per picture pixel it gives.
function scaleFor(viewportWidth, viewportHeight, devicePixelRatio, content) {
  const scale = largestScale({ width: viewportWidth, height: viewportHeight }, content);
  const devicePerPicture = scale * devicePixelRatio;
  const whole = Math.round(devicePerPicture);
  if (whole >= 1 && Math.abs(devicePerPicture - whole) < kWholeTolerance) {
    return { scale: whole / devicePixelRatio, wholeDevicePixels: true };
  }
  return { scale, wholeDevicePixels: false };
}

// The offset that centres a length of content in the viewport, on a device pixel so that a
// whole number of device pixels per picture pixel lands on the device's grid.
function centredOffset(viewportLength, scaledLength, devicePixelRatio) {
  return Math.max(0, Math.floor(((viewportLength - scaledLength) / 2) * devicePixelRatio) / devicePixelRatio);
}

// Lays the content out for the viewport: with the panel open, beside or below the window, the
// panel as tall as the viewport allows at the scale the content's width gives. Returns the
// content's size.
function arrange(form, viewport) {
  form.style.height = '';
  if (!form.classList.contains('aids-open')) {
    form.classList.remove('beside');
    return contentSize(form);
  }
  form.classList.add('beside');
  const beside = contentSize(form);
  form.classList.remove('beside');
  const below = contentSize(form);
  const chosen = largestScale(viewport, beside) > largestScale(viewport, below) ? beside : below;
  form.classList.toggle('beside', chosen === beside);
  // Whole pixels, rounded down, so that the width still sets the scale.
  const height = Math.max(chosen.height, Math.floor(viewport.height / largestScale(viewport, chosen)));
  form.style.height = `${height}px`;
  return { width: chosen.width, height };
}

function fit() {
  const form = document.getElementById('Form1');
  if (!form) return; // the program has ended
  const root = document.documentElement;
  const ratio = window.devicePixelRatio || 1;
  const content = arrange(form, { width: root.clientWidth, height: root.clientHeight });
  const { scale, wholeDevicePixels } = scaleFor(root.clientWidth, root.clientHeight, ratio, content);
  const left = centredOffset(root.clientWidth, content.width * scale, ratio);
  const top = centredOffset(root.clientHeight, content.height * scale, ratio);
  form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  // Nearest neighbour where each picture pixel covers a whole number of device pixels; smooth
  // filtering elsewhere, which keeps every star's light and its apparent size as it moves
  // (docs/design.md, "Fitting the page to the screen").
  document.getElementById('PaintBox1').classList.toggle('smooth', !wholeDevicePixels);
  form.style.setProperty('--scale', String(scale));
  extendHitAreas();
  for (const listener of fitListeners) listener();
}

// What lays itself out on the screen's device pixels, called after each fit.
const fitListeners = [];
export function afterFit(listener) {
  fitListeners.push(listener);
  listener();
}

// A change of devicePixelRatio (browser zoom, a move to another screen) fires no resize in
// every browser; a media query on the present ratio does.
function watchPixelRatio() {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  query.addEventListener('change', () => {
    fit();
    watchPixelRatio();
  }, { once: true });
}

// Horizontal offset of a pointer from node's left edge, in the node's own unscaled CSS pixels.
export function localX(node, clientX) {
  const box = node.getBoundingClientRect();
  return ((clientX - box.left) * node.offsetWidth) / box.width;
}

// After the content's box has changed.
export { fit as refit };

window.addEventListener('resize', fit);
watchPixelRatio();
fit();
