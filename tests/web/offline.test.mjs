// Installable and offline, one file, a hidden tab: the manifest and its icons pass Chromium's
// installability check; after one visit over http://127.0.0.1 the service worker serves the
// whole site, so that a reload with the network off and the server gone still generates the
// desktop's galaxy; from the file system no worker is registered; the single file, alone in
// an empty folder, loads nothing else and runs; a hidden tab shows no new frame until it is
// shown again.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  appendFileSync, copyFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, utimesSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { PNG } from 'pngjs';

import {
  click, closeProgram, flushes, kStepTimeoutMs, openProgram, siteFileUrl, siteFolder, sleep,
  startServer, useBrowser, waitForFlushes,
} from './lib/browser.mjs';
import { nativeHashes } from './lib/hashes.mjs';
import { at } from './lib/layout.mjs';
import { pictureHash } from './lib/picture.mjs';
import { generate } from './lib/session.mjs';

const kSourceRoot = fileURLToPath(new URL('../../', import.meta.url));
const kSeed = 15;
const kSingleFile = 'sternwirbel.html';
const kWorkerFile = 'serviceworker.js';
// "At most 1.5 MB", read as the smaller of the two meanings: small enough for a school's
// learning platform and a mail, with both builds (SIMD and not) carried.
const kSingleFileLimitBytes = 1500 * 1000;
// How long a hidden tab is watched for frames.
const kHiddenWatchMs = 1000;
// How much later than the first release's newest file the next release's files are dated.
// The browser asks whether the worker changed with If-Modified-Since, which the test server
// (python3 -m http.server) answers by the file's modification time in whole seconds: a next
// release written within the same second as the first would count as unchanged, and the old
// worker would stay however long a test waited.
const kNextReleaseLaterS = 10;

// The galaxy "Galaxie erzeugen" draws from kSeed, as the desktop build draws it.
const chromium = useBrowser();

function desktopGalaxy() {
  return nativeHashes({ seed: kSeed }).get('generated');
}

async function controlledByWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: kStepTimeoutMs });
}

// Records in globalThis.workerRegistrations the address of every worker the page asks to
// register, from before its first script runs; for openProgram's prepare.
async function recordWorkerRegistrations(page) {
  await page.evaluateOnNewDocument(() => {
    globalThis.workerRegistrations = [];
    const container = globalThis.ServiceWorkerContainer?.prototype;
    if (!container) return;
    const register = container.register;
    container.register = function (url, ...rest) {
      globalThis.workerRegistrations.push(String(url));
      return register.call(this, url, ...rest);
    };
  });
}

// The newest modification time of the files in folder, in seconds.
function newestModification(folder) {
  return Math.max(...readdirSync(folder).map((name) => statSync(path.join(folder, name)).mtimeMs / 1000));
}

