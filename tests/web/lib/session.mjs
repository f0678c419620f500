// Steps of a user session that several groups of tests share.

import {
  click, drawingArea, drawnBy, press, waitUntilIdle, waitUntilShown,
} from './browser.mjs';
import { at } from './layout.mjs';

// From the info page to a generated galaxy: "zur Simulation", then the keys typed on the
// density and sharpness track bars (reached by the tab order from "Galaxie erzeugen":
// Shift+Tab to TrackBar1, Tab twice to TrackBar2), then "Galaxie erzeugen" clicked.
// Returns the drawing area as generation leaves it.
export async function generate(page, { sharpnessKeys = [], densityKeys = [] } = {}) {
  await click(page, at.zurSimulation);
  await waitUntilShown(page, 'Panel7', false);
  if (sharpnessKeys.length) {
    await page.keyboard.down('Shift');
    await press(page, 'Tab');
    await page.keyboard.up('Shift');
    await press(page, ...sharpnessKeys, 'Tab');
  }
  if (densityKeys.length) {
    await press(page, 'Tab');
    await press(page, ...densityKeys);
  }
  await drawnBy(page, () => click(page, at.galaxieErzeugen));
  await waitUntilIdle(page);
  return drawingArea(page);
}

// "Pause" clicked during a run: once "Weiter" is seen, the run shows one more frame and waits.
export async function pauseRun(page) {
  await click(page, at.pauseWeiter);
  await waitUntilShown(page, 'Button6');
  await waitUntilIdle(page);
}

// A button clicked while "Pause" is in force: its run shows its first frame and waits.
export async function startPaused(page, button) {
  await drawnBy(page, () => click(page, button));
  await waitUntilIdle(page);
}
