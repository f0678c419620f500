// The info page as text: the window's heading, paragraphs and bold words from the texts the
// window's picture is drawn from, its two sketches as vector graphics with a description,
// its words selectable with the mouse. And the focused control of every kind standing out
// from its unfocused look by WCAG's 3:1, read back from screenshots.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { PNG } from 'pngjs';

import {
  click, closeProgram, focusedId, isShown, openProgram, sleep, useBrowser, waitUntilShown,
} from './lib/browser.mjs';
import { at } from './lib/layout.mjs';

// The info page's texts as the window's code holds them: each `const char* const kName = "..."
// "...";` of resources/infotext.cpp, its literals joined.
function windowTexts() {
  const source = fs.readFileSync(new URL('../../resources/infotext.cpp', import.meta.url), 'utf8');
  const texts = {};
  const entry = /const char\* const (k\w+) =((?:\s*"(?:[^"\\]|\\.)*")+);/g;
  for (const [, name, literals] of source.matchAll(entry)) {
    texts[name] = literals.match(/"(?:[^"\\]|\\.)*"/g).map((literal) => JSON.parse(literal)).join('');
  }
  return texts;
}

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
  const chromium = useBrowser();
  const texts = windowTexts();

  it('holds the window\'s heading, paragraphs and bold words as text', async () => {
    for (const name of ['kHeading', 'kLeftColumn', 'kModelColumn', 'kRightColumn'])
      assert.ok(texts[name], `${name} read from the window's texts`);
    const columns = [texts.kLeftColumn, texts.kModelColumn, texts.kRightColumn];
    const page = await openProgram(chromium.browser);
    const shown = await page.evaluate(() => {
      const info = document.getElementById('Image2');
      const within = (node) => {
        const outer = info.getBoundingClientRect();
        const inner = node.getBoundingClientRect();
        return inner.width > 0 && inner.left >= outer.left && inner.right <= outer.right &&
          inner.top >= outer.top && inner.bottom <= outer.bottom;
      };
      const all = (selector) => [...info.querySelectorAll(selector)];
      return {
        headings: all('h1').map((node) => node.textContent),
        paragraphs: all('p').map((node) => node.textContent),
        bold: all('b').map((node) => node.textContent),
        outside: all('h1, p').filter((node) => !within(node)).map((node) => node.textContent),
      };
    });
    assert.deepEqual(shown.headings, [texts.kHeading]);
    assert.deepEqual(shown.paragraphs.map(squeezed), columns.flatMap(paragraphs).map(squeezed));
    assert.deepEqual(shown.bold, columns.flatMap(boldWords));
    assert.deepEqual(shown.outside, [], 'every text lies on the info page');
    await closeProgram(page);
  });

  it('draws both sketches as vector graphics with a title and a description', async () => {
    const page = await openProgram(chromium.browser);
    const sketches = await page.evaluate(() => {
      const info = document.getElementById('Image2');
      const byId = (ids) => (ids ?? '').split(' ').map((id) => document.getElementById(id)?.textContent ?? '').join(' ');
      return {
        pictures: info.querySelectorAll('img, canvas').length,
        drawings: [...info.querySelectorAll('svg')].map((svg) => ({
          role: svg.getAttribute('role'),
          name: byId(svg.getAttribute('aria-labelledby')),
          description: byId(svg.getAttribute('aria-describedby')),
          title: svg.querySelector(':scope > title')?.textContent,
          desc: svg.querySelector(':scope > desc')?.textContent,
          ellipses: svg.querySelectorAll('ellipse').length,
          curves: [...svg.querySelectorAll('polyline')].map((line) => line.points.numberOfItems),
        })),
      };
    });
    assert.equal(sketches.pictures, 0, 'no raster picture on the info page');
    const [ellipses, curves] = sketches.drawings;
    assert.equal(sketches.drawings.length, 2);
    // Every third of the model's hundred ellipses; both laws sampled four times per ellipse.
    assert.equal(ellipses.ellipses, 33);
    assert.deepEqual(curves.curves, [401, 401]);
    const expected = [
      [texts.kEllipseSketchTitle, texts.kEllipseSketchDescription],
      [texts.kCurvesTitle, texts.kCurvesDescription],
    ];
    sketches.drawings.forEach((drawing, k) => {
      assert.equal(drawing.role, 'img');
      assert.ok(expected[k][0] && expected[k][1], 'title and description read from the window\'s texts');
      assert.deepEqual([drawing.name, drawing.description], expected[k]);
      assert.deepEqual([drawing.title, drawing.desc], expected[k]);
    });
    // What a screen reader is given: an image by the sketch's title.
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const named = [];
    const walk = (node) => {
      if (node.role === 'image') named.push(node.name);
      for (const child of node.children ?? []) walk(child);
    };
    walk(tree);
    assert.deepEqual(named.filter((name) => name === texts.kEllipseSketchTitle || name === texts.kCurvesTitle),
      [texts.kEllipseSketchTitle, texts.kCurvesTitle]);
    await closeProgram(page);
  });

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
    await sleep(50);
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
