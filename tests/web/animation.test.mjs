// The running program: the three animations move; "Pause" holds the picture and "Weiter"
// resumes it; a start during a run replaces it; the speed bar; the info page during a run.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  click, drawingArea, flushes, focusedId, isShown, openProgram, press, siteFileUrl, sleep,
  waitForFlushes, waitForPicture, waitUntilShown, closeProgram, useBrowser,
} from './lib/browser.mjs';
import { at, kWhite } from './lib/layout.mjs';
import { axesDrawn, count, differencesOffAxes, samePixels } from './lib/picture.mjs';
import { generate, pauseRun, startPaused } from './lib/session.mjs';

const kSeed = 7;
// Frames between two looks at a moving picture: at the start speed the inner ellipses turn by
// some 0.06 radians a frame, which moves stars by whole pixels within a few frames.
const kFramesBetweenLooks = 5;

async function running(browser, button) {
  const page = await openProgram(browser, { seed: kSeed });
  const generated = await generate(page);
  await click(page, button);
  await waitForFlushes(page, kFramesBetweenLooks);
  return { page, generated };
}

async function assertMoves(page) {
  const first = await drawingArea(page);
  await waitForFlushes(page, kFramesBetweenLooks);
  const second = await drawingArea(page);
  assert.ok(!samePixels(first, second), 'the picture moves');
  return second;
}

