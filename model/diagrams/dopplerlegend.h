#pragma once

#include <string_view>

#include "model/base/raster.h"

namespace sternwirbel {

// The words under the Doppler legend's axis, in the panel's language: towards the viewer
// ("auf uns zu ←", the negative, blue side) and away ("→ von uns weg").
// The texts outlive the drawing (the catalogue's own).
struct DopplerLegendWords {
  std::string_view towards;
  std::string_view away;
};

// Pixel rows the words take below the legend's axis.
inline constexpr int kDopplerWordsHeight = 12;

// The Doppler colours' legend: a colour bar over the whole scale, -250 to 250 km/s
// (dopplercolours.h), with its axis in km/s below, laid out by DiagramAxes; with words, they
// stand in the last kDopplerWordsHeight rows, towards ending and away beginning beside 0 km/s,
// in the tick labels' colour. REQUIRES: at least 120 x 40 pixels, with words 120 x 52.
void DrawDopplerLegend(Raster& legend, bool projector, const DopplerLegendWords& words = {});

}  // namespace sternwirbel
