// Thousands of random user actions on the page from a seeded generator: clicks and taps on
// every control, mouse and finger drags on the bars (some of them cancelled), held presses,
// keys with Tab and the bars' keys, the wheel over the bars, resizes and rotations of the
// viewport, generation at every density, the info page and starts during runs, "Pause" and
// "Weiter". After every action the window's invariants hold; at the end the program still
// answers (a generation draws) and "Ende" ends it. Finger input and viewport changes go
// through the DevTools protocol, so the storm runs in Chromium.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  drawingArea, drawnBy, focusedControl, kStepTimeoutMs, openProgram, press, sleep, useBrowser, usesDevTools,
  waitUntilShown, waitUntilIdle, closeProgram,
} from './lib/browser.mjs';
import { kClientSize, kExpectedCounts } from './lib/layout.mjs';
import { axesDrawn } from './lib/picture.mjs';

// A small seeded generator (mulberry32): the same seed gives the same storm.
function randomSource(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  return {
    below: (n) => Math.floor(next() * n),
    pick: (items) => items[Math.floor(next() * items.length)],
    between: (low, high) => low + next() * (high - low),
  };
}

// Controls a storm may press. "Ende" comes last, once.
const kPressable = ['Button1', 'Button3', 'Button4', 'Button5', 'Button6', 'Button7', 'Button8',
  'Button9', 'ScrollBar1', 'ScrollBar2', 'TrackBar1', 'TrackBar2', 'Edit2', 'Edit3'];
const kBars = ['ScrollBar1', 'ScrollBar2', 'TrackBar1', 'TrackBar2'];
const kKeys = ['Tab', 'ShiftTab', 'Space', 'Enter', 'ArrowLeft', 'ArrowRight', 'ArrowUp',
  'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown'];
// Keys that type into an edit field: the field's text is then the user's own, so the storm
// leaves them to the buttons and bars.
const kTypingKeys = new Set(['Space']);
const kPageControl = /^(LanguageSwitch:|FullScreen$)/;
// Viewports of classrooms: projectors with and without browser toolbars, laptops, tablets in
// both orientations, a phone; at device pixel ratios 1, 1.5 and 2.
const kViewports = [
  { width: 1024, height: 650 }, { width: 1024, height: 768 }, { width: 1280, height: 800 },
  { width: 1366, height: 768 }, { width: 1920, height: 1080 }, { width: 1024, height: 1366 },
  { width: 820, height: 1180 }, { width: 390, height: 844 }, kClientSize,
];
const kPixelRatios = [1, 1.5, 2];

// Where an element is on the screen now, in the viewport's CSS pixels, brought into view first
// as a user scrolls to it: a point at the fractions (fx, fy) of its box, its width, and its
// thumb's centre if it has one. Null when it is not shown, or when "Ende" would take a press
// meant for it (the storm ends the program once, at its end).
async function placeOf(page, id, fx = 0.5, fy = 0.5) {
  return page.evaluate(async (name, across, down) => {
    const node = document.getElementById(name);
    if (!node || node.getClientRects().length === 0) return null;
    node.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const box = node.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) return null;
    const thumbBox = node.querySelector('.thumb')?.getBoundingClientRect();
    const point = { x: box.left + across * box.width, y: box.top + down * box.height };
    const thumb = thumbBox && { x: thumbBox.left + thumbBox.width / 2, y: thumbBox.top + thumbBox.height / 2 };
    const ende = document.getElementById('Button2');
    const ends = (at) => at && name !== 'Button2' && ende.contains(document.elementFromPoint(at.x, at.y));
    if (ends(point) || ends(thumb)) return null;
    return { width: box.width, point, thumb };
  }, id, fx, fy);
}

// Where on an element to press: anywhere but its outermost tenth across and fifth down.
function randomFractions(random) {
  return [random.between(0.1, 0.9), random.between(0.2, 0.8)];
}

// Everything the invariants look at, read in one step.
function windowStateInPage(bars) {
  const shown = (id) => {
    for (let node = document.getElementById(id); node && node !== document.body; node = node.parentElement) {
      if (getComputedStyle(node).display === 'none') return false;
    }
    return document.getElementById(id) !== null;
  };
  const bar = (id) => {
    const node = document.getElementById(id);
    const thumb = node.querySelector('.thumb');
    return {
      min: Number(node.dataset.min), max: Number(node.dataset.max),
      position: Number(node.dataset.position),
      thumbLeft: thumb.offsetLeft, thumbRight: thumb.offsetLeft + thumb.offsetWidth, width: node.offsetWidth,
      value: node.getAttribute('aria-valuenow'),
    };
  };
  if (!document.getElementById('Form1')) return { ended: true, errorBox: shown('errorBox') };
  return {
    pause: shown('Button4'),
    weiter: shown('Button6'),
    info: shown('Panel7'),
    errorBox: shown('errorBox'),
    ended: globalThis.Sternwirbel.status.ended === true,
    edit2: document.getElementById('Edit2').value,
    edit3: document.getElementById('Edit3').value,
    bars: Object.fromEntries(bars.map((id) => [id, bar(id)])),
  };
}

