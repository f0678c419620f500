// The page fitted to screens from a phone to 3840 x 2160: the window's content scaled as a
// whole to the largest size that fits, centred, nothing to scroll; the teaching aids' panel
// beside the window on landscape screens and below it on upright tablets; the drawing area
// true to its pixels at whole and fractional device pixels per picture pixel; the bars' input
// under the scale, and the track bars' ticks even at any scale.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PNG } from 'pngjs';

import {
  click, contentBox, drawnBy, focusedId, openProgram, pageMapping, closeProgram, rectOf,
  siteFileUrl, useBrowser, waitForText, waitUntilShown, waitUntilIdle, usesDevTools,
} from './lib/browser.mjs';
import { at, kContentBox, kDrawingArea } from './lib/layout.mjs';
import { assertPanelLayout, kPanelQuery, kPanelScreens, measurePanel } from './lib/panel.mjs';
import { colorAt } from './lib/picture.mjs';

const kSeed = 4242;

// Tablets and phones are emulated as mobile browsers, which honour the viewport meta tag.
const kViewports = [
  { name: '1024x600', width: 1024, height: 600, deviceScaleFactor: 1 },
  { name: '1024x650 (a 1024x768 projector under toolbars)', width: 1024, height: 650, deviceScaleFactor: 1 },
  { name: '1280x800', width: 1280, height: 800, deviceScaleFactor: 1 },
  { name: '1366x768', width: 1366, height: 768, deviceScaleFactor: 1 },
  { name: '1920x1080', width: 1920, height: 1080, deviceScaleFactor: 1 },
  { name: '3840x2160', width: 3840, height: 2160, deviceScaleFactor: 1 },
  { name: 'tablet portrait', width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'tablet landscape', width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'phone portrait', width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

// What the page shows in each view: the panels that must be wholly on screen.
const kViews = [
  { name: 'the info page', panels: ['Panel7'], focus: 'Button9', open: async () => {} },
  {
    name: 'the simulator', panels: ['Panel1', 'Panel3'], focus: 'Button1',
    open: async (page) => {
      await click(page, (await pageMapping(page))(at.zurSimulation));
      await waitUntilShown(page, 'Panel7', false);
    },
  },
];

// The layout viewport, the visual viewport and the document's scroll state.
async function viewportState(page) {
  return page.evaluate(() => {
    const root = document.scrollingElement;
    return {
      width: document.documentElement.clientWidth,
      height: document.documentElement.clientHeight,
      scrollWidth: root.scrollWidth,
      scrollHeight: root.scrollHeight,
      scrollX: window.scrollX,
      scrollY: window.scrollY,
      pinchScale: window.visualViewport.scale,
      ratio: window.devicePixelRatio,
    };
  });
}

function assertInside(rect, state, what) {
  const kEdge = 1e-3;
  assert.ok(rect.x >= -kEdge && rect.y >= -kEdge, `${what} starts inside the viewport: ${JSON.stringify(rect)}`);
  assert.ok(rect.x + rect.width <= state.width + kEdge && rect.y + rect.height <= state.height + kEdge,
    `${what} ends inside the ${state.width}x${state.height} viewport: ${JSON.stringify(rect)}`);
}

describe('the page fits the viewport', () => {
  const chromium = useBrowser();

  for (const viewport of kViewports) {
    for (const view of kViews) {
      it(`${viewport.name}: ${view.name} is scaled to fit, centred, with nothing to scroll`, async () => {
        const page = await openProgram(chromium.browser, { viewport });
        await view.open(page);
        const state = await viewportState(page);
        assert.equal(state.width, viewport.width, 'the layout viewport is the device\'s width');
        assert.equal(state.pinchScale, 1, 'the browser has not shrunk the page');
        assert.ok(state.scrollWidth <= state.width && state.scrollHeight <= state.height,
          `nothing to scroll: ${state.scrollWidth}x${state.scrollHeight} in ${state.width}x${state.height}`);
        assert.deepEqual([state.scrollX, state.scrollY], [0, 0], 'the initial focus has not scrolled');
        assert.equal(await focusedId(page), view.focus);

        const box = await contentBox(page);
        const scale = box.width / kContentBox.width;
        const largest = Math.min(state.width / kContentBox.width, state.height / kContentBox.height);
        assert.ok(Math.abs(scale - largest) < 1e-4, `scale ${scale}, the largest that fits is ${largest}`);
        assert.ok(Math.abs(box.height / kContentBox.height - scale) < 1e-4, 'scaled alike in both directions');
        // Centred to the device pixel below the exact centre.
        const devicePixel = 1 / state.ratio + 1e-6;
        assert.ok(Math.abs(box.x - (state.width - box.width) / 2) <= devicePixel, `centred across: ${box.x}`);
        assert.ok(Math.abs(box.y - (state.height - box.height) / 2) <= devicePixel, `centred down: ${box.y}`);
        assertInside(box, state, 'the content');
        for (const id of view.panels) assertInside(await rectOf(page, id), state, id);
        await closeProgram(page);
      });
    }
  }
});

describe('the teaching aids\' panel beside or below the window', () => {
  const chromium = useBrowser();

  for (const screen of kPanelScreens) {
    it(`${screen.name}: the panel ${screen.beside ? 'beside' : 'below'} the window`, async () => {
      const viewport = screen.tablet
        ? { width: screen.width, height: screen.height, deviceScaleFactor: 2, isMobile: true, hasTouch: true }
        : { width: screen.width, height: screen.height, deviceScaleFactor: 1 };
      const page = await openProgram(chromium.browser, { url: `${siteFileUrl()}?${kPanelQuery}`, viewport });
      await waitUntilShown(page, 'Panel7', false);
      await waitUntilShown(page, 'AidsPanel');
      assertPanelLayout(screen, await page.evaluate(measurePanel));
      await closeProgram(page);
    });
  }
});

// The screen's RGBA device pixels and where the picture's pixel (0, 0) starts among them.
// Chromium encodes the screenshot faster when asked; WebDriver BiDi has no such option.
async function screenAndCanvas(page) {
  const screen = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png', optimizeForSpeed: usesDevTools() })));
  const canvasUrl = await page.evaluate(() => document.getElementById('PaintBox1').toDataURL('image/png'));
  const canvas = PNG.sync.read(Buffer.from(canvasUrl.split(',')[1], 'base64'));
  const state = await viewportState(page);
  const area = (await pageMapping(page))(kDrawingArea);
  return {
    screen,
    canvas,
    devicePerPicture: (area.width / kDrawingArea.width) * state.ratio,
    originX: area.x * state.ratio,
    originY: area.y * state.ratio,
  };
}

async function generatedGalaxy(page) {
  const map = await pageMapping(page);
  await click(page, map(at.zurSimulation));
  await waitUntilShown(page, 'Panel7', false);
  await drawnBy(page, () => click(page, map(at.galaxieErzeugen)));
  await waitUntilIdle(page);
}

// Device pixels [first, end) along one axis that picture pixels [from, to) cover.
function deviceSpan(origin, k, from, to) {
  return [Math.floor(origin + from * k + 1e-6), Math.ceil(origin + to * k - 1e-6)];
}

function litPixelsLost(shown) {
  const { screen, canvas, devicePerPicture: k, originX, originY } = shown;
  let lost = 0;
  for (let y = 0; y < canvas.height; ++y) {
    for (let x = 0; x < canvas.width; ++x) {
      if (colorAt(canvas, x, y) === 0) continue;
      const [x0, x1] = deviceSpan(originX, k, x, x + 1);
      const [y0, y1] = deviceSpan(originY, k, y, y + 1);
      let lit = false;
      for (let sy = y0; sy < y1 && !lit; ++sy) for (let sx = x0; sx < x1 && !lit; ++sx) lit = colorAt(screen, sx, sy) !== 0;
      if (!lit) ++lost;
    }
  }
  return lost;
}

// A field of single white pixels on black, 11 pixels apart, so that the stars fall on every
// phase of a fractional device pixel grid, as one star does while it moves.
const kStarSpacing = 11;
const kStarRows = 50;
async function drawStarField(page) {
  await page.evaluate((spacing, rows) => {
    const context = document.getElementById('PaintBox1').getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, 600, 600);
    context.fillStyle = '#fff';
    for (let j = 0; j < rows; ++j) for (let i = 0; i < rows; ++i) context.fillRect(20 + i * spacing, 20 + j * spacing, 1, 1);
  }, kStarSpacing, kStarRows);
}

// Each star's light on screen in device pixels of full white, around its place.
function starFootprints(shown) {
  const { screen, devicePerPicture: k, originX, originY } = shown;
  const footprints = [];
  for (let j = 0; j < kStarRows; ++j) {
    for (let i = 0; i < kStarRows; ++i) {
      const x = 20 + i * kStarSpacing;
      const y = 20 + j * kStarSpacing;
      const [x0, x1] = deviceSpan(originX, k, x - 2, x + 3);
      const [y0, y1] = deviceSpan(originY, k, y - 2, y + 3);
      let light = 0;
      for (let sy = y0; sy < y1; ++sy) for (let sx = x0; sx < x1; ++sx) light += (colorAt(screen, sx, sy) >> 8 & 0xff) / 255;
      footprints.push(light);
    }
  }
  return footprints;
}

describe('the drawing area stays true to its pixels', () => {
  const chromium = useBrowser();

  // Viewports where scale x device pixel ratio is a whole number.
  const wholes = [
    { name: 'ratio 1, scale 2', viewport: { width: 2076, height: 1426, deviceScaleFactor: 1 }, k: 2 },
    { name: 'ratio 2, scale 1.5', viewport: { width: 1557, height: 1070, deviceScaleFactor: 2 }, k: 3 },
    { name: 'ratio 2, scale 1', viewport: { width: 1038, height: 713, deviceScaleFactor: 2 }, k: 2 },
  ];
  for (const { name, viewport, k } of wholes) {
    it(`${name}: every picture pixel is exactly ${k}x${k} device pixels of its colour`, async () => {
      const page = await openProgram(chromium.browser, { seed: kSeed, viewport });
      await generatedGalaxy(page);
      const shown = await screenAndCanvas(page);
      assert.ok(Math.abs(shown.devicePerPicture - k) < 1e-9, `${shown.devicePerPicture} device pixels per pixel`);
      assert.ok(Number.isInteger(shown.originX) && Number.isInteger(shown.originY),
        `the picture starts on a device pixel: ${shown.originX}, ${shown.originY}`);
      let wrong = 0;
      for (let y = 0; y < 600; ++y) {
        for (let x = 0; x < 600; ++x) {
          const color = colorAt(shown.canvas, x, y);
          for (let dy = 0; dy < k; ++dy)
            for (let dx = 0; dx < k; ++dx)
              if (colorAt(shown.screen, shown.originX + x * k + dx, shown.originY + y * k + dy) !== color) ++wrong;
        }
      }
      assert.equal(wrong, 0, 'device pixels that differ from their picture pixel');
      await closeProgram(page);
    });
  }

  // Viewports where it is not: 0.912, 1.077 and 1.367 device pixels per picture pixel.
  const fractions = [
    { name: '1024x650 at ratio 1', viewport: { width: 1024, height: 650, deviceScaleFactor: 1 } },
    { name: '1366x768 at ratio 1', viewport: { width: 1366, height: 768, deviceScaleFactor: 1 } },
    { name: '1024x650 at ratio 1.5', viewport: { width: 1024, height: 650, deviceScaleFactor: 1.5 } },
  ];
  for (const { name, viewport } of fractions) {
    it(`${name}: no lit pixel vanishes and a star keeps its light wherever it stands`, async () => {
      const page = await openProgram(chromium.browser, { seed: kSeed, viewport });
      await generatedGalaxy(page);
      const galaxy = await screenAndCanvas(page);
      assert.ok(!Number.isInteger(galaxy.devicePerPicture), `${galaxy.devicePerPicture} device pixels per pixel`);
      assert.equal(litPixelsLost(galaxy), 0, 'lit picture pixels with no lit device pixel');

      await drawStarField(page);
      const field = await screenAndCanvas(page);
      const footprints = starFootprints(field);
      const area = field.devicePerPicture ** 2;
      const smallest = Math.min(...footprints);
      const largest = Math.max(...footprints);
      // Wherever it stands, a star shows about the light of the area a picture pixel covers,
      // within the ripple of bilinear sampling (at most 30 %), not the whole device pixels of
      // nearest neighbour, which make it 1 x 1 here and 2 x 2 there, or drop it.
      assert.ok(smallest > 0.7 * area && largest < 1.3 * area,
        `footprints ${smallest.toFixed(2)}..${largest.toFixed(2)} device pixels, a picture pixel covers ${area.toFixed(2)}`);
      await closeProgram(page);
    });
  }
});

describe('the bars take the pointer under the scale', () => {
  const chromium = useBrowser();

  // The inclination bar, ScrollBar2: 153 x 12 at (679, 412), 0..80 degrees, arrows 14 wide,
  // thumb 28 wide, so 97 pixels of travel.
  const kBar = { x: 679, y: 412, width: 153, height: 12 };
  const barPoint = (x) => ({ x: kBar.x + x, y: kBar.y + kBar.height / 2 });
  for (const viewport of [
    { width: 1024, height: 600, deviceScaleFactor: 1 },
    { width: 1920, height: 1080, deviceScaleFactor: 1 },
  ]) {
    it(`${viewport.width}x${viewport.height}: a drag takes the thumb to 40 degrees, a click in the track beside it steps one`, async () => {
      const page = await openProgram(chromium.browser, { seed: kSeed, viewport });
      await generatedGalaxy(page);
      const map = await pageMapping(page);
      // Gripped at its middle (14 + 14) and moved on by 48.5 pixels of travel: 40 degrees.
      const from = map(barPoint(28));
      const to = map(barPoint(28 + 48.5));
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 8 });
      await page.mouse.up();
      await waitForText(page, 'Edit3', '40');
      await waitUntilIdle(page);
      // The thumb now spans 63..91: a click at 100 is in the track above it.
      await click(page, map(barPoint(100)));
      await waitForText(page, 'Edit3', '41');
      await closeProgram(page);
    });
  }
});

