#include "model/base/vectorstate.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace sternwirbel {

namespace {
// Built for AVX alone, so the rest of the program still runs on any x86-64 processor.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }
const bool kHasAvx = __builtin_cpu_supports("avx");
const bool kHasAvx2 = __builtin_cpu_supports("avx2");
}  // namespace

void ClearUpperVectorState() {
  if (kHasAvx) ZeroUpper();
}

bool HasVectorUnit() { return kHasAvx2; }

}  // namespace sternwirbel

#else

namespace sternwirbel {
void ClearUpperVectorState() {}
#if defined(__wasm_simd128__)
bool HasVectorUnit() { return true; }
#else
bool HasVectorUnit() { return false; }
#endif
}  // namespace sternwirbel

#endif
