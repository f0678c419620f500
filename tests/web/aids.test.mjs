// The teaching aids on the page: a lesson prepared as a link (a table of good and bad values),
// the marked stars of the spoke (only they differ from the program's own frame), projector
// colours (each pixel's colour complemented), "Link kopieren", the running law named, the saved
// picture, and the panel's switches, which move no control of the panel.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';

import { PNG } from 'pngjs';

import {
  click, closeProgram, contentBox, drawingArea, pageMapping, isShown, openProgram, programStatus, siteFileUrl, sleep,
  textOf, useBrowser, waitForFlushes, waitForText, waitUntilShown, kStepTimeoutMs,
} from './lib/browser.mjs';
import { at } from './lib/layout.mjs';
import { colorAt } from './lib/picture.mjs';
import { generate, startPaused } from './lib/session.mjs';

// The aids' switch in the free area below the drawing area: its centre in the page's pixels.
const aidsAt = {
  lehrhilfen: { x: 68, y: 626 }, // (8, 616), 120 x 20
};
// The centre of a control of the panel, where the page lays it out.
async function centreOf(page, id) {
  return page.$eval(`#${id}`, (node) => {
    const box = node.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
}
const kMarkColor = 0xff8000; // $000080FF as the canvas reads it back
// With the panel open the window's content reaches to (1094, 1058): a viewport of that size
// shows it at scale 1, so layout points are page points and the drawing area's pixels are
// exact, as the default viewport does with the panel closed.
const kAidsViewport = { width: 1094, height: 1058 };
const kDefaults = { count: '7000', inclination: '0' };

function withQuery(query) {
  return `${siteFileUrl()}?${query}`;
}

async function errorText(page) {
  return (await isShown(page, 'errorBox')) ? textOf(page, 'errorMessage') : null;
}

describe('teaching aids on the page', () => {
  const chromium = useBrowser();

  // Good links: the bars and the aids as the link sets them, and with a start a running
  // galaxy instead of the info page.
  const good = [
    { query: 'sterne=11000', count: '11000' },
    { query: 'sterne=4000&inklination=80', count: '4000', inclination: '80' },
    { query: 'schaerfe=20&geschwindigkeit=0', count: '7000' },
    { query: 'lehrhilfen=1&speiche=359', aids: true, spoke: '359' },
    { query: 'sterne=11000&lehrhilfen=1&speiche=45&start=dm', count: '11000', aids: true, spoke: '45', start: true },
    { query: 'inklination=30&start=starr', inclination: '30', start: true },
    { query: 'projektor=1&start=ohne', start: true, projector: true },
    { query: 'sterne=11000&inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=dm', count: '11000', inclination: '60', aids: true, start: true, observing: { Doppler: 'true', Slit: 'true' } },
    { query: 'lehrhilfen=1&messdaten=ngc3198', aids: true, data: '2' },
    { query: 'lehrhilfen=1&messdaten=milchstrasse&doppler=0', aids: true, data: '1', observing: { Doppler: 'false', Slit: 'false' } },
    // The spiral arms: the density wave formed in front of a class, and the precessing ellipses.
    { query: 'sterne=11000&lehrhilfen=1&arme=dichtewelle&start=dm&geschwindigkeit=200', count: '11000', aids: true, start: true, arms: { ArmsBox: '2', PatternSpeedBox: '18', ForceShareBox: '10', PitchBox: '20' }, readout: 'Korotation bei 12,2 kpc' },
    { query: 'lehrhilfen=1&arme=praezession&muster=30&staerke=0&steigung=45', aids: true, arms: { ArmsBox: '1', PatternSpeedBox: '30', ForceShareBox: '0', PitchBox: '45' }, readout: 'Korotation bei 7,3 kpc' },
    // The resonance diagram in place of v(r).
    { query: 'lehrhilfen=1&resonanzen=1&muster=30', aids: true, observing: { Resonances: 'true' }, readout: 'Korotation bei 7,3 kpc' },
    { query: 'lehrhilfen=1&resonanzen=0', aids: true, observing: { Resonances: 'false' } },
  ];
  for (const row of good) {
    it(`the link ${row.query}`, async () => {
      const page = await openProgram(chromium.browser, { url: withQuery(row.query), seed: 3, viewport: row.aids ? kAidsViewport : undefined });
      assert.equal(await errorText(page), null);
      assert.equal(await textOf(page, 'Edit2'), row.count ?? kDefaults.count);
      if (row.start) {
        await waitUntilShown(page, 'Panel7', false);
        await waitForFlushes(page, 5);
        assert.equal(await textOf(page, 'Edit3'), row.inclination ?? kDefaults.inclination);
      } else {
        assert.equal(await isShown(page, 'Panel7'), true);
        assert.equal(await textOf(page, 'Edit3'), row.inclination ?? kDefaults.inclination);
      }
      assert.equal(await isShown(page, 'AidsPanel'), row.aids === true);
      if (row.spoke) assert.equal(await textOf(page, 'SpokeBox'), row.spoke);
      for (const [id, pressed] of Object.entries(row.observing ?? {}))
        assert.equal(await page.$eval(`#${id}`, (node) => node.getAttribute('aria-pressed')), pressed, id);
      if (row.data) assert.equal(await page.$eval('#DataBox', (node) => node.value), row.data);
      for (const [id, value] of Object.entries(row.arms ?? {}))
        assert.equal(await page.$eval(`#${id}`, (node) => node.value), value, id);
      if (row.readout) assert.equal(await textOf(page, 'ArmsReadout'), row.readout);
      if (row.projector) {
        const picture = await drawingArea(page);
        assert.equal(colorAt(picture, 2, 2), 0xffffff, 'a white ground');
      }
      await closeProgram(page);
    });
  }

  // Bad links: a message naming the parameter and its range, and the program as it starts.
  const bad = [
    { query: 'sterne=4500', named: 'sterne', range: '4000 bis 11000 in Schritten von 1000' },
    { query: 'schaerfe=31', named: 'schaerfe', range: '20 bis 30' },
    { query: 'inklination=90&start=dm', named: 'inklination', range: '0 bis 80' },
    { query: 'geschwindigkeit=-1', named: 'geschwindigkeit', range: '0 bis 200' },
    { query: 'lehrhilfen=ja', named: 'lehrhilfen', range: '0 oder 1' },
    { query: 'speiche=360', named: 'speiche', range: '0 bis 359' },
    { query: 'projektor=2', named: 'projektor', range: '0 oder 1' },
    { query: 'start=jetzt', named: 'start', range: 'dm, ohne, starr oder raetsel' },
    { query: 'doppler=ja', named: 'doppler', range: '0 oder 1' },
    { query: 'spalt=2', named: 'spalt', range: '0 oder 1' },
    { query: 'messdaten=andromeda', named: 'messdaten', range: 'keine, milchstrasse oder ngc3198' },
    { query: 'sterne=5000&farbe=rot', named: 'farbe', range: 'sterne, schaerfe' },
    { query: 'arme=spirale', named: 'arme', range: 'fest, praezession oder dichtewelle' },
    { query: 'muster=61', named: 'muster', range: '5 bis 60' },
    { query: 'staerke=21', named: 'staerke', range: '0 bis 20' },
    { query: 'steigung=4', named: 'steigung', range: '5 bis 45' },
    { query: 'resonanzen=ja', named: 'resonanzen', range: '0 oder 1' },
  ];
  for (const row of bad) {
    it(`the bad link ${row.query}`, async () => {
      const page = await openProgram(chromium.browser, { url: withQuery(row.query) });
      await waitUntilShown(page, 'errorBox');
      const message = await errorText(page);
      assert.ok(message.includes(`„${row.named}“`), message);
      assert.ok(message.includes(row.range), message);
      await click(page, await page.evaluate(() => {
        const box = document.getElementById('errorOk').getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      }));
      await waitUntilShown(page, 'errorBox', false);
      assert.equal(await isShown(page, 'Panel7'), true);
      assert.equal(await isShown(page, 'AidsPanel'), false);
      assert.equal(await textOf(page, 'Edit2'), kDefaults.count);
      await closeProgram(page);
    });
  }

  // A hundred unknown parameters on a 1024 x 600 projector: the box names the first five and
  // how many more there are, lies on the screen with its button, and the button closes it by
  // the mouse, a finger and the keyboard.
  const hundred = Array.from({ length: 100 }, (_, k) => `p${k}=1`).join('&');
  const closings = [
    { by: 'the mouse', close: (page, button) => page.mouse.click(button.x, button.y) },
    {
      by: 'a finger',
      close: async (page, button) => {
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [button] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      },
    },
    { by: 'the keyboard', close: (page) => page.keyboard.press('Enter') },
  ];
  for (const { by, close } of closings) {
    it(`a hundred unknown parameters at 1024 x 600, closed by ${by}`, async () => {
      const viewport = { width: 1024, height: 600 };
      const page = await openProgram(chromium.browser, { url: withQuery(hundred), viewport });
      await waitUntilShown(page, 'errorBox');
      const lines = (await page.$eval('#errorMessage', (node) => node.innerText)).split('\n');
      assert.equal(lines.length, 7, lines.join('\n'));
      assert.equal(lines.at(-1), '… und 95 weitere');
      const onScreen = (box) => box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width
        && box.y + box.height <= viewport.height;
      const frame = await page.$eval('#errorBox .frame', (node) => node.getBoundingClientRect().toJSON());
      assert.ok(onScreen(frame), `the box at ${JSON.stringify(frame)}`);
      const ok = await page.$eval('#errorOk', (node) => node.getBoundingClientRect().toJSON());
      assert.ok(onScreen(ok), `the button at ${JSON.stringify(ok)}`);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'errorOk', 'the focus on the button');
      await close(page, { x: ok.x + ok.width / 2, y: ok.y + ok.height / 2 });
      await waitUntilShown(page, 'errorBox', false);
      assert.equal(await isShown(page, 'Panel7'), true);
      await closeProgram(page);
    });
  }

  // Frame 1 of each law with a spoke differs from frame 1 without only in pixels of the mark
  // colour (the first frame of a run has no trail yet); with projector colours every pixel is
  // the complement of the program's own.
  it('marked stars and projector colours against the frames without them', async () => {
    const seed = 77;
    const frames = {};
    for (const query of ['', 'lehrhilfen=1&speiche=120', 'projektor=1']) {
      const viewport = query.includes('lehrhilfen') ? kAidsViewport : undefined;
      const page = await openProgram(chromium.browser, { url: withQuery(query), seed, viewport });
      await generate(page);
      await click(page, at.pauseWeiter);
      frames[query] = [];
      for (const button of [at.mitDunklerMaterie, at.ohneDunklerMaterie, at.starreScheibe]) {
        await startPaused(page, button);
        frames[query].push(await drawingArea(page));
      }
      await closeProgram(page);
    }
    for (let law = 0; law < 3; ++law) {
      const plain = frames[''][law];
      const marked = frames['lehrhilfen=1&speiche=120'][law];
      const projected = frames['projektor=1'][law];
      let markPixels = 0;
      for (let y = 0; y < 600; ++y) {
        for (let x = 0; x < 600; ++x) {
          const own = colorAt(plain, x, y);
          const withMarks = colorAt(marked, x, y);
          if (withMarks !== own) {
            assert.equal(withMarks, kMarkColor, `law ${law}: (${x}, ${y})`);
            ++markPixels;
          }
          assert.equal(colorAt(projected, x, y), own ^ 0xffffff, `law ${law}: (${x}, ${y})`);
        }
      }
      assert.ok(markPixels >= 20, `law ${law}: ${markPixels} marked pixels`);
    }
  });

  // "Link kopieren" writes the present settings as a link to this page.
  it('"Link kopieren" gives the link of the present settings', async () => {
    const page = await openProgram(chromium.browser, { url: withQuery('sterne=9000&lehrhilfen=1&speiche=45'), viewport: kAidsViewport });
    await click(page, at.zurSimulation);
    await waitUntilShown(page, 'Panel7', false);
    await click(page, await centreOf(page, 'CopyLink'));
    await page.waitForFunction(() => globalThis.Sternwirbel.status.copiedLink !== undefined, { timeout: kStepTimeoutMs });
    const link = (await programStatus(page)).copiedLink;
    assert.equal(link, withQuery('sterne=9000&schaerfe=26&inklination=0&geschwindigkeit=40&lehrhilfen=1&projektor=0&speiche=45'));
    // The switch closes the panel, and the window's content then fits the viewport without it;
    // it opens the panel again.
    await click(page, aidsAt.lehrhilfen);
    await waitUntilShown(page, 'AidsPanel', false);
    const closed = await contentBox(page);
    const scale = Math.min(kAidsViewport.width / 1038, kAidsViewport.height / 713);
    assert.ok(Math.abs(closed.width - 1038 * scale) < 1 && Math.abs(closed.height - 713 * scale) < 1,
      JSON.stringify(closed));
    await click(page, (await pageMapping(page))(aidsAt.lehrhilfen));
    await waitUntilShown(page, 'AidsPanel');
    const open = await contentBox(page);
    assert.ok(Math.abs(open.width - 1094) < 1 && Math.abs(open.height - 1058) < 1, JSON.stringify(open));
    await closeProgram(page);
  });

  // During a run the panel's refresh reaches the program just after a picture, when the run
  // has most of a display frame before its next one: taken in the middle of the interval, its
  // work kept the next picture past its display frame, about once a refresh. Read from the
  // order of what the program does: its pictures, the messages it takes, the display frames.
  it('the panel refreshes just after a picture during a run', async () => {
    const page = await openProgram(chromium.browser, {
      url: withQuery('sterne=11000&inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=dm'), viewport: kAidsViewport,
    });
    await waitForFlushes(page, 1);
    const events = await page.evaluate((refreshes) => new Promise((resolve) => {
      const program = globalThis.Sternwirbel.page;
      const { putCanvas, takeMessage } = program;
      const log = [];
      program.putCanvas = function (...args) {
        if (args[4]) log.push('picture');
        return putCanvas.apply(this, args);
      };
      program.takeMessage = function () {
        const code = takeMessage.call(this);
        if (code >= 0) log.push('message');
        return code;
      };
      const frame = () => {
        log.push('frame');
        if (log.filter((event) => event === 'message').length < refreshes) requestAnimationFrame(frame);
        else resolve(log);
      };
      requestAnimationFrame(frame);
    }), 5);
    events.forEach((event, k) => {
      if (event === 'message') assert.equal(events[k - 1], 'picture', events.slice(Math.max(0, k - 6), k + 1).join(' '));
    });
    assert.ok(events.filter((event) => event === 'picture').length > 20);
    await closeProgram(page);
  });

  // The panel names the law that moves the stars, and whether it is paused, as the desktop's
  // panel does.
  it('the panel names the running law', async () => {
    const page = await openProgram(chromium.browser, { url: withQuery('lehrhilfen=1&start=ohne'), viewport: kAidsViewport });
    await waitForText(page, 'LawLine', 'Bewegung: „ohne Dunkler Materie“');
    await click(page, at.pauseWeiter);
    await waitForText(page, 'LawLine', 'Bewegung: „ohne Dunkler Materie“, angehalten');
    await closeProgram(page);
  });

  // The v(r) diagram's key and the Doppler legend's words are drawn with them, below the plot
  // and the bar; the probe's keys step 0.1 kpc on every axis (here 0..45 kpc) and a press puts
  // it on that grid, so each step shows the radius it reads.
  it('the diagram\'s key, the legend\'s words and the probe\'s 0.1 kpc', async () => {
    const page = await openProgram(chromium.browser, {
      url: withQuery('lehrhilfen=1&messdaten=ngc3198&doppler=1&start=ohne'), viewport: kAidsViewport,
    });
    await waitForFlushes(page, 1);
    const inkBelow = (id, top) => page.$eval(`#${id}`, (canvas, from) => {
      const { data } = canvas.getContext('2d').getImageData(0, from, canvas.width, canvas.height - from);
      let words = 0;
      let blue = 0;
      for (let k = 0; k < data.length; k += 4) {
        if (data[k] === 0xc0 && data[k + 1] === 0xc0 && data[k + 2] === 0xc0) ++words;
        if (data[k] === 0x56 && data[k + 1] === 0xb4 && data[k + 2] === 0xe9) ++blue;
      }
      return { width: canvas.width, height: canvas.height, words, blue };
    }, top);
    const key = await inkBelow('Curve', 160);
    assert.deepEqual([key.width, key.height], [240, 240]);
    assert.ok(key.words > 300, `${key.words} pixels of the key's words`);
    assert.ok(key.blue > 3, 'the measured points\' sample');
    const legend = await inkBelow('DopplerLegend', 40);
    assert.deepEqual([legend.width, legend.height], [240, 52]);
    assert.ok(legend.words > 60, `${legend.words} pixels of the legend's words`);

    const probeShows = (radius) => page.waitForFunction(
      (text) => document.getElementById('Probe').textContent.includes(text),
      { timeout: kStepTimeoutMs }, `r = ${radius} kpc`);
    await page.focus('#Curve');
    await page.keyboard.press('ArrowRight');
    await probeShows('0,1');
    await page.keyboard.press('ArrowRight');
    await probeShows('0,2');
    await page.keyboard.press('PageUp');
    await probeShows('1,2');
    const box = await page.$eval('#Curve', (node) => {
      const { x, y, width, height } = node.getBoundingClientRect();
      return { x, y, width, height };
    });
    await page.mouse.click(box.x + box.width * 0.4, box.y + box.height * 0.3);
    await page.waitForFunction(() => !document.getElementById('Probe').textContent.includes('r = 1,2 kpc'),
      { timeout: kStepTimeoutMs });
    const pressed = Number((await textOf(page, 'Probe')).match(/r = ([0-9]+,[0-9]) kpc/)[1].replace(',', '.'));
    await page.keyboard.press('ArrowRight');
    await probeShows((pressed + 0.1).toFixed(1).replace('.', ','));
    await closeProgram(page);
  });

  // "Resonanzen" turns the v(r) diagram into the resonance diagram of the running law, with its
  // title: the pattern speed's line and corotation's ring appear; off again, v(r) is back pixel
  // for pixel.
  it('the resonance diagram switched on and off', async () => {
    const page = await openProgram(chromium.browser, { url: withQuery('lehrhilfen=1&start=dm'), viewport: kAidsViewport });
    await waitUntilShown(page, 'Panel7', false);
    await waitForFlushes(page, 1);
    // The plot's pixels, and how many are in the pattern speed's green and corotation's blue.
    const plot = () => page.$eval('#Curve', (canvas) => {
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, 160);
      let line = 0;
      let ring = 0;
      for (let k = 0; k < data.length; k += 4) {
        if (data[k] === 0x00 && data[k + 1] === 0x9e && data[k + 2] === 0x73) ++line;
        if (data[k] === 0x80 && data[k + 1] === 0xc0 && data[k + 2] === 0xff) ++ring;
      }
      return { pixels: Array.from(data), line, ring };
    });
    const curveShows = (resonances) => page.waitForFunction((on) => {
      const canvas = document.getElementById('Curve');
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, 160);
      let line = 0;
      for (let k = 0; k < data.length; k += 4) line += data[k] === 0x00 && data[k + 1] === 0x9e && data[k + 2] === 0x73;
      return on ? line > 150 : line === 0;
    }, { timeout: kStepTimeoutMs }, resonances);
    const before = await plot();
    const title = await textOf(page, 'CurveTitle');
    assert.equal(title, 'Rotationskurve mit Dunkler Materie');
    assert.equal(before.line, 0);
    const hint = await page.$eval('#Resonances', (node) => node.title);
    assert.ok(hint.startsWith('Statt v(r): Ω = v/R'), hint);
    await page.click('#Resonances');
    await waitForText(page, 'CurveTitle', 'Resonanzen mit Dunkler Materie');
    await curveShows(true);
    const on = await plot();
    assert.ok(on.ring >= 20, `${on.ring} pixels of corotation's ring`);
    assert.equal(await page.$eval('#Resonances', (node) => node.getAttribute('aria-pressed')), 'true');
    await page.click('#Resonances');
    await waitForText(page, 'CurveTitle', title);
    await curveShows(false);
    const after = await plot();
    assert.equal(after.pixels.length, before.pixels.length);
    assert.ok(after.pixels.every((value, k) => value === before.pixels[k]), 'v(r) as before');
    await closeProgram(page);
  });

  // "Bild speichern" downloads the drawing area as shown, pixel for pixel, under a name of the
  // law, the inclination and the time.
  it('the saved picture equals the drawing area', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwirbel-'));
    const page = await openProgram(chromium.browser, { url: withQuery('lehrhilfen=1&speiche=30&projektor=1'), seed: 5, viewport: kAidsViewport });
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await generate(page);
    const shown = await drawingArea(page);
    await click(page, await centreOf(page, 'SavePicture'));
    const file = path.join(folder, 'galaxie-0grad.png');
    for (const deadline = Date.now() + kStepTimeoutMs; !fs.existsSync(file) && Date.now() < deadline; )
      await sleep(50);
    const saved = PNG.sync.read(fs.readFileSync(file));
    assert.equal(saved.width, 600);
    assert.equal(saved.height, 600);
    for (let y = 0; y < 600; ++y)
      for (let x = 0; x < 600; ++x) assert.equal(colorAt(saved, x, y), colorAt(shown, x, y), `(${x}, ${y})`);
    await closeProgram(page);
    fs.rmSync(folder, { recursive: true, force: true });
  });

  // Each of the panel's switches, turned on and off again, shows its state by a ticked box and
  // leaves every control of the panel where it was: what a switch shows has its room kept while
  // the switch is off. The places are taken in the panel's own pixels from its corner, as its
  // dock may scroll to bring a switch into view.
  async function panelPlaces(page) {
    return page.evaluate(() => {
      const panel = document.getElementById('AidsPanel');
      return [...panel.querySelectorAll('button, input, select, canvas, a')].map((node) => {
        let [left, top] = [0, 0];
        for (let at = node; at && at !== panel; at = at.offsetParent) [left, top] = [left + at.offsetLeft, top + at.offsetTop];
        return `${node.id} ${left},${top} ${node.offsetWidth}x${node.offsetHeight}`;
      });
    });
  }
  // A switch's state as assistive technology reads it, and as the eye does: its box, and the
  // tick drawn in it.
  async function switchState(page, id) {
    return page.$eval(`#${id}`, (node) => ({
      pressed: node.getAttribute('aria-pressed'),
      box: getComputedStyle(node, '::after').backgroundColor,
      tick: getComputedStyle(node, '::after').backgroundImage !== 'none',
    }));
  }
  const kSwitches = [
    { id: 'Doppler' },
    { id: 'Slit' },
    { id: 'Deproject', query: '&spalt=1' },
    { id: 'Projector' },
    { id: 'Resonances' },
  ];
  for (const viewport of [kAidsViewport, { width: 1366, height: 768 }]) {
    for (const { id, query = '' } of kSwitches) {
      it(`${viewport.width}x${viewport.height}: the switch ${id} shows a tick while on and moves no control of the panel`, async () => {
        const page = await openProgram(chromium.browser, { url: withQuery(`lehrhilfen=1&start=dm${query}`), viewport });
        await waitUntilShown(page, 'Panel7', false);
        await waitForFlushes(page, 1);
        const before = await panelPlaces(page);
        const off = await switchState(page, id);
        assert.equal(off.tick, false, 'no tick while off');
        for (const state of ['true', 'false']) {
          await page.click(`#${id}`);
          await page.waitForFunction((name, value) => document.getElementById(name).getAttribute('aria-pressed') === value,
            { timeout: kStepTimeoutMs }, id, state);
          await waitForFlushes(page, 2);
          const shown = await switchState(page, id);
          assert.equal(shown.pressed, state);
          assert.equal(shown.tick, state === 'true', 'a tick while on');
          assert.equal(shown.box === off.box, state === 'false', `the box ${shown.box}, ${off.box} while off`);
          assert.deepEqual(await panelPlaces(page), before, `${id} ${state === 'true' ? 'on' : 'off'}`);
        }
        await closeProgram(page);
      });
    }
  }

  // The arms' pitch diagram in the spiral arms' group: its axes and key with the generated
  // galaxy, no series in the plot; during a run of the precessing ellipses with a spoke marked, the arms'
  // series (sky blue) and the spoke's (orange) fill it, the spoke's from high above the arms'.
  // Another radius in its box begins the diagram anew, which then fills again.
  it('the arms\' pitch diagram fills during a run', async () => {
    const page = await openProgram(chromium.browser, {
      url: withQuery('sterne=11000&lehrhilfen=1&arme=praezession&speiche=0&geschwindigkeit=200'), seed: 3, viewport: kAidsViewport,
    });
    await generate(page);
    // The series' pixels in the plot's rows (above the key's 14) and in the key's, and each
    // series' highest row.
    const inkOf = () => {
      const canvas = document.getElementById('PitchDiagram');
      const plotRows = canvas.height - 14;
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      const ink = { arms: 0, spoke: 0, keyArms: 0, keySpoke: 0, spokeTop: canvas.height, armsTop: canvas.height };
      for (let k = 0; k < data.length; k += 4) {
        const y = Math.floor(k / 4 / canvas.width);
        const arms = data[k] === 0x56 && data[k + 1] === 0xb4 && data[k + 2] === 0xe9;
        const spoke = data[k] === 0xff && data[k + 1] === 0x80 && data[k + 2] === 0x00;
        if (y < plotRows) {
          ink.arms += arms;
          ink.spoke += spoke;
          if (spoke) ink.spokeTop = Math.min(ink.spokeTop, y);
          if (arms) ink.armsTop = Math.min(ink.armsTop, y);
        } else {
          ink.keyArms += arms;
          ink.keySpoke += spoke;
        }
      }
      return ink;
    };
    const inkUntil = async (accept) => {
      const handle = await page.waitForFunction(`(() => { const ink = (${inkOf.toString()})(); return (${accept})(ink) && ink; })()`,
        { timeout: kStepTimeoutMs, polling: 'raf' });
      return handle.jsonValue();
    };
    await waitUntilShown(page, 'PitchDiagram');
    assert.deepEqual(await page.$eval('#PitchDiagram', (node) => [node.width, node.height]), [240, 134]);
    const before = await inkUntil('(ink) => ink.keyArms > 10 && ink.keySpoke > 10');
    assert.equal(before.arms + before.spoke, 0, JSON.stringify(before));
    assert.equal(await textOf(page, 'PitchTitle'), 'Steigung der Arme über der Zeit');
    assert.equal(await page.$eval('#PitchRadiusBox', (node) => node.value), '8.5');
    await click(page, at.mitDunklerMaterie);
    const during = await inkUntil('(ink) => ink.arms >= 40 && ink.spoke >= 40');
    // The spoke starts radial, far steeper than the arms' 12 degrees: 30 rows are 28 degrees.
    assert.ok(during.spokeTop < during.armsTop - 30, JSON.stringify(during));
    await page.$eval('#PitchRadiusBox', (node) => {
      node.value = '6';
      node.dispatchEvent(new Event('change'));
    });
    await inkUntil(`(ink) => ink.arms < ${during.arms} / 2`);
    await inkUntil('(ink) => ink.arms >= 4');
    await closeProgram(page);
  });
});
