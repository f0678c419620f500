// Generation from the page: the axes and the white and grey pixel counts within the bounds of
// the desktop tests; density and sharpness set by keyboard, each giving, from one seed, the
// very picture the desktop build generates; the inclination band at 80 degrees.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  click, drawingArea, focusedId, openProgram, press, textOf, waitForText,
  waitUntilIdle, closeProgram, useBrowser,
} from './lib/browser.mjs';
import { nativeHashes } from './lib/hashes.mjs';
import { at, kBlack, kExpectedCounts, kGrey, kWhite } from './lib/layout.mjs';
import { axesDrawn, blackOutsideBand, colorAt, count, pictureHash } from './lib/picture.mjs';
import { generate } from './lib/session.mjs';

const kSeed = 20261215;

describe('generation', () => {
  const chromium = useBrowser();

  it('draws the axes and about 7000 stars at the start values', async () => {
    const page = await openProgram(chromium.browser, { seed: kSeed });
    const area = await generate(page);
    assert.ok(axesDrawn(area), 'grey axes through the centre');
    assert.equal(colorAt(area, 0, 300), kBlack);
    assert.equal(colorAt(area, 300, 0), kBlack);
    const white = count(area, kWhite);
    const grey = count(area, kGrey);
    // About 7000 stars, one in five a 2 x 2 grey box, some overlapping or outside.
    assert.ok(white > 4000 && white < 6000, `${white} white pixels`);
    assert.ok(grey > 2000 && grey < 7000, `${grey} grey pixels`);
    assert.equal(await textOf(page, 'Edit2'), '7000');
    await closeProgram(page);
  });

  // Keys from the start positions: TrackBar1 26 (20..30, arrows 4, page keys 2), TrackBar2 4
  // (1..8, arrows 1, page keys 2).
  const rows = [
    { sharpnessKeys: ['Home'], sharpness: 20, densityKeys: ['Home'], density: 1 },
    { sharpnessKeys: ['ArrowLeft'], sharpness: 22, densityKeys: ['PageUp'], density: 2 },
    { sharpnessKeys: ['PageUp'], sharpness: 24, densityKeys: ['ArrowLeft'], density: 3 },
    { sharpnessKeys: [], sharpness: 26, densityKeys: ['ArrowRight'], density: 5 },
    { sharpnessKeys: ['PageDown'], sharpness: 28, densityKeys: ['PageDown'], density: 6 },
    { sharpnessKeys: ['ArrowRight'], sharpness: 30, densityKeys: ['ArrowDown', 'PageDown'], density: 7 },
    { sharpnessKeys: ['End'], sharpness: 30, densityKeys: ['End'], density: 8 },
  ];
  for (const row of rows) {
    it(`sharpness ${row.sharpness} and density ${row.density} by keyboard (${[...row.sharpnessKeys, '/', ...row.densityKeys].join(' ')})`, async () => {
      const seed = kSeed + row.density;
      const page = await openProgram(chromium.browser, { seed });
      const area = await generate(page, row);
      const expected = kExpectedCounts[row.density - 1];
      assert.equal(await textOf(page, 'Edit2'), expected);
      // Generation writes the star count into the hidden Edit1: within the fill rule's bounds.
      const stars = Number(await textOf(page, 'Edit1'));
      assert.ok(stars >= Number(expected) - 90 && stars <= Number(expected) + 250, `${stars} stars`);
      assert.ok(axesDrawn(area));
      const desktop = nativeHashes({ seed, density: row.density, sharpness: row.sharpness });
      assert.equal(pictureHash(area), desktop.get('generated'), 'the desktop build generates the same picture');
      await closeProgram(page);
    });
  }

  it('flattens the disc into the band of 80 degrees by the inclination bar\'s End key', async () => {
    const page = await openProgram(chromium.browser, { seed: kSeed });
    await generate(page);
    await click(page, at.inclinationBar);
    assert.equal(await focusedId(page), 'ScrollBar2');
    await press(page, 'End');
    // The change handler shows the degrees and redraws in one step.
    await waitForText(page, 'Edit3', '80');
    await waitUntilIdle(page);
    const area = await drawingArea(page);
    // cos 80 degrees x 0.83 pixels per unit x 383 units: 55.2 rows either side of row 300.
    assert.ok(blackOutsideBand(area, 57), 'black outside the band');
    assert.ok(count(area, kWhite) > 2000, 'the stars are still there');
    assert.ok(!axesDrawn(area), 'the redraw leaves the axes out');
    const desktop = nativeHashes({ seed: kSeed, inclination: 80 });
    assert.equal(pictureHash(area), desktop.get('inclined 80'));
    await closeProgram(page);
  });
});
