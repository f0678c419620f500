// The worksheets that come with the site (lessons/): every lesson link in every sheet, read out
// of the sheets themselves, opens the program without a message in the state its parameters
// name; every step of a sheet has such a link; each sheet prints on A4 within its page count
// (data-pages) with nothing beyond the page's printable width. A sheet names each step by its
// lesson code and takes its link from the program's table of codes (lessoncodes.js); opened as
// a file or from a server on this computer alone it says why it shows no QR code, served from
// a web address its QR codes decode (zbarimg) to each step's absolute link.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import os from 'node:os';
import { describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

import {
  closeProgram, isShown, openProgram, siteFolder, startServer, textOf, useBrowser, waitForFlushes,
  waitUntilShown, kStepTimeoutMs,
} from './lib/browser.mjs';

const kLessons = path.join(siteFolder(), 'lessons');
const kSheets = fs.readdirSync(kLessons).filter((name) => name.endsWith('.html') && name !== 'index.html').sort();
// With the panel open the window's content reaches to (1094, 1058).
const kAidsViewport = { width: 1094, height: 1058 };
// A4 less the sheets' @page margins of 15 mm left and right, in CSS pixels.
const kPrintableWidth = ((210 - 2 * 15) / 25.4) * 96;
const kDataSets = { keine: '0', milchstrasse: '1', ngc3198: '2' };
const kArmMotions = { fest: '0', praezession: '1', dichtewelle: '2' };
// The arms' numbers where a link leaves them out (handlers/lesson.h).
const kArmNumbers = [['muster', 'PatternSpeedBox', '18'], ['staerke', 'ForceShareBox', '10'], ['steigung', 'PitchBox', '20']];

function sheetText(name) {
  return fs.readFileSync(path.join(kLessons, name), 'utf8');
}

// The table of lesson codes as the sheets read it: the script hangs it on its own element.
function lessonTable() {
  const context = { document: { currentScript: {} } };
  vm.runInNewContext(fs.readFileSync(path.join(kLessons, 'lessoncodes.js'), 'utf8'), context);
  return context.document.currentScript.lessons;
}
const kTable = lessonTable();

function sheetLanguage(name) {
  return /<html lang="(\w+)"/.exec(sheetText(name))[1];
}

// The lesson codes of a sheet by step (the text between one step's start and the next).
function codesBySteps(name) {
  const codes = (text) => [...text.matchAll(/<a class="lesson" data-code="([^"]+)"/g)].map((match) => match[1]);
  return sheetText(name).split('<div class="step').slice(1).map(codes);
}

// A code's link as a sheet in that language gives it, relative to base: the table's query, and
// the language when it is not the page's own.
function linkOfCode(code, language, base) {
  const query = kTable.codes[code] + (language === 'de' ? '' : `&lang=${language}`);
  return new URL(`${kTable.page}?${query}`, base).href;
}

// The lesson links of a sheet opened from the file system, as absolute addresses, by step.
function linksBySteps(name) {
  const base = pathToFileURL(path.join(kLessons, name));
  const steps = codesBySteps(name).map((codes) => codes.map((code) => linkOfCode(code, sheetLanguage(name), base)));
  return { all: steps.flat(), steps };
}

// What a sheet shows of its steps: each code, its link and target, and its QR code's picture.
async function shownSteps(page) {
  return page.$$eval('.lessonstep', (steps) => steps.map((step) => ({
    code: step.querySelector('.lessoncode')?.textContent,
    href: step.querySelector('a.lesson')?.href,
    target: step.querySelector('a.lesson')?.target,
    qr: step.querySelector('svg.qr') !== null,
  })));
}

// The texts of every QR code zbarimg finds in a PNG picture.
function decodedQrCodes(png) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'sheetqr-')), 'qr.png');
  fs.writeFileSync(file, png);
  const run = spawnSync('zbarimg', ['--quiet', '--raw', file], { encoding: 'utf8' });
  fs.rmSync(path.dirname(file), { recursive: true });
  return run.stdout.split('\n').filter((line) => line !== '');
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

  it('name every step by a code of the table, each sheet its own codes in order', () => {
    const sheetOfCode = (code) => Number(/^A(\d+)-/.exec(code)[1]);
    for (const name of kSheets.filter((sheet) => !sheet.match(/^(lehrer|teacher)\./))) {
      const codes = codesBySteps(name).flat();
      const number = Number(/(Arbeitsblatt|Worksheet) (\d+)/.exec(sheetText(name))[2]);
      const expected = Object.keys(kTable.codes).filter((code) => sheetOfCode(code) === number);
      assert.deepEqual(codes, expected, name);
    }
  });

  it('opened as files, show each step\'s code and the table\'s link in a new tab, and why no QR code', async () => {
    for (const name of kSheets.filter((sheet) => codesBySteps(sheet).flat().length > 0)) {
      const page = await chromium.browser.newPage();
      await page.goto(pathToFileURL(path.join(kLessons, name)).href, { waitUntil: 'load' });
      const steps = await shownSteps(page);
      assert.deepEqual(steps.map((step) => step.code), codesBySteps(name).flat(), name);
      assert.deepEqual(steps.map((step) => step.href), linksBySteps(name).all, name);
      assert.ok(steps.every((step) => step.target === '_blank' && !step.qr), name);
      const notes = await page.$$eval('.lessonhow', (lines) => lines.map((line) => line.textContent));
      const texts = kTable.texts[sheetLanguage(name)];
      assert.deepEqual(notes, [texts.howToCodes, texts.noQrFile], name);
      await page.close();
    }
  });

  // A school's web server, played by answering the page's requests for kSchoolSite from the
  // built site.
  const kSchoolSite = 'https://schule.example/sternwirbel/';
  const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  async function servedBySchool(page) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (!request.url().startsWith(kSchoolSite)) return request.continue();
      const file = path.join(siteFolder(), new URL(request.url()).pathname.slice(new URL(kSchoolSite).pathname.length));
      if (!fs.existsSync(file)) return request.respond({ status: 404, body: '' });
      return request.respond({ status: 200, contentType: kTypes[path.extname(file)] ?? 'application/octet-stream', body: fs.readFileSync(file) });
    });
  }
  const sheetsWithSteps = () => kSheets.filter((sheet) => codesBySteps(sheet).flat().length > 0);
  const howLines = (page) => page.$$eval('.lessonhow', (lines) => lines.map((line) => line.textContent));

  it('served from a web address, draw QR codes that decode to each step\'s absolute link', async () => {
    for (const name of sheetsWithSteps()) {
      const page = await chromium.browser.newPage();
      await servedBySchool(page);
      await page.setViewport({ width: 800, height: 1000, deviceScaleFactor: 2 });
      const sheet = `${kSchoolSite}lessons/${name}`;
      await page.goto(sheet, { waitUntil: 'load' });
      const expected = codesBySteps(name).flat().map((code) => linkOfCode(code, sheetLanguage(name), sheet));
      assert.ok(expected.every((link) => link.startsWith(`${kSchoolSite}index.html?`)), name);
      const steps = await shownSteps(page);
      assert.deepEqual(steps.map((step) => step.href), expected, name);
      const decoded = [];
      for (const picture of await page.$$('svg.qr')) decoded.push(decodedQrCodes(await picture.screenshot()));
      assert.deepEqual(decoded, expected.map((link) => [link]), name);
      const howTo = kTable.texts[sheetLanguage(name)].howToAddress.replace('%1', 'schule.example/sternwirbel');
      assert.deepEqual(await howLines(page), [howTo], name);
      await page.close();
    }
  });

  it('served from this computer alone, keep the links but draw no QR code, and say why', async () => {
    const server = await startServer(siteFolder());
    try {
      for (const name of sheetsWithSteps()) {
        const page = await chromium.browser.newPage();
        const sheet = new URL(`lessons/${name}`, server.url).href;
        await page.goto(sheet, { waitUntil: 'load' });
        const steps = await shownSteps(page);
        const expected = codesBySteps(name).flat().map((code) => linkOfCode(code, sheetLanguage(name), sheet));
        assert.deepEqual(steps.map((step) => step.href), expected, name);
        assert.ok(steps.every((step) => !step.qr), name);
        const texts = kTable.texts[sheetLanguage(name)];
        assert.deepEqual(await howLines(page), [texts.howToCodes, texts.noQrThisComputer.replace('%1', new URL(sheet).host)], name);
        await page.close();
      }
    } finally {
      server.stop();
    }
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
      assert.equal(await page.$eval('#ArmsBox', (node) => node.value), kArmMotions[parameters.get('arme') ?? 'fest'], 'arme');
      for (const [name, id, fallback] of kArmNumbers) {
        assert.equal(await page.$eval(`#${id}`, (node) => node.value), parameters.get(name) ?? fallback, name);
      }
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
