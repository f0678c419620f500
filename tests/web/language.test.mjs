// The page's language: the browser's preferred language, the link's lang parameter over it,
// the language switch over the browser's choice and remembered for the next visit; and every
// caption of the window and the teaching aids' panel fitting its control in every language.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
  click, closeProgram, launchBrowser, openProgram, pageMapping, siteFileUrl, waitUntilIdle, waitUntilShown,
} from './lib/browser.mjs';
import { catalogue } from './lib/catalogue.mjs';
import { at } from './lib/layout.mjs';

// What the page shows in each language, as a reader checks it: the title, three captions, the
// info page's heading, and two texts the program itself gives (the teaching aids' switch and
// the drawing area's text alternative).
const kShown = {
  de: {
    title: 'Rotationsdynamik von Sternwirbeln',
    Button1: 'Galaxie erzeugen',
    Button3: 'mit Dunkler Materie',
    Label4: 'Spiralstruktur der Galaxie',
    heading: 'Die Rotation der Spiralgalaxien',
    AidsSwitch: 'Lehrhilfen',
    PaintBoxDescription: 'Noch keine Galaxie erzeugt (von der Infoseite verdeckt)',
  },
  en: {
    title: 'Rotation of Spiral Galaxies',
    Button1: 'Create galaxy',
    Button3: 'With dark matter',
    Label4: 'Spiral structure',
    heading: 'The Rotation of Spiral Galaxies',
    AidsSwitch: 'Teaching aids',
    PaintBoxDescription: 'No galaxy created yet (hidden by the info page)',
  },
};

async function shownTexts(page) {
  await page.waitForFunction(() => document.getElementById('AidsSwitch').textContent !== '');
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      lang: document.documentElement.lang,
      title: document.title,
      Button1: text('Button1'),
      Button3: text('Button3'),
      Label4: text('Label4'),
      heading: document.querySelector('#Image2 .infotext:not([hidden]) h1').textContent,
      AidsSwitch: text('AidsSwitch'),
      PaintBoxDescription: text('PaintBoxDescription'),
    };
  });
}

async function expectLanguage(page, language, why) {
  assert.deepEqual(await shownTexts(page), { lang: language, ...kShown[language] }, why);
}

// The languages the switch offers, each named in its own words, and the one it marks chosen.
async function switchState(page) {
  return page.evaluate(() => [...document.querySelectorAll('#LanguageSwitch button')].map(
    (button) => `${button.lang}:${button.textContent}:${button.getAttribute('aria-pressed')}`));
}

// A press on the switch's button for a language, and the page it loads.
async function choose(page, language) {
  await Promise.all([
    page.waitForNavigation({ waitUntil: 'load' }),
    page.click(`#LanguageSwitch button[lang="${language}"]`),
  ]);
  await page.waitForFunction(() => globalThis.Sternwirbel?.status.ready === true);
}

describe('the page\'s language', () => {
  const cases = [
    { acceptLanguages: 'de', query: '', language: 'de', why: 'the browser prefers German' },
    { acceptLanguages: 'en-US', query: '', language: 'en', why: 'the browser prefers English' },
    { acceptLanguages: 'en-GB,de', query: '', language: 'en', why: 'English named first' },
    { acceptLanguages: 'fr-FR,en', query: '', language: 'de', why: 'French named first: German' },
    { acceptLanguages: 'de', query: '?lang=en', language: 'en', why: 'the link wins' },
    { acceptLanguages: 'en-US', query: '?lang=de', language: 'de', why: 'the link wins' },
    { acceptLanguages: 'en-US', query: '?lang=xx', language: 'en', why: 'a language the catalogue lacks is passed over' },
    { acceptLanguages: 'en-US', query: '?lang=constructor', language: 'en', why: 'so is a name every object has' },
  ];
  for (const { acceptLanguages, query, language, why } of cases) {
    it(`is ${language} for a browser preferring ${acceptLanguages}${query ? `, opened with ${query}` : ''} (${why})`, async () => {
      const browser = await launchBrowser({ acceptLanguages });
      try {
        const page = await browser.newPage();
        page.on('dialog', (dialog) => dialog.dismiss());
        await page.goto(siteFileUrl() + query, { waitUntil: 'load' });
        await page.waitForFunction(() => globalThis.Sternwirbel?.status.ready === true);
        await expectLanguage(page, language, why);
        assert.deepEqual(await switchState(page),
          [`de:Deutsch:${language === 'de'}`, `en:English:${language === 'en'}`]);
        await page.close();
      } finally {
        await browser.close();
      }
    });
  }

  describe('the language switch', () => {
    let browser;
    before(async () => {
      browser = await launchBrowser({ acceptLanguages: 'de' });
    });
    after(async () => {
      await browser?.close();
    });

    it('changes the language and is remembered over the browser\'s language, not over the link', async () => {
      const page = await openProgram(browser);
      await expectLanguage(page, 'de', 'as the browser prefers');
      await choose(page, 'en');
      await expectLanguage(page, 'en', 'after choosing English');
      await closeProgram(page);

      const again = await openProgram(browser);
      await expectLanguage(again, 'en', 'remembered at the next visit');
      const linked = await openProgram(browser, { url: `${siteFileUrl()}?lang=de` });
      await expectLanguage(linked, 'de', 'the link still wins over the remembered choice');
      await closeProgram(linked);

      await choose(again, 'de');
      await expectLanguage(again, 'de', 'after choosing German');
      await closeProgram(again);
      const last = await openProgram(browser);
      await expectLanguage(last, 'de', 'German remembered');
      await closeProgram(last);
    });

    it('keeps the lesson of the link when the language changes', async () => {
      const page = await openProgram(browser, { url: `${siteFileUrl()}?sterne=11000&lang=de` });
      await choose(page, 'en');
      await expectLanguage(page, 'en', 'the switch wins over the link it rewrites');
      const link = new URL(page.url());
      assert.equal(link.searchParams.get('sterne'), '11000');
      assert.equal(link.searchParams.get('lang'), 'en');
      assert.equal(await page.$eval('#Edit2', (edit) => edit.value), '11000');
      await choose(page, 'de');
      await closeProgram(page);
    });
  });
});

