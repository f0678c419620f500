// The info page as text: the window's heading, paragraphs and bold words from the texts the
// window's picture is drawn from, its two sketches as vector graphics with a description,
// its words selectable with the mouse. And the focused control of every kind standing out
// from its unfocused look by WCAG's 3:1, read back from screenshots.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { PNG } from 'pngjs';

import {
  click, closeProgram, focusedId, isShown, openProgram, siteFileUrl, useBrowser, waitUntilShown,
} from './lib/browser.mjs';
import { catalogue } from './lib/catalogue.mjs';
import { at } from './lib/layout.mjs';

const kEntities = { ndash: '\u2013', amp: '&', lt: '<', gt: '>', quot: '"' };

function plainText(html) {
  return html.replace(/<[^>]*>/g, '').replace(/&(\w+);/g, (whole, name) => {
    if (!(name in kEntities)) throw new Error(`unknown character reference ${whole}`);
    return kEntities[name];
  });
}

function paragraphs(html) {
  return [...html.matchAll(/<p>(.*?)<\/p>/g)].map((match) => plainText(match[1]));
}

function boldWords(html) {
  return [...html.matchAll(/<b>(.*?)<\/b>/g)].map((match) => plainText(match[1]));
}

const squeezed = (text) => text.replace(/\s+/g, ' ').trim();

