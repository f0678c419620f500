#pragma once

namespace sternwirbel {

// Clears the upper halves of the AVX registers when the processor has them. Code that leaves
// them dirty (the toolkit's drawing does) makes every later SSE instruction, and so every
// sine and cosine of the standard library, pay a transition penalty of about ten times their
// cost. Call before a long stretch of arithmetic. Harmless and nearly free everywhere.
void ClearUpperVectorState();

// Whether the four-stars-at-a-time code of the frame path may run (see fourlanes.h): on
// x86-64 when the processor has AVX2; in WebAssembly when the build has 128-bit vectors.
bool HasVectorUnit();

}  // namespace sternwirbel
