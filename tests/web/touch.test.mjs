// A finger and the mouse wheel on the page's controls: a tap on a button, finger drags of every
// bar over its whole range, a finger held on an arrow or in a track, drags that end without
// the finger being lifted, every control's hit area for a finger on a tablet's screens, the
// value boxes that take no typing, and wheel notches on the four bars, which move as the desktop's
// (tests/desktop/tst_window.cpp, barWheel) and leave the page where it is. Every point is taken
// from the controls' boxes on screen, so it holds wherever the window stands and at any scale.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  closeProgram, focusedId, kStepTimeoutMs, openProgram, press, sleep, textOf, useBrowser,
  waitUntilIdle, waitUntilShown,
  siteFileUrl,
} from './lib/browser.mjs';
import { kExpectedCounts } from './lib/layout.mjs';
import { kPanelQuery } from './lib/panel.mjs';

// A press counts as held once it outlasts the bars' repeat delay (500 ms) by this much.
const kHoldMs = 1500;

// The box of the first element matching selector, in the page's client pixels.
async function box(page, selector) {
  return page.$eval(selector, (node) => {
    const { left, top, width, height } = node.getBoundingClientRect();
    return { left, top, width, height, x: left + width / 2, y: top + height / 2 };
  });
}

async function positionOf(page, id) {
  return page.evaluate((name) => globalThis.Sternwirbel.page.position(name), id);
}

// The bar's position once the program has taken every message queued so far.
async function settledPosition(page, id) {
  await waitUntilIdle(page);
  return positionOf(page, id);
}

// The bar's position once it has reached expected, or the step timeout has passed, and the
// program has taken every message queued so far: a test compares it with expected.
async function positionReaching(page, id, expected) {
  await page.waitForFunction((name, value) => globalThis.Sternwirbel.page.position(name) === value, {
    timeout: kStepTimeoutMs,
  }, id, expected).catch((error) => {
    if (error.name !== 'TimeoutError') throw error;
  });
  return settledPosition(page, id);
}

// Moves a bar to its start through the program, by keys: Home, then Right by a line and Page
// Down by a page as far as they go towards it.
async function startAt(page, id, position) {
  const steps = await page.$eval(`#${id}`, (node) => ({
    min: Number(node.dataset.min), line: Number(node.dataset.line), page: Number(node.dataset.page),
  }));
  const keys = ['Home'];
  for (let at = steps.min; at < position;) {
    const key = position - at >= steps.line ? 'ArrowRight' : 'PageDown';
    at += key === 'ArrowRight' ? steps.line : steps.page;
    keys.push(key);
  }
  await page.focus(`#${id}`);
  await press(page, ...keys);
  assert.equal(await positionReaching(page, id, position), position, `${id} starts at ${position}`);
}

// One finger on the touch screen the page runs on.
function finger(cdp) {
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    down: (x, y) => send('touchStart', [{ x, y }]),
    move: (x, y) => send('touchMove', [{ x, y }]),
    up: () => send('touchEnd', []),
    cancel: () => send('touchCancel', []),
    // Down at from, in steps of at most 5 px to to, the finger still down.
    async drag(from, to) {
      await this.down(from.x, from.y);
      const steps = Math.max(1, Math.ceil(Math.abs(to.x - from.x) / 5));
      for (let k = 1; k <= steps; ++k) await this.move(from.x + ((to.x - from.x) * k) / steps, from.y);
    },
  };
}

// The program on a touch screen, past the info page by a tap on "zur Simulation". The page
// records the pointer of the last press for the tests that take its capture away.
async function openOnTouchScreen(browser, viewport) {
  const page = await openProgram(browser, { viewport });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  await page.evaluate(() => {
    document.addEventListener('pointerdown', (event) => {
      globalThis.lastPressedPointer = event.pointerId;
    }, true);
  });
  const touch = finger(cdp);
  const button = await box(page, '#Button9');
  await touch.down(button.x, button.y);
  await touch.up();
  await waitUntilShown(page, 'Panel7', false);
  return { page, touch };
}

