#pragma once

#include <string>

#include "handlers/lesson.h"
#include "model/aidsstate.h"
#include "model/base/raster.h"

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
  // The observing aids' controls show these settings: Doppler colours, the slit, its width
  // and whether its speeds are divided by sin(inclination).
  virtual void ShowObserving(const TeachingAids& aids) = 0;
  // The data set chosen beside the model's curve.
  virtual void ShowDataSet(DataSet data) = 0;
  // The texts of the panel that change with the galaxy, beside the clock and the curve's title.
  enum class PanelText {
    SlitTitle,  // what the slit diagram shows, or why it shows nothing
    Probe,      // the probe's readout; a screen reader announces it when it changes
    Source,     // the paper the chosen data come from
    CopyLink,   // the caption of "Link kopieren", which says for a while that it has copied
    Law,        // which law moves the stars (RunningLawText)
  };
  virtual void SetPanelText(PanelText which, const std::string& text) = 0;
  // The position-velocity diagram of the slit and the Doppler colours' scale, drawn by the
  // model; shown in the view's colours.
  virtual void ShowSlitDiagram(const Raster& diagram) = 0;
  virtual void ShowDopplerLegend(const Raster& legend) = 0;
  // The mystery group: its text, whether the answers can be pressed (while a mystery's law is
  // hidden and not yet answered) and whether "Auflösen" can (while it is hidden, in a lesson
  // that allows it).
  virtual void ShowMystery(bool answering, bool solvable, const std::string& text) = 0;
  // The spiral arms' group shows these settings (Arms, PatternSpeed, ForcePercent,
  // PitchDegrees) and the readout beneath them: where corotation lies for the running law.
  virtual void ShowArms(const TeachingAids& aids, const std::string& readout) = 0;
  // The arms' pitch over the run's time (pitchdiagram.h), drawn by the model; shown in the
  // view's colours in the spiral arms' group.
  virtual void ShowPitchDiagram(const Raster& diagram) = 0;
  // "Link kopieren": the lesson of the present settings to the clipboard, written as the front
  // end opens one (a command line, a link).
  virtual void CopyLesson(const Lesson& lesson) = 0;
  // The lesson code box: what is typed in it now, as typed.
  virtual std::string TypedLessonCode() const = 0;
  // "QR-Code": the lesson's link shown large, as a QR code where the front end knows the site's
  // web address, with code, the worksheet step's code of that lesson (empty when it is none).
  virtual void ShowLessonQr(const Lesson& lesson, const std::string& code) = 0;
  // "Bild speichern": the drawing area as it is shown now, saved by the front end's own means
  // (a file dialog, a download) under the name offered (PictureFileName).
  virtual void SavePicture(const std::string& fileName) = 0;
};

}  // namespace sternwirbel
