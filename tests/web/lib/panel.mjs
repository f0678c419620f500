// The teaching aids' panel open beside the window or below it, for every engine's tests: the
// screens a lesson is shown on, what the page measures there, and what must hold.

import assert from 'node:assert/strict';

import { kDrawingArea } from './layout.mjs';

// A lesson with every aid of the panel shown, the galaxy running.
export const kPanelQuery = 'sterne=11000&inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=dm';

// With the panel stacked below the window, its content is 1094 x 1058 (page.css).
const kBelowContent = { width: 1094, height: 1058 };
// Beside the window, 1338 x 713.
const kBesideContent = { width: 1338, height: 713 };
// The window's own box, the info page's, from the client area's corner (Panel7: 8, 8, 1030 x 705).
const kWindow = { width: 1038, height: 713 };

// Screens and the arrangement each must get: on a landscape screen the panel stands beside
// the window, which is then larger than with the panel below it; on an upright tablet it is
// below, and the pair fills the screen's height.
export const kPanelScreens = [
  { name: 'a 1024x768 projector', width: 1024, height: 768, beside: true },
  { name: '1366x768', width: 1366, height: 768, beside: true, scaleAtLeast: 1 },
  { name: '1920x1080', width: 1920, height: 1080, beside: true, galaxyAtLeast: 800 },
  { name: 'an iPad upright, 810x1080', width: 810, height: 1080, beside: false, tablet: true },
  { name: 'an iPad upright, 768x1024', width: 768, height: 1024, beside: false, tablet: true },
  { name: 'the panel\'s own 1094x1058', width: 1094, height: 1058, beside: false, scaleAtLeast: 1 },
];

// What the page shows, measured in the page (a function that every engine's driver can send).
export function measurePanel() {
  const rect = (node) => {
    const box = node.getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height };
  };
  const byId = (id) => document.getElementById(id);
  const root = document.scrollingElement;
  const dock = byId('AidsDock');
  return {
    viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
    scroll: { width: root.scrollWidth, height: root.scrollHeight },
    drawing: rect(byId('PaintBox1')),
    controls: rect(byId('Panel3')),
    aidsSwitch: rect(byId('AidsSwitch')),
    dock: rect(dock),
    dockScrolls: dock.scrollHeight > dock.clientHeight,
    groups: [...document.querySelectorAll('#AidsPanel .group')].map((group) => ({ id: group.id, ...rect(group) })),
  };
}

const kEdge = 0.5;

// Asserts what must hold for screen (a row of kPanelScreens) on what measurePanel gave.
export function assertPanelLayout(screen, shown) {
  const { viewport, drawing, dock } = shown;
  assert.deepEqual(viewport, { width: screen.width, height: screen.height }, 'the viewport asked for');
  assert.ok(shown.scroll.width <= viewport.width && shown.scroll.height <= viewport.height,
    `nothing to scroll on the page: ${JSON.stringify(shown.scroll)}`);
  const scale = drawing.width / kDrawingArea.width;
  const stacked = Math.min(viewport.width / kBelowContent.width, viewport.height / kBelowContent.height);
  const windowLeft = drawing.left - kDrawingArea.x * scale;
  const windowTop = drawing.top - kDrawingArea.y * scale;
  const windowRight = windowLeft + kWindow.width * scale;
  const windowBottom = windowTop + kWindow.height * scale;
  assert.ok(windowLeft >= -kEdge && windowTop >= -kEdge && windowRight <= viewport.width + kEdge &&
    windowBottom <= viewport.height + kEdge, `the window inside the viewport at scale ${scale}`);
  assert.ok(dock.left >= -kEdge && dock.top >= -kEdge && dock.right <= viewport.width + kEdge &&
    dock.bottom <= viewport.height + kEdge, `the panel inside the viewport: ${JSON.stringify(dock)}`);
  if (screen.beside) {
    assert.ok(dock.left >= windowRight - kEdge, `the panel beside the window: ${dock.left} from ${windowRight}`);
    assert.ok(scale > stacked, `the window at ${scale}, larger than below the panel (${stacked})`);
    // Where the width sets the scale, the panel takes the height the window leaves.
    if (viewport.width / kBesideContent.width < viewport.height / kBesideContent.height)
      assert.ok(Math.abs(dock.bottom - viewport.height) < 1, `the panel down to the foot: ${dock.bottom}`);
  } else {
    assert.ok(dock.top >= shown.aidsSwitch.bottom - kEdge, `the panel below the window: ${dock.top}`);
    assert.ok(Math.abs(scale - stacked) < 1e-3, `the window at ${scale} as with the panel below (${stacked})`);
  }
  if (screen.tablet) {
    assert.ok(Math.abs(windowLeft) < 1 && Math.abs(windowLeft + kBelowContent.width * scale - viewport.width) < 1,
      'the pair spans the width');
    // Down to the viewport's foot but for the window's margin.
    assert.ok(Math.abs(dock.bottom + kDrawingArea.y * scale - viewport.height) < 1,
      `the pair fills the height: the panel ends at ${dock.bottom} of ${viewport.height}`);
  }
  if (screen.scaleAtLeast) assert.ok(scale >= screen.scaleAtLeast - 1e-6, `the window at ${scale}`);
  if (screen.galaxyAtLeast) assert.ok(drawing.width >= screen.galaxyAtLeast, `the galaxy ${drawing.width} pixels`);
  // Each group whole across; one that reaches below the dock is reached by scrolling it.
  for (const group of shown.groups) {
    assert.ok(group.left >= dock.left - kEdge && group.right <= dock.right + kEdge, `${group.id} whole across`);
    if (group.bottom > dock.bottom + kEdge) assert.ok(shown.dockScrolls, `${group.id} reached by scrolling the panel`);
  }
}
