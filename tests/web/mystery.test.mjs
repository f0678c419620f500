// The mystery galaxy on the page: until "Auflösen" no text of the page, no node of its
// accessibility tree, neither its title nor its address nor the copied link names the running
// law, for each of the three laws, and the probe says it is locked; the first answer is told
// right or wrong and is the only one; "Auflösen", allowed by the link's loesung=1 alone, names
// the law and shows its curve; the same code gives the same law again, and codes give all
// three laws.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  closeProgram, isShown, openProgram, programStatus, siteFileUrl, textOf, useBrowser, waitForFlushes,
  waitForText, waitUntilShown, kStepTimeoutMs,
} from './lib/browser.mjs';
import { catalogue } from './lib/catalogue.mjs';

const texts = catalogue().de;
const kLaws = [
  { caption: texts.WithDarkMatter, title: texts.CurveWithDarkMatter, answer: 'AnswerDark' },
  { caption: texts.WithoutDarkMatter, title: texts.CurveWithoutDarkMatter, answer: 'AnswerNoDark' },
  { caption: texts.RigidDisc, title: texts.CurveRigid, answer: 'AnswerRigid' },
];
const kNames = kLaws.flatMap((law) => [law.caption, law.title]);
// The start values that name a law in a link.
const kLinkLaws = ['start=dm', 'start=ohne', 'start=starr'];
// With the panel open the window's content reaches to (1094, 1058).
const kAidsViewport = { width: 1094, height: 1058 };

function filled(text, ...values) {
  return values.reduce((result, value, k) => result.replace(`%${k + 1}`, value), text);
}

// Every text the page gives, but a control's caption that is exactly a law's: the three law
// buttons and the three answers show every law whatever runs. The shown texts of the DOM, its
// labels and value texts, the title, and each node's name, description and value in the
// accessibility tree.
async function pageTexts(page) {
  const dom = await page.evaluate((captions) => {
    const found = [document.title];
    const shown = (element) => element.getClientRects().length > 0;
    for (const element of document.querySelectorAll('body *')) {
      if (!shown(element)) continue;
      for (const node of element.childNodes) {
        const text = node.nodeType === Node.TEXT_NODE ? node.textContent.trim() : '';
        if (text && !captions.includes(text)) found.push(text);
      }
      for (const name of ['aria-label', 'aria-valuetext', 'title', 'alt'])
        if (element.hasAttribute(name)) found.push(element.getAttribute(name));
    }
    return found;
  }, kLaws.map((law) => law.caption));
  const cdp = await page.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const tree = nodes.filter((node) => !node.ignored)
    .flatMap((node) => [node.name?.value, node.description?.value, node.value?.value])
    .filter((text) => typeof text === 'string' && text !== '' && !kLaws.some((law) => law.caption === text));
  return [...dom, ...tree];
}

// Clicks the control and waits until the mystery group shows one of the texts.
async function answered(page, id, expected) {
  await page.click(`#${id}`);
  await page.waitForFunction((choices) => choices.includes(document.getElementById('MysteryText').textContent),
    { timeout: kStepTimeoutMs }, expected);
  return textOf(page, 'MysteryText');
}

// Opens the mystery of code and plays it through: returns what the page showed before and
// after "Auflösen", and which law it then named.
async function playMystery(browser, code) {
  const url = `${siteFileUrl()}?raetsel=${code}&inklination=60&doppler=1&spalt=1&loesung=1`;
  const page = await openProgram(browser, { url, seed: 3, viewport: kAidsViewport });
  assert.equal(await isShown(page, 'errorBox'), false);
  await waitUntilShown(page, 'Panel7', false);
  await waitForFlushes(page, 5);
  await waitForText(page, 'MysteryText', filled(texts.MysteryAsk, code));
  // The panel's refresh has run under the hidden law.
  await waitForText(page, 'Clock', texts.MysteryClock);
  await waitForText(page, 'CurveTitle', texts.CurveMystery);
  const hidden = await pageTexts(page);
  const probe = await textOf(page, 'Probe');
  const address = await page.evaluate(() => location.href);
  await page.click('#CopyLink');
  await page.waitForFunction(() => globalThis.Sternwirbel.status.copiedLink !== undefined, { timeout: kStepTimeoutMs });
  const copied = (await programStatus(page)).copiedLink;

  await page.click('#Solve');
  await page.waitForFunction(() => document.getElementById('Solve').disabled, { timeout: kStepTimeoutMs });
  const solvedText = await textOf(page, 'MysteryText');
  const law = kLaws.findIndex((candidate) => solvedText === filled(texts.MysterySolved, code, candidate.caption));
  const solved = {
    title: await textOf(page, 'CurveTitle'),
    description: await textOf(page, 'PaintBoxDescription'),
  };
  await closeProgram(page);
  return { code, hidden, probe, address, copied, law, solved, solvedText };
}

