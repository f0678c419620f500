// The page in WebKit, the engine of every iPad browser and of Safari (WebKitGTK's MiniBrowser
// over WebDriver): start-up with its fullscreen button, generation with the desktop's pictures, the animation, a finger
// on a bar, a lesson link, the single file, the fit at an iPad's screens, and the teaching
// aids' panel beside or below the window.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { PNG } from 'pngjs';

import { siteFolder } from './lib/browser.mjs';
import { nativeHashes } from './lib/hashes.mjs';
import { at, kClientSize, kDrawingArea, kWhite, layoutToPage } from './lib/layout.mjs';
import { assertPanelLayout, kPanelQuery, kPanelScreens, measurePanel } from './lib/panel.mjs';
import { axesDrawn, count, pictureHash, samePixels } from './lib/picture.mjs';
import { seededSiteCopy, useWebKit, waitFor } from './lib/webkit.mjs';

const kSeed = 20261218;
const kEnd = '\uE010';

// The site copied once, its pages seeded, for every test of this file.
const kSite = seededSiteCopy(siteFolder(), kSeed);
const kFolderPage = pathToFileURL(path.join(kSite, 'index.html')).href;
const kSingleFile = pathToFileURL(path.join(kSite, 'sternwirbel.html')).href;

// Sizes the window so that the page's viewport is width x height: the MiniBrowser's window
// keeps some of its height for itself.
async function setViewport(tab, width, height) {
  await tab.setWindowSize(width, height);
  const inner = await tab.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  if (inner.width !== width || inner.height !== height) {
    await tab.setWindowSize(2 * width - inner.width, 2 * height - inner.height);
  }
  await tab.waitForFunction((w, h) => innerWidth === w && innerHeight === h, `a ${width}x${height} viewport`,
    width, height);
}

function status(tab) {
  return tab.evaluate(() => ({ ...globalThis.Sternwirbel?.status }));
}

async function waitForFlushes(tab, more) {
  const target = (await status(tab)).flushes + more;
  await tab.waitForFunction((n) => globalThis.Sternwirbel.status.flushes >= n, `${more} frames`, target);
}

async function waitUntilIdle(tab) {
  await tab.waitForFunction(() => globalThis.Sternwirbel.status.idle === true, 'the program to wait for input');
}

function shown(tab, id) {
  return tab.evaluate((name) => {
    const element = document.getElementById(name);
    return element !== null && getComputedStyle(element).display !== 'none' && element.getClientRects().length > 0;
  }, id);
}

function valueOf(tab, id) {
  return tab.evaluate((name) => document.getElementById(name).value, id);
}

// Opens url in a fresh MiniBrowser whose viewport is the tests' (where layout points are page
// points) and waits for the program to be ready; script errors are collected from then on.
async function openProgram(webkit, url, viewport = kClientSize) {
  const tab = await webkit.newTab();
  await setViewport(tab, viewport.width, viewport.height);
  await tab.goto(url);
  await tab.waitForFunction(() => globalThis.Sternwirbel?.status.ready === true, 'the page to be ready');
  await tab.evaluate(() => {
    globalThis.scriptErrors = [];
    addEventListener('error', (event) => globalThis.scriptErrors.push(String(event.message)));
  });
  return tab;
}

async function closeProgram(tab) {
  assert.deepEqual(await tab.evaluate(() => globalThis.scriptErrors), [], 'no script error in the page');
  assert.deepEqual(await tab.evaluate(() => globalThis.sternwirbelPolicyViolations), [],
    "nothing refused by the page's policy");
  await tab.close();
}

// The drawing area as the program left it: the canvas read back.
async function drawingArea(tab) {
  const url = await tab.evaluate(() => document.getElementById('PaintBox1').toDataURL('image/png'));
  const decoded = PNG.sync.read(Buffer.from(url.split(',')[1], 'base64'));
  return { width: decoded.width, height: decoded.height, data: decoded.data };
}

// The drawing area's place on the screen, in the tests' viewport.
async function drawingAreaOnScreen(tab) {
  const screen = await tab.screenshot();
  const { x, y, width, height } = kDrawingArea;
  const data = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = ((y + row) * screen.width + x) * 4;
    screen.data.copy(data, row * width * 4, from, from + width * 4);
  }
  return { width, height, data };
}