// WCAG's relative luminance of an sRGB colour and the contrast ratio of two colours.
function luminance(r, g, b) {
  const linear = (channel) => {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrastRatio(a, b, i) {
  const la = luminance(a[i], a[i + 1], a[i + 2]);
  const lb = luminance(b[i], b[i + 1], b[i + 2]);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// The element's box on screen, in whole pixels of the screenshot.
async function boxOf(page, id) {
  return page.evaluate((name) => {
    const box = document.getElementById(name).getBoundingClientRect();
    const x = Math.round(box.left);
    const y = Math.round(box.top);
    return { x, y, width: Math.round(box.right) - x, height: Math.round(box.bottom) - y };
  }, id);
}

async function screenshotOf(page, box) {
  return PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png', clip: box })));
}

describe('the info page', () => {
  const texts = catalogue();
  // The page in each language of the catalogue, chosen by the link; German also as it
  // starts, with nothing chosen.
  const languages = [
    { language: 'de', query: '' },
    ...Object.keys(texts).map((language) => ({ language, query: `?lang=${language}` })),
  ];
  const chromium = useBrowser();

  // The info page shown: the one in the page's language; the others are hidden.
  const kShownInfo = '#Image2 .infotext:not([hidden])';

  for (const { language, query } of languages) {
    const text = texts[language];

    it(`holds the window's heading, paragraphs and bold words as text (${language}${query ? ', by the link' : ''})`, async () => {
      for (const name of ['InfoHeading', 'InfoLeftColumn', 'InfoModelColumn', 'InfoRightColumn'])
        assert.ok(text[name], `${name} read from the catalogue`);
      const columns = [text.InfoLeftColumn, text.InfoModelColumn, text.InfoRightColumn];
      const page = await openProgram(chromium.browser, { url: siteFileUrl() + query });
      const shown = await page.evaluate((shownInfo) => {
        const info = document.querySelector(shownInfo);
        const image = document.getElementById('Image2');
        const within = (node) => {
          const outer = image.getBoundingClientRect();
          const inner = node.getBoundingClientRect();
          return inner.width > 0 && inner.left >= outer.left && inner.right <= outer.right &&
            inner.top >= outer.top && inner.bottom <= outer.bottom;
        };
        // Each column's text ends within the column's box, as the window's picture cuts it.
        const overflowing = [...info.querySelectorAll('.column')]
          .filter((column) => column.scrollHeight > column.clientHeight + 1 || column.scrollWidth > column.clientWidth + 1)
          .map((column) => column.textContent.slice(0, 40));
        const all = (selector) => [...info.querySelectorAll(selector)];
        return {
          lang: info.lang,
          infoPages: image.querySelectorAll('.infotext').length,
          headings: all('h1').map((node) => node.textContent),
          headingFits: all('h1').every((node) => node.scrollWidth <= node.clientWidth),
          paragraphs: all('p').map((node) => node.textContent),
          bold: all('b').map((node) => node.textContent),
          outside: all('h1, p').filter((node) => !within(node)).map((node) => node.textContent),
          overflowing,
        };
      }, kShownInfo);
      assert.equal(shown.lang, language);
      assert.equal(shown.infoPages, Object.keys(texts).length, 'one info page per language');
      assert.deepEqual(shown.headings, [text.InfoHeading]);
      assert.ok(shown.headingFits, 'the heading fits its line');
      assert.deepEqual(shown.paragraphs.map(squeezed), columns.flatMap(paragraphs).map(squeezed));
      assert.deepEqual(shown.bold, columns.flatMap(boldWords));
      assert.deepEqual(shown.outside, [], 'every text lies on the info page');
      assert.deepEqual(shown.overflowing, [], 'every column holds its text');
      await closeProgram(page);
    });

    it(`draws both sketches as vector graphics with a title and a description (${language}${query ? ', by the link' : ''})`, async () => {
      const page = await openProgram(chromium.browser, { url: siteFileUrl() + query });
      const sketches = await page.evaluate((shownInfo) => {
        const info = document.querySelector(shownInfo);
        const byId = (ids) => (ids ?? '').split(' ').map((id) => document.getElementById(id)?.textContent ?? '').join(' ');
        return {
          pictures: info.querySelectorAll('img, canvas').length,
          drawings: [...info.querySelectorAll('svg')].map((svg) => ({
            role: svg.getAttribute('role'),
            name: byId(svg.getAttribute('aria-labelledby')),
            description: byId(svg.getAttribute('aria-describedby')),
            title: svg.querySelector(':scope > title')?.textContent,
            desc: svg.querySelector(':scope > desc')?.textContent,
            labels: [...svg.querySelectorAll('text')].map((label) => label.textContent),
            ellipses: svg.querySelectorAll('ellipse').length,
            curves: [...svg.querySelectorAll('polyline')].map((line) => line.points.numberOfItems),
          })),
        };
      }, kShownInfo);
      assert.equal(sketches.pictures, 0, 'no raster picture on the info page');
      const [ellipses, curves] = sketches.drawings;
      assert.equal(sketches.drawings.length, 2);
      // Every third of the model's hundred ellipses; both laws sampled four times per ellipse.
      assert.equal(ellipses.ellipses, 33);
      assert.deepEqual(curves.curves, [401, 401]);
      assert.deepEqual(curves.labels.slice().sort(),
        [text.InfoSpeedAxis, text.DistanceFromCentre, text.WithDarkMatter, text.WithoutDarkMatter].sort());
      const expected = [
        [text.EllipseSketchTitle, text.EllipseSketchDescription],
        [text.CurvesTitle, text.CurvesDescription],
      ];
      sketches.drawings.forEach((drawing, k) => {
        assert.equal(drawing.role, 'img');
        assert.ok(expected[k][0] && expected[k][1], 'title and description read from the catalogue');
        assert.deepEqual([drawing.name, drawing.description], expected[k]);
        assert.deepEqual([drawing.title, drawing.desc], expected[k]);
      });
      // What a screen reader is given: an image by the sketch's title, of the shown info page
      // only.
      const tree = await page.accessibility.snapshot({ interestingOnly: true });
      const named = [];
      const walk = (node) => {
        if (node.role === 'image') named.push(node.name);
        for (const child of node.children ?? []) walk(child);
      };
      walk(tree);
      const titles = Object.values(texts).flatMap((other) => [other.EllipseSketchTitle, other.CurvesTitle]);
      assert.deepEqual(named.filter((name) => titles.includes(name)), [text.EllipseSketchTitle, text.CurvesTitle]);
      await closeProgram(page);
    });
  }

  it('lets the mouse select its words and leaves the focus where it was', async () => {
    const page = await openProgram(chromium.browser);
    const line = await page.evaluate(() => {
      const first = document.querySelector('#Image2 p');
      const box = first.getClientRects()[0] ?? first.getBoundingClientRect();
      return { left: box.left, right: box.right, middle: box.top + 8 };
    });
    await page.mouse.move(line.left + 1, line.middle);
    await page.mouse.down();
    await page.mouse.move(line.right - 2, line.middle, { steps: 8 });
    await page.mouse.up();
    const selected = await page.evaluate(() => String(window.getSelection()));
    assert.match(selected, /^Eine Spiralgalaxie dreht sich nicht wie eine starre Scheibe/);
    assert.equal(await focusedId(page), 'Button9', 'the focus stays on "zur Simulation"');
    await closeProgram(page);
  });
});

describe('the focused control', () => {
  const chromium = useBrowser();

  // WCAG 2.2's focus appearance, as the desktop's test measures it: the pixels that change
  // by 3:1 or more between the unfocused and the focused look cover at least a band two
  // pixels wide along the control's box; a tenth is left to rounded corners.
  const controls = [
    { id: 'Button9', kind: 'button on the info page' },
    { id: 'Button1', kind: 'button on a slate panel', simulator: true },
    { id: 'Edit3', kind: 'edit box, inclination', simulator: true },
    { id: 'Edit2', kind: 'edit box, star count', simulator: true },
    { id: 'ScrollBar2', kind: 'scroll bar, inclination', simulator: true },
    { id: 'ScrollBar1', kind: 'scroll bar, speed', simulator: true },
    { id: 'TrackBar1', kind: 'track bar, sharpness', simulator: true },
    { id: 'TrackBar2', kind: 'track bar, density', simulator: true },
  ];
  // One tab for all, closed before the browser: the info page's button first, then the
  // simulator's controls.
  describe('in one tab', () => {
    let page;
    before(async () => {
      page = await openProgram(chromium.browser);
    });
    after(async () => {
      await closeProgram(page);
    });
    for (const control of controls) {
      it(`stands out 3:1 from its unfocused look: ${control.kind}`, async () => {
        if (control.simulator && (await isShown(page, 'Panel7'))) {
          await click(page, at.zurSimulation);
          await waitUntilShown(page, 'Panel7', false);
        }
        await page.evaluate(() => document.activeElement?.blur());
        const box = await boxOf(page, control.id);
        const unfocused = await screenshotOf(page, box);
        await page.evaluate((id) => document.getElementById(id).focus(), control.id);
        assert.equal(await focusedId(page), control.id);
        const focused = await screenshotOf(page, box);

        let changed = 0;
        for (let i = 0; i < unfocused.data.length; i += 4)
          if (contrastRatio(unfocused.data, focused.data, i) >= 3) ++changed;
        const band = 2 * 2 * (box.width + box.height) - 16;
        assert.ok(changed >= 0.9 * band,
          `${changed} pixels changed by 3:1 or more, ${Math.ceil(0.9 * band)} wanted`);
      });
    }
  });
});
