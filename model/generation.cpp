/*
 * Fills the star table ellipse by ellipse and plots each star as it is made. The sharpness
 * position becomes one axis ratio for the whole galaxy, the state's density factor governs how
 * many stars an ellipse gets, and the random source supplies band, phase and glyph.
 * BeginGeneration has to come first: it asks running loops to stop and resets the view before
 * GenerateGalaxy rewrites the records.
 */
#include "model/generation.h"

#include <array>
#include <cmath>

#include "model/base/vectorstate.h"
#include "model/frame/glyphplotter.h"
#include "model/frame/mapping.h"
#include "model/galaxy/rotationlaws.h"

namespace sternwirbel {

namespace {

void DrawAxes(Raster& canvas, TColor penColor) {
  constexpr int kFar = kDrawingAreaSize;
  canvas.SetPenColor(penColor);
  canvas.MoveTo(1, ScreenCentre);
  canvas.LineTo(kFar, ScreenCentre);
  canvas.MoveTo(ScreenCentre, 1);
  canvas.LineTo(ScreenCentre, kFar);
}

constexpr double kEccentricityPerPosition = 0.02;
// Phase is drawn in [0, 6.285), a hair over a full turn, as the model has always done.
constexpr double kPhaseRange = 6.285;
// The fill rule's star bound DensityFactor A exp(-0.014 A) peaks at A = 1 / 0.014.
constexpr double kDensityFalloffPerUnit = 0.014;
constexpr int kKindCount = 5;

}  // namespace

std::optional<DensityRow> DensityRowFor(int position) {
  for (const DensityRow& row : kDensityTable) {
    if (row.Position == position) return row;
  }
  return std::nullopt;
}

double EccentricityFor(int sharpnessPosition) {
  return sharpnessPosition * kEccentricityPerPosition;
}

double AxisRatioFor(int sharpnessPosition) {
  const double eccentricity = EccentricityFor(sharpnessPosition);
  // Position 30 gives e = 0.6 and a ratio of 0.8; above 50 the root's argument turns negative and
  // the result is not a number.
  return std::sqrt(1.0 - eccentricity * eccentricity);
}

void BeginGeneration(GalaxyState& state) {
  state.CosInclination = 1;
  state.StillView = true;
  state.Paused = false;
  state.StopRequested = true;
  // A start still waiting would otherwise be taken over by the newest loop at its next stop check.
  state.PendingStart.reset();
  // The clock and the trails belong to the galaxy on show.
  state.Aids.Motion = FrameMotion{};
  state.Aids.TrailFill = 0;
}

void GenerateGalaxy(GalaxyState& state, WindowHost& host, int sharpnessPosition) {
  ClearUpperVectorState();
  const double axisRatio = AxisRatioFor(sharpnessPosition);
  ++state.StarTableVersion;
  state.StarCount = 0;
  Raster& canvas = host.PaintBoxCanvas();
  DrawAxes(canvas, state.PenColor);
  GlyphPlotter plotter(canvas, state.StarColor);

  for (int i = 1; i <= kEllipseCount; ++i) {
    int ellipseStarCount = 0;
    const double tilt = EllipseTilt(i);
    const double sinTilt = std::sin(tilt);
    const double cosTilt = std::cos(tilt);
    const double omegaDark = OmegaDarkFor(i);
    const double omegaNoDark = OmegaNoDarkFor(i);
    for (;;) {
      // The draws come in the order band, phase, kind; another order would make a different galaxy
      // from the same random sequence.
      const int band = state.Random.Integer(kBandCount);
      const double a = band + InnerSemiMajorAxis(i);
      const double b = a * axisRatio;
      const double phase = state.Random.Real() * kPhaseRange;
      const double x = a * std::cos(phase) * cosTilt - b * std::sin(phase) * sinTilt;
      const double y = a * std::cos(phase) * sinTilt + b * std::sin(phase) * cosTilt;
      // Generation always maps face-on.
      const ScreenPoint pixel = MapToScreen(state.Scale, 1.0, x, y);
      const int kind = state.Random.Integer(kKindCount);
      plotter.Plot(pixel, kind);
      ++ellipseStarCount;
      state.StarCount = CheckedAdd(state.StarCount, 1);
      state.Stars[state.StarCount] =
          TStar{x, y, kind, a, b, phase, sinTilt, cosTilt, omegaDark, omegaNoDark};
      // Tested after the star is stored, so an ellipse gets at least one. The bound uses this
      // star's own a: at factor 5.37 on ellipse 1, band 0 (a = 3.8) ends the loop from the 20th
      // star on, band 3 (a = 6.8) only from the 34th.
      if (!(ellipseStarCount <= state.DensityFactor * a * std::exp(-kDensityFalloffPerUnit * a)))
        break;
    }
    host.FlushPaintBox();
  }
}

}  // namespace sternwirbel
