// The page's Content-Security-Policy, in the page of the folder (from the file system and from
// a web server) and in the single file: the policy allows the page's own scripts and styles,
// WebAssembly and nothing of another origin; the program runs under it with nothing refused,
// and a script put into the page, in any way, does not run.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  closeProgram, forgetPolicyViolations, kStepTimeoutMs, openProgram, policyViolations, siteFileUrl,
  siteFolder, startServer, useBrowser,
} from './lib/browser.mjs';
import { generate } from './lib/session.mjs';

// Sources a directive may name: the page's own origin, hashes, and the schemes of what a page
// makes or carries itself. A host, a scheme of the network or a wildcard would be another
// origin.
const kOwnSources = /^('self'|'none'|'wasm-unsafe-eval'|'sha256-[A-Za-z0-9+/]+=*'|data:|blob:)$/;

function directivesOf(policy) {
  const directives = new Map();
  for (const directive of policy.split(';').map((text) => text.trim()).filter(Boolean)) {
    const [name, ...sources] = directive.split(/\s+/);
    directives.set(name, sources);
  }
  return directives;
}

function checkPolicy(policy, { single }) {
  const directives = directivesOf(policy);
  assert.deepEqual(directives.get('default-src'), ["'none'"], policy);
  const scripts = directives.get('script-src');
  assert.ok(scripts.includes("'wasm-unsafe-eval'"), policy);
  assert.ok(!scripts.includes("'unsafe-inline'") && !scripts.includes("'unsafe-eval'"), policy);
  for (const [name, sources] of directives) {
    for (const source of sources) {
      // Style attributes alone may be inline: the layout places every control by one.
      if (name === 'style-src-attr' && source === "'unsafe-inline'") continue;
      assert.match(source, kOwnSources, `${name} ${source}`);
    }
    // Wherever the single file is put, that place's origin is not the program's.
    if (single) assert.ok(!sources.includes("'self'"), `${name} allows 'self' in the single file`);
  }
  assert.equal(directives.get('base-uri')?.[0], "'none'", policy);
}

// Ways a script could get into the page, each as a function run in the page with the address
// of a script and a style sheet on another origin; none may run or load. refused: the start
// of the directive the page reports.
const kInjections = [
  {
    what: 'an inline script element',
    refused: 'script-src',
    inject: () => {
      const script = document.createElement('script');
      script.textContent = 'globalThis.injectedRan = true;';
      document.head.append(script);
    },
  },
  {
    what: 'an inline script written as markup',
    refused: 'script-src',
    inject: () => {
      const range = document.createRange();
      document.body.append(range.createContextualFragment('<script>globalThis.injectedRan = true;</script>'));
    },
  },
  {
    what: 'an event handler attribute',
    refused: 'script-src',
    inject: () => {
      const target = document.createElement('div');
      target.setAttribute('onclick', 'globalThis.injectedRan = true;');
      document.body.append(target);
      target.click();
    },
  },
  {
    what: 'a string given to eval',
    refused: 'script-src',
    // From a task of the page's own: the browser's automation may allow eval in what it runs.
    inject: () => {
      setTimeout(() => {
        try {
          eval('globalThis.injectedRan = true;');
        } catch (error) {
          globalThis.injectedError = String(error);
        }
      });
    },
  },
  {
    what: 'a script of another origin',
    refused: 'script-src',
    inject: (script) => {
      const element = document.createElement('script');
      element.src = script;
      document.head.append(element);
    },
  },
  {
    what: 'a style sheet of another origin',
    refused: 'style-src',
    inject: (script, sheet) => {
      const link = document.createElement('link');
      link.rel = 'stylesheet';
      link.href = sheet;
      link.addEventListener('load', () => {
        globalThis.injectedRan = true;
      });
      document.head.append(link);
    },
  },
];

describe("the page's Content-Security-Policy", () => {
  const browser = useBrowser();
  let site;
  let other;
  const otherFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwirbel-other-origin-'));
  before(async () => {
    fs.writeFileSync(path.join(otherFolder, 'injected.js'), 'globalThis.injectedRan = true;\n');
    fs.writeFileSync(path.join(otherFolder, 'injected.css'), 'body { background: red; }\n');
    site = await startServer(siteFolder());
    other = await startServer(otherFolder);
  });
  after(() => {
    site?.stop();
    other?.stop();
    fs.rmSync(otherFolder, { recursive: true, force: true });
  });

  const pages = [
    { name: 'the folder from the file system', url: () => siteFileUrl() },
    { name: 'the folder from a web server', url: () => site.url },
    {
      name: 'the single file',
      url: () => pathToFileURL(path.join(siteFolder(), 'sternwirbel.html')).href,
      single: true,
    },
  ];
  for (const where of pages) {
    it(`${where.name}: the program runs, nothing put into the page does`, async () => {
      const page = await openProgram(browser.browser, { url: where.url(), seed: 5 });
      const policies = await page.$$eval('meta[http-equiv="Content-Security-Policy"]',
        (metas) => metas.map((meta) => meta.content));
      assert.equal(policies.length, 1, 'one policy');
      checkPolicy(policies[0], { single: where.single === true });
      // The program's own work under the policy: a galaxy generated and drawn.
      await generate(page);
      assert.deepEqual(await policyViolations(page), [], 'nothing the program needs is refused');
      assert.deepEqual(page.pageErrors, [], 'no script error in the page');

      const script = other.url.replace('index.html', 'injected.js');
      const sheet = other.url.replace('index.html', 'injected.css');
      for (const injection of kInjections) {
        await forgetPolicyViolations(page);
        await page.evaluate(injection.inject, script, sheet);
        await page.waitForFunction(() => globalThis.sternwirbelPolicyViolations.length > 0, {
          timeout: kStepTimeoutMs,
        }).catch((error) => assert.fail(`${injection.what}: no refusal reported (${error.message})`));
        const refused = await policyViolations(page);
        assert.ok(refused.every((line) => line.startsWith(injection.refused)),
          `${injection.what}: ${refused.join(', ')}`);
        assert.notEqual(await page.evaluate(() => globalThis.injectedRan), true, `${injection.what} ran`);
      }
      // Firefox also reports each refusal as an error of the page: those are the test's own.
      assert.ok(page.pageErrors.every((error) => error.includes('Content-Security-Policy')),
        page.pageErrors.join('\n'));
      page.pageErrors.length = 0;
      await forgetPolicyViolations(page);
      await closeProgram(page);
    });
  }
});
