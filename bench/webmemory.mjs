// The page's memory over a long run, in headless Chromium: an 11000-star galaxy generated
// from the file system, "mit Dunkler Materie" running, and every 30 s the JavaScript heap
// (DevTools `Runtime.getHeapUsage`, before and after a garbage collection, and the page's
// `performance.memory`), the WebAssembly memory's byte length and the DOM's counters (nodes,
// event listeners). Prints one line per sample and, at the end, the growth from the sample at
// one minute to the largest after it.
// Usage: node bench/webmemory.mjs SITE [MINUTES]   (10 minutes unless given)

import {
  click, launchBrowser, openProgram, sleep, waitForFlushes,
} from '../tests/web/lib/browser.mjs';
import { at } from '../tests/web/lib/layout.mjs';
import { generate } from '../tests/web/lib/session.mjs';

const [site, minutesArgument] = process.argv.slice(2);
if (!site) throw new Error('usage: node bench/webmemory.mjs SITE [MINUTES]');
process.env.STERNWIRBEL_SITE = site;
const kRunMs = Number(minutesArgument ?? 10) * 60000;
const kSampleEveryMs = 30000;
// From here on the heap is expected to stay level: the page's code is compiled and warm.
const kSettledAfterMs = 60000;

const kMiB = 1024 * 1024;
const mib = (bytes) => (bytes / kMiB).toFixed(2);

async function sample(page, client, startedAt) {
  const before = await client.send('Runtime.getHeapUsage');
  await client.send('HeapProfiler.collectGarbage');
  const after = await client.send('Runtime.getHeapUsage');
  const dom = await client.send('Memory.getDOMCounters');
  const inPage = await page.evaluate(() => ({
    usedJSHeapSize: performance.memory?.usedJSHeapSize ?? NaN,
    wasmBytes: globalThis.Module?.HEAP8?.buffer.byteLength ?? NaN,
    flushes: globalThis.Sternwirbel.status.flushes,
  }));
  return {
    seconds: Math.round((Date.now() - startedAt) / 1000),
    heapUsed: before.usedSize,
    heapAfterGc: after.usedSize,
    heapTotal: after.totalSize,
    ...inPage,
    nodes: dom.nodes,
    listeners: dom.jsEventListeners,
  };
}

function line(s) {
  return `${String(s.seconds).padStart(4)} s: JS heap ${mib(s.heapUsed)} MiB used, ${mib(s.heapAfterGc)} MiB after GC `
    + `(of ${mib(s.heapTotal)}), performance.memory ${mib(s.usedJSHeapSize)} MiB; WebAssembly memory `
    + `${mib(s.wasmBytes)} MiB; ${s.nodes} DOM nodes, ${s.listeners} listeners; ${s.flushes} frames shown`;
}

const browser = await launchBrowser();
try {
  const page = await openProgram(browser, { seed: 2026 });
  const client = await page.createCDPSession();
  await generate(page, { densityKeys: ['End'] });
  const stars = await page.evaluate(() => document.getElementById('Edit1').value);
  await click(page, at.mitDunklerMaterie);
  await waitForFlushes(page, 1);
  console.log(`"mit Dunkler Materie", ${stars} stars, sampled every ${kSampleEveryMs / 1000} s for ${kRunMs / 60000} min`);
  const startedAt = Date.now();
  const samples = [];
  for (;;) {
    samples.push(await sample(page, client, startedAt));
    console.log(line(samples.at(-1)));
    const next = samples.length * kSampleEveryMs;
    if (next > kRunMs) break;
    await sleep(startedAt + next - Date.now());
  }
  if (page.pageErrors.length) console.log(`script errors: ${page.pageErrors.join('; ')}`);

  const settled = samples.filter((s) => s.seconds * 1000 >= kSettledAfterMs);
  if (settled.length > 1) {
    const first = settled[0];
    const growth = (key) => Math.max(...settled.map((s) => s[key])) - first[key];
    console.log(`from ${first.seconds} s to the end, largest growth: JS heap after GC ${mib(growth('heapAfterGc'))} MiB `
      + `(${(100 * growth('heapAfterGc') / first.heapAfterGc).toFixed(1)} %), WebAssembly memory `
      + `${mib(growth('wasmBytes'))} MiB, DOM nodes ${growth('nodes')}, listeners ${growth('listeners')}; `
      + `${samples.at(-1).flushes - first.flushes} frames shown meanwhile`);
  }
  await page.close();
} finally {
  await browser.close();
}
