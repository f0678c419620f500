// WebKit, the engine of every browser on an iPad and of Safari: Debian's WebKitGTK MiniBrowser,
// driven by WebKitWebDriver over W3C WebDriver (plain HTTP; puppeteer drives no WebKit), on
// an Xvfb screen of its own. Each tab of the tests is a WebDriver session: a fresh browser,
// so that no test sees another's page.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { PNG } from 'pngjs';

import { kStepTimeoutMs } from './browser.mjs';

export const kWebDriver = process.env.STERNWIRBEL_WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver';
export const kMiniBrowser = process.env.STERNWIRBEL_MINIBROWSER
  || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A screen larger than every window the tests ask for, so that none is clipped.
const kScreen = '1920x1200x24';

async function freePort() {
  const server = net.createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

// Polls until check() returns something other than undefined or false, and returns it; fails
// with what after the step timeout.
export async function waitFor(check, what, timeoutMs = kStepTimeoutMs) {
  for (const deadline = Date.now() + timeoutMs; ;) {
    const value = await check();
    if (value !== undefined && value !== false) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// Xvfb chooses a free display and writes its number once it takes connections.
async function startXvfb() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', kScreen, '-noreset'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let written = '';
  server.stdio[3].on('data', (chunk) => { written += chunk; });
  const display = await waitFor(() => /\d+\n/.test(written) && `:${written.trim()}`, 'Xvfb');
  return { display, stop: () => server.kill() };
}

async function startDriver(display) {
  const port = await freePort();
  const driver = spawn(kWebDriver, [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display },
    stdio: ['ignore', 'ignore', 'ignore'],
  });
  const base = `http://127.0.0.1:${port}`;
  await waitFor(async () => {
    try {
      return (await fetch(`${base}/status`)).ok;
    } catch {
      return false;
    }
  }, 'WebKitWebDriver');
  return { base, stop: () => driver.kill() };
}

async function command(base, method, route, body) {
  const response = await fetch(`${base}${route}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) {
    throw new Error(`WebDriver ${method} ${route}: ${reply.value?.error}: ${reply.value?.message}`);
  }
  return reply.value;
}

// One browser window of the MiniBrowser, as a WebDriver session.
export class WebKitTab {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  send(method, route, body) {
    return command(this.base, method, `/session/${this.id}${route}`, body);
  }

  goto(url) {
    return this.send('POST', '/url', { url });
  }

  // Runs body (a function's source or a function) in the page with args; returns its value.
  evaluate(fn, ...args) {
    return this.send('POST', '/execute/sync', { script: `return (${fn.toString()})(...arguments);`, args });
  }

  // Waits until fn(...args) is truthy in the page and returns its value.
  waitForFunction(fn, what, ...args) {
    return waitFor(async () => (await this.evaluate(fn, ...args)) || false, what);
  }

  // The window's outer size; the page's viewport is what the window leaves for it.
  setWindowSize(width, height) {
    return this.send('POST', '/window/rect', { width, height });
  }

  // One input source's actions (W3C WebDriver "actions"), released afterwards.
  async perform(source) {
    await this.send('POST', '/actions', { actions: [source] });
    await this.send('DELETE', '/actions');
  }

  click(point) {
    return this.perform({
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [
        { type: 'pointerMove', x: Math.round(point.x), y: Math.round(point.y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    });
  }

  // A drag from one point to another in steps, by a finger (pointerType 'touch') or the mouse.
  drag(from, to, pointerType, steps = 10) {
    const moves = [];
    for (let i = 1; i <= steps; ++i) {
      moves.push({
        type: 'pointerMove', duration: 20, origin: 'viewport',
        x: Math.round(from.x + ((to.x - from.x) * i) / steps),
        y: Math.round(from.y + ((to.y - from.y) * i) / steps),
      });
    }
    return this.perform({
      type: 'pointer', id: pointerType, parameters: { pointerType },
      actions: [
        { type: 'pointerMove', x: Math.round(from.x), y: Math.round(from.y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 },
        ...moves,
        { type: 'pointerUp', button: 0 },
      ],
    });
  }

  // Keys by their WebDriver code points (e.g. '\uE010' for End).
  keys(...values) {
    const actions = [];
    for (const value of values) actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
    return this.perform({ type: 'key', id: 'keyboard', actions });
  }

  // The whole viewport as the screen shows it, decoded.
  async screenshot() {
    const png = Buffer.from(await this.send('GET', '/screenshot'), 'base64');
    const decoded = PNG.sync.read(png);
    return { width: decoded.width, height: decoded.height, data: decoded.data };
  }

  close() {
    return command(this.base, 'DELETE', `/session/${this.id}`);
  }
}

// The WebKit engine for the tests of the enclosing describe(): an Xvfb screen and a
// WebKitWebDriver, started before them and ended after. newTab() opens a fresh MiniBrowser.
export function useWebKit() {
  const engine = { driver: null, screen: null, tab: null };
  before(async () => {
    engine.screen = await startXvfb();
    engine.driver = await startDriver(engine.screen.display);
  });
  after(async () => {
    await engine.tab?.close().catch(() => {});
    engine.driver?.stop();
    engine.screen?.stop();
  });
  // The driver runs one session at a time: a tab a failed test left open is closed first.
  engine.newTab = async () => {
    await engine.tab?.close().catch(() => {});
    const session = await command(engine.driver.base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
        },
      },
    });
    engine.tab = new WebKitTab(engine.driver.base, session.sessionId);
    return engine.tab;
  };
  return engine;
}

// A copy of the built site whose pages set the test seed before their scripts run, as
// openProgram's seed does in Chromium and Firefox, and list what the page's policy refuses in
// sternwirbelPolicyViolations as openProgram does there: WebDriver has no way to run a script
// before a page's own. The script comes before the policy, which governs only what follows it.
// Returns the copy's folder; it is removed when the process ends.
export function seededSiteCopy(site, seed) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwirbel-webkit-'));
  fs.cpSync(site, folder, { recursive: true });
  const setSeed = `<script>globalThis.sternwirbelTestSeed = ${Number(seed)};
globalThis.sternwirbelPolicyViolations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  globalThis.sternwirbelPolicyViolations.push(event.effectiveDirective + ' ' + event.blockedURI);
});</script>`;
  for (const name of ['index.html', 'sternwirbel.html']) {
    const file = path.join(folder, name);
    const html = fs.readFileSync(file, 'utf8');
    const head = html.indexOf('<head>');
    if (head < 0) throw new Error(`${name} has no <head>`);
    fs.writeFileSync(file, html.slice(0, head + 6) + setSeed + html.slice(head + 6));
  }
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}
