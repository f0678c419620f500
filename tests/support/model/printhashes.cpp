// Prints the fingerprints of picturehashes.h, one "name: hash" line each (hash in 16 hex
// digits). Built natively and for the browser from the same sources, so both builds answer the
// same question.
// Usage: printhashes [--one-at-a-time] SEED DENSITY SHARPNESS SPEED INCLINATION [FRAME...]
// --one-at-a-time keeps the frame path off the vector unit, to compare the two ways.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/generation.h"
#include "support/model/picturehashes.h"

namespace {
constexpr int kFixedArguments = 5;
// The script host stops a run that goes on longer than this.
constexpr int kLastFrame = 100000;
}  // namespace

int main(int argc, char** argv) {
  PictureRequest request;
  if (argc > 1 && std::strcmp(argv[1], "--one-at-a-time") == 0) {
    request.vectorUnit = false;
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  if (argc < 1 + kFixedArguments) {
    std::fprintf(stderr,
                 "usage: %s [--one-at-a-time] SEED DENSITY SHARPNESS SPEED INCLINATION "
                 "[FRAME...]\n",
                 argv[0]);
    return 2;
  }
  request.seed = std::strtoull(argv[1], nullptr, 10);
  request.densityPosition = std::atoi(argv[2]);
  request.sharpnessPosition = std::atoi(argv[3]);
  request.speed = std::atoi(argv[4]);
  request.inclinationDegrees = std::atoi(argv[5]);
  for (int i = 1 + kFixedArguments; i < argc; ++i) {
    const std::int64_t frame = std::atoll(argv[i]);
    if (frame < 1 || frame > kLastFrame ||
        (!request.frames.empty() && frame <= request.frames.back())) {
      std::fprintf(stderr, "frames must ascend within 1..%d\n", kLastFrame);
      return 2;
    }
    request.frames.push_back(frame);
  }
  if (!sternwirbel::DensityRowFor(request.densityPosition)) {
    std::fprintf(stderr, "density position must be 1..8\n");
    return 2;
  }
  for (const NamedHash& named : PictureHashes(request))
    std::printf("%s: %016" PRIx64 "\n", named.name.c_str(), named.hash);
  return 0;
}
