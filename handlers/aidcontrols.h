#pragma once

#include <string>

#include "handlers/lesson.h"
#include "model/raster.h"

namespace sternwirbel {

// What the teaching aids' handlers need of the window beyond FormControls: the switch, the
// panel below the drawing area and its parts, and the clipboard. Implemented by each front end;
// every call happens on the GUI thread inside a handler and returns at once.
class AidControls {
 public:
  virtual ~AidControls() = default;

  // The panel opened or closed, and the switch showing which.
  virtual void ShowAidsPanel(bool shown) = 0;
  // The direction control shows the spoke's direction in degrees, or none (Lesson::kNoSpoke).
  virtual void ShowSpokeDirection(int degrees) = 0;
  virtual void ShowProjector(bool on) = 0;
  virtual void SetClockText(const std::string& text) = 0;
  virtual void SetCurveTitle(const std::string& text) = 0;
  // The rotation curve, drawn by the model; shown in the view's colours.
  virtual void ShowRotationCurve(const Raster& diagram) = 0;
  // "Link kopieren": the lesson of the present settings to the clipboard, written as the front
  // end opens one (a command line, a link).
  virtual void CopyLesson(const Lesson& lesson) = 0;
};

}  // namespace sternwirbel