const kBars = [
  { id: 'ScrollBar2', min: 0, max: 80 },
  { id: 'TrackBar1', min: 20, max: 30 },
  { id: 'TrackBar2', min: 1, max: 8 },
  { id: 'ScrollBar1', min: 0, max: 200 },
];

describe('touch', () => {
  const chromium = useBrowser();

  // A held finger steps as a held mouse button: on an arrow a line at once, then again and
  // again after the repeat delay; in the track a page towards the finger until the thumb is
  // under it. Nothing moves once the finger is lifted.
  const holds = [
    { name: 'the right arrow of "Geschwindigkeit"', id: 'ScrollBar1', start: 40, at: (bar) => bar.left + bar.width - 5 },
    { name: 'the left arrow of "Inklination"', id: 'ScrollBar2', start: 80, at: (bar) => bar.left + 5 },
    { name: 'the track of "Inklination" right of the thumb', id: 'ScrollBar2', start: 0, at: (bar) => bar.left + bar.width * 0.4, underThumb: true },
  ];

  // The window at its own size, and scaled up to fit a projector's screen.
  const viewports = [
    { name: 'at the window\'s size', viewport: undefined },
    { name: 'fitted to 1920 x 1080', viewport: { width: 1920, height: 1080 } },
  ];
  for (const { name, viewport } of viewports) {
    it(`${name}, a finger works every control as the mouse does: a tap, drags over every bar's whole range, a held arrow and track`, async () => {
      // The tap on "zur Simulation" is openOnTouchScreen's.
      const { page, touch } = await openOnTouchScreen(chromium.browser, viewport);
      assert.equal(await focusedId(page), 'Button1', 'the tap moves the focus as a click does');

      for (const bar of kBars) {
        await startAt(page, bar.id, bar.min);
        const track = await box(page, `#${bar.id}`);
        const ends = [
          { x: track.left + track.width + 30, expected: bar.max },
          { x: track.left - 30, expected: bar.min },
        ];
        for (const end of ends) {
          const thumb = await box(page, `#${bar.id} .thumb`);
          await touch.drag(thumb, { x: end.x, y: thumb.y });
          await touch.up();
          assert.equal(await positionReaching(page, bar.id, end.expected), end.expected, `${bar.id} dragged to ${end.expected} in one drag`);
        }
      }

      for (const hold of holds) {
        await startAt(page, hold.id, hold.start);
        const bar = await box(page, `#${hold.id}`);
        const x = hold.at(bar);
        await touch.down(x, bar.y);
        await sleep(kHoldMs);
        await touch.up();
        const held = await settledPosition(page, hold.id);
        // At least a few repeats however slowly the machine runs the timers.
        assert.ok(Math.abs(held - hold.start) >= 5, `a finger held on ${hold.name} moved it from ${hold.start} to ${held}`);
        await sleep(300);
        assert.equal(await settledPosition(page, hold.id), held, `no step after the finger is lifted from ${hold.name}`);
        if (hold.underThumb) {
          const thumb = await box(page, `#${hold.id} .thumb`);
          assert.ok(thumb.left <= x && x < thumb.left + thumb.width, `the thumb stops under the finger at ${x}`);
        }
      }
      await closeProgram(page);
    });
  }

  // A press ended otherwise than by lifting it: the browser cancels a finger's press, or the
  // bar loses a held mouse button's capture. Afterwards the mouse moved over the bar, with the
  // button still down or none, and the time a held arrow would repeat in, leave the bar where
  // it is.
  const interruptions = [
    { name: 'a cancelled finger drag', pointer: 'finger', part: 'thumb' },
    { name: 'a cancelled finger press on an arrow', pointer: 'finger', part: 'arrow' },
    { name: 'a mouse drag that loses the capture', pointer: 'mouse', part: 'thumb' },
    { name: 'a mouse press on an arrow that loses the capture', pointer: 'mouse', part: 'arrow' },
  ];
  it('a press that ends without being lifted leaves nothing that moves the bar', async () => {
    const { page, touch } = await openOnTouchScreen(chromium.browser);
    const id = 'ScrollBar1';
    for (const interruption of interruptions) {
      await startAt(page, id, 40);
      const bar = await box(page, `#${id}`);
      const thumb = await box(page, `#${id} .thumb`);
      const from = interruption.part === 'thumb' ? thumb : { x: bar.left + bar.width - 5, y: bar.y };
      const to = interruption.part === 'thumb' ? { x: thumb.x + 10, y: thumb.y } : from;
      if (interruption.pointer === 'finger') {
        await touch.drag(from, to);
        await touch.cancel();
      } else {
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps: 2 });
        await page.evaluate((name) => {
          document.getElementById(name).releasePointerCapture(globalThis.lastPressedPointer);
        }, id);
      }
      const left = await settledPosition(page, id);
      const crossBar = async () => {
        for (let x = bar.left; x <= bar.left + bar.width; x += 10) await page.mouse.move(x, bar.y);
      };
      await crossBar();
      if (interruption.pointer === 'mouse') {
        await page.mouse.up();
        await crossBar();
      }
      await sleep(800);
      assert.equal(await settledPosition(page, id), left, `after ${interruption.name} ${id} stays at ${left}`);
    }
    await closeProgram(page);
  });
});

