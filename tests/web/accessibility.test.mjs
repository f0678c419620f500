// What a screen reader and a keyboard user get: axe-core on the info page and the simulator
// (no serious or critical violation, every part of the page in a landmark); the accessibility
// tree's role, German name and value of every control; the drawing area's text alternative,
// announced politely when what it shows changes and never for a frame; the tab order of the
// window, taken from the order of the page's controls.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';

import {
  click, focusedControl, focusedId, openProgram, press, siteFileUrl, textOf, waitForFlushes, waitForText, waitUntilIdle,
  waitUntilShown,
  closeProgram, useBrowser,
} from './lib/browser.mjs';
import { at } from './lib/layout.mjs';
import { generate, pauseRun } from './lib/session.mjs';

const require = createRequire(import.meta.url);
const kSeed = 15;

// The violations of axe-core's rules on the page as it is now, with the nodes they concern.
async function axeViolations(page) {
  // Run as the DevTools protocol runs a script: the page's policy refuses a script element
  // put into the page, as it refuses anyone's.
  if (!(await page.evaluate(() => 'axe' in globalThis))) {
    await page.evaluate(fs.readFileSync(require.resolve('axe-core'), 'utf8'));
  }
  return page.evaluate(async () => {
    const results = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map((v) => ({
      id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')),
    }));
  });
}

// The accessibility tree as Chromium gives it to assistive technology: role, name, value,
// description and the range of the node of each element id asked for (null where the element
// has none), and the element's aria-valuetext, which the DevTools protocol leaves out of the
// tree for sliders other than <input type="range">.
async function accessibleNodes(page, ids) {
  const cdp = await page.createCDPSession();
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const found = {};
    for (const id of ids) {
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
      const { node } = await cdp.send('DOM.describeNode', { nodeId });
      const ax = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId && !n.ignored);
      if (!ax) {
        found[id] = null;
        continue;
      }
      const property = (name) => ax.properties?.find((p) => p.name === name)?.value.value;
      found[id] = {
        role: ax.role?.value,
        name: ax.name?.value,
        value: ax.value?.value,
        description: ax.description?.value ?? '',
        min: property('valuemin'),
        max: property('valuemax'),
        valuetext: await page.$eval(`#${id}`, (element) => element.getAttribute('aria-valuetext')),
      };
    }
    return found;
  } finally {
    await cdp.detach();
  }
}