describe('every caption', () => {
  const texts = catalogue();
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
  });

  for (const language of Object.keys(texts)) {
    it(`fits its control in the layout's font and size (${language})`, async () => {
      const page = await openProgram(browser, { url: `${siteFileUrl()}?lang=${language}` });
      // The teaching aids' panel open, so that its texts are laid out too.
      const map = await pageMapping(page);
      await click(page, map(at.zurSimulation));
      await waitUntilShown(page, 'Panel7', false);
      await page.click('#AidsSwitch');
      await waitUntilShown(page, 'AidsPanel');
      const measured = await page.evaluate(() => {
        const canvas = document.createElement('canvas').getContext('2d');
        // The panel's labels take the size of their texts; the panel's bounds measure them below.
        const captions = [...document.querySelectorAll('#Form1 [data-text], #Form1 button')]
          .filter((node) => node.textContent.trim() !== '' && !node.closest('#Image2') &&
            !(node.closest('#AidsPanel') && node.classList.contains('label')));
        return captions.map((node) => {
          const box = node;
          const style = getComputedStyle(box);
          const px = (value) => parseFloat(value) || 0;
          canvas.font = getComputedStyle(node).font;
          const metrics = canvas.measureText(box.textContent);
          const room = {
            width: px(style.width) - px(style.paddingLeft) - px(style.paddingRight) -
              px(style.borderLeftWidth) - px(style.borderRightWidth),
            height: px(style.height) - px(style.paddingTop) - px(style.paddingBottom) -
              px(style.borderTopWidth) - px(style.borderBottomWidth),
          };
          return {
            id: box.id,
            text: box.textContent,
            width: Math.ceil(metrics.width),
            height: Math.ceil(metrics.actualBoundingBoxAscent + metrics.actualBoundingBoxDescent),
            room,
          };
        });
      });
      const ids = measured.map((caption) => caption.id);
      for (const id of ['Label1', 'Button3', 'Button7', 'Button8', 'Label2', 'Label4', 'Label5', 'Label6',
        'Label7', 'Button1', 'Label3', 'Button6', 'Button4', 'Button5', 'Button2', 'Button9',
        'AidsSwitch', 'ClearSpoke', 'Step', 'Projector', 'SavePicture', 'CopyLink', 'Doppler',
        'Slit', 'Deproject'])
        assert.ok(ids.includes(id), `${id} measured`);
      const tooBig = measured.filter((caption) => caption.width > caption.room.width || caption.height > caption.room.height);
      assert.deepEqual(tooBig, [], 'captions larger than their controls');
      // With every part of the panel shown, each lies inside the panel and inside its group.
      await page.click('#Doppler');
      await page.click('#Slit');
      await waitUntilIdle(page);
      const outside = await page.evaluate(() => {
        const panel = document.getElementById('AidsPanel').getBoundingClientRect();
        const inside = (box, frame) => box.left >= frame.left - 0.5 && box.right <= frame.right + 0.5 &&
          box.top >= frame.top - 0.5 && box.bottom <= frame.bottom + 0.5;
        return [...document.querySelectorAll('#AidsPanel .group > *, #AidsPanel .group, #AidsPanel .label')]
          .filter((node) => node.getClientRects().length > 0)
          .filter((node) => !inside(node.getBoundingClientRect(), panel) || node.scrollWidth > node.clientWidth + 1 ||
            (node.parentElement.classList.contains('group') &&
             !inside(node.getBoundingClientRect(), node.parentElement.getBoundingClientRect())))
          .map((node) => node.id || node.className);
      });
      assert.deepEqual(outside, [], 'parts of the aids panel cut off');
      await closeProgram(page);
    });
  }
});
