// "Ende": every run ends at once and draws nothing more, the page shows that the program has
// ended, and the program can be started again from there.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  click, flushes, isShown, kStepTimeoutMs, openProgram, programStatus, sleep,
  waitForFlushes, waitUntilShown, closeProgram, useBrowser,
} from './lib/browser.mjs';
import { at } from './lib/layout.mjs';
import { generate, pauseRun } from './lib/session.mjs';

const kSeed = 11;

describe('"Ende"', () => {
  const chromium = useBrowser();

  const situations = [
    { name: 'with no run', steps: async () => {} },
    {
      name: 'during a run',
      steps: async (page) => {
        await click(page, at.mitDunklerMaterie);
        await waitForFlushes(page, 3);
      },
    },
    {
      name: 'while paused',
      steps: async (page) => {
        await click(page, at.starreScheibe);
        await waitForFlushes(page, 3);
        await pauseRun(page);
      },
    },
    {
      name: 'with two runs nested',
      steps: async (page) => {
        await click(page, at.ohneDunklerMaterie);
        await waitForFlushes(page, 3);
        await click(page, at.starreScheibe);
        await waitForFlushes(page, 3);
      },
    },
  ];
  for (const situation of situations) {
    it(`ends the program ${situation.name}`, async () => {
      const page = await openProgram(chromium.browser, { seed: kSeed });
      await generate(page);
      await situation.steps(page);
      await click(page, at.ende);
      await page.waitForFunction(() => globalThis.Sternwirbel.status.ended === true, {
        timeout: kStepTimeoutMs,
      });
      await waitUntilShown(page, 'ended');
      const atEnd = await flushes(page);
      await sleep(500);
      assert.equal(await flushes(page), atEnd, 'nothing is drawn after the end');
      assert.ok(await isShown(page, 'restart'), 'a way to start again');
      assert.ok(!(await isShown(page, 'PaintBox1')), 'the program is gone from the page');
      await closeProgram(page);
    });
  }

  it('starts again from the notice, with the info page on top', async () => {
    const page = await openProgram(chromium.browser, { seed: kSeed });
    await generate(page);
    await click(page, at.ende);
    await waitUntilShown(page, 'restart');
    await page.click('#restart');
    await page.waitForFunction(() => globalThis.Sternwirbel?.status.ready === true
      && globalThis.Sternwirbel?.status.ended !== true, { timeout: kStepTimeoutMs });
    await waitUntilShown(page, 'Panel7');
    assert.equal((await programStatus(page)).ended === true, false);
    await closeProgram(page);
  });
});