// Wheel events in Chromium's pixels: a notch of a mouse wheel is 100 px, 120 eighths of a
// degree on the desktop; a third and a sixth of it are a touchpad's finer steps. Negative
// deltaY is a wheel turned away from the user, positive deltaX one tilted to the right. The
// expected positions are the desktop's after each event.
const kNotch = 100;
// Where a bar's change handler shows its position: the edit box beside it.
const kShownBy = {
  ScrollBar2: (position) => ['Edit3', String(position)],
  TrackBar2: (position) => ['Edit2', kExpectedCounts[position - 1]],
};
const kWheelRows = [
  { id: 'ScrollBar1', start: 40, deltas: [{ y: -kNotch }, { y: -kNotch }], expected: [39, 38] },
  { id: 'ScrollBar1', start: 40, deltas: [{ y: kNotch }, { y: kNotch }], expected: [41, 42] },
  { id: 'ScrollBar1', start: 40, deltas: [{ x: kNotch }, { x: kNotch }], expected: [41, 42] },
  { id: 'ScrollBar1', start: 200, deltas: [{ y: kNotch }], expected: [200] },
  { id: 'ScrollBar2', start: 0, deltas: [{ y: -kNotch }], expected: [0] },
  { id: 'ScrollBar2', start: 40, deltas: Array(3).fill({ y: kNotch / 3 }), expected: [41, 42, 43] },
  { id: 'ScrollBar2', start: 80, deltas: [{ y: -kNotch }, { y: -kNotch }], expected: [79, 78] },
  { id: 'TrackBar1', start: 26, deltas: [{ y: -kNotch }, { y: -kNotch }], expected: [28, 30] },
  { id: 'TrackBar1', start: 26, deltas: [{ y: kNotch }, { y: kNotch }], expected: [24, 22] },
  { id: 'TrackBar1', start: 26, deltas: [{ x: kNotch }, { x: kNotch }], expected: [28, 30] },
  { id: 'TrackBar1', start: 20, deltas: [{ y: kNotch }], expected: [20] },
  { id: 'TrackBar2', start: 4, deltas: [{ y: -kNotch }, { y: -kNotch }], expected: [6, 8] },
  { id: 'TrackBar2', start: 4, deltas: Array(3).fill({ y: -kNotch / 3 }), expected: [5, 6, 7] },
  { id: 'TrackBar2', start: 4, deltas: Array(4).fill({ y: kNotch / 6 }), expected: [4, 3, 3, 2] },
  { id: 'TrackBar2', start: 4, deltas: [{ y: -kNotch / 6 }, { y: kNotch / 6 }, { y: kNotch / 6 }, { y: -kNotch / 6 }, { y: -kNotch / 6 }], expected: [4, 4, 3, 3, 4] },
  { id: 'TrackBar2', start: 8, deltas: [{ y: -kNotch }], expected: [8] },
  // With Shift a page a notch, and nothing for less; as the browser sends it, or turned into a
  // horizontal wheel as Chromium and Firefox do.
  { id: 'TrackBar1', start: 26, shift: true, deltas: [{ y: kNotch }, { y: kNotch / 3 }], expected: [24, 24] },
  { id: 'TrackBar1', start: 26, shift: true, deltas: [{ x: kNotch }, { x: -kNotch }], expected: [24, 26] },
  { id: 'ScrollBar1', start: 40, shift: true, deltas: [{ x: -kNotch }, { x: -kNotch / 3 }], expected: [39, 39] },
];

