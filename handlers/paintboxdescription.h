#pragma once

#include <optional>
#include <string>

#include "handlers/textids.h"
#include "model/galaxy/law.h"

namespace sternwirbel {

// The caption of the button that starts law, so that a text names the law as the control
// panel does.
TextId LawCaption(Law law);

// The facts the drawing area's text alternative is made of.
struct PaintBoxView {
  int starCount = 0;           // stars of the galaxy on display; 0 before the first generation
  int inclinationDegrees = 0;  // 0..80
  // The law moving the stars; none for the still picture of a generation.
  std::optional<Law> motion;
  bool paused = false;             // a running motion holds its frame
  bool coveredByInfoPage = false;  // the info page lies over the drawing area
  bool lawHidden = false;          // a mystery galaxy: the motion is not named
};

// The drawing area's text alternative in the current language, e.g. "Galaxie mit 7000 Sternen,
// Inklination 30 Grad, mit Dunkler Materie, läuft". Both front ends give it to assistive technology
// as the drawing area's accessible name; it changes with the facts above, never with a frame.
std::string DescribePaintBox(const PaintBoxView& view);

// The aids panel's line that says which law moves the stars, from the same facts: „mit Dunkler
// Materie“ running or paused, a mystery unnamed, or no motion.
std::string RunningLawText(const PaintBoxView& view);

// The name a saved picture of the drawing area is offered under: the law as a link names it,
// the inclination and, for a motion, its time since the start in whole millions of years
// (elapsedMyr), e.g. "galaxie-dm-60grad-250myr.png"; a mystery's law stays unnamed.
std::string PictureFileName(const PaintBoxView& view, double elapsedMyr);

}  // namespace sternwirbel
