// Hit areas for a finger. On a touch screen every control of the window, of the teaching aids'
// panel and of the page's bar takes a touch kReachCss CSS pixels across and down at least,
// through an invisible extension around its box (page.css, .reach) where the box is smaller.
// An extension never reaches past halfway to another control, nor onto what takes presses
// without such an extension (the drawing area, the rotation curve, the boxes, the panel's dock),
// nor beyond what clips the control, so that each touch still has one control; it grows on the
// side that has room where the other has none. Nothing is drawn, and nothing of the window
// moves; the panel's own controls are as tall as a finger on a touch screen (page.css).

const kReachCss = 40;
const kControls = '#Form1 button, #Form1 [role="slider"], #Form1 a[href], #PageBar button';
// What takes presses with its own box alone.
const kTakers = '#Form1 canvas, #Form1 input:not([readonly]), #Form1 select, #AidsDock';
const touchScreen = matchMedia('(pointer: coarse)');

function isDrawn(box) {
  return box.width > 0 && box.height > 0;
}

// The region of the viewport where the node's content can be seen: inside every ancestor that
// clips it. A scrolling ancestor clips only across, as it brings the rest into view.
function clipOf(node) {
  let clip = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
  for (let at = node.parentElement; at && at !== document.body; at = at.parentElement) {
    const style = getComputedStyle(at);
    if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
    const box = at.getBoundingClientRect();
    const scrolls = style.overflowY === 'auto' || style.overflowY === 'scroll';
    clip = {
      left: Math.max(clip.left, box.left),
      right: Math.min(clip.right, box.right),
      top: scrolls ? clip.top : Math.max(clip.top, box.top),
      bottom: scrolls ? clip.bottom : Math.min(clip.bottom, box.bottom),
    };
  }
  return clip;
}

// How far the box may grow before (towards lower coordinates) and after along one axis:
// start and end name the axis's edges, across the other axis's. Each neighbour is { box, share }:
// the share of the gap to it that the box may take.
function room(box, clip, neighbours, [start, end], [acrossStart, acrossEnd]) {
  let before = box[start] - clip[start];
  let after = clip[end] - box[end];
  for (const { box: other, share } of neighbours) {
    if (other[acrossEnd] <= box[acrossStart] || other[acrossStart] >= box[acrossEnd]) continue;
    if (other[end] <= box[start]) before = Math.min(before, (box[start] - other[end]) * share);
    else if (other[start] >= box[end]) after = Math.min(after, (other[start] - box[end]) * share);
  }
  return [Math.max(0, before), Math.max(0, after)];
}

// The extension before and after along one axis: what the box lacks, split evenly where both
// sides have room, the rest taken on the side that has it.
function split(lacking, [before, after]) {
  const first = Math.min(before, lacking / 2);
  const second = Math.min(after, lacking - first);
  return [Math.min(before, lacking - second), second];
}

function extendAll() {
  const controls = [...document.querySelectorAll(kControls)];
  if (!touchScreen.matches) {
    for (const node of controls.filter((control) => control.classList.contains('reach'))) node.classList.remove('reach');
    return;
  }
  // Half the gap to another control, which grows towards this one too; all of it up to what
  // does not grow.
  const others = [
    ...controls.map((node) => ({ node, box: node.getBoundingClientRect(), share: 0.5 })),
    ...[...document.querySelectorAll(kTakers)].map((node) => ({ node, box: node.getBoundingClientRect(), share: 1 })),
  ].filter(({ box }) => isDrawn(box));
  for (const { node, box } of others.filter(({ share }) => share < 1)) {
    // The page's bar lies above the panel's dock, and grows over it up to the panel's controls.
    const neighbours = others.filter(({ node: other }) => !other.contains(node) && !node.contains(other) &&
      !(other.id === 'AidsDock' && node.closest('#PageBar')));
    const clip = clipOf(node);
    const [left, right] = split(Math.max(0, kReachCss - box.width),
      room(box, clip, neighbours, ['left', 'right'], ['top', 'bottom']));
    const [top, bottom] = split(Math.max(0, kReachCss - box.height),
      room(box, clip, neighbours, ['top', 'bottom'], ['left', 'right']));
    // In the control's own pixels, which the window's scale enlarges or shrinks, from its
    // padding box, where the extension is placed.
    const perCss = node.offsetWidth / box.width;
    const borders = {
      left: node.clientLeft,
      right: node.offsetWidth - node.clientWidth - node.clientLeft,
      top: node.clientTop,
      bottom: node.offsetHeight - node.clientHeight - node.clientTop,
    };
    node.classList.add('reach');
    for (const [side, length] of Object.entries({ left, right, top, bottom }))
      node.style.setProperty(`--reach-${side}`, `${length * perCss + borders[side]}px`);
  }
}

// Once per display frame at most, after what moved the controls has been laid out.
let pending = 0;
function schedule() {
  if (!pending) {
    pending = requestAnimationFrame(() => {
      pending = 0;
      extendAll();
    });
  }
}

// Controls move with the window's fit and the panel's arrangement, appear as the program shows
// them (their classes), and move in the panel and the page's bar as texts change their sizes.
const classes = new MutationObserver(schedule);
const sizes = new ResizeObserver(schedule);
function watch() {
  classes.disconnect();
  sizes.disconnect();
  if (touchScreen.matches) {
    for (const id of ['Form1', 'PageBar']) {
      const node = document.getElementById(id);
      if (!node) continue;
      classes.observe(node, { subtree: true, attributes: true, attributeFilter: ['class'] });
      sizes.observe(node);
    }
    for (const node of document.querySelectorAll('#AidsPanel, #AidsPanel .group')) sizes.observe(node);
  }
  schedule();
}
touchScreen.addEventListener('change', watch);
watch();

// After the window has been fitted anew.
export { schedule as extendHitAreas };