describe('animations', () => {
  const chromium = useBrowser();

  const animations = [
    { name: 'mit Dunkler Materie', button: at.mitDunklerMaterie },
    { name: 'ohne Dunkler Materie', button: at.ohneDunklerMaterie },
    { name: 'starre Scheibe', button: at.starreScheibe },
  ];
  for (const animation of animations) {
    it(`"${animation.name}" moves the stars, without the axes`, async () => {
      const { page } = await running(chromium.browser, animation.button);
      const frame = await assertMoves(page);
      assert.ok(!axesDrawn(frame), 'frames have no axes');
      assert.ok(count(frame, kWhite) > 3000, 'the stars are drawn');
      await closeProgram(page);
    });
  }

  const resumes = [
    { name: 'a click on "Weiter"', act: (page) => click(page, at.pauseWeiter) },
    { name: 'Space, "Weiter" having the focus', act: (page) => press(page, 'Space') },
  ];
  for (const resume of resumes) {
    it(`"Pause" holds the picture; ${resume.name} resumes it`, async () => {
      const { page } = await running(chromium.browser, at.mitDunklerMaterie);
      await pauseRun(page);
      assert.ok(await isShown(page, 'Button6'), '"Weiter" is seen');
      assert.ok(!(await isShown(page, 'Button4')), '"Pause" is hidden');
      assert.equal(await focusedId(page), 'Button6');
      const held = await drawingArea(page);
      const heldFlushes = await flushes(page);
      await sleep(1000);
      assert.equal(await flushes(page), heldFlushes, 'no frame while paused');
      assert.ok(samePixels(await drawingArea(page), held), 'the picture stands');

      await resume.act(page);
      await waitForFlushes(page, kFramesBetweenLooks);
      assert.ok(!samePixels(await drawingArea(page), held), 'the picture moves again');
      assert.ok(await isShown(page, 'Button4'), '"Pause" is seen again');
      assert.ok(!(await isShown(page, 'Button6')), '"Weiter" is hidden');
      // Hiding the focused "Weiter" leaves the focus with the window itself.
      assert.ok(['', 'Form1'].includes(await focusedId(page)), 'no control has the focus');
      await assertMoves(page);
      await closeProgram(page);
    });
  }

  it('a start during a run replaces it: "starre Scheibe" in a paused differential run', async () => {
    const { page, generated } = await running(chromium.browser, at.mitDunklerMaterie);
    await pauseRun(page);
    const paused = await drawingArea(page);
    // Still paused, the new run shows its first frame, the disc as generated, and waits.
    await startPaused(page, at.starreScheibe);
    const first = await drawingArea(page);
    assert.ok(!samePixels(first, paused), 'the new run drew');
    assert.equal(differencesOffAxes(first, generated), 0, 'the disc turned by 0: the galaxy as generated');
    assert.ok(!axesDrawn(first));
    await click(page, at.pauseWeiter);
    await assertMoves(page);
    await closeProgram(page);
  });

  it('a start during a running animation takes over the drawing', async () => {
    const { page } = await running(chromium.browser, at.ohneDunklerMaterie);
    await click(page, at.mitDunklerMaterie);
    await waitForFlushes(page, kFramesBetweenLooks);
    await assertMoves(page);
    // Pausing now holds the picture: only the newest run draws, the older one is suspended.
    await pauseRun(page);
    const held = await drawingArea(page);
    await sleep(500);
    assert.ok(samePixels(await drawingArea(page), held));
    await closeProgram(page);
  });

  it('the speed bar: 0 by Home stands the differential run still as generated, End moves it again', async () => {
    const { page, generated } = await running(chromium.browser, at.mitDunklerMaterie);
    await click(page, at.speedBar);
    assert.equal(await focusedId(page), 'ScrollBar1');
    await press(page, 'Home');
    // Speed 0: every frame puts every star where generation put it.
    const still = await waitForPicture(page, (picture) => differencesOffAxes(picture, generated) === 0,
      'the galaxy as generated');
    await waitForFlushes(page, kFramesBetweenLooks);
    assert.ok(samePixels(await drawingArea(page), still), 'frames go on, the picture stands');
    await press(page, 'End');
    await waitForFlushes(page, 1);
    await assertMoves(page);
    await closeProgram(page);
  });

  it('the info page during a run covers the drawing area; the run goes on beneath it', async () => {
    const { page } = await running(chromium.browser, at.starreScheibe);
    await click(page, at.info);
    await waitUntilShown(page, 'Panel7');
    assert.equal(await focusedId(page), 'Button9');
    const whites = count(await drawingArea(page), kWhite);
    assert.ok(whites > (600 * 600) / 2, `${whites} white pixels: the info picture`);
    await waitForFlushes(page, kFramesBetweenLooks);
    await click(page, at.zurSimulation);
    await waitUntilShown(page, 'Panel7', false);
    assert.equal(await focusedId(page), 'Button1');
    await assertMoves(page);
    await closeProgram(page);
  });

  // One picture a display frame, whichever way the run began: a run that a lesson link starts
  // begins while the page is still measuring the display's frames. Counted over display frames,
  // not over a time; a loaded machine may show a frame late and put two pictures in one, an
  // unpaced loop puts dozens.
  const kDisplayFrames = 60;
  const starts = [
    { name: 'by a click on "mit Dunkler Materie"', open: (browser) => running(browser, at.mitDunklerMaterie).then((run) => run.page) },
    { name: 'by the lesson link start=dm', open: (browser) => openProgram(browser, { seed: kSeed, url: `${siteFileUrl()}?start=dm` }) },
  ];
  for (const start of starts) {
    it(`a run started ${start.name} is paced by the display`, async () => {
      const page = await start.open(chromium.browser);
      await waitForFlushes(page, kFramesBetweenLooks);
      const counted = await page.evaluate((frames) => new Promise((resolve) => {
        const status = globalThis.Sternwirbel.status;
        const first = status.flushes;
        let ticks = 0;
        const tick = () => {
          if (++ticks < frames) requestAnimationFrame(tick);
          else resolve({ ticks, pictures: status.flushes - first });
        };
        requestAnimationFrame(tick);
      }), kDisplayFrames);
      assert.ok(counted.pictures >= 1, 'the run goes on');
      assert.ok(counted.pictures <= 2 * counted.ticks + 5,
        `${counted.pictures} pictures in ${counted.ticks} display frames`);
      await closeProgram(page);
    });
  }
});