// Each control's hit area along the lines through its centre, as the browser's own hit testing
// finds it, in CSS pixels: how far up, down, left and right of the centre a touch still lands on
// the control, and whether just beyond that another control takes it. Controls in the panel's
// dock are first scrolled to its middle.
function hitAreas(reach) {
  const kControls = '#Form1 button, #Form1 [role="slider"], #Form1 a[href], #PageBar button';
  // What else takes a touch: the drawing area, the diagrams, the boxes, and the panel's dock
  // for a control outside it.
  const kTakers = `${kControls}, #Form1 canvas, #Form1 input:not([readonly]), #Form1 select, #AidsDock`;
  const kStep = 0.25;
  const dock = document.getElementById('AidsDock');
  const controlAt = (x, y) => document.elementFromPoint(x, y)?.closest(kControls) ?? null;
  const takerAt = (x, y, node) => {
    const hit = document.elementFromPoint(x, y);
    const taker = hit?.closest(kControls) ?? hit?.closest(kTakers);
    return taker !== null && taker !== undefined && taker !== node && !taker.contains(node);
  };
  // A control that another covers (the info page, or a button drawn over it) takes no touch.
  const uncovered = (node) => {
    const box = node.getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return hit !== null && (hit === node || node.contains(hit) || !hit.closest('#Panel7, button'));
  };
  return [...document.querySelectorAll(kControls)].filter((node) => node.getClientRects().length > 0).map((node) => {
    if (dock.contains(node)) {
      const inDock = node.getBoundingClientRect();
      const frame = dock.getBoundingClientRect();
      dock.scrollTop += inDock.top + inDock.height / 2 - (frame.top + frame.height / 2);
    }
    const box = node.getBoundingClientRect();
    const x = box.left + box.width / 2;
    const y = box.top + box.height / 2;
    const extent = (dx, dy) => {
      let length = 0;
      while (length < reach && controlAt(x + dx * (length + kStep), y + dy * (length + kStep)) === node) length += kStep;
      return { length, neighbour: takerAt(x + dx * (length + kStep), y + dy * (length + kStep), node) };
    };
    return {
      id: node.id || node.textContent,
      covered: !uncovered(node),
      own: { width: box.width, height: box.height },
      hitHere: controlAt(x, y) === node,
      up: extent(0, -1), down: extent(0, 1), left: extent(-1, 0), right: extent(1, 0),
    };
  });
}

