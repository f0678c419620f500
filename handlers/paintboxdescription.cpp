#include "handlers/paintboxdescription.h"

#include "handlers/texts.h"

namespace sternwirbel {

namespace {

// The captions of the buttons that start each motion, so that the text names the motion as
// the control panel does.
TextId MotionCaption(ShownMotion motion, bool lawHidden) {
  if (lawHidden) return TextId::MysteryGalaxy;
  switch (motion) {
    case ShownMotion::WithDarkMatter:
      return TextId::WithDarkMatter;
    case ShownMotion::WithoutDarkMatter:
      return TextId::WithoutDarkMatter;
    case ShownMotion::RigidDisc:
    case ShownMotion::None:
      break;
  }
  return TextId::RigidDisc;
}

}  // namespace

std::string DescribePaintBox(const PaintBoxView& view) {
  std::string text;
  if (view.starCount <= 0) {
    // Before the first generation the area is black whatever else happens: a motion started
    // then has no stars to move.
    text = Text(TextId::NoGalaxyYet);
  } else {
    const std::string stars = std::to_string(view.starCount);
    const std::string degrees = std::to_string(view.inclinationDegrees);
    if (view.motion == ShownMotion::None)
      text = FillText(TextId::GalaxyStill, {stars, degrees});
    else
      text = FillText(view.paused ? TextId::GalaxyPaused : TextId::GalaxyRunning,
                      {stars, degrees, Text(MotionCaption(view.motion, view.lawHidden))});
  }
  if (view.coveredByInfoPage) text = FillText(TextId::CoveredByInfoPage, {text});
  return text;
}

}  // namespace sternwirbel
