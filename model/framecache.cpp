#include "model/framecache.h"

#include <algorithm>
#include <cmath>

#include "model/galaxystate.h"
#include "model/glyphplotter.h"
#include "model/mapping.h"
#include "model/polarangle.h"
#include "model/vectorstate.h"

namespace sternwirbel {

double FrameCache::Turn(const GalaxyState& state, const SharedSpeed& shared, double f) const {
  const double omega = static_cast<double>(state.DarkWeight) * shared.omegaDark +
                       static_cast<double>(state.NoDarkWeight) * shared.omegaNoDark;
  return f * omega;
}

void FrameCache::Prepare(const GalaxyState& state) {
  ClearUpperVectorState();
  rigidCount_ = std::max(state.StarCount, 0);
  differentialCount_ = std::max(state.StarCount, 1);
  const int count = std::max(differentialCount_, rigidCount_);
  runCount_ = 0;
  for (int k = 0; k < count; ++k) {
    const TStar& star = state.Stars[k + 1];
    const double c = std::cos(star.Phase);
    const double s = std::sin(star.Phase);
    const auto index = static_cast<std::size_t>(k);
    x0_[index] = state.Scale * (star.A * c * star.CosTilt - star.B * s * star.SinTilt);
    y0_[index] = state.Scale * (star.A * c * star.SinTilt + star.B * s * star.CosTilt);
    xq_[index] = state.Scale * (-star.A * s * star.CosTilt - star.B * c * star.SinTilt);
    yq_[index] = state.Scale * (-star.A * s * star.SinTilt + star.B * c * star.CosTilt);
    const double r = std::sqrt(star.X * star.X + star.Y * star.Y) * state.Scale;
    const double psi = PolarAngle(star.X, star.Y);
    a_[index] = r * std::cos(psi);
    b_[index] = r * std::sin(psi);
    kind_[index] = star.Kind;
    if (runCount_ == 0 ||
        star.OmegaDark != runs_[static_cast<std::size_t>(runCount_ - 1)].omegaDark ||
        star.OmegaNoDark != runs_[static_cast<std::size_t>(runCount_ - 1)].omegaNoDark) {
      runs_[static_cast<std::size_t>(runCount_++)] = {k, k, star.OmegaDark, star.OmegaNoDark};
    }
    runs_[static_cast<std::size_t>(runCount_ - 1)].end = k + 1;
  }
}

void FrameCache::PlotDifferential(const GalaxyState& state, double f, Raster& canvas) const {
  GlyphPlotter plotter(canvas, state.StarColor);
  const double cosInclination = state.CosInclination;
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const double turn = Turn(state, shared, f);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    const int end = std::min(shared.end, differentialCount_);
    for (int k = shared.first; k < end; ++k) {
      const auto i = static_cast<std::size_t>(k);
      plotter.Plot(DifferentialAt(i, c, s, cosInclination), kind_[i]);
    }
  }
}

void FrameCache::PlotRigid(const GalaxyState& state, double phi, Raster& canvas) const {
  GlyphPlotter plotter(canvas, state.StarColor);
  const double cosInclination = state.CosInclination;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  for (int k = 0; k < rigidCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    plotter.Plot(RigidAt(i, c, s, cosInclination), kind_[i]);
  }
}

ScreenPoint FrameCache::DifferentialPoint(const GalaxyState& state, int j, double f) const {
  const auto i = static_cast<std::size_t>(j - 1);
  const auto* run = std::find_if(runs_.begin(), runs_.begin() + runCount_,
                                 [j](const SharedSpeed& shared) { return j - 1 < shared.end; });
  const double turn = Turn(state, *run, f);
  return DifferentialAt(i, std::cos(turn), std::sin(turn), state.CosInclination);
}

ScreenPoint FrameCache::RigidPoint(const GalaxyState& state, int j, double phi) const {
  const auto i = static_cast<std::size_t>(j - 1);
  return RigidAt(i, std::cos(phi), std::sin(phi), state.CosInclination);
}

}  // namespace sternwirbel