describe('hit areas for a finger', () => {
  const chromium = useBrowser();
  const kReach = 40;

  // An iPad's screens as a tablet's browser shows them, and a touch screen beside a projector.
  const kScreens = [
    { name: 'an iPad across, the info page', viewport: { width: 1024, height: 768 } },
    { name: 'an iPad across, the window', viewport: { width: 1024, height: 768 }, simulator: true },
    { name: 'an iPad upright, the panel below', viewport: { width: 810, height: 1080 }, query: kPanelQuery },
    { name: 'an iPad upright 768x1024, the panel below', viewport: { width: 768, height: 1024 }, query: kPanelQuery },
    { name: 'a 1366x768 touch screen, the panel beside', viewport: { width: 1366, height: 768, deviceScaleFactor: 1 }, query: kPanelQuery },
  ];
  for (const { name, viewport, simulator, query } of kScreens) {
    it(`${name}: every control takes a touch ${kReach} CSS pixels across and down, or up to its neighbour`, async () => {
      const tablet = { deviceScaleFactor: 2, isMobile: true, hasTouch: true, ...viewport };
      const page = await openProgram(chromium.browser, { url: `${siteFileUrl()}${query ? `?${query}` : ''}`, viewport: tablet });
      if (simulator) {
        await page.tap('#Button9');
        await waitUntilShown(page, 'Panel7', false);
      }
      if (query) await waitUntilShown(page, 'AidsPanel');
      // The hit areas follow the layout at the next display frame.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const areas = await page.evaluate(hitAreas, kReach);
      assert.ok(areas.length >= (query ? 30 : 1), `${areas.length} controls measured`);
      const short = [];
      for (const area of areas.filter(({ covered }) => !covered)) {
        assert.ok(area.hitHere, `${area.id} takes a touch at its centre`);
        for (const [along, before, after] of [['down', area.up, area.down], ['across', area.left, area.right]]) {
          const length = before.length + after.length;
          // Short of the reach only where a neighbour's hit area starts right beyond it.
          const limited = [before, after].every((side) => side.length >= kReach / 2 || side.neighbour);
          if (length < kReach - 1 && !limited) short.push(`${area.id} ${along}: ${length} CSS px`);
        }
      }
      assert.deepEqual(short, [], 'hit areas shorter than a finger needs');
      await closeProgram(page);
    });
  }

  // Inclination and star count are shown in boxes that the program writes; a tap there opens
  // no keyboard, and typing changes nothing.
  it('the value boxes are read-only outputs', async () => {
    const page = await openProgram(chromium.browser, { viewport: { width: 1024, height: 768, isMobile: true, hasTouch: true } });
    await page.tap('#Button9');
    await waitUntilShown(page, 'Panel7', false);
    for (const id of ['Edit3', 'Edit2']) {
      const shown = await textOf(page, id);
      await page.focus(`#${id}`);
      await page.keyboard.type('9');
      await page.keyboard.press('Backspace');
      assert.equal(await textOf(page, id), shown, `${id} keeps what the program wrote`);
      assert.equal(await page.$eval(`#${id}`, (node) => node.readOnly), true, `${id} read-only`);
    }
    await closeProgram(page);
  });
});

describe('mouse wheel', () => {
  const chromium = useBrowser();

  it('moves the bars as the desktop does and never scrolls the page', async () => {
    const page = await openProgram(chromium.browser);
    await page.evaluate(() => {
      globalThis.wheelsLeftToTheBrowser = 0;
      addEventListener('wheel', (event) => {
        if (!event.defaultPrevented) ++globalThis.wheelsLeftToTheBrowser;
      });
    });
    await press(page, 'Enter');
    await waitUntilShown(page, 'Panel7', false);
    for (const row of kWheelRows) {
      await startAt(page, row.id, row.start);
      const bar = await box(page, `#${row.id}`);
      await page.mouse.move(bar.x, bar.y);
      const positions = [];
      if (row.shift) await page.keyboard.down('Shift');
      for (const [k, delta] of row.deltas.entries()) {
        await page.mouse.wheel({ deltaX: delta.x ?? 0, deltaY: delta.y ?? 0 });
        positions.push(await positionReaching(page, row.id, row.expected[k]));
      }
      if (row.shift) await page.keyboard.up('Shift');
      assert.deepEqual(positions, row.expected, `${row.id} from ${row.start} by ${JSON.stringify(row.deltas)}${row.shift ? ' with Shift' : ''}`);
      if (kShownBy[row.id]) {
        const [edit, text] = kShownBy[row.id](positions.at(-1));
        assert.equal(await textOf(page, edit), text, `${edit} after the wheel on ${row.id}`);
      }
    }
    assert.equal(await page.evaluate(() => globalThis.wheelsLeftToTheBrowser), 0, 'every wheel event over a bar is the bar\'s');
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], 'the page stays where it is');
    await closeProgram(page);
  });
});
