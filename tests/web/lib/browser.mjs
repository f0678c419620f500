// A headless browser, and the page of the program opened in it from the file system or from a
// loopback web server. STERNWIRBEL_ENGINE chooses the engine: Debian's Chromium (the default,
// driven through the DevTools protocol) or Debian's Firefox ESR (`firefox`, driven through
// WebDriver BiDi). Steps that only the DevTools protocol offers ask usesDevTools() first.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

import { kClientSize, kDrawingArea, layoutToPage } from './layout.mjs';

export const kEngine = process.env.STERNWIRBEL_ENGINE || 'chromium';
if (!['chromium', 'firefox'].includes(kEngine)) throw new Error(`no such engine: ${kEngine}`);
export const kChromium = process.env.STERNWIRBEL_CHROMIUM || '/usr/bin/chromium';
export const kFirefox = process.env.STERNWIRBEL_FIREFOX || '/usr/bin/firefox-esr';

export function usesDevTools() {
  return kEngine === 'chromium';
}

// Flags that let Chromium run here as root, headless, on a machine with no network but the
// loopback, and read colours back exactly as the page sets them.
export const kChromiumFlags = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-dev-shm-usage',
  '--force-color-profile=srgb',
  '--hide-scrollbars',
  `--window-size=${kClientSize.width},${kClientSize.height}`,
];

// How long a step may wait for the page before the test fails.
export const kStepTimeoutMs = 10000;

export function siteFolder() {
  const site = process.env.STERNWIRBEL_SITE;
  if (!site) throw new Error('STERNWIRBEL_SITE names the built site (build-web/site)');
  return path.resolve(site);
}

export function siteFileUrl() {
  return pathToFileURL(path.join(siteFolder(), 'index.html')).href;
}

// A browser whose preferred languages are acceptLanguages ("de", "en-US,en", ...): German
// unless a test names others, as the page follows them. Headless Chromium takes them from
// --accept-lang (not from --lang), Firefox from its preference. With screen ({ width, height })
// Chromium's screen has that size and its pages keep the window's own viewport, which
// fullscreen then changes to the screen's (an emulated viewport would stay as it is); headless
// Firefox's fullscreen changes even an emulated viewport.
export async function launchBrowser({ acceptLanguages = 'de', screen } = {}) {
  const viewport = { ...kClientSize, deviceScaleFactor: 1 };
  if (kEngine === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: kFirefox,
      headless: true,
      defaultViewport: viewport,
      extraPrefsFirefox: { 'intl.accept_languages': acceptLanguages },
    });
  }
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: [...kChromiumFlags, `--accept-lang=${acceptLanguages}`,
      ...(screen ? [`--screen-info={${screen.width}x${screen.height}}`] : [])],
    defaultViewport: screen ? null : viewport,
  });
}

// One browser for the tests of the enclosing describe(): started before them, closed after.
// The browser is the returned object's `browser` once they run.
export function useBrowser(options) {
  const session = { browser: null };
  before(async () => {
    session.browser = await launchBrowser(options);
  });
  after(async () => {
    await session.browser?.close();
  });
  return session;
}

// What the page's Content-Security-Policy refused since the page loaded ("directive blocked
// address"), as the page reported it: openProgram listens from before the page's first script.
export async function policyViolations(page) {
  return page.evaluate(() => globalThis.sternwirbelPolicyViolations ?? ['no listener for the policy']);
}

// Forgets the refusals so far: for a test that makes the policy refuse something on purpose.
export async function forgetPolicyViolations(page) {
  await page.evaluate(() => {
    globalThis.sternwirbelPolicyViolations.length = 0;
  });
}

// Closes a tab of the program after checking that no script error happened in it and that
// its policy refused nothing that the page needs.
export async function closeProgram(page) {
  assert.deepEqual(page.pageErrors, [], 'no script error in the page');
  assert.deepEqual(await policyViolations(page), [], 'nothing refused by the page\'s policy');
  await page.close();
}

// Runs the main of an Emscripten program built by cmake/WasmProgram.cmake in a fresh tab and
// returns the lines it printed.
export async function runWasmMain(browser, script, args) {
  const page = await browser.newPage();
  try {
    await page.goto('about:blank');
    await page.evaluate(() => {
      globalThis.printed = [];
      globalThis.Module = {
        noInitialRun: true,
        print: (line) => globalThis.printed.push(line),
        printErr: (line) => globalThis.printed.push(`error: ${line}`),
        onRuntimeInitialized: () => {
          globalThis.runtimeReady = true;
        },
      };
    });
    await page.addScriptTag({ path: script });
    await page.waitForFunction(() => globalThis.runtimeReady === true, { timeout: kStepTimeoutMs });
    return await page.evaluate((mainArgs) => {
      globalThis.Module.callMain(mainArgs);
      return globalThis.printed;
    }, args);
  } finally {
    await page.close();
  }
}

// A static web server on 127.0.0.1 at a free port, serving folder; stop() ends it.
export async function startServer(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
    cwd: folder,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the web server did not start')), kStepTimeoutMs);
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /port (\d+)/.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    });
    server.on('exit', () => reject(new Error('the web server ended')));
  });
  server.stdout.resume();
  server.stderr.resume();
  return {
    url: `http://127.0.0.1:${port}/index.html`,
    stop: () => server.kill(),
  };
}

// The program's status record (see web/page/status.js): ready, flushes, ended, idle, heldWhileHidden.
export async function programStatus(page) {
  return page.evaluate(() => {
    const s = globalThis.Sternwirbel?.status;
    return s === undefined ? null : { ...s };
  });
}

