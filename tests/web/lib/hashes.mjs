// The fingerprints of tests/support/model/picturehashes.h from the desktop build (the native
// printhashes program) and from the browser builds of the same sources (printhashes.js, and
// printhashes-simd.js beside it with WebAssembly's vectors, run in a tab of the browser under
// test).

import { execFileSync } from 'node:child_process';
import path from 'node:path';

import { runWasmMain } from './browser.mjs';

// A request as printhashes takes it: seed, TrackBar2 and TrackBar1 positions, speed,
// inclination of the still view, frame numbers; oneAtATime keeps the vector unit out.
export function hashArguments({ seed, density = 4, sharpness = 26, speed = 40, inclination = 80, frames = [], oneAtATime = false }) {
  const flags = oneAtATime ? ['--one-at-a-time'] : [];
  return [...flags, ...[seed, density, sharpness, speed, inclination, ...frames].map(String)];
}

function parse(lines) {
  const hashes = new Map();
  for (const line of lines) {
    const match = /^(.+): ([0-9a-f]{16})$/.exec(line.trim());
    if (match) hashes.set(match[1], match[2]);
  }
  return hashes;
}

export function nativeHashes(request) {
  const program = process.env.STERNWIRBEL_PRINTHASHES;
  if (!program) throw new Error('STERNWIRBEL_PRINTHASHES names the native printhashes program');
  const output = execFileSync(program, hashArguments(request), { encoding: 'utf8' });
  return parse(output.split('\n'));
}

// Runs a browser build's main in a fresh tab of browser: with WebAssembly's vectors when simd.
export async function browserBuildHashes(browser, request, { simd = false } = {}) {
  const plain = process.env.STERNWIRBEL_PRINTHASHES_JS;
  if (!plain) throw new Error('STERNWIRBEL_PRINTHASHES_JS names the browser build of printhashes');
  const script = simd ? path.join(path.dirname(plain), 'printhashes-simd.js') : plain;
  return parse(await runWasmMain(browser, script, hashArguments(request)));
}
