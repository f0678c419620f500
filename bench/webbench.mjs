// The browser figures of tools/bench-web.sh, in headless Chromium:
//  - display frames (requestAnimationFrame ticks counted in the page) that bring a new picture
//    (the page's flush count moved since the tick before), over 10 s of an 11000-star run of
//    "mit Dunkler Materie", in a 1920 x 1080 viewport,
//    at the machine's speed and with the CPU throttled 4 times (a cheap laptop), then the same
//    two with the observing aids on (Doppler colours and the slit, at 60 degrees), started by a
//    lesson link;
//  - one differential frame's cost and one density-wave frame's in a browser build of
//    bench/framecost.cpp;
//  - time from the start of loading to the info page (ready), from the file system.
// Usage: node bench/webbench.mjs page SITE        frame rates and load time
//        node bench/webbench.mjs page SITE --lesson QUERY
//                                                 the frame rates of the run a lesson link
//                                                 starts (QUERY as after the "?", with start=),
//                                                 at both CPU speeds, instead
//        node bench/webbench.mjs framecost JS     the frame cost of that browser build
// Prints one line per figure.

import { fileURLToPath } from 'node:url';

const [mode, target, option, optionValue] = process.argv.slice(2);
if (option !== undefined && (option !== '--lesson' || !optionValue)) {
  console.error('usage: node bench/webbench.mjs page SITE [--lesson QUERY] | framecost JS');
  process.exit(2);
}
const lessonQuery = option === '--lesson' ? optionValue.replace(/^\?/, '') : undefined;
// The tests' modules read the site's layout as they load, so they load once it is named: the
// site measured, or for the frame cost the one tools/web.sh builds unless one is named.
if (mode === 'page') process.env.STERNWIRBEL_SITE = target;
process.env.STERNWIRBEL_SITE ??= fileURLToPath(new URL('../build-web/site', import.meta.url));
const {
  click, launchBrowser, openProgram, pageMapping, runWasmMain, siteFileUrl, sleep, waitForFlushes,
} = await import('../tests/web/lib/browser.mjs');
const { at, kClientSize } = await import('../tests/web/lib/layout.mjs');
const { generate } = await import('../tests/web/lib/session.mjs');

const kRunMs = 10000;
const kSettleMs = 1000;
const kLoads = 7;
const kProjector = { width: 1920, height: 1080, deviceScaleFactor: 1 };
const kSlowLaptopThrottling = 4;
// The observing aids' lesson: the run starts by itself, so the page opens at the projector's size.
const kObservingLesson = 'sterne=11000&inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=dm';

// The frame rate of the "mit Dunkler Materie" run of a generated galaxy, or of the run the
// lesson link with the query starts (which opens the page at the projector's size).
async function frameRate(browser, cpuThrottlingRate, lesson) {
  const page = await openProgram(browser, {
    seed: 2026,
    url: lesson ? `${siteFileUrl()}?${lesson}` : siteFileUrl(),
    viewport: lesson ? kProjector : undefined,
    prepare: async (tab) => {
      const session = await tab.createCDPSession();
      await session.send('Emulation.setCPUThrottlingRate', { rate: cpuThrottlingRate });
    },
  });
  if (!lesson) {
    // Generated in the tests' viewport, where layout points are page points, then fitted to
    // the projector's.
    await generate(page, { densityKeys: ['End'] });
    await page.setViewport(kProjector);
    await page.waitForFunction((width) => document.getElementById('Form1').getBoundingClientRect().width > width,
      { timeout: 10000 }, kClientSize.width);
    await click(page, (await pageMapping(page))(at.mitDunklerMaterie));
  }
  await waitForFlushes(page, 1);
  await sleep(kSettleMs);
  // A display frame brings a new picture when the program has put one on the canvas since the
  // display frame before it; a throttled page can also put more than the display shows.
  const result = await page.evaluate((runMs) => new Promise((resolve) => {
    const status = globalThis.Sternwirbel.status;
    let ticks = 0;
    let fresh = 0;
    let firstFlushes;
    let lastFlushes;
    let start;
    const tick = (now) => {
      if (start === undefined) {
        start = now;
        firstFlushes = status.flushes;
      } else {
        ++ticks;
        if (status.flushes !== lastFlushes) ++fresh;
      }
      lastFlushes = status.flushes;
      if (now - start < runMs) requestAnimationFrame(tick);
      else resolve({ ticks, fresh, flushes: status.flushes - firstFlushes, ms: now - start });
    };
    requestAnimationFrame(tick);
  }), kRunMs);
  const stars = await page.evaluate(() => document.getElementById('Edit1')?.value ?? '');
  const program = await page.evaluate(() => globalThis.Sternwirbel.status.program ?? 'sternwirbel.js');
  await page.close();
  return { ...result, stars, program };
}

async function frameCost(browser) {
  return (await runWasmMain(browser, target, [])).join('\n');
}

// Milliseconds from the start of navigation to the first moment the page reports ready.
async function loadTimes(browser) {
  const times = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await browser.newPage();
    await page.goto(siteFileUrl(), { waitUntil: 'domcontentloaded' });
    const ms = await page.waitForFunction(
      () => globalThis.Sternwirbel?.status.ready === true && performance.now(),
      { polling: 2, timeout: 10000 });
    times.push(await ms.jsonValue());
    await page.close();
  }
  return times.sort((a, b) => a - b);
}

const browser = await launchBrowser();
try {
  if (mode === 'framecost') {
    console.log(await frameCost(browser));
  } else {
    const runs = lessonQuery
      ? [{ lesson: lessonQuery, label: `, lesson ${lessonQuery}` }]
      : [{ lesson: undefined, label: '' }, { lesson: kObservingLesson, label: ', Doppler colours and the slit' }];
    for (const { lesson, label } of runs) for (const throttling of [1, kSlowLaptopThrottling]) {
      const rate = await frameRate(browser, throttling, lesson);
      const cpu = throttling === 1 ? 'CPU as it is' : `CPU throttled ${throttling}x`;
      console.log(`display frames with a new picture, ${kProjector.width} x ${kProjector.height}, ${cpu}${label}, ${rate.program}, over ${(rate.ms / 1000).toFixed(1)} s, ${rate.stars} stars: ${rate.fresh} of ${rate.ticks} requestAnimationFrame ticks (${(100 * rate.fresh / rate.ticks).toFixed(1)} %; ${rate.flushes} pictures put on the canvas)`);
    }
    if (!lessonQuery) {
      const times = await loadTimes(browser);
      console.log(`load to info page from file://: median ${times[kLoads >> 1].toFixed(0)} ms, slowest ${times[kLoads - 1].toFixed(0)} ms of ${kLoads}`);
    }
  }
} finally {
  await browser.close();
}
