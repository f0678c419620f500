// The lesson group of the page's panel: every worksheet step's code (the one table,
// handlers/lessoncodes.cpp), typed as a pupil types it, opens its step offline with no message in
// the state its query names, whatever ran before; lektion=CODE in the link does the same; a bad
// code's message names it; "QR-Code" draws the lesson's absolute link, which zbarimg reads back,
// and from the file system says why there is none; "Link kopieren" says that it has copied until
// the lesson changes.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  closeProgram, isShown, openProgram, programStatus, siteFileUrl, siteFolder, startServer, textOf, useBrowser,
  waitForText, waitUntilIdle, waitUntilShown, kStepTimeoutMs,
} from './lib/browser.mjs';
import { catalogue } from './lib/catalogue.mjs';

const kGerman = catalogue().de;
const kSourceRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// With the panel open the window's content reaches to (1094, 1058).
const kAidsViewport = { width: 1094, height: 1058 };
// What a lesson's link always writes, at the lesson's defaults (handlers/lesson.h); the other
// parameters only when set.
const kWrittenDefaults = {
  sterne: '7000', schaerfe: '26', inklination: '0', geschwindigkeit: '40', lehrhilfen: '0', projektor: '0',
};

// The table's codes and queries, read out of its source.
const kCodes = [...fs.readFileSync(path.join(kSourceRoot, 'handlers/lessoncodes.cpp'), 'utf8')
  .matchAll(/LessonCode\{"([A-Z0-9-]+)",\s*"([^"]*)"\}/g)].map(([, code, query]) => ({ code, query }));

// The lesson a query names as its link writes it: every parameter, the defaults filled in.
// Parameters that a link leaves out at their default, though a sheet may write them out.
const kLeftOutAtDefault = { messdaten: 'keine' };

// With arms that move a link writes the wave's numbers too, the defaults where not given.
const kArmDefaults = { muster: '18', staerke: '10', steigung: '20' };

function writtenLesson(query) {
  const given = Object.fromEntries(new URLSearchParams(query));
  const arms = given.arme !== undefined && given.arme !== 'fest' ? kArmDefaults : {};
  const written = { ...kWrittenDefaults, ...arms, ...given };
  for (const [name, value] of Object.entries(kLeftOutAtDefault)) {
    if (written[name] === value) delete written[name];
  }
  return written;
}

// A code as a pupil may type it: lower case, a space for the dash.
function asTyped(code) {
  return code.toLowerCase().replace('-', ' ');
}

// The link "Link kopieren" gives for the present settings.
async function copiedLink(page) {
  await page.evaluate(() => { delete globalThis.Sternwirbel.status.copiedLink; });
  await page.click('#CopyLink');
  await page.waitForFunction(() => globalThis.Sternwirbel.status.copiedLink !== undefined, { timeout: kStepTimeoutMs });
  return (await programStatus(page)).copiedLink;
}

// The switch lies beneath the info page: "zur Simulation" first.
async function openAids(page) {
  await page.click('#Button9');
  await waitUntilShown(page, 'Panel7', false);
  await page.click('#AidsSwitch');
  await waitUntilShown(page, 'AidsPanel');
}

// Types code into the box and opens it, by "Öffnen" or by Enter; returns once the step shows.
async function openCode(page, typed, { byEnter = false, started = false } = {}) {
  await page.$eval('#LessonCodeBox', (node) => { node.value = ''; });
  await page.type('#LessonCodeBox', typed);
  const before = (await programStatus(page)).flushes;
  if (byEnter) await page.focus('#LessonCodeBox').then(() => page.keyboard.press('Enter'));
  else await page.click('#OpenLessonCode');
  if (started) {
    await waitUntilShown(page, 'Panel7', false);
    await page.waitForFunction((count) => globalThis.Sternwirbel.status.flushes >= count, { timeout: kStepTimeoutMs }, before + 3);
  } else {
    await waitUntilIdle(page);
  }
}

function decodedQrCodes(png) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwirbel-qr-'));
  const file = path.join(folder, 'qr.png');
  fs.writeFileSync(file, png);
  try {
    return execFileSync('zbarimg', ['--quiet', '--raw', file], { encoding: 'utf8' }).split('\n').filter(Boolean);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

describe('the lesson group', () => {
  const chromium = useBrowser();

  it('reads every code of the table', () => {
    assert.equal(kCodes.length, (fs.readFileSync(path.join(kSourceRoot, 'handlers/lessoncodes.cpp'), 'utf8').match(/LessonCode\{/g) ?? []).length, 'every row of the table read');
  });

  // One page for the whole table, the codes one after another as a class works through them:
  // each step's state is its query's, whatever the step before left running.
  it('opens every step by its code, offline, in the state its query names', async () => {
    const page = await openProgram(chromium.browser, { viewport: kAidsViewport, seed: 5 });
    await openAids(page);
    for (const [k, { code, query }] of kCodes.entries()) {
      const started = new URLSearchParams(query).has('start');
      await openCode(page, asTyped(code), { byEnter: k % 2 === 1, started });
      assert.equal(await isShown(page, 'errorBox'), false, `${code}: no message`);
      assert.equal(await isShown(page, 'Panel7'), false, `${code}: the info page is left`);
      const link = new URL(await copiedLink(page));
      assert.deepEqual(Object.fromEntries(link.searchParams), writtenLesson(query), code);
    }
    assert.deepEqual(page.pageErrors, []);
    await closeProgram(page);
  });

  it('opens a step from lektion= in the link, and names a bad code', async () => {
    const { code, query } = kCodes.find((entry) => new URLSearchParams(entry.query).has('start'));
    const page = await openProgram(chromium.browser, { url: `${siteFileUrl()}?lektion=${code.toLowerCase()}`, viewport: kAidsViewport });
    await waitUntilShown(page, 'Panel7', false);
    assert.equal(await isShown(page, 'errorBox'), false);
    assert.deepEqual(Object.fromEntries(new URL(await copiedLink(page)).searchParams), writtenLesson(query));
    await page.$eval('#LessonCodeBox', (node) => { node.value = ''; });
    await page.type('#LessonCodeBox', 'q5-5');
    await page.click('#OpenLessonCode');
    await waitUntilShown(page, 'errorBox');
    const message = await textOf(page, 'errorMessage');
    assert.ok(message.includes('„q5-5“'), message);
    await closeProgram(page);
  });

  // "Link kopieren" says so, by a change of its caption that the test records as it happens,
  // and shows its own caption again once the lesson changes.
  it('"Link kopieren" says "kopiert" until the lesson changes', async () => {
    const page = await openProgram(chromium.browser, { viewport: kAidsViewport });
    await openAids(page);
    const caption = kGerman.CopyLink;
    await waitForText(page, 'CopyLink', caption);
    await page.evaluate(() => {
      const node = document.getElementById('CopyLink');
      globalThis.copyCaptions = [];
      new MutationObserver(() => globalThis.copyCaptions.push(node.textContent))
        .observe(node, { childList: true, characterData: true, subtree: true });
    });
    await copiedLink(page);
    await page.waitForFunction((copied) => globalThis.copyCaptions.includes(copied), { timeout: kStepTimeoutMs },
      kGerman.LinkCopied);
    assert.ok(kGerman.LinkCopied.includes('kopiert'));
    await page.$eval('#SpokeBox', (node) => {
      node.value = '77';
      node.dispatchEvent(new Event('change'));
    });
    await waitForText(page, 'CopyLink', caption);
    await closeProgram(page);
  });

  // Served from a web address, the QR code decodes to this page's address with the lesson's
  // query, the link "Link kopieren" gives too, and the step's code stands large beside it.
  it('"QR-Code" shows the lesson\'s absolute link as a QR code', async () => {
    const server = await startServer(siteFolder());
    try {
      const { code, query } = kCodes[0];
      const page = await openProgram(chromium.browser, { url: server.url, viewport: kAidsViewport });
      await openAids(page);
      await openCode(page, code, { started: new URLSearchParams(query).has('start') });
      const link = await copiedLink(page);
      assert.ok(link.startsWith(`${server.url}?`), link);
      await page.click('#QrCode');
      await page.waitForFunction(() => document.getElementById('QrBox').open, { timeout: kStepTimeoutMs });
      assert.equal((await programStatus(page)).qrLink, link);
      assert.equal(await isShown(page, 'QrNote'), false);
      assert.equal(await textOf(page, 'QrCodeText'), code);
      assert.equal(await textOf(page, 'QrLink'), link);
      const png = await (await page.$('#QrPicture')).screenshot({ type: 'png' });
      assert.deepEqual(decodedQrCodes(png), [link]);
      await page.click('#QrClose');
      await page.waitForFunction(() => !document.getElementById('QrBox').open, { timeout: kStepTimeoutMs });
      await closeProgram(page);
    } finally {
      server.stop();
    }
  });

  it('"QR-Code" from the file system gives the code and the link, and says why', async () => {
    const page = await openProgram(chromium.browser, { viewport: kAidsViewport });
    await openAids(page);
    await page.click('#QrCode');
    await page.waitForFunction(() => document.getElementById('QrBox').open, { timeout: kStepTimeoutMs });
    assert.equal(await isShown(page, 'QrNote'), true);
    assert.equal(await isShown(page, 'QrPicture'), false);
    assert.equal(await isShown(page, 'QrCodeShown'), false, 'the settings now are no step');
    assert.equal((await programStatus(page)).qrLink, null);
    assert.ok((await textOf(page, 'QrLink')).startsWith(`${siteFileUrl()}?`));
    await closeProgram(page);
  });
});
