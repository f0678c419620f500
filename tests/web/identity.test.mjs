// The same pixels as the desktop build, from one seed. Two views of it:
//  - the page itself, driven by mouse and keyboard: the generated picture, and the first frame
//    of each animation, which a run started while "Pause" is in force shows and then holds
//    (so the frame number is known exactly, whatever the browser's timing);
//  - the model built for the browser from the same sources as the page, run in a tab: the
//    generated picture, the still view at 80 degrees, frames 1, 2, 240 and 1000 of each
//    animation, composed by the program's own loop, and stars at exact half pixels (rounded to
//    even), against the desktop build's; in both
//    builds the page chooses between, and in the one with vectors also with them kept out of
//    the frame path, so four stars at a time must give what one at a time gives.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { click, drawingArea, openProgram, press, closeProgram, useBrowser } from './lib/browser.mjs';
import { browserBuildHashes, nativeHashes } from './lib/hashes.mjs';
import { at } from './lib/layout.mjs';
import { pictureHash } from './lib/picture.mjs';
import { generate, startPaused } from './lib/session.mjs';

describe('pixel identity with the desktop build', () => {
  const chromium = useBrowser();

  const speeds = [
    { speed: 40, keys: [] },
    { speed: 200, keys: ['End'] },
    { speed: 0, keys: ['Home'] },
  ];
  for (const { speed, keys } of speeds) {
    it(`the page: generated picture and frame 1 of each law at speed ${speed}`, async () => {
      const seed = 1000 + speed;
      const desktop = nativeHashes({ seed, speed, frames: [1] });
      const page = await openProgram(chromium.browser, { seed });
      assert.equal(pictureHash(await generate(page)), desktop.get('generated'));
      if (keys.length) {
        await click(page, at.speedBar);
        await press(page, ...keys);
      }
      await click(page, at.pauseWeiter);
      for (const [button, name] of [
        [at.mitDunklerMaterie, 'dark 1'],
        [at.ohneDunklerMaterie, 'nodark 1'],
        [at.starreScheibe, 'rigid 1'],
      ]) {
        await startPaused(page, button);
        assert.equal(pictureHash(await drawingArea(page)), desktop.get(name), name);
      }
      await closeProgram(page);
    });
  }

  const requests = [
    { seed: 1, density: 4, sharpness: 26, speed: 40, inclination: 80 },
    { seed: 42, density: 8, sharpness: 30, speed: 200, inclination: 45 },
    { seed: 20261215, density: 1, sharpness: 20, speed: 7, inclination: 1 },
  ];
  const builds = [
    { build: 'without vectors', simd: false, oneAtATime: false },
    { build: 'with vectors', simd: true, oneAtATime: false },
    { build: 'with vectors, one star at a time', simd: true, oneAtATime: true },
  ];
  const kFrames = [1, 2, 240, 1000];
  for (const request of requests) {
    it(`the browser builds of the model: seed ${request.seed}, density ${request.density}, sharpness ${request.sharpness}, speed ${request.speed}`, async () => {
      const full = { ...request, frames: kFrames };
      const desktop = nativeHashes(full);
      assert.equal(desktop.size, 2 + 4 * kFrames.length + 2, 'every picture has its hash');
      for (const { build, simd, oneAtATime } of builds) {
        const web = await browserBuildHashes(chromium.browser, { ...full, oneAtATime }, { simd });
        assert.deepEqual(Object.fromEntries(web), Object.fromEntries(desktop), build);
      }
    });
  }
});
