#include "model/vectorstate.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace sternwirbel {

namespace {
// Built for AVX alone, so the rest of the program still runs on any x86-64 processor.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }
const bool kHasAvx = __builtin_cpu_supports("avx");
}  // namespace

void ClearUpperVectorState() {
  if (kHasAvx) ZeroUpper();
}

}  // namespace sternwirbel

#else

namespace sternwirbel {
void ClearUpperVectorState() {}
}  // namespace sternwirbel

#endif
