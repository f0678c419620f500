// Start-up: the info page on top with the focus on "zur Simulation", from the file system and
// from a web server; "zur Simulation" by Enter and by click uncovers the black drawing area.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
  click, drawingArea, focusedId, isShown, openProgram, press, siteFileUrl,
  siteFolder, startServer, waitUntilShown, closeProgram, useBrowser,
} from './lib/browser.mjs';
import { at, kBlack, kWhite } from './lib/layout.mjs';
import { count } from './lib/picture.mjs';

describe('start-up', () => {
  const chromium = useBrowser();
  let server;
  before(async () => {
    server = await startServer(siteFolder());
  });
  after(() => server?.stop());

  const origins = [
    { name: 'from the file system', url: () => siteFileUrl() },
    { name: 'from a web server on 127.0.0.1', url: () => server.url },
  ];
  for (const origin of origins) {
    it(`shows the info page with the focus on "zur Simulation", ${origin.name}`, async () => {
      const page = await openProgram(chromium.browser, { url: origin.url() });
      assert.equal(await page.title(), 'Rotationsdynamik von Sternwirbeln');
      assert.ok(await isShown(page, 'Panel7'), 'the info page is shown');
      assert.equal(await focusedId(page), 'Button9');
      // The info picture's white ground covers the drawing area's place.
      const whites = count(await drawingArea(page), kWhite);
      assert.ok(whites > (600 * 600) / 2, `${whites} white pixels`);
      await closeProgram(page);
    });
  }

  const ways = [
    { name: 'Enter', act: (page) => press(page, 'Enter') },
    { name: 'a click', act: (page) => click(page, at.zurSimulation) },
  ];
  for (const way of ways) {
    it(`"zur Simulation" by ${way.name} shows the black drawing area and focuses "Galaxie erzeugen"`, async () => {
      const page = await openProgram(chromium.browser);
      await way.act(page);
      await waitUntilShown(page, 'Panel7', false);
      assert.equal(count(await drawingArea(page), kBlack), 600 * 600);
      assert.equal(await focusedId(page), 'Button1');
      await closeProgram(page);
    });
  }
});
