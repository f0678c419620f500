#include "support/model/picturehashes.h"

#include <memory>

#include "fakehost.h"
#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/frame/frameglyphs.h"
#include "model/galaxystate.h"
#include "model/generation.h"
#include "model/inclinationview.h"
#include "support/model/halfpixelstars.h"

using namespace sternwirbel;

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// Runs one animation through the program's own loop, as its button starts it, and hashes the
// drawing area at each requested frame; ends the run after the last one.
template <class Start>
void HashRun(GalaxyState& state, const PictureRequest& request, const std::string& name,
             std::vector<NamedHash>& out, Start start) {
  if (request.frames.empty()) return;
  FakeHost host;
  std::size_t next = 0;
  host.onFlush = [&](int flush) {
    if (flush != request.frames[next]) return;
    out.push_back({name + " " + std::to_string(flush), PictureHash(host.screen)});
    if (++next == request.frames.size()) RequestEnd(state);
  };
  start(state, host);
}

}  // namespace

std::uint64_t PictureHash(const Raster& picture) {
  std::uint64_t hash = kFnvOffsetBasis;
  const auto add = [&hash](std::uint32_t byte) {
    hash ^= byte;
    hash *= kFnvPrime;
  };
  const Pixel* pixel = picture.Bits();
  const Pixel* const end = pixel + std::ptrdiff_t{picture.Width()} * picture.Height();
  for (; pixel != end; ++pixel) {
    add((*pixel >> 16) & 0xFFu);
    add((*pixel >> 8) & 0xFFu);
    add(*pixel & 0xFFu);
    add(0xFFu);
  }
  return hash;
}

namespace {

// Stars at exact half-pixel offsets drawn by the frame path's differential and rigid plots:
// pictures that show how halves are rounded (to even), four stars at a time for most of them.
void HashHalves(const PictureRequest& request, std::vector<NamedHash>& out) {
  GalaxyFixture galaxy(request.seed);
  GalaxyState& state = *galaxy.state;
  state.Frames.UseVectorUnit(request.vectorUnit);
  PlaceHalfPixelStars(state, [](const TStar&) {});
  state.Frames.Prepare(ViewOf(state));
  auto glyphs = std::make_unique<FrameGlyphs>();
  for (const bool rigid : {false, true}) {
    Raster picture(kDrawingAreaSize, kDrawingAreaSize);
    glyphs->Begin(picture, state.StarColor);
    if (rigid)
      state.Frames.PlotRigid(ViewOf(state), 0, *glyphs);
    else
      state.Frames.PlotDifferential(ViewOf(state), 0, *glyphs);
    glyphs->Draw();
    out.push_back({rigid ? "halves rigid" : "halves differential", PictureHash(picture)});
  }
}

}  // namespace

std::vector<NamedHash> PictureHashes(const PictureRequest& request) {
  std::vector<NamedHash> out;
  GalaxyFixture galaxy(request.seed);
  GalaxyState* const state = galaxy.state.get();
  state->Frames.UseVectorUnit(request.vectorUnit);
  state->Speed = request.speed;
  state->DensityFactor = DensityRowFor(request.densityPosition)->DensityFactor;
  galaxy.Generate(request.sharpnessPosition);
  FakeHost& window = galaxy.host;
  out.push_back({"generated", PictureHash(window.screen)});

  ApplyInclination(*state, window, request.inclinationDegrees);
  out.push_back(
      {"inclined " + std::to_string(request.inclinationDegrees), PictureHash(window.screen)});
  ApplyInclination(*state, window, 0);

  HashRun(*state, request, "dark", out, [](GalaxyState& s, WindowHost& host) {
    StartDifferentialRotation(s, host, Law::WithDarkMatter);
  });
  HashRun(*state, request, "nodark", out, [](GalaxyState& s, WindowHost& host) {
    StartDifferentialRotation(s, host, Law::WithoutDarkMatter);
  });
  HashRun(*state, request, "rigid", out,
          [](GalaxyState& s, WindowHost& host) { StartRigidRotation(s, host); });
  // Last, since the smooth disc draws its azimuths from the galaxy's random state.
  state->Wave.UseVectorUnit(request.vectorUnit);
  state->Aids.Shown = true;
  state->Aids.Arms = ArmMotion::DensityWave;
  HashRun(*state, request, "wave", out, [](GalaxyState& s, WindowHost& host) {
    StartDifferentialRotation(s, host, Law::WithDarkMatter);
  });
  state->Aids = TeachingAids{};
  HashHalves(request, out);
  return out;
}
