#pragma once

#include <string>

#include "model/base/raster.h"
#include "model/base/tcolor.h"
#include "model/diagrams/diagramaxes.h"
#include "model/observe/pitchhistory.h"

namespace sternwirbel {

// The aids' diagram of the arms' pitch over model time (pitchhistory.h): degrees, 0 to 90,
// over Myr since the run began, the arms' series and the marked spoke's, with a key beneath.
// Drawn once here for every front end, through DiagramAxes.

// The series' colours on the black ground, $00BBGGRR: the arms in Okabe and Ito's sky blue,
// the spoke in the marks' orange (kMarkColor) as its stars are drawn, apart for every eye.
inline constexpr TColor kArmsPitchColor = 0xE9B456;

// The pitch axis: 0 to 90 degrees, a radial line's pitch, ticked every 30.
inline constexpr double kMostPitchDegrees = 90;
// The time axis's end for a history whose last sample is at lastMyr: the first of 250, 500,
// 1000, 2000, 5000, 10000, ... Myr that reaches it, so that the axis grows in few steps.
double PitchTimeSpanMyr(double lastMyr);

// The key's and axes' words in the panel's language (PitchKeyTextsOf in handlers/unittexts.h).
struct PitchKeyTexts {
  std::string time;   // the time axis's unit
  std::string pitch;  // the pitch axis's unit
  std::string arms;   // the arms' series, with the radius it is measured at
  std::string spoke;  // the spoke's series
};

// Rows below the diagram that the key takes: one line of the small font and its samples.
inline constexpr int kPitchKeyHeight = 14;

// The diagram's axes in the raster's rows but the key's, for a history whose last sample is at
// lastMyr (0 for none). REQUIRES: at least 200 x (90 + kPitchKeyHeight) pixels.
DiagramAxes PitchDiagramAxes(int width, int height, double lastMyr, const PitchKeyTexts& texts,
                             char decimalMark = '.');

// Draws the axes, each series as a line two pixels high from sample to sample (broken where a
// sample has no value), and the key: each series' sample and name. REQUIRES: as above.
void DrawPitchDiagram(const PitchHistory& history, const PitchKeyTexts& texts, Raster& raster,
                      char decimalMark = '.');

}  // namespace sternwirbel