function checkInvariants(state, memory) {
  const faults = [];
  if (state.ended) return ['the program ended'];
  // Before the first "Pause" or generation both lie on one another; from then on exactly one
  // of them is seen.
  if (!(state.pause && state.weiter)) memory.pairUsed = true;
  if (memory.pairUsed && state.pause === state.weiter) faults.push('not exactly one of Pause and Weiter shown');
  if (state.errorBox) faults.push('a run-time error was shown');
  for (const [id, bar] of Object.entries(state.bars)) {
    if (!Number.isInteger(bar.position) || bar.position < bar.min || bar.position > bar.max)
      faults.push(`${id} at ${bar.position}, outside ${bar.min}..${bar.max}`);
    if (bar.thumbLeft < 0 || bar.thumbRight > bar.width) faults.push(`${id}'s thumb outside the bar`);
    if (bar.value !== null && Number(bar.value) !== bar.position)
      faults.push(`${id} announces ${bar.value} at ${bar.position}`);
  }
  if (state.edit3 !== String(state.bars.ScrollBar2.position))
    faults.push(`Edit3 shows ${state.edit3}, the inclination bar is at ${state.bars.ScrollBar2.position}`);
  if (state.edit2 !== kExpectedCounts[state.bars.TrackBar2.position - 1])
    faults.push(`Edit2 shows ${state.edit2}, the density bar is at ${state.bars.TrackBar2.position}`);
  return faults;
}

// Finger input through the DevTools protocol: real pointer events of type touch.
function fingers(client) {
  const touch = (type, point) => client.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [],
  });
  return {
    start: (point) => touch('touchStart', point),
    move: (point) => touch('touchMove', point),
    end: () => touch('touchEnd'),
    cancel: () => touch('touchCancel'),
  };
}

// The viewport's size and device pixel ratio through the DevTools protocol, which changes
// them as a window or a turned tablet does. (Puppeteer's own setViewport reloads the page when
// touch emulation changes.)
function viewport(client) {
  let now = { ...kClientSize, deviceScaleFactor: 1 };
  return {
    set: async (next) => {
      now = next;
      const landscape = next.width > next.height;
      await client.send('Emulation.setDeviceMetricsOverride', {
        width: next.width, height: next.height, deviceScaleFactor: next.deviceScaleFactor, mobile: false,
        screenOrientation: landscape ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 },
      });
    },
    rotated: () => ({ ...now, width: now.height, height: now.width }),
  };
}

// A drag's path as a pointer moves: several intermediate points, each a share of the way
// along with a wobble of up to 2 pixels across.
function randomDragPath(random) {
  const steps = 2 + random.below(6);
  return Array.from({ length: steps }, (_, k) => ({ share: (k + 1) / steps, wobble: random.between(-2, 2) }));
}

// The steps of a drag along path from `from` by dx pixels.
async function dragSteps(from, dx, path, moveTo) {
  for (const { share, wobble } of path) await moveTo({ x: from.x + dx * share, y: from.y + wobble });
}

const where = (point) => `at (${point.x.toFixed(0)}, ${point.y.toFixed(0)})`;