describe('installable and offline', () => {
  let server;
  before(async () => {
    server = await startServer(siteFolder());
  });
  after(() => server?.stop());

  it('the manifest names the program in German with its icons, and Chromium finds nothing against installing it', async () => {
    const page = await openProgram(chromium.browser, { url: server.url });
    await controlledByWorker(page);
    const cdp = await page.createCDPSession();
    const { installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(errors.map((error) => error.errorId), [], 'installability errors');

    const { url, data } = await cdp.send('Page.getAppManifest');
    assert.ok(data, 'a manifest is linked');
    const manifest = JSON.parse(data);
    const fields = [
      ['name', 'Rotationsdynamik von Sternwirbeln'],
      ['short_name', 'Sternwirbel'],
      ['lang', 'de'],
      ['display', 'standalone'],
    ];
    for (const [field, value] of fields) assert.equal(manifest[field], value, field);
    assert.ok(/^#[0-9a-f]{6}$/i.test(manifest.background_color), 'a background colour');
    assert.equal(new URL(manifest.start_url, url).href, server.url, 'it starts at the start page');

    // Each icon is a PNG of the size it claims: a black square with the white spiral, drawn
    // transparent beyond its rounded corners.
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
      assert.ok(icon, `an icon of ${size} px`);
      const response = await fetch(new URL(icon.src, url));
      assert.equal(response.status, 200, icon.src);
      const png = PNG.sync.read(Buffer.from(await response.arrayBuffer()));
      assert.deepEqual([png.width, png.height], [size, size], icon.src);
      const pixel = (x, y) => [...png.data.subarray((y * size + x) * 4, (y * size + x) * 4 + 4)];
      assert.equal(pixel(0, 0)[3], 0, `${icon.src}: the corner is transparent`);
      const core = pixel(size / 2, size / 2);
      assert.ok(core[3] === 255 && core.slice(0, 3).every((channel) => channel > 240), `${icon.src}: the core is white, ${core}`);
      const rim = pixel(size / 2, Math.round(size * 0.02));
      assert.deepEqual(rim, [0, 0, 0, 255], `${icon.src}: the square is black`);
    }
    await closeProgram(page);
  });

  it('the worker caches every file of the site under a name of this release', async () => {
    const page = await openProgram(chromium.browser, { url: server.url });
    await controlledByWorker(page);
    const { names, files } = await page.evaluate(async () => {
      const cacheNames = await caches.keys();
      const cache = await caches.open(cacheNames[0]);
      const requests = await cache.keys();
      return { names: cacheNames, files: requests.map((request) => new URL(request.url).pathname.slice(1)) };
    });
    assert.equal(names.length, 1, `one cache: ${names}`);
    assert.match(names[0], /^sternwirbel-\d+(\.\d+)*-[0-9a-f]{12}$/);
    const site = readdirSync(siteFolder(), { recursive: true })
      .filter((name) => statSync(path.join(siteFolder(), name)).isFile())
      .map((name) => name.split(path.sep).join('/'))
      .filter((name) => name !== kWorkerFile && name !== kSingleFile);
    assert.deepEqual(files.sort(), site.sort());
    await closeProgram(page);
  });

  it('after one visit, a reload with the network off and the server stopped generates the galaxy', async () => {
    const ownServer = await startServer(siteFolder());
    let page;
    try {
      page = await openProgram(chromium.browser, { url: ownServer.url, seed: kSeed });
      await controlledByWorker(page);
    } finally {
      ownServer.stop();
    }
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => globalThis.Sternwirbel?.status.ready === true, { timeout: kStepTimeoutMs });
    assert.equal(pictureHash(await generate(page)), desktopGalaxy());
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    await closeProgram(page);
  });

  // From the file system a browser can read no manifest, and says so in red in its console
  // when asked to; so the page asks only where it can be installed.
  const origins = [
    { name: 'over http://127.0.0.1 the manifest is read and a worker controls the page', url: () => server.url, installable: true },
    { name: 'from the file system neither a manifest is read nor a worker registered', url: () => siteFileUrl(), installable: false },
  ];
  // The page registers its worker at its load event, which has passed once openProgram
  // returns.
  for (const origin of origins) {
    it(origin.name, async () => {
      const requested = [];
      const page = await openProgram(chromium.browser, {
        url: origin.url(),
        prepare: recordWorkerRegistrations,
        onRequest: (request) => requested.push(request.url()),
      });
      if (origin.installable) await controlledByWorker(page);
      const { registered, manifestLinked } = await page.evaluate(() => ({
        registered: globalThis.workerRegistrations,
        manifestLinked: document.querySelector('link[rel=manifest]') !== null,
      }));
      assert.deepEqual(registered, origin.installable ? [new URL(kWorkerFile, origin.url()).href] : [],
        'workers the page asked to register');
      assert.equal(manifestLinked, origin.installable, 'a manifest linked');
      if (origin.installable) {
        const workers = await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length);
        assert.equal(workers, 1, 'registered workers');
      }
      assert.equal(requested.some((url) => url.endsWith('/manifest.json')), origin.installable, 'manifest requested');
      await closeProgram(page);
    });
  }

  it('a new release of the site replaces the cached one at the next visit, and the old cache is gone', async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'sternwirbel-'));
    const releaseServer = await startServer(folder).catch((error) => { rmSync(folder, { recursive: true }); throw error; });
    try {
      cpSync(siteFolder(), folder, { recursive: true });
      const page = await openProgram(chromium.browser, { url: releaseServer.url });
      await controlledByWorker(page);
      const [first] = await page.evaluate(() => caches.keys());

      // The next release: one file changed, and the worker written for it as the build does.
      const kMark = '/* the next release */';
      appendFileSync(path.join(folder, 'page.css'), `\n${kMark}\n`);
      execFileSync('/usr/bin/python3', [
        path.join(kSourceRoot, 'web/make_serviceworker.py'), path.join(kSourceRoot, 'web/page/serviceworker.js'),
        folder, execFileSync('bash', [path.join(kSourceRoot, 'tools/version.sh')], { encoding: 'utf8' }).trim(),
        '--leave-out', kSingleFile,
      ]);
      const nextRelease = Math.ceil(newestModification(folder)) + kNextReleaseLaterS;
      for (const name of ['page.css', kWorkerFile]) utimesSync(path.join(folder, name), nextRelease, nextRelease);
      await page.reload({ waitUntil: 'load' });
      // One reload: the new release's worker controls the page, and only its cache is left.
      await page.waitForFunction(async (old) => {
        const names = await caches.keys();
        const registration = await navigator.serviceWorker.getRegistration();
        const controller = navigator.serviceWorker.controller;
        return names.length === 1 && names[0] !== old && controller !== null
          && registration?.active === controller && controller.state === 'activated';
      }, { timeout: kStepTimeoutMs }, first);
      const css = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.match('page.css')).text();
      });
      assert.ok(css.includes(kMark), 'the cache holds the new release\'s file');
      await closeProgram(page);
    } finally {
      releaseServer.stop();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('the single file', () => {
  const single = () => path.join(siteFolder(), kSingleFile);

  it(`${kSingleFile} is at most 1 MB`, () => {
    const bytes = statSync(single()).size;
    assert.ok(bytes <= kSingleFileLimitBytes, `${bytes} bytes`);
  });

  it('alone in an empty folder, it loads nothing else, reaches the info page and generates the galaxy', async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'sternwirbel-'));
    try {
      const copy = path.join(folder, kSingleFile);
      copyFileSync(single(), copy);
      const url = pathToFileURL(copy).href;
      const elsewhere = [];
      const program = await openProgram(chromium.browser, {
        url,
        seed: kSeed,
        // data: and blob: addresses are made from the file's own contents.
        onRequest: (request) => {
          if (request.url() !== url && !/^(data|blob):/.test(request.url())) elsewhere.push(request.url());
        },
      });
      assert.equal(pictureHash(await generate(program)), desktopGalaxy());
      assert.deepEqual(elsewhere, [], 'requests beyond the file and what it carries');
      await closeProgram(program);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

// A page of every kind of reference the inliner follows, whatever file a later change adds:
// each check is [what, expression evaluated in the single file, its value there].
const kReferencingPage = {
  'index.html': `<!DOCTYPE html><html><head><meta charset="utf-8">
<link rel="stylesheet" href="style/look.css"><link rel="manifest" href="manifest.json">
<script defer src="late.js"></script></head>
<body><img id="picture" src="dot%20one.png"><div id="ground"></div>
<script src="first.js"></script></body></html>`,
  'style/look.css': '#ground { width: 3px; height: 1px; background: url("../dot one.png"); }\n',
  'first.js': `globalThis.order = ['first'];
const chosen = document.createElement('script');
chosen.src = globalThis.sternwirbelCarriedFile?.('chosen.js') ?? 'chosen.js';
document.head.append(chosen);\n`,
  'chosen.js': "globalThis.chosen = '</script> inside a string';\n",
  'late.js': "globalThis.order.push('late');\n",
  'manifest.json': '{}',
};
const kReferenceChecks = [
  ['the picture', "document.getElementById('picture').naturalWidth", 2],
  ['the style sheet', "getComputedStyle(document.getElementById('ground')).width", '3px'],
  ['the picture in the style sheet', "getComputedStyle(document.getElementById('ground')).backgroundImage.startsWith('url(\"data:image/png')", true],
  ['the deferred script, in its turn', "globalThis.order?.join(' ')", 'first late'],
  ['the script loaded by name', 'globalThis.chosen', '</script> inside a string'],
  ['no manifest', "document.querySelector('link[rel=manifest]')", null],
];

describe('the single-file tool', () => {
  it('carries every file the page references, and a script loaded by name, into a file that needs no other', async () => {
    const source = mkdtempSync(path.join(tmpdir(), 'sternwirbel-'));
    const alone = mkdtempSync(path.join(tmpdir(), 'sternwirbel-'));
    try {
      for (const [name, text] of Object.entries(kReferencingPage)) {
        mkdirSync(path.dirname(path.join(source, name)), { recursive: true });
        writeFileSync(path.join(source, name), text);
      }
      const dot = new PNG({ width: 2, height: 1 });
      dot.data.fill(255);
      writeFileSync(path.join(source, 'dot one.png'), PNG.sync.write(dot));
      const single = path.join(alone, 'page.html');
      execFileSync('/usr/bin/python3', [path.join(kSourceRoot, 'web/make_single_file.py'), path.join(source, 'index.html'), single]);
      rmSync(source, { recursive: true, force: true });

      const url = pathToFileURL(single).href;
      const elsewhere = [];
      const page = await chromium.browser.newPage();
      page.on('request', (request) => {
        if (request.url() !== url && !/^(data|blob):/.test(request.url())) elsewhere.push(request.url());
      });
      await page.goto(url, { waitUntil: 'load' });
      await page.waitForFunction(() => globalThis.chosen !== undefined, { timeout: kStepTimeoutMs });
      for (const [what, expression, value] of kReferenceChecks) {
        assert.deepEqual(await page.evaluate(expression), value, what);
      }
      assert.deepEqual(elsewhere, [], 'requests beyond the file and what it carries');
      await page.close();
    } finally {
      rmSync(source, { recursive: true, force: true });
      rmSync(alone, { recursive: true, force: true });
    }
  });
});

describe('a hidden tab', () => {

  it('shows no new frame while hidden during a run, and runs on when shown again', async () => {
    const page = await openProgram(chromium.browser, { seed: kSeed });
    await generate(page);
    await click(page, at.mitDunklerMaterie);
    await waitForFlushes(page, 5);

    // Minimizing the window is what makes document.hidden true in headless Chromium.
    const cdp = await page.createCDPSession();
    const { windowId } = await cdp.send('Browser.getWindowForTarget');
    const setWindow = (windowState) => cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
    await setWindow('minimized');
    await page.waitForFunction(() => document.hidden, { timeout: kStepTimeoutMs });
    // A frame under way when the tab was hidden may still reach the canvas; once the program
    // gives the browser control, it waits for the tab to be shown. A hidden tab runs no
    // animation frames, so that wait is polled for by a timer.
    await page.waitForFunction(() => globalThis.Sternwirbel.status.heldWhileHidden === true, {
      timeout: kStepTimeoutMs, polling: 50,
    });
    const hiddenAt = await flushes(page);
    await sleep(kHiddenWatchMs);
    assert.equal(await flushes(page), hiddenAt, 'frames while hidden');

    await setWindow('normal');
    await page.waitForFunction(() => !document.hidden, { timeout: kStepTimeoutMs });
    await waitForFlushes(page, 5);
    await closeProgram(page);
  });
});