// Records every text the drawing area's live region is given from now on.
async function listenToAnnouncements(page) {
  await page.evaluate(() => {
    const region = document.getElementById('PaintBoxDescription');
    globalThis.announced = [];
    new MutationObserver(() => globalThis.announced.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}

async function announcements(page) {
  // Mutation records arrive after the change's task: give them a turn.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  return page.evaluate(() => globalThis.announced.slice());
}

describe('accessibility', () => {
  const chromium = useBrowser();

  // Each state is reached from a fresh program.
  const states = [
    { name: 'the info page', reach: async () => {} },
    { name: 'the simulator with a generated galaxy', reach: (page) => generate(page) },
    {
      name: 'the simulator running',
      reach: async (page) => {
        await generate(page);
        await click(page, at.mitDunklerMaterie);
        await waitForFlushes(page, 3);
      },
    },
    {
      name: 'the simulator paused',
      reach: async (page) => {
        await generate(page);
        await click(page, at.starreScheibe);
        await waitForFlushes(page, 3);
        await pauseRun(page);
      },
    },
    // In English: every text replaced, the page's language and the info page's with it.
    { name: 'the info page in English', query: '?lang=en', reach: async () => {} },
    { name: 'the simulator with a generated galaxy in English', query: '?lang=en', reach: (page) => generate(page) },
  ];
  for (const state of states) {
    it(`axe-core finds no serious or critical violation, and no content outside a landmark, on ${state.name}`, async () => {
      const page = await openProgram(chromium.browser, { seed: kSeed, url: siteFileUrl() + (state.query ?? '') });
      await state.reach(page);
      const violations = await axeViolations(page);
      const grave = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical' || v.id === 'region');
      assert.deepEqual(grave, [], JSON.stringify(grave, null, 1));
      await closeProgram(page);
    });
  }

  it('gives every control its role, German name and value, kept up to date', async () => {
    const page = await openProgram(chromium.browser, { seed: kSeed });
    const onInfoPage = await accessibleNodes(page, ['Button9']);
    assert.deepEqual(onInfoPage.Button9, {
      role: 'button', name: 'zur Simulation', value: undefined, description: '', min: undefined, max: undefined,
      valuetext: null,
    });

    await click(page, at.zurSimulation);
    await waitUntilShown(page, 'Panel7', false);
    // Sharpness to its right end, density to its first row, inclination up by 3: from
    // "Galaxie erzeugen", Shift+Tab reaches TrackBar1, Tab twice TrackBar2.
    await page.keyboard.down('Shift');
    await press(page, 'Tab');
    await page.keyboard.up('Shift');
    await press(page, 'End', 'Tab', 'Tab', 'Home');
    await waitForText(page, 'Edit2', '4000');
    await click(page, at.inclinationBar);
    await press(page, 'ArrowRight', 'ArrowRight');
    await waitForText(page, 'Edit3', '3');

    const controls = [
      { id: 'Button3', role: 'button', name: 'mit Dunkler Materie' },
      { id: 'Button7', role: 'button', name: 'ohne Dunkler Materie' },
      { id: 'Button8', role: 'button', name: 'starre Scheibe' },
      { id: 'ScrollBar2', role: 'slider', name: 'Inklination (Grad)', value: 3, valuetext: null, min: 0, max: 80 },
      { id: 'Edit3', role: 'textbox', name: 'Inklination (Grad)', value: '3' },
      {
        id: 'TrackBar1', role: 'slider', name: 'Spiralstruktur der Galaxie', value: 30, valuetext: '30, scharf', min: 20, max: 30,
        description: 'diffus scharf',
      },
      { id: 'Button1', role: 'button', name: 'Galaxie erzeugen' },
      {
        id: 'TrackBar2', role: 'slider', name: 'Anzahl der Modellsterne', value: 1, valuetext: 'etwa 4000 Sterne', min: 1, max: 8,
      },
      { id: 'Edit2', role: 'textbox', name: 'Anzahl der Modellsterne', value: '4000' },
      { id: 'Button4', role: 'button', name: 'Pause' },
      { id: 'Button5', role: 'button', name: 'Info' },
      { id: 'Button2', role: 'button', name: 'Ende' },
      { id: 'ScrollBar1', role: 'slider', name: 'Simulationsgeschwindigkeit', value: 40, valuetext: null, min: 0, max: 200 },
      { id: 'PaintBox1', role: 'image', name: 'Noch keine Galaxie erzeugt' },
    ];
    const tree = await accessibleNodes(page, controls.map((c) => c.id));
    for (const control of controls) {
      const { id, ...expected } = control;
      const node = tree[id];
      assert.ok(node, `${id} is in the accessibility tree`);
      assert.deepEqual(
        { role: node.role, name: node.name },
        { role: expected.role, name: expected.name }, id);
      if ('value' in expected) assert.equal(node.value, expected.value, `${id}'s value`);
      if ('valuetext' in expected) assert.equal(node.valuetext, expected.valuetext, `${id}'s value text`);
      if ('min' in expected) assert.deepEqual([node.min, node.max], [expected.min, expected.max], `${id}'s range`);
      if ('description' in expected) assert.equal(node.description, expected.description, `${id}'s description`);
    }
    // Between its ends the sharpness bar says its number; "Weiter" hidden beneath "Pause" is
    // not offered.
    await click(page, at.galaxieErzeugen);
    await page.keyboard.down('Shift');
    await press(page, 'Tab');
    await page.keyboard.up('Shift');
    await press(page, 'PageUp');
    await page.waitForFunction(() => document.getElementById('TrackBar1').dataset.position === '28');
    // The generation set the inclination back to 0: the bar's value follows the program.
    const after = await accessibleNodes(page, ['TrackBar1', 'ScrollBar2', 'Button6']);
    assert.deepEqual([after.TrackBar1.value, after.TrackBar1.valuetext], [28, null]);
    assert.equal(after.ScrollBar2.value, 0);
    assert.equal(after.Button6, null);
    await closeProgram(page);
  });

  it('describes the drawing area and announces a change politely, on events and never for a frame', async () => {
    const page = await openProgram(chromium.browser, { seed: kSeed });
    const region = await page.evaluate(() => {
      const node = document.getElementById('PaintBoxDescription');
      return { live: node.getAttribute('aria-live'), text: node.textContent };
    });
    assert.deepEqual(region, { live: 'polite', text: 'Noch keine Galaxie erzeugt (von der Infoseite verdeckt)' });
    await listenToAnnouncements(page);
    await generate(page);
    const stars = await textOf(page, 'Edit1');
    const galaxy = (degrees, rest) => `Galaxie mit ${stars} Sternen, Inklination ${degrees} Grad, ${rest}`;

    // Each event and what the drawing area shows after it.
    const events = [
      { act: () => click(page, at.mitDunklerMaterie), shows: galaxy(0, 'mit Dunkler Materie, läuft') },
      { act: () => click(page, at.pauseWeiter), shows: galaxy(0, 'mit Dunkler Materie, angehalten'), paused: true },
      { act: () => click(page, at.pauseWeiter), shows: galaxy(0, 'mit Dunkler Materie, läuft') },
      {
        act: async () => { await page.focus('#ScrollBar2'); await press(page, 'End'); },
        shows: galaxy(80, 'mit Dunkler Materie, läuft'),
      },
      { act: () => click(page, at.starreScheibe), shows: galaxy(80, 'starre Scheibe, läuft') },
      { act: () => click(page, at.info), shows: galaxy(80, 'starre Scheibe, läuft (von der Infoseite verdeckt)') },
      { act: () => click(page, at.zurSimulation), shows: galaxy(80, 'starre Scheibe, läuft') },
      { act: () => click(page, at.ohneDunklerMaterie), shows: galaxy(80, 'ohne Dunkler Materie, läuft') },
    ];
    const expected = ['Noch keine Galaxie erzeugt', galaxy(0, 'steht still')];
    assert.deepEqual(await announcements(page), expected, 'after "zur Simulation" and the generation');
    for (const event of events) {
      await event.act();
      expected.push(event.shows);
      await page.waitForFunction((text) => document.getElementById('PaintBoxDescription').textContent === text,
        { timeout: 10000 }, event.shows);
      // Frames go on, or the pause holds; the text stays.
      if (event.paused) await waitUntilIdle(page);
      else await waitForFlushes(page, 20);
      assert.deepEqual(await announcements(page), expected);
    }
    const canvas = await accessibleNodes(page, ['PaintBox1']);
    assert.deepEqual({ role: canvas.PaintBox1.role, name: canvas.PaintBox1.name },
      { role: 'image', name: galaxy(80, 'ohne Dunkler Materie, läuft') });
    await closeProgram(page);
  });

  // Tab from "zur Simulation" round the window and back, and Shift+Tab the other way: the
  // desktop's order, covered controls included while the info page is shown, hidden ones
  // passed over. Before the first generation "Weiter" beneath "Pause" is reached too. After the
  // window's last control come the page's own, the language switch (its entries by language)
  // and the fullscreen button, before the order wraps around to the window's first.
  const kOrder = ['Button3', 'Button7', 'Button8', 'ScrollBar2', 'Edit3', 'TrackBar1', 'Button1',
    'TrackBar2', 'Edit2', 'Button6', 'Button4', 'Button5', 'Button2', 'ScrollBar1', 'Button9'];
  const kPageControls = ['LanguageSwitch:de', 'LanguageSwitch:en', 'FullScreen'];
  const rounds = [
    { name: 'Tab on the info page', reach: async () => {}, from: 'Button9', shift: false, order: kOrder },
    { name: 'Shift+Tab on the info page', reach: async () => {}, from: 'Button9', shift: true, order: kOrder },
    {
      name: 'Tab after a generation',
      reach: (page) => generate(page),
      from: 'Button1',
      shift: false,
      order: kOrder.filter((id) => id !== 'Button6' && id !== 'Button9'),
    },
    {
      name: 'Shift+Tab after a generation',
      reach: (page) => generate(page),
      from: 'Button1',
      shift: true,
      order: kOrder.filter((id) => id !== 'Button6' && id !== 'Button9'),
    },
  ];

  for (const round of rounds) {
    it(`keeps the window's tab order, from the order of the page: ${round.name}`, async () => {
      const page = await openProgram(chromium.browser, { seed: kSeed });
      await round.reach(page);
      assert.equal(await focusedId(page), round.from);
      // No control takes its place from a positive tabindex; the page's order is the tab order.
      const pageOrder = await page.evaluate((ids) => {
        const controls = Array.from(document.querySelectorAll('button, input, select, [tabindex]'));
        return {
          positive: controls.filter((node) => node.tabIndex > 0).map((node) => node.id),
          order: controls.map((node) => node.id).filter((id) => ids.includes(id)),
        };
      }, [...kOrder, 'FullScreen']);
      assert.deepEqual(pageOrder, { positive: [], order: [...kOrder, 'FullScreen'] });

      const order = [...round.order, ...kPageControls];
      const cycle = order.slice(order.indexOf(round.from) + 1).concat(order.slice(0, order.indexOf(round.from) + 1));
      const expected = round.shift ? cycle.slice(0, -1).reverse().concat(round.from) : cycle;
      const visited = [];
      if (round.shift) await page.keyboard.down('Shift');
      for (let k = 0; k < order.length; ++k) {
        await press(page, 'Tab');
        visited.push(await focusedControl(page));
      }
      if (round.shift) await page.keyboard.up('Shift');
      assert.deepEqual(visited, expected);
      await closeProgram(page);
    });
  }
});
