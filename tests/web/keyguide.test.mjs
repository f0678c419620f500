// The key guide on the page: it lists every key the page answers and no other (the bars' and
// the probe's keys as the program gives them to the bars, and the command keys); F1 and the
// aids panel's button open it as a modal dialog that keeps the focus while it is open and
// gives it back when Esc or its button closes it; Alt+L opens and closes the aids panel.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  closeProgram, focusedId, isShown, kStepTimeoutMs, openProgram, press, useBrowser,
} from './lib/browser.mjs';

async function guideOpen(page) {
  return page.evaluate(() => document.getElementById('KeyGuide').open);
}

async function waitForGuide(page, open) {
  await page.waitForFunction((want) => document.getElementById('KeyGuide').open === want,
    { timeout: kStepTimeoutMs }, open);
}

async function pressAlt(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}

describe('key guide on the page', () => {
  const session = useBrowser();

  it('lists every key the page answers and no other', async () => {
    const page = await openProgram(session.browser);
    const { listed, bound, rows } = await page.evaluate(() => ({
      listed: Sternwirbel.keyGuide.listedKeys(),
      bound: [...Sternwirbel.page.barKeyNames(), ...Sternwirbel.keyGuide.commandKeys()],
      rows: Array.from(document.querySelectorAll('#KeyGuideRows tr'),
        (row) => Array.from(row.cells, (cell) => cell.textContent)),
    }));
    assert.deepEqual([...listed].sort(), [...bound].sort());
    assert.ok(bound.includes('Alt+L') && bound.includes('F1') && bound.includes('ArrowLeft'));
    assert.ok(rows.length >= listed.length / 2, `${rows.length} rows`);
    for (const cells of rows) assert.ok(cells.length === 2 && cells.every((text) => text.length > 0));
    await closeProgram(page);
  });

  it('F1 opens it wherever the focus is; the focus stays inside; Esc gives it back', async () => {
    const page = await openProgram(session.browser);
    assert.equal(await focusedId(page), 'Button9');
    assert.equal(await guideOpen(page), false);
    await press(page, 'F1');
    await waitForGuide(page, true);
    assert.equal(await focusedId(page), 'KeyGuideClose');
    for (const key of ['Tab', 'Tab', 'Tab']) {
      await press(page, key);
      assert.equal(await focusedId(page), 'KeyGuideClose', `after ${key}`);
    }
    await page.keyboard.down('Shift');
    await press(page, 'Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusedId(page), 'KeyGuideClose', 'after Shift+Tab');
    await press(page, 'Escape');
    await waitForGuide(page, false);
    assert.equal(await focusedId(page), 'Button9');
    await closeProgram(page);
  });

  it('Alt+L opens the aids panel, whose button opens the guide; its button closes it', async () => {
    const page = await openProgram(session.browser);
    await pressAlt(page, 'l');
    await page.waitForFunction(() => !document.getElementById('AidsPanel').classList.contains('hidden'),
      { timeout: kStepTimeoutMs });
    await page.focus('#KeyGuideButton');
    await press(page, 'Enter');
    await waitForGuide(page, true);
    await press(page, 'Enter');
    await waitForGuide(page, false);
    assert.equal(await focusedId(page), 'KeyGuideButton');
    await pressAlt(page, 'l');
    await page.waitForFunction(() => document.getElementById('AidsPanel').classList.contains('hidden'),
      { timeout: kStepTimeoutMs });
    assert.equal(await isShown(page, 'AidsPanel'), false);
    await closeProgram(page);
  });
});
