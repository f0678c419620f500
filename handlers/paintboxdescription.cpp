#include "handlers/paintboxdescription.h"

namespace sternwirbel {

namespace {

// The captions of the buttons that start each motion, so that the text names the motion as
// the control panel does.
const char* MotionCaption(ShownMotion motion) {
  switch (motion) {
    case ShownMotion::WithDarkMatter:
      return "mit Dunkler Materie";
    case ShownMotion::WithoutDarkMatter:
      return "ohne Dunkler Materie";
    case ShownMotion::RigidDisc:
      return "starre Scheibe";
    case ShownMotion::None:
      break;
  }
  return "";
}

}  // namespace

std::string DescribePaintBox(const PaintBoxView& view) {
  std::string text;
  if (view.starCount <= 0) {
    // Before the first generation the area is black whatever else happens: a motion started
    // then has no stars to move.
    text = "Noch keine Galaxie erzeugt";
  } else {
    text = "Galaxie mit " + std::to_string(view.starCount) + " Sternen, Inklination " +
           std::to_string(view.inclinationDegrees) + " Grad, ";
    if (view.motion == ShownMotion::None) {
      text += "steht still";
    } else {
      text += MotionCaption(view.motion);
      text += view.paused ? ", angehalten" : ", läuft";
    }
  }
  if (view.coveredByInfoPage) text += " (von der Infoseite verdeckt)";
  return text;
}

}  // namespace sternwirbel