// Opens the program in a new tab, seeded when seed is a number, in viewport (puppeteer's
// setViewport argument) when given, and waits for the info page. prepare(page), when given,
// runs before the page loads. Errors thrown in the page are collected in page.pageErrors, and
// what the page's policy refuses in the page (policyViolations); onRequest, when given, sees
// every request of the tab from its first.
export async function openProgram(browser, { url = siteFileUrl(), seed, viewport, prepare, onRequest } = {}) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  page.pageErrors = [];
  page.on('pageerror', (error) => page.pageErrors.push(String(error)));
  await page.evaluateOnNewDocument(() => {
    globalThis.sternwirbelPolicyViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      globalThis.sternwirbelPolicyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  if (prepare) await prepare(page);
  if (onRequest) page.on('request', onRequest);
  if (typeof seed === 'number') {
    await page.evaluateOnNewDocument((value) => {
      globalThis.sternwirbelTestSeed = value;
    }, seed);
  }
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => globalThis.Sternwirbel?.status.ready === true, {
    timeout: kStepTimeoutMs,
  });
  return page;
}

// The drawing area as the screen shows it: a screenshot of its place, decoded.
export async function drawingArea(page) {
  const png = await page.screenshot({ type: 'png', clip: kDrawingArea, captureBeyondViewport: false });
  const decoded = PNG.sync.read(Buffer.from(png));
  return { width: decoded.width, height: decoded.height, data: decoded.data };
}

export async function flushes(page) {
  return (await programStatus(page)).flushes;
}

async function waitForFlushCount(page, target) {
  await page.waitForFunction((count) => globalThis.Sternwirbel.status.flushes >= count, {
    timeout: kStepTimeoutMs,
  }, target);
}

// Waits until the page has put at least `more` further frames on the canvas.
export async function waitForFlushes(page, more) {
  await waitForFlushCount(page, (await flushes(page)) + more);
}

// Runs action, then waits until the canvas has been shown at least once since it began: for
// actions that draw a while and stop, which may be done before they return.
export async function drawnBy(page, action) {
  const before = await flushes(page);
  await action();
  await waitForFlushCount(page, before + 1);
}

// Waits until the program has handled every message queued so far and waits for the next
// one: from then on it draws nothing until it gets input. Puppeteer returns from a click, a
// key, a wheel turn or a finger's touch once the page's handlers have run (so in Chromium and
// in Firefox), and they queue their messages as they run; so after such input this waits for
// everything the input set off, and returns no sooner than the program has taken it.
export async function waitUntilIdle(page) {
  await page.waitForFunction(() => globalThis.Sternwirbel.status.idle === true, { timeout: kStepTimeoutMs });
}

// Waits until the drawing area shows a picture for which accept(picture) is true, and
// returns it; fails after the step timeout.
export async function waitForPicture(page, accept, what) {
  for (const deadline = Date.now() + kStepTimeoutMs; Date.now() < deadline; ) {
    const picture = await drawingArea(page);
    if (accept(picture)) return picture;
    await sleep(50);
  }
  throw new Error(`the drawing area never showed ${what}`);
}

export async function click(page, point) {
  await page.mouse.click(point.x, point.y);
}

// The element with this id as the page shows it now: its rectangle in CSS pixels.
export async function rectOf(page, id) {
  return page.evaluate((name) => {
    const box = document.getElementById(name).getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  }, id);
}

// The window's content as the page shows it now.
export async function contentBox(page) {
  return rectOf(page, 'Form1');
}

// A function that maps layout points and rectangles to page coordinates at the page's present
// scale, for tests at viewports other than the default.
export async function pageMapping(page) {
  const box = await contentBox(page);
  return (item) => layoutToPage(box, item);
}

// Keys by their names in puppeteer's key table. The space bar goes as its character, the one
// name of it that both the DevTools protocol and WebDriver BiDi know; Chromium gets the same
// key event either way.
export async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key === 'Space' ? ' ' : key);
}

export async function focusedId(page) {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

// The focused control as focusedId gives it, an entry of the language switch (which has no id)
// as "LanguageSwitch:" and its language.
export async function focusedControl(page) {
  return page.evaluate(() => {
    const focused = document.activeElement;
    return focused?.closest('#LanguageSwitch') ? `LanguageSwitch:${focused.lang}` : focused?.id ?? '';
  });
}

function textInPage(name) {
  const element = document.getElementById(name);
  if (!element) return null;
  return 'value' in element && element.tagName !== 'BUTTON' ? element.value : element.textContent.trim();
}

export async function textOf(page, id) {
  return page.evaluate(textInPage, id);
}

// Waits until the control with this id shows text.
export async function waitForText(page, id, text) {
  await page.waitForFunction(
    new Function('name', 'text', `return (${textInPage.toString()})(name) === text;`),
    { timeout: kStepTimeoutMs }, id, text);
}

function shownInPage(name) {
  const element = document.getElementById(name);
  if (!element) return false;
  const style = getComputedStyle(element);
  return style.display !== 'none' && style.visibility !== 'hidden' && element.getClientRects().length > 0;
}

export async function isShown(page, id) {
  return page.evaluate(shownInPage, id);
}

// Waits until the element with this id is shown (or, with shown false, hidden or gone).
export async function waitUntilShown(page, id, shown = true) {
  await page.waitForFunction(
    new Function('name', 'shown', `return (${shownInPage.toString()})(name) === shown;`),
    { timeout: kStepTimeoutMs }, id, shown);
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