// Waits until the screen shows the canvas's picture, pixel for pixel, and returns it: WebKit
// puts a changed canvas on the screen at its next rendering update, after the program is done.
async function shownPicture(tab) {
  const picture = await drawingArea(tab);
  await waitFor(async () => samePixels(await drawingAreaOnScreen(tab), picture), 'the screen to show the canvas');
  return picture;
}

// "zur Simulation", then "Galaxie erzeugen" at the start positions; waits until the picture
// is drawn.
async function generate(tab) {
  await tab.click(at.zurSimulation);
  await waitFor(async () => !(await shown(tab, 'Panel7')), 'the info page to close');
  const before = (await status(tab)).flushes;
  await tab.click(at.galaxieErzeugen);
  await tab.waitForFunction((n) => globalThis.Sternwirbel.status.flushes > n, 'the generated picture', before);
  await waitUntilIdle(tab);
  return shownPicture(tab);
}

describe('the page in WebKit', () => {
  const webkit = useWebKit();

  it('starts from the folder with the info page, as WebKit', async () => {
    const tab = await openProgram(webkit, kFolderPage);
    assert.match(await tab.evaluate(() => navigator.userAgent), /AppleWebKit\/\d+/);
    assert.ok(await shown(tab, 'Panel7'), 'the info page is on top');
    assert.ok(await shown(tab, 'Button9'), '"zur Simulation" is there');
    assert.ok(await shown(tab, 'FullScreen'), 'the fullscreen button is there: WebKit has fullscreen');
    assert.equal(await tab.evaluate(() => document.documentElement.lang), 'de');
    await closeProgram(tab);
  });

  it('generates the very picture the desktop build generates', async () => {
    const tab = await openProgram(webkit, kFolderPage);
    const area = await generate(tab);
    assert.ok(axesDrawn(area), 'grey axes through the centre');
    assert.equal(await valueOf(tab, 'Edit2'), '7000');
    const desktop = nativeHashes({ seed: kSeed, density: 4, sharpness: 26 });
    assert.equal(pictureHash(area), desktop.get('generated'));
    await closeProgram(tab);
  });

  it('animates, holds the picture under "Pause" and ends under "Ende"', async () => {
    const tab = await openProgram(webkit, kFolderPage);
    const generated = await generate(tab);
    await tab.click(at.mitDunklerMaterie);
    await waitForFlushes(tab, 5);
    const moving = await drawingArea(tab);
    assert.ok(!samePixels(moving, generated), 'the stars have moved');
    await tab.click(at.pauseWeiter);
    await waitFor(() => shown(tab, 'Button6'), '"Weiter"');
    await waitUntilIdle(tab);
    const paused = await shownPicture(tab);
    const flushes = (await status(tab)).flushes;
    assert.ok(samePixels(await drawingAreaOnScreen(tab), paused), 'the paused picture holds');
    assert.equal((await status(tab)).flushes, flushes, 'nothing is drawn while paused');
    await tab.click(at.ende);
    await tab.waitForFunction(() => globalThis.Sternwirbel.status.ended === true, 'the end');
    await waitFor(() => shown(tab, 'ended'), 'the notice that the program has ended');
    await closeProgram(tab);
  });

  // WebKitGTK's driver takes a touch pointer's actions; whatever pointer type it reports, the
  // bar must follow the drag from its left end to its right end.
  it('follows a finger dragged along the inclination bar', async () => {
    const tab = await openProgram(webkit, kFolderPage);
    await generate(tab);
    const bar = await tab.evaluate(() => {
      const box = document.getElementById('ScrollBar2').getBoundingClientRect();
      return { left: box.left, right: box.right, y: box.top + box.height / 2 };
    });
    assert.equal(await valueOf(tab, 'Edit3'), '0');
    // From the thumb at the left end (past the arrow) to the right arrow's edge.
    await tab.drag({ x: bar.left + 16, y: bar.y }, { x: bar.right - 14, y: bar.y }, 'touch');
    await waitFor(async () => Number(await valueOf(tab, 'Edit3')) >= 70, 'the inclination to follow the finger');
    await waitUntilIdle(tab);
    await closeProgram(tab);
  });

  it('opens a lesson link running "starre Scheibe" at 30 degrees', async () => {
    const tab = await openProgram(webkit, `${kFolderPage}?inklination=30&sterne=4000&start=starr`);
    await waitFor(async () => !(await shown(tab, 'Panel7')), 'the running galaxy');
    await waitForFlushes(tab, 5);
    assert.equal(await shown(tab, 'errorBox'), false, 'no message');
    assert.equal(await valueOf(tab, 'Edit3'), '30');
    assert.equal(await valueOf(tab, 'Edit2'), '4000');
    assert.ok(count(await drawingArea(tab), kWhite) > 1000, 'the stars are drawn');
    await closeProgram(tab);
  });

  // The page's policy in WebKit: a script put into the page, inline or as an event handler,
  // does not run, in the folder's page and in the single file.
  for (const [name, url] of [['the folder', kFolderPage], ['the single file', kSingleFile]]) {
    it(`refuses a script put into ${name}`, async () => {
      const tab = await openProgram(webkit, url);
      await tab.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'globalThis.injectedRan = true;';
        document.head.append(script);
        const target = document.createElement('div');
        target.setAttribute('onclick', 'globalThis.injectedRan = true;');
        document.body.append(target);
        target.click();
      });
      const refused = await tab.waitForFunction(() => globalThis.sternwirbelPolicyViolations.length >= 2
        && globalThis.sternwirbelPolicyViolations, 'two refusals');
      assert.deepEqual(refused.map((line) => line.split(' ')[0]), ['script-src-elem', 'script-src-attr']);
      assert.notEqual(await tab.evaluate(() => globalThis.injectedRan), true, 'a script put into the page ran');
      await tab.evaluate(() => {
        globalThis.sternwirbelPolicyViolations.length = 0;
      });
      await closeProgram(tab);
    });
  }

  it('runs as the single file', async () => {
    const tab = await openProgram(webkit, kSingleFile);
    const area = await generate(tab);
    const desktop = nativeHashes({ seed: kSeed, density: 4, sharpness: 26 });
    assert.equal(pictureHash(area), desktop.get('generated'));
    await tab.click(at.starreScheibe);
    await waitForFlushes(tab, 5);
    await closeProgram(tab);
  });

  // An iPad's screens: the 10.2" and the 10.9"/11" in landscape.
  for (const screen of [{ width: 1024, height: 768 }, { width: 1180, height: 820 }]) {
    it(`fits ${screen.width}x${screen.height}: scaled as a whole, centred, nothing to scroll`, async () => {
      const tab = await openProgram(webkit, kFolderPage, screen);
      await tab.click(layoutToPage(await tab.evaluate(() => {
        const box = document.getElementById('Form1').getBoundingClientRect();
        return { x: box.left, y: box.top, width: box.width, height: box.height };
      }), at.zurSimulation));
      await waitFor(async () => !(await shown(tab, 'Panel7')), 'the simulator');
      const fit = await tab.evaluate(() => {
        const box = document.getElementById('Form1').getBoundingClientRect();
        const root = document.scrollingElement;
        return {
          box: { x: box.left, y: box.top, width: box.width, height: box.height },
          scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight,
          width: document.documentElement.clientWidth, height: document.documentElement.clientHeight,
        };
      });
      const scale = fit.box.width / kClientSize.width;
      const largest = Math.min(fit.width / kClientSize.width, fit.height / kClientSize.height);
      assert.ok(Math.abs(scale - largest) < 1e-4, `scale ${scale}, the largest that fits is ${largest}`);
      assert.ok(Math.abs(fit.box.height / kClientSize.height - scale) < 1e-4, 'scaled alike in both directions');
      // Centred to the pixel below the exact centre.
      const kPixel = 1 + 1e-6;
      assert.ok(Math.abs(fit.box.x - (fit.width - fit.box.width) / 2) <= kPixel, `centred across: ${fit.box.x}`);
      assert.ok(Math.abs(fit.box.y - (fit.height - fit.box.height) / 2) <= kPixel, `centred down: ${fit.box.y}`);
      assert.ok(fit.scrollWidth <= fit.width && fit.scrollHeight <= fit.height,
        `nothing to scroll: ${fit.scrollWidth}x${fit.scrollHeight} in ${fit.width}x${fit.height}`);
      await closeProgram(tab);
    });
  }

  for (const screen of kPanelScreens) {
    it(`${screen.name}: the teaching aids' panel ${screen.beside ? 'beside' : 'below'} the window`, async () => {
      const tab = await openProgram(webkit, `${kFolderPage}?${kPanelQuery}`, screen);
      await waitFor(async () => !(await shown(tab, 'Panel7')) && (await shown(tab, 'AidsPanel')), 'the panel beside the running galaxy');
      assertPanelLayout(screen, await tab.evaluate(measurePanel));
      await closeProgram(tab);
    });
  }
});