// The track bars' ticks as the screen shows them: along the middle of their row, each run of
// tick-dark device pixels, with its width and whether its darkest pixel is the tick's full
// colour rather than a faint smear across two pixels.
const kTickColour = 0x1c2a38;
function tickRuns(screen, bar, ratio, tickTop) {
  const y = Math.floor((bar.y + tickTop) * ratio);
  const channel = (colour) => (colour >> 8) & 0xff;
  const face = channel(colorAt(screen, Math.floor(bar.x * ratio) - 2, y));
  const runs = [];
  for (let x = Math.floor(bar.x * ratio); x < Math.ceil((bar.x + bar.width) * ratio); ++x) {
    const green = channel(colorAt(screen, x, y));
    if (face - green < (face - channel(kTickColour)) / 4) continue;
    const last = runs.at(-1);
    if (last && last.end === x) {
      last.end = x + 1;
      last.darkest = Math.min(last.darkest, green);
    } else {
      runs.push({ start: x, end: x + 1, darkest: green });
    }
  }
  return runs.map(({ start, end, darkest }) => ({ start, width: end - start, full: darkest - channel(kTickColour) <= 8 }));
}

describe('the track bars\' ticks', () => {
  const chromium = useBrowser();

  for (const viewport of [
    { width: 1024, height: 768, deviceScaleFactor: 1 },
    { width: 1366, height: 768, deviceScaleFactor: 1 },
    { width: 1920, height: 1080, deviceScaleFactor: 1 },
    { width: 1280, height: 800, deviceScaleFactor: 1.5 },
  ]) {
    it(`${viewport.width}x${viewport.height} at ratio ${viewport.deviceScaleFactor}: every tick drawn, alike and evenly spaced`, async () => {
      const page = await openProgram(chromium.browser, { viewport });
      await click(page, (await pageMapping(page))(at.zurSimulation));
      await waitUntilShown(page, 'Panel7', false);
      const screen = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
      const scale = (await contentBox(page)).width / kContentBox.width;
      for (const id of ['TrackBar1', 'TrackBar2']) {
        const bar = await rectOf(page, id);
        const { count, tickTop } = await page.$eval(`#${id}`, (node) => ({
          count: Number(node.dataset.max) - Number(node.dataset.min) + 1,
          tickTop: node.offsetHeight - 5 + 1.5,
        }));
        const runs = tickRuns(screen, bar, viewport.deviceScaleFactor, tickTop * scale);
        assert.equal(runs.length, count, `${id}: ticks ${JSON.stringify(runs)}`);
        assert.ok(runs.every((run) => run.full && run.width === runs[0].width), `${id}: ticks alike ${JSON.stringify(runs)}`);
        const gaps = runs.slice(1).map((run, k) => run.start - runs[k].start);
        assert.ok(Math.max(...gaps) - Math.min(...gaps) <= 1, `${id}: gaps ${gaps}`);
      }
      await closeProgram(page);
    });
  }
});
