#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/base/raster.h"
#include "model/base/tcolor.h"
#include "model/diagrams/diagramaxes.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/law.h"
#include "model/observe/measuredcurves.h"
#include "model/observe/probe.h"

namespace sternwirbel {

// The aids' v(r) diagram: the running law's rotation curve in kpc and km/s (physicalunits.h),
// the marked stars on it, a measured curve beside it, the Keplerian fall from the declining
// law's peak, and the probe. Drawn once here for every front end, through DiagramAxes.

// Colours of the diagram's parts on its black ground, $00BBGGRR: the data in Okabe and Ito's
// sky blue and yellow, made for colour-blind readers, and the probe in a violet chosen to stand
// apart from every other colour of the diagram in each kind of colour vision. Complemented as
// a whole in projector colours (a brown, a dark blue and a green on white), where they stay
// apart too. The law's curve and the Keplerian one are drawn in the stars' colour, the marks in
// kMarkColor.
inline constexpr TColor kMeasuredColor = 0xE9B456;       // sky blue: points and error bars
inline constexpr TColor kVisibleMatterColor = 0x42E4F0;  // yellow, two pixels wide
inline constexpr TColor kProbeColor = 0xFF00B4;          // violet

// The speed axis's top, km/s: above the flat law's 220 and the Milky Way's highest point with
// its error (233), the same for every law and data set so that pictures compare.
inline constexpr double kDiagramTopKmPerSecond = 250;

// What the diagram shows (RotationCurveSceneOf in statediagrams.h takes it from the state).
struct RotationCurveScene {
  Law law = Law::WithDarkMatter;  // whose curve is drawn
  bool lawHidden = false;         // a mystery: nothing that would tell the law
  DataSet data = DataSet::None;
  double probeKpc = kNoProbe;       // the probe's radius, none unless positive
  std::vector<int> markedEllipses;  // of the marked stars, 1..100
  TColor starColor = 0;             // the curves
  TColor penColor = 0;              // the axes
  // The resonance diagram in place of v(r) (DrawResonanceDiagram), for a pattern turning at
  // patternSpeed km/s/kpc.
  bool resonances = false;
  double patternSpeed = 18;
};

// The diagram's axes in a raster of width x height pixels: r from 0 to the model's rim
// (15 kpc), or as far as the chosen data set reaches, rounded up to 5 kpc (25 for the Milky
// Way, 45 for NGC 3198); v from 0 to kDiagramTopKmPerSecond. REQUIRES: at least 120 x 80.
DiagramAxes RotationDiagramAxes(int width, int height, DataSet data);

// The axes the scene is drawn on: RotationDiagramAxes, or ResonanceDiagramAxes for the
// resonance diagram.
DiagramAxes RotationCurveSceneAxes(const RotationCurveScene& scene, int width, int height);

// Draws the diagram over the whole raster: the axes with ticks and units; the law's curve out
// to the rim; under "ohne Dunkler Materie" the Keplerian
// v ~ r^-1/2 from the law's peak to the rim, dashed; the chosen data set's points with their
// error bars, and for NGC 3198 its visible matter's curve; the marked stars as dots on the
// law's curve; and with a probe set, its radius as a vertical line with a ring
// at the speed it reads. The resonance diagram instead where the scene asks for it.
// REQUIRES: at least 240 x 150 pixels.
void DrawRotationCurve(const RotationCurveScene& scene, Raster& diagram);

// The textbook's resonance diagram: a rotation curve's angular speeds over R (epicycles.h),
// Omega = v / R, Omega - kappa / 2 and Omega + kappa / 2, with a pattern speed Omega_p as a
// horizontal line; where that line meets them, ResonancesOf's radii: corotation
// (Omega = Omega_p) and the inner and outer Lindblad resonances (Omega -/+ kappa / 2 = Omega_p),
// each a ring. A hidden law leaves the axes and the line alone.
struct ResonanceScene {
  RotationCurve curve;
  bool lawHidden = false;
  double patternSpeed = 18;         // km/s/kpc
  std::vector<int> markedEllipses;  // dots on Omega, as on the v(r) curve
  double probeKpc = kNoProbe;       // its line, and a ring on Omega
  TColor starColor = 0;             // Omega's curve
  TColor penColor = 0;              // the axes
};
// The running law's: its curve (CurveOf) and the rest of the v(r) scene.
ResonanceScene ResonanceSceneOf(const RotationCurveScene& scene);

// Omega_p's line, and Omega -/+ kappa / 2, solid and dashed in kLindbladColour as the frame's
// circles are; the rings in kCorotationColour and kLindbladColour.
inline constexpr TColor kPatternSpeedColor = 0x739E00;  // Okabe and Ito's bluish green

// The axis of angular speed ends here, km/s/kpc: above every pattern speed the aids offer
// (5 to 60) and the Omega + kappa / 2 of the flat law's outer disc; Omega itself, which grows
// without bound towards the centre of a flat curve, leaves the diagram at its top.
inline constexpr double kResonanceTopKmPerSecondPerKpc = 100;
// R from 0 to the disc's rim (DiscRadiusKpc), Omega from 0 to kResonanceTopKmPerSecondPerKpc.
// REQUIRES: at least 120 x 80.
DiagramAxes ResonanceDiagramAxes(int width, int height);
// Draws the resonance diagram over the whole raster; curves and marks are clipped to the plot.
// REQUIRES: at least 240 x 150 pixels.
void DrawResonanceDiagram(const ResonanceScene& scene, Raster& diagram);

// The probe's smallest radius: the centre itself has no orbit to read.
inline constexpr double kMinProbeKpc = 0.1;
// The probe's grid, kpc: a click snaps to it and a keyboard step moves along it, on every r
// axis, so that the radius the readout shows to one decimal is the radius it reads.
inline constexpr double kProbeStepKpc = 0.1;
// The probe's radius at a pixel column of the diagram (a click or a drag): the column's radius
// on the nearest multiple of kProbeStepKpc, within kMinProbeKpc and the r axis's end.
double ProbeKpcAtPixel(const DiagramAxes& axes, int px);
// The probe's radius after `steps` keyboard steps of kProbeStepKpc (negative: inward): on the
// next multiple of the step in that direction, then each step further, within kMinProbeKpc and
// the r axis's end. Without a probe (kNoProbe) it starts from the centre.
double ProbeKpcAfterSteps(const DiagramAxes& axes, double kpc, int steps);

// The parts the diagram shows at present, for its key: the law, then Kepler, measured, visible
// matter, marks and probe where shown; of a hidden law only the measurements. The resonance
// diagram's: Omega, Omega - kappa / 2, Omega + kappa / 2, Omega_p, then corotation and the
// Lindblad resonances where the disc has them, marks and probe; of a hidden law Omega_p alone.
enum class CurvePart {
  Law,
  Kepler,
  Measured,
  VisibleMatter,
  Marks,
  Probe,
  Omega,
  InnerBranch,  // Omega - kappa / 2
  OuterBranch,  // Omega + kappa / 2
  PatternSpeed,
  Corotation,
  Lindblad
};
inline constexpr std::size_t kCurvePartCount = 12;
std::vector<CurvePart> ShownCurveParts(const RotationCurveScene& scene);
// A part's sample as the diagram draws it, centred on the black ground of a small raster
// (about 24 x 12), for the key. REQUIRES: at least 8 x 8.
void DrawCurvePartSample(const RotationCurveScene& scene, CurvePart part, Raster& sample);

// The key's words in the panel's language (CurveKeyTextsOf in handlers/unittexts.h).
struct CurveKeyTexts {
  // Each part's name, by CurvePart; the texts outlive the drawing (the catalogue's own).
  std::array<std::string_view, kCurvePartCount> parts;
  std::string scale;  // the scale the model is drawn to
  std::string note;   // where the law falls clearly faster than Kepler's; or empty
};

// Pixel rows below the diagram that its key takes: room for every part and both lines in
// either language, so that the panel keeps its size whatever is shown.
inline constexpr int kCurveKeyHeight = 80;

// The diagram (DrawRotationCurve) over the raster's rows but the last kCurveKeyHeight, and its
// key in those: each shown part's sample (DrawCurvePartSample) and name, in rows as they fit,
// then the scale and the note, wrapped at spaces; the words in the tick labels' colour and font.
// Returns the key's rows that hold ink, from the diagram's bottom; more than kCurveKeyHeight
// when the words do not fit. REQUIRES: at least 240 x (150 + kCurveKeyHeight) pixels.
int DrawRotationCurveWithKey(const RotationCurveScene& scene, const CurveKeyTexts& texts,
                             Raster& raster);

}  // namespace sternwirbel
