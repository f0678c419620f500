// Questions the tests ask of a picture read back from the page: { width, height, data } with
// data in RGBA byte order, as ImageData and decoded PNG screenshots hold it.

import { kBlack, kGrey, kWhite } from './layout.mjs';

export function colorAt(picture, x, y) {
  const i = (y * picture.width + x) * 4;
  const d = picture.data;
  return (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
}

export function count(picture, color) {
  let n = 0;
  for (let y = 0; y < picture.height; ++y)
    for (let x = 0; x < picture.width; ++x) n += colorAt(picture, x, y) === color ? 1 : 0;
  return n;
}

// The grey axes through (300, 300), from pixel 1 to the far edge, possibly under white stars.
export function axesDrawn(picture) {
  for (let k = 1; k < 600; ++k) {
    for (const color of [colorAt(picture, k, 300), colorAt(picture, 300, k)])
      if (color !== kGrey && color !== kWhite) return false;
  }
  return true;
}

// True when nothing is lit farther than halfHeight rows from the middle row 300.
export function blackOutsideBand(picture, halfHeight) {
  for (let y = 0; y < picture.height; ++y) {
    if (Math.abs(y - 300) <= halfHeight) continue;
    for (let x = 0; x < picture.width; ++x) if (colorAt(picture, x, y) !== kBlack) return false;
  }
  return true;
}

export function samePixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return false;
  return Buffer.compare(Buffer.from(a.data), Buffer.from(b.data)) === 0;
}

// Pixels that differ, leaving out the two axis lines (row 300 and column 300).
export function differencesOffAxes(a, b) {
  let n = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x)
      if (x !== 300 && y !== 300 && colorAt(a, x, y) !== colorAt(b, x, y)) ++n;
  return n;
}

// FNV-1a, 64 bits, over the RGBA bytes: the value tests/support/model/picturehashes.h computes.
// The 64-bit product is formed from two 32-bit halves; every intermediate stays below 2^53.
const kTwo32 = 2 ** 32;
export function pictureHash(picture) {
  let hi = 0xcbf29ce4;
  let lo = 0x84222325;
  const d = picture.data;
  for (let i = 0; i < d.length; ++i) {
    lo = (lo ^ d[i]) >>> 0;
    // (hi, lo) x (2^40 + 0x1b3) mod 2^64
    const low = lo * 0x1b3;
    const carry = Math.floor(low / kTwo32);
    hi = (hi * 0x1b3 + carry + ((lo << 8) >>> 0)) % kTwo32;
    lo = low % kTwo32;
  }
  return hi.toString(16).padStart(8, '0') + lo.toString(16).padStart(8, '0');
}