describe('the mystery galaxy', () => {
  const chromium = useBrowser();

  it('hides its law until "Auflösen", for every law; a code gives the same law again', async () => {
    const played = [];
    for (let letter = 'A'.charCodeAt(0); letter <= 'Z'.charCodeAt(0); ++letter) {
      const code = `${String.fromCharCode(letter)}Q`;
      const run = await playMystery(chromium.browser, code);
      if (played.some((other) => other.law === run.law)) continue;
      played.push(run);
      if (played.length === 3) break;
    }
    assert.deepEqual(played.map((run) => run.law).sort(), [0, 1, 2], 'codes give all three laws');

    for (const run of played) {
      const law = kLaws[run.law];
      for (const name of kNames) {
        for (const text of run.hidden) assert.ok(!text.includes(name), `${run.code}: "${name}" in "${text}"`);
        assert.ok(!run.address.includes(name) && !run.copied.includes(name), run.code);
      }
      for (const value of kLinkLaws) {
        assert.ok(!run.address.includes(value), run.address);
        assert.ok(!run.copied.includes(value), run.copied);
      }
      assert.ok(run.copied.includes(`raetsel=${run.code}`), run.copied);
      assert.ok(run.copied.includes('loesung=1'), run.copied);
      assert.ok(run.hidden.includes(texts.CurveMystery));
      assert.equal(run.probe, texts.ProbeLocked);
      // "Auflösen" names it, and the curve is the law's again.
      assert.equal(run.solvedText, filled(texts.MysterySolved, run.code, law.caption));
      assert.equal(run.solved.title, law.title);
      assert.ok(run.solved.description.includes(law.caption), run.solved.description);
    }
    // Before "Auflösen" the three laws leave the same texts, but for the code.
    const [first, ...others] = played.map((run) => run.hidden.map((text) => text.replaceAll(run.code, 'CODE')));
    for (const other of others) assert.deepEqual(other, first);

    // The same code, opened again, is the same mystery.
    for (const run of played) assert.equal((await playMystery(chromium.browser, run.code)).law, run.law, run.code);
  });

  it('start=raetsel draws a mystery with one answer and no "Auflösen"; its link carries its code', async () => {
    const page = await openProgram(chromium.browser, { url: `${siteFileUrl()}?start=raetsel`, seed: 3, viewport: kAidsViewport });
    await waitUntilShown(page, 'Panel7', false);
    await page.waitForFunction(() => !document.getElementById('AnswerDark').disabled, { timeout: kStepTimeoutMs });
    const asked = await textOf(page, 'MysteryText');
    const code = asked.match(/^Rätsel (\w+):/)?.[1];
    assert.ok(code, asked);
    assert.equal(asked, `${filled(texts.MysteryAsk, code)}\n${texts.MysterySolveLocked}`);
    assert.equal(await page.$eval('#Solve', (node) => node.disabled), true);
    await waitForText(page, 'Probe', texts.ProbeLocked);
    await page.click('#CopyLink');
    await page.waitForFunction(() => globalThis.Sternwirbel.status.copiedLink !== undefined, { timeout: kStepTimeoutMs });
    const copied = (await programStatus(page)).copiedLink;
    assert.ok(copied.includes(`raetsel=${code}`) && !copied.includes('start='), copied);
    assert.ok(!copied.includes('loesung'), copied);

    // One answer: its verdict, then every answer and "Auflösen" closed, the law still hidden.
    const verdicts = [texts.MysteryRight, texts.MysteryWrong].map((verdict) =>
      `${filled(verdict, code, kLaws[0].caption)}\n${texts.MysteryOneAnswer}\n${texts.MysterySolveLocked}`);
    const verdict = await answered(page, kLaws[0].answer, verdicts);
    const closed = await page.evaluate(() => ['AnswerDark', 'AnswerNoDark', 'AnswerRigid', 'Solve']
      .map((id) => document.getElementById(id).disabled));
    assert.deepEqual(closed, [true, true, true, true]);
    assert.equal(await textOf(page, 'MysteryText'), verdict);
    assert.equal(await textOf(page, 'CurveTitle'), texts.CurveMystery);
    await closeProgram(page);
  });

  it('tells the one answer right or wrong, and "Rätsel starten" starts a mystery of its own', async () => {
    const page = await openProgram(chromium.browser, { url: `${siteFileUrl()}?lehrhilfen=1&loesung=1`, seed: 3, viewport: kAidsViewport });
    await page.click('#Button9');
    await waitUntilShown(page, 'Panel7', false);
    assert.equal(await textOf(page, 'MysteryText'), texts.MysteryIdle);
    assert.equal(await page.$eval('#Solve', (node) => node.disabled), true);
    await page.click('#MysteryStart');
    await page.waitForFunction(() => !document.getElementById('Solve').disabled, { timeout: kStepTimeoutMs });
    const asked = await textOf(page, 'MysteryText');
    const code = asked.match(/^Rätsel (\w+):/)?.[1];
    assert.ok(code, asked);
    assert.equal(asked, filled(texts.MysteryAsk, code));
    const chosen = kLaws[1];
    const verdict = await answered(page, chosen.answer, [texts.MysteryRight, texts.MysteryWrong]
      .map((text) => `${filled(text, code, chosen.caption)}\n${texts.MysteryOneAnswer}`));
    assert.equal(await page.$eval('#AnswerDark', (node) => node.disabled), true);
    // "Auflösen" names the law, and the one verdict was right exactly when it chose that law.
    const solved = await answered(page, 'Solve', kLaws.map((law) => filled(texts.MysterySolved, code, law.caption)));
    const law = kLaws.find((candidate) => solved === filled(texts.MysterySolved, code, candidate.caption));
    assert.equal(verdict.startsWith(filled(texts.MysteryRight, code, chosen.caption)), law === chosen, verdict);
    await waitForText(page, 'CurveTitle', law.title);
    await closeProgram(page);
  });
});