// The storm's actions, each with its weight out of the sum of weights. An action's draw takes
// all its random numbers, before anything looks at the page; its act then does it with them
// and returns what it did, or nothing where its control is not to be found. So a seed gives
// the same draws however the page answers and however fast: what the page shows only decides
// whether a draw is used.
function stormActions({ page, finger, screen, report }) {
  const mouse = {
    start: async (point) => {
      await page.mouse.move(point.x, point.y);
      await page.mouse.down();
    },
    move: (point) => page.mouse.move(point.x, point.y),
    end: () => page.mouse.up(),
  };
  // A drag of a bar's thumb by up to 1.2 bar widths either way; a finger's is cancelled now
  // and then, as when the browser or the system takes the touch.
  const dragThumb = (pointer, cancels) => ({
    draw: (random) => ({
      id: random.pick(kBars),
      reach: random.between(-1.2, 1.2),
      path: randomDragPath(random),
      cancelled: cancels && random.below(4) === 0,
    }),
    act: async ({ id, reach, path, cancelled }) => {
      const place = await placeOf(page, id);
      if (!place?.thumb) return;
      await pointer.start(place.thumb);
      const dx = reach * place.width;
      await dragSteps(place.thumb, dx, path, pointer.move);
      if (cancelled) {
        await pointer.cancel();
        ++report.cancelledDrags;
      } else {
        await pointer.end();
      }
      if (pointer === finger) report.fingerDrags.add(id);
      return `${id} by ${dx.toFixed(0)}${cancelled ? ', cancelled' : ''}`;
    },
  });
  // Something done at a random place of a control: returns the control and the place.
  // drawOwn, when given, draws what else act needs, which act gets as its third argument.
  const atRandomPlace = (ids, act, drawOwn = () => undefined) => ({
    draw: (random) => ({ id: random.pick(ids), fractions: randomFractions(random), own: drawOwn(random) }),
    act: async ({ id, fractions, own }) => {
      const place = await placeOf(page, id, ...fractions);
      if (!place) return;
      await act(place.point, id, own);
      return `${id} ${where(place.point)}`;
    },
  });
  const focused = () => focusedControl(page);
  return [
    {
      name: 'click',
      weight: 30,
      ...atRandomPlace(kPressable, async (point, id) => {
        await page.mouse.click(point.x, point.y);
        report.clicks.add(id);
      }),
    },
    {
      name: 'tap',
      weight: 8,
      ...atRandomPlace(kPressable, async (point, id) => {
        await finger.start(point);
        await finger.end();
        report.taps.add(id);
      }),
    },
    {
      name: 'key',
      weight: 25,
      draw: (random) => random.pick(kKeys),
      act: async (key) => {
        const id = await focused();
        if (id === 'Button2' || id === 'restart') return;  // "Ende" comes last
        if (kTypingKeys.has(key) && id.startsWith('Edit')) return;
        // The page's own controls outside the window, which Tab reaches after it, are passed
        // through: pressing them would reload the page in another language or go fullscreen.
        if (kPageControl.test(id) && key !== 'Tab' && key !== 'ShiftTab') return;
        if (key === 'ShiftTab') {
          await page.keyboard.down('Shift');
          await press(page, 'Tab');
          await page.keyboard.up('Shift');
        } else {
          await press(page, key);
        }
        report.keys.add(key);
        return `${key} on ${id || 'the page'}`;
      },
    },
    { name: 'mouse drag on a thumb', weight: 5, ...dragThumb(mouse, false) },
    { name: 'finger drag on a thumb', weight: 6, ...dragThumb(finger, true) },
    {
      name: 'held press on a bar',
      weight: 1,
      ...atRandomPlace(kBars, async (point, id, heldMs) => {
        await mouse.start(point);
        await sleep(heldMs);
        await mouse.end();
      }, (random) => random.between(100, 800)),
    },
    {
      name: 'wheel over a bar',
      weight: 6,
      ...atRandomPlace(kBars, async (point, id, deltaY) => {
        await page.mouse.move(point.x, point.y);
        await page.mouse.wheel({ deltaY });
        report.wheels.add(id);
      }, (random) => random.pick([-120, 120, -240, 240, -40])),
    },
    {
      name: 'resize or rotate',
      weight: 3,
      // A rotation of the screen as it is then, or another screen.
      draw: (random) => (random.below(3) === 0
        ? null
        : { ...random.pick(kViewports), deviceScaleFactor: random.pick(kPixelRatios) }),
      act: async (other) => {
        const next = other ?? screen.rotated();
        await screen.set(next);
        ++report.viewports;
        return `${next.width} x ${next.height} at ${next.deviceScaleFactor}`;
      },
    },
    {
      name: 'generate at a density',
      weight: 3,
      draw: (random) => 1 + random.below(8),
      act: async (density) => {
        if (await placeOf(page, 'Panel7')) return;
        const bar = await placeOf(page, 'TrackBar2');
        if (!bar?.thumb) return;
        await page.mouse.click(bar.thumb.x, bar.thumb.y);
        await page.keyboard.press('Home');
        for (let k = 1; k < density; ++k) await page.keyboard.press('ArrowRight');
        const place = await placeOf(page, 'Button1');
        if (!place) return;
        await page.mouse.click(place.point.x, place.point.y);
        report.densities.add(density);
        return `density ${density}`;
      },
    },
    {
      name: 'wait a few frames',
      weight: 3,
      draw: (random) => random.between(20, 200),
      act: async (ms) => {
        await sleep(ms);
        return `${ms.toFixed(0)} ms`;
      },
    },
  ];
}

function chooser(random, actions) {
  const total = actions.reduce((sum, action) => sum + action.weight, 0);
  return () => {
    let roll = random.below(total);
    for (const action of actions) {
      if (roll < action.weight) return action;
      roll -= action.weight;
    }
    throw new Error('weights');
  };
}

