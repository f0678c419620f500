/*
 * Puts the state of the drawing area into words for its text alternative, the aids panel's line
 * and a saved picture's name. All three work from one PaintBoxView and test it in the same order:
 * no stars, then no motion, then the law. Each checks lawHidden before it names the law, so a
 * mystery stays unnamed in all of them.
 */
#include "handlers/paintboxdescription.h"

#include <algorithm>
#include <cmath>

#include "handlers/lesson.h"
#include "handlers/texts.h"

namespace sternwirbel {

TextId LawCaption(Law law) {
  switch (law) {
    case Law::WithDarkMatter:
      return TextId::WithDarkMatter;
    case Law::WithoutDarkMatter:
      return TextId::WithoutDarkMatter;
    // Leaves the switch for the return below it, so that the function returns a caption on every
    // path.
    case Law::Rigid:
      break;
  }
  return TextId::RigidDisc;
}

std::string DescribePaintBox(const PaintBoxView& view) {
  std::string text;
  if (view.starCount <= 0) {
    // Before the first generation the area is black whatever else happens: a motion started
    // then has no stars to move.
    text = Text(TextId::NoGalaxyYet);
  } else {
    const std::string stars = std::to_string(view.starCount);
    const std::string degrees = std::to_string(view.inclinationDegrees);
    if (!view.motion)
      text = FillText(TextId::GalaxyStill, {stars, degrees});
    else
      text = FillText(view.paused ? TextId::GalaxyPaused : TextId::GalaxyRunning,
                      {stars, degrees,
                       Text(view.lawHidden ? TextId::MysteryGalaxy : LawCaption(*view.motion))});
  }
  if (view.coveredByInfoPage) text = FillText(TextId::CoveredByInfoPage, {text});
  return text;
}

std::string RunningLawText(const PaintBoxView& view) {
  if (view.starCount <= 0 || !view.motion) return std::string(Text(TextId::LawLineStill));
  return FillText(view.paused ? TextId::LawLinePaused : TextId::LawLineRunning,
                  {Text(view.lawHidden ? TextId::MysteryGalaxy : LawCaption(*view.motion))});
}

std::string PictureFileName(const PaintBoxView& view, double elapsedMyr) {
  if (view.starCount <= 0) return std::string(Text(TextId::PictureFileName));
  const std::string degrees = std::to_string(view.inclinationDegrees);
  if (!view.motion) return FillText(TextId::PictureNameStill, {degrees});
  // motion is set here, so start.Given() holds on both branches, as StartName requires.
  const LessonStart start = view.lawHidden ? LessonStart::Mystery() : LessonStart::Of(*view.motion);
  // A negative time counts as 0, and halves round up: 249.5 gives 250.
  const auto myr = static_cast<long long>(std::lround(std::max(elapsedMyr, 0.0)));
  return FillText(TextId::PictureName,
                  {std::string(StartName(start)), degrees, std::to_string(myr)});
}

}  // namespace sternwirbel
