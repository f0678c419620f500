// The worksheets that come with the site (lessons/): every lesson link in every sheet, read out
// of the sheets themselves, opens the program without a message in the state its parameters
// name; every step of a sheet has such a link; each sheet prints on A4 within its page count
// (data-pages) with nothing beyond the page's printable width.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  closeProgram, isShown, openProgram, siteFolder, textOf, useBrowser, waitForFlushes, waitUntilShown,
  kStepTimeoutMs,
} from './lib/browser.mjs';

const kLessons = path.join(siteFolder(), 'lessons');
const kSheets = fs.readdirSync(kLessons).filter((name) => name.endsWith('.html') && name !== 'index.html').sort();
// With the panel open the window's content reaches to (1094, 1058).
const kAidsViewport = { width: 1094, height: 1058 };
// A4 less the sheets' @page margins of 15 mm left and right, in CSS pixels.
const kPrintableWidth = ((210 - 2 * 15) / 25.4) * 96;
const kDataSets = { keine: '0', milchstrasse: '1', ngc3198: '2' };

function sheetText(name) {
  return fs.readFileSync(path.join(kLessons, name), 'utf8');
}

// The lesson links of a sheet, as absolute addresses, by step (the text between one step's
// start and the next).
function linksBySteps(name) {
  const unescape = (href) => href.replaceAll('&amp;', '&');
  const base = pathToFileURL(path.join(kLessons, name));
  const links = (text) => [...text.matchAll(/<a class="lesson" href="([^"]+)"/g)]
    .map((match) => new URL(unescape(match[1]), base).href);
  const steps = sheetText(name).split('<div class="step').slice(1);
  return { all: links(sheetText(name)), steps: steps.map(links) };
}

const kAllLinks = [...new Set(kSheets.flatMap((name) => linksBySteps(name).all))];

describe('the worksheets', () => {
  const chromium = useBrowser();

  it('come in German and English with links in every step', () => {
    assert.ok(kSheets.length >= 10, kSheets.join(' '));
    for (const name of kSheets) {
      const { steps } = linksBySteps(name);
      for (const [k, links] of steps.entries()) assert.ok(links.length > 0, `${name}: step ${k + 1} has no link`);
      if (!name.match(/^(lehrer|teacher)\./)) assert.equal(steps.length, 3, `${name}: predict, observe, explain`);
    }
    assert.ok(kAllLinks.length >= 20, `${kAllLinks.length} links`);
  });

  for (const link of kAllLinks) {
    const parameters = new URL(link).searchParams;
    it(`the link ${new URL(link).search}`, async () => {
      const aids = parameters.get('lehrhilfen') === '1';
      const page = await openProgram(chromium.browser, { url: link, seed: 3, viewport: aids ? kAidsViewport : undefined });
      assert.equal(await isShown(page, 'errorBox'), false, 'no message');
      const started = parameters.has('start');
      if (started) {
        await waitUntilShown(page, 'Panel7', false);
        await waitForFlushes(page, 5);
      } else {
        assert.equal(await isShown(page, 'Panel7'), true);
      }
      assert.equal(await isShown(page, 'errorBox'), false, 'no message');
      assert.equal(await textOf(page, 'Edit2'), parameters.get('sterne') ?? '7000');
      assert.equal(await textOf(page, 'Edit3'), parameters.get('inklination') ?? '0');
      assert.equal(await isShown(page, 'AidsPanel'), aids);
      if (parameters.has('speiche')) assert.equal(await textOf(page, 'SpokeBox'), parameters.get('speiche'));
      for (const [name, id] of [['doppler', 'Doppler'], ['spalt', 'Slit']]) {
        const pressed = await page.$eval(`#${id}`, (node) => node.getAttribute('aria-pressed'));
        assert.equal(pressed, String(parameters.get(name) === '1'), name);
      }
      assert.equal(await page.$eval('#DataBox', (node) => node.value), kDataSets[parameters.get('messdaten') ?? 'keine']);
      assert.equal(await page.evaluate(() => document.documentElement.lang), parameters.get('lang') ?? 'de');
      await closeProgram(page);
    });
  }

  for (const name of [...kSheets, 'index.html']) {
    it(`${name} prints on A4 within its pages, nothing cut off`, async () => {
      const page = await chromium.browser.newPage();
      await page.goto(pathToFileURL(path.join(kLessons, name)).href, { waitUntil: 'load' });
      await page.emulateMediaType('print');
      await page.setViewport({ width: Math.floor(kPrintableWidth), height: 1000 });
      const pages = await page.evaluate(() => Number(document.documentElement.dataset.pages ?? 1));
      const outside = await page.evaluate((width) => [...document.querySelectorAll('body *')]
        .filter((node) => node.getClientRects().length > 0)
        .filter((node) => {
          const box = node.getBoundingClientRect();
          return box.left < -0.5 || box.right > width + 0.5 || node.scrollWidth > node.clientWidth + 1;
        })
        .map((node) => `${node.tagName} ${node.textContent.slice(0, 40)}`), Math.floor(kPrintableWidth));
      assert.deepEqual(outside, [], 'beyond the printable width');
      const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true, printBackground: true, timeout: kStepTimeoutMs }));
      const printed = pdf.toString('latin1').match(/\/Type\s*\/Page(?!s)/g)?.length ?? 0;
      assert.ok(printed >= 1 && printed <= pages, `${printed} pages, at most ${pages}`);
      await page.close();
    });
  }
});
