// The page's fullscreen button beside the language switch: named in the page's language,
// fullscreen on a click with the window fitted to the screen, left again by a second click or
// Esc; hidden in a browser without the Fullscreen API; and the keyboard's way to the language
// switch and the button, by Tab after the window's last control and back by Shift+Tab.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  closeProgram, focusedControl, kEngine, kStepTimeoutMs, openProgram, press, siteFileUrl, useBrowser, usesDevTools,
} from './lib/browser.mjs';
import { catalogue } from './lib/catalogue.mjs';

// A screen larger than the window in both directions, so that fullscreen changes the fit.
const kScreen = { width: 1600, height: 900 };

// A browser without the Fullscreen API, standard or prefixed.
async function withoutFullscreen(page) {
  await page.evaluateOnNewDocument(() => {
    delete Element.prototype.requestFullscreen;
    delete Element.prototype.webkitRequestFullscreen;
  });
}

async function buttonState(page) {
  return page.evaluate(() => {
    const button = document.getElementById('FullScreen');
    const style = getComputedStyle(button);
    return {
      shown: style.display !== 'none' && button.getClientRects().length > 0,
      caption: button.textContent,
      tooltip: button.title,
      pressed: button.getAttribute('aria-pressed'),
    };
  });
}

// The viewport, and whether the window's fit (fit.js) is the one for it: the window's content
// scaled to the largest size it holds. Recorded as well after each resize event, once the
// page's own handler of it (fit.js, registered first) has run: the viewport changes before the
// browser tells the page.
async function watchView(page) {
  await page.evaluate(() => {
    globalThis.viewNow = () => {
      const root = document.documentElement;
      const form = document.getElementById('Form1');
      const scale = form.getBoundingClientRect().width / form.offsetWidth;
      const expected = Math.min(root.clientWidth / form.offsetWidth, root.clientHeight / form.offsetHeight);
      return {
        width: root.clientWidth,
        height: root.clientHeight,
        screen: { width: screen.width, height: screen.height },
        fitted: Math.abs(scale - expected) < 1e-3,
        scale,
      };
    };
    globalThis.viewsAtResize = [];
    addEventListener('resize', () => globalThis.viewsAtResize.push(globalThis.viewNow()));
  });
}

function viewState(page) {
  return page.evaluate(() => globalThis.viewNow());
}

// Waits for the resize event that gives the viewport this size, and the view after it.
async function viewAfterResizeTo(page, width, height) {
  const handle = await page.waitForFunction((w, h) => globalThis.viewsAtResize.find(
    (view) => view.width === w && view.height === h), { timeout: kStepTimeoutMs }, width, height);
  return handle.jsonValue();
}

// Waits until the page is in fullscreen (on) or not, and the button's pressed state says so:
// the change event comes before or after the resize, depending on the browser.
function inFullscreen(page, on) {
  return page.waitForFunction((wanted) => {
    const button = document.getElementById('FullScreen');
    return (document.fullscreenElement === document.documentElement) === wanted
      && button.getAttribute('aria-pressed') === String(wanted);
  }, { timeout: kStepTimeoutMs }, on);
}

async function tabs(page, count, shift) {
  const visited = [];
  if (shift) await page.keyboard.down('Shift');
  for (let k = 0; k < count; ++k) {
    await press(page, 'Tab');
    visited.push(await focusedControl(page));
  }
  if (shift) await page.keyboard.up('Shift');
  return visited;
}

describe('fullscreen', () => {
  const session = useBrowser({ screen: kScreen });

  for (const language of ['de', 'en']) {
    it(`shows the button beside the language switch, named in ${language}`, async () => {
      const page = await openProgram(session.browser, { url: `${siteFileUrl()}?lang=${language}` });
      const texts = catalogue()[language];
      assert.deepEqual(await buttonState(page),
        { shown: true, caption: texts.FullScreen, tooltip: texts.FullScreenHint, pressed: 'false' });
      // Beside the switch, in the viewport's top right corner.
      const places = await page.evaluate(() => ({
        button: document.getElementById('FullScreen').getBoundingClientRect().toJSON(),
        languages: document.getElementById('LanguageSwitch').getBoundingClientRect().toJSON(),
        width: document.documentElement.clientWidth,
      }));
      assert.ok(places.button.left >= places.languages.right, JSON.stringify(places));
      assert.ok(Math.abs(places.button.top - places.languages.top) < 4, JSON.stringify(places));
      assert.ok(places.width - places.button.right < 10, JSON.stringify(places));
      if (usesDevTools()) {
        const named = await page.$(`aria/${texts.FullScreen}[role="button"]`);
        assert.equal(await named?.evaluate((node) => node.id), 'FullScreen');
      }
      await closeProgram(page);
    });
  }

  // Headless Chromium's fullscreen takes no Esc sent over the DevTools protocol (that key
  // never reaches the browser's own handling of it); Firefox's does.
  const ways = [
    { name: 'a second click', leave: (page) => page.click('#FullScreen') },
    ...(kEngine === 'firefox' ? [{ name: 'Esc', leave: (page) => press(page, 'Escape') }] : []),
  ];
  for (const way of ways) {
    it(`gives the page the screen with the window fitted to it, and ${way.name} leaves`, async () => {
      const page = await openProgram(session.browser);
      await watchView(page);
      const before = await viewState(page);
      await inFullscreen(page, false);
      assert.equal(before.fitted, true);
      assert.notDeepEqual({ width: before.width, height: before.height }, before.screen);

      await page.click('#FullScreen');
      const full = await viewAfterResizeTo(page, before.screen.width, before.screen.height);
      assert.equal(full.fitted, true);
      assert.notEqual(full.scale, before.scale);
      await inFullscreen(page, true);

      await page.evaluate(() => { globalThis.viewsAtResize = []; });
      await way.leave(page);
      assert.deepEqual(await viewAfterResizeTo(page, before.width, before.height), before);
      await inFullscreen(page, false);
      await closeProgram(page);
    });
  }

  // From "zur Simulation", the window's last control on the info page: Tab to the page's own
  // controls and round to the window's first, Shift+Tab back the same way.
  const kPageControls = ['LanguageSwitch:de', 'LanguageSwitch:en', 'FullScreen'];
  const rounds = [
    { name: 'with fullscreen', controls: kPageControls, shown: true },
    { name: 'in a browser without fullscreen', prepare: withoutFullscreen, controls: kPageControls.slice(0, 2), shown: false },
  ];
  for (const round of rounds) {
    it(`reaches the language switch and the button by Tab after the window's last control, ${round.name}`, async () => {
      const page = await openProgram(session.browser, { prepare: round.prepare });
      assert.equal((await buttonState(page)).shown, round.shown);
      assert.equal(await focusedControl(page), 'Button9');
      const forward = await tabs(page, round.controls.length + 1, false);
      assert.deepEqual(forward, [...round.controls, 'Button3']);
      const back = await tabs(page, round.controls.length + 1, true);
      assert.deepEqual(back, [...round.controls.slice().reverse(), 'Button9']);
      await closeProgram(page);
    });
  }
});
