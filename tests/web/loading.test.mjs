// How the page loads the program: the build it chooses (with WebAssembly's vectors where the
// engine has them, without where it has none), that either build runs the same pixels as the
// desktop, and what the page says instead of a blank window where the browser cannot run it
// (no JavaScript, no WebAssembly, the program's script missing or broken, its module refused).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  click, closeProgram, drawingArea, kStepTimeoutMs, openProgram, programStatus, siteFolder, textOf,
  useBrowser,
} from './lib/browser.mjs';
import { nativeHashes } from './lib/hashes.mjs';
import { at } from './lib/layout.mjs';
import { pictureHash } from './lib/picture.mjs';
import { generate, startPaused } from './lib/session.mjs';

const kPrograms = ['sternwirbel.js', 'sternwirbel-simd.js'];

// A copy of the built site in a fresh folder, with change(folder) applied to it; removed when
// the file's tests end.
const copies = [];
function siteCopy(change) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwirbel-site-'));
  fs.cpSync(siteFolder(), folder, { recursive: true });
  change(folder);
  copies.push(folder);
  return pathToFileURL(path.join(folder, 'index.html')).href;
}
after(() => {
  for (const folder of copies) fs.rmSync(folder, { recursive: true, force: true });
});

// Each program script of a site copy rewritten by edit(text).
function editPrograms(edit) {
  return (folder) => {
    for (const name of kPrograms) {
      const file = path.join(folder, name);
      if (fs.existsSync(file)) fs.writeFileSync(file, edit(fs.readFileSync(file, 'utf8')));
    }
  };
}

// The text a reader of the page sees (what is rendered, not what is hidden).
async function visibleText(page) {
  return page.evaluate(() => document.body.innerText);
}

describe('the build the page loads', () => {
  const chromium = useBrowser();

  const builds = [
    { engine: 'an engine with 128-bit vectors', refuseVectors: false, program: 'sternwirbel-simd.js' },
    { engine: 'an engine without them', refuseVectors: true, program: 'sternwirbel.js' },
  ];
  for (const { engine, refuseVectors, program } of builds) {
    it(`${engine} gets ${program}, which draws the desktop's pixels`, async () => {
      const seed = 4711;
      const desktop = nativeHashes({ seed, frames: [1] });
      // An engine without the vectors refuses every module that uses them.
      const prepare = refuseVectors
        ? (page) => page.evaluateOnNewDocument(() => {
          WebAssembly.validate = () => false;
        })
        : undefined;
      const page = await openProgram(chromium.browser, { seed, prepare });
      assert.equal((await programStatus(page)).program, program);
      assert.equal(pictureHash(await generate(page)), desktop.get('generated'), 'generated');
      await click(page, at.pauseWeiter);
      await startPaused(page, at.mitDunklerMaterie);
      assert.equal(pictureHash(await drawingArea(page)), desktop.get('dark 1'), 'dark 1');
      await closeProgram(page);
    });
  }

  // The page's scripts name nothing in the global scope but Sternwirbel, which holds what the
  // program calls (web/*.cpp) and the status that tests wait for, and Emscripten's Module, from
  // which the program reads its settings. Seen without the program's scripts, whose own names
  // would hide the page's.
  it("gives the global scope only Sternwirbel and Emscripten's Module", async () => {
    const url = siteCopy((folder) => {
      for (const name of kPrograms) fs.rmSync(path.join(folder, name));
      fs.writeFileSync(path.join(folder, 'blank.html'), '<!DOCTYPE html><title>blank</title>\n');
    });
    const page = await chromium.browser.newPage();
    try {
      const globalNames = () => page.evaluate(() => Object.getOwnPropertyNames(globalThis));
      await page.goto(url, { waitUntil: 'load' });
      await page.waitForFunction(() => !document.getElementById('loadFailed').classList.contains('hidden'),
        { timeout: kStepTimeoutMs });
      const names = await globalNames();
      // A page without scripts beside it, next in the same tab and waited for the same way, has
      // every name that the browser and its driver give.
      await page.goto(new URL('blank.html', url).href, { waitUntil: 'load' });
      await page.waitForFunction(() => document.title === 'blank', { timeout: kStepTimeoutMs });
      const blank = new Set(await globalNames());
      const added = names.filter((name) => !blank.has(name)).sort();
      assert.deepEqual(added, ['Module', 'Sternwirbel']);
    } finally {
      await page.close();
    }
  });

  it('starts in German without the table of texts', async () => {
    const url = siteCopy((folder) => fs.rmSync(path.join(folder, 'texts.js')));
    const page = await openProgram(chromium.browser, { url: `${url}?lang=en` });
    assert.equal(await page.title(), 'Rotationsdynamik von Sternwirbeln');
    assert.equal(await textOf(page, 'Button1'), 'Galaxie erzeugen');
    await page.waitForFunction(() => document.getElementById('AidsSwitch').textContent === 'Lehrhilfen');
    await page.close();
  });
});

describe('when the browser cannot run the program', () => {
  const chromium = useBrowser();

  const cases = [
    {
      what: 'JavaScript switched off',
      prepare: async (page) => {
        const session = await page.createCDPSession();
        await session.send('Emulation.setScriptExecutionDisabled', { value: true });
      },
      says: 'braucht JavaScript',
    },
    {
      what: 'no WebAssembly',
      prepare: (page) => page.evaluateOnNewDocument(() => {
        delete globalThis.WebAssembly;
      }),
      says: 'Es braucht WebAssembly',
    },
    {
      what: 'no WebAssembly, in English',
      prepare: (page) => page.evaluateOnNewDocument(() => {
        delete globalThis.WebAssembly;
      }),
      query: '?lang=en',
      says: 'it needs WebAssembly',
    },
    {
      what: 'the program scripts missing',
      site: () => siteCopy((folder) => {
        for (const name of kPrograms) fs.rmSync(path.join(folder, name), { force: true });
      }),
      says: 'konnte nicht geladen werden',
    },
    {
      what: 'the program scripts cut off in the middle',
      site: () => siteCopy(editPrograms((text) => text.slice(0, text.length >> 1))),
      says: 'konnte nicht geladen werden',
    },
    {
      what: 'the embedded module refused by the engine',
      // The module's version field (the bytes after "\0asm") changed from 1 to 2.
      site: () => siteCopy(editPrograms((text) => {
        assert.ok(text.includes('base64,AGFzbQEAAAAB'), 'the module is embedded');
        return text.replace('base64,AGFzbQEAAAAB', 'base64,AGFzbQIAAAAB');
      })),
      says: 'konnte nicht geladen werden',
    },
  ];
  for (const { what, prepare, site, query = '', says } of cases) {
    it(`${what}: a notice says so instead of the window`, async () => {
      const url = (site ? site() : pathToFileURL(path.join(siteFolder(), 'index.html')).href) + query;
      const page = await chromium.browser.newPage();
      try {
        if (prepare) await prepare(page);
        await page.goto(url, { waitUntil: 'load' });
        let text = '';
        for (const deadline = Date.now() + kStepTimeoutMs; Date.now() < deadline; ) {
          text = await visibleText(page);
          if (text.includes(says)) break;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        assert.ok(text.includes(says), `the page shows "${says}"; it shows: ${text.slice(0, 200)}`);
        assert.ok(!/zur Simulation|Back to simulation/.test(text), 'the window gives way to the notice');
      } finally {
        await page.close();
      }
    });
  }
});