describe('storm', { skip: !usesDevTools() && 'finger input and viewports need the DevTools protocol' }, () => {
  const chromium = useBrowser();

  const storms = [
    { seed: 1215, actions: 2000 },
  ];
  for (const { seed, actions } of storms) {
    it(`seed ${seed}: ${actions} random actions keep the window consistent, then a generation draws and "Ende" ends`, async () => {
      const page = await openProgram(chromium.browser, { seed });
      const consoleErrors = [];
      page.on('console', (message) => {
        if (message.type() === 'error') consoleErrors.push(message.text());
      });
      const navigations = [];
      page.on('framenavigated', (frame) => navigations.push(frame.url()));
      const client = await page.createCDPSession();
      await client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
      // A finger swiped sideways where no bar takes it (a bar's place under the info page) is
      // the browser's gesture: it turns a tab back to the page it came from. A tab opened by a
      // link has none, and the storm's tab is made such a tab.
      await client.send('Page.resetNavigationHistory');
      const random = randomSource(seed);
      const report = {
        clicks: new Set(), taps: new Set(), keys: new Set(), fingerDrags: new Set(), wheels: new Set(),
        densities: new Set(), cancelledDrags: 0, viewports: 0, kinds: new Map(),
      };
      const screen = viewport(client);
      const actionsTable = stormActions({ page, finger: fingers(client), screen, report });
      const nextAction = chooser(random, actionsTable);
      const memory = { pairUsed: false };
      const recent = [];
      const startedAt = Date.now();

      for (let n = 1; n <= actions; ++n) {
        const action = nextAction();
        report.kinds.set(action.name, (report.kinds.get(action.name) ?? 0) + 1);
        const done = await action.act(action.draw(random));
        recent.push(`${n}: ${action.name}${done ? ` ${done}` : ' (nothing to act on)'}`);
        if (recent.length > 8) recent.shift();
        if (random.below(4) === 0) await sleep(random.below(30));
        assert.deepEqual(navigations, [], `the page stays, after the actions ${recent.join('; ')}`);
        const state = await page.evaluate(windowStateInPage, kBars).catch((error) => {
          throw new Error(`${error.message}, after the actions ${recent.join('; ')}`);
        });
        const faults = checkInvariants(state, memory);
        assert.deepEqual(faults, [], `after the actions ${recent.join('; ')}`);
        assert.deepEqual(page.pageErrors, [], `no script error, after the actions ${recent.join('; ')}`);
      }
      const stormMs = Date.now() - startedAt;

      // The storm reached what it is for.
      for (const id of kPressable) assert.ok(report.clicks.has(id), `${id} clicked`);
      for (const id of kBars) {
        assert.ok(report.fingerDrags.has(id), `${id} dragged by finger`);
        assert.ok(report.wheels.has(id), `wheel over ${id}`);
      }
      for (const key of kKeys) assert.ok(report.keys.has(key), `${key} pressed`);
      assert.equal(report.densities.size, kExpectedCounts.length, 'a generation at every density');
      assert.ok(report.cancelledDrags > 0, 'cancelled finger drags');
      assert.ok(report.viewports > 10, `${report.viewports} viewports`);

      // Still answering: back at the window's own size, off the info page, a generation draws
      // the axes and the stars; then "Ende" ends everything.
      await screen.set({ ...kClientSize, deviceScaleFactor: 1 });
      await client.send('Emulation.setTouchEmulationEnabled', { enabled: false });
      if (await placeOf(page, 'Panel7')) {
        const { point } = await placeOf(page, 'Button9');
        await page.mouse.click(point.x, point.y);
        await waitUntilShown(page, 'Panel7', false);
      }
      const generate = await placeOf(page, 'Button1');
      await drawnBy(page, () => page.mouse.click(generate.point.x, generate.point.y));
      await waitUntilIdle(page);
      assert.ok(axesDrawn(await drawingArea(page)), 'the final generation drew its axes');
      const state = await page.evaluate(windowStateInPage, kBars);
      const stars = Number(await page.evaluate(() => document.getElementById('Edit1').value));
      const expected = Number(kExpectedCounts[state.bars.TrackBar2.position - 1]);
      assert.ok(stars >= expected - 90 && stars <= expected + 250, `${stars} stars for ${expected}`);
      const ende = await placeOf(page, 'Button2');
      await page.mouse.click(ende.point.x, ende.point.y);
      await page.waitForFunction(() => globalThis.Sternwirbel.status.ended === true, { timeout: kStepTimeoutMs });
      assert.deepEqual(consoleErrors, [], 'nothing written to the console as an error');
      console.log(`seed ${seed}: ${actions} actions in ${stormMs} ms; ${[...report.kinds].map(([k, v]) => `${k} ${v}`).join(', ')}; ` +
        `${report.cancelledDrags} cancelled drags, ${report.viewports} viewports`);
      await closeProgram(page);
    });
  }
});
