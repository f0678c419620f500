#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "handlers/aidcontrols.h"
#include "handlers/barkeys.h"
#include "handlers/formcontrols.h"
#include "handlers/formhandlers.h"
#include "handlers/lesson.h"
#include "model/base/raster.h"
#include "model/base/screenpoint.h"
#include "model/diagrams/diagramaxes.h"
#include "model/diagrams/dopplerlegend.h"
#include "model/diagrams/pitchdiagram.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/galaxystate.h"
#include "model/teachingaids.h"
#include "model/windowhost.h"

namespace sternwirbel {

// The teaching aids' handlers, written once for every front end: the switch and the panel,
// the spoke of marked stars, the step while paused, the projector colours, the clock and the
// rotation curve, and a lesson given as a link or on the command line. They run, as the
// window's handlers do, inside the message loop or a running animation's pump. Everything
// passed in is owned by the caller and outlives them.
class AidHandlers {
 public:
  // Both diagrams, the rotation curve and the slit's position-velocity diagram, have this
  // size on every front end; it fits the narrowest column the desktop gives the panel.
  static constexpr int kCurveWidth = 240;
  static constexpr int kCurveHeight = 160;
  // The rotation curve's raster: the diagram, kCurveHeight rows, and its key below.
  static constexpr int kCurveWithKeyHeight = kCurveHeight + kCurveKeyHeight;
  static constexpr int kLegendWidth = 240;
  static constexpr int kLegendHeight = 40 + kDopplerWordsHeight;
  // The arms' pitch diagram, small beside the spiral's controls, and its key below.
  static constexpr int kPitchWidth = 240;
  static constexpr int kPitchHeight = 120 + kPitchKeyHeight;

  AidHandlers(GalaxyState& state, WindowHost& host, FormControls& controls,
              AidControls& aidControls, FormHandlers& handlers)
      : state_(state),
        host_(host),
        controls_(controls),
        aidControls_(aidControls),
        handlers_(handlers) {}

  // Runs one of the handlers below, as FormHandlers::Run does: a run-time error ends it and
  // goes to the error box.
  void Run(const std::function<void()>& handler);

  // The switch: opens or closes the panel. Closed, the frames are the program's own again.
  void AidsSwitchClick();
  // A click on the drawing area: with the panel open, the spoke points from the centre to it.
  void DrawingAreaClick(ScreenPoint at);
  // The direction control: the spoke in that direction (degrees, any whole number).
  void SpokeDirectionChange(int degrees);
  // "Speiche löschen".
  void ClearSpokeClick();
  // "Schritt": while paused, the running animation shows its next frame and waits again.
  void StepClick();
  // "Projektorfarben": switches the view's colours, and shows the area anew in them.
  void ProjectorClick();
  // "Link kopieren": the lesson to the clipboard; its caption says that it has copied until the
  // lesson changes or a few seconds have passed (RefreshPanel).
  void CopyLinkClick();
  // "Öffnen" beside the lesson code box: the worksheet step of the code typed there, put on the
  // controls and started as its lesson names; a still galaxy at its settings when it names no
  // start. A code the table does not have goes to the error box, named, and changes nothing.
  void OpenLessonCodeClick();
  // "QR-Code": the lesson of the present settings shown large, with its step's code if any.
  void QrCodeClick();
  // "Bild speichern".
  void SavePictureClick();
  // The observing aids: the Doppler colours and the slit switched on or off, the slit's width
  // in pixels of the drawing area (kept within its range), and its speeds divided by
  // sin(inclination) or not.
  void DopplerClick();
  void SlitClick();
  void SlitWidthChange(int pixels);
  void DeprojectClick();
  // The data set beside the model's curve.
  void DataSetChange(DataSet data);
  // The probe: a press or drag at pixel x of the rotation curve's diagram puts it at that
  // radius; the keys of a bar move it along the axis.
  void CurvePress(int x);
  void CurveKey(BarKey key);
  // "Rätsel starten": a new galaxy under a law drawn at random, hidden; the panel opens for the
  // answers. Returns when that run ends.
  void MysteryClick();
  // An answer to the mystery: the law the pupils chose. The group says whether it is right. One
  // answer per code: later ones change nothing, so that trying the laws in turn tells nothing.
  void MysteryAnswer(Law answer);
  // "Auflösen": the mystery's law told, its curve and the clock shown again; only in a lesson
  // that allows it (Lesson::solution), else nothing.
  void SolveClick();

  // The spiral arms (armhandlers.cpp): how they move, and the density wave's pattern speed in
  // km/s/kpc, force share in percent and pitch in degrees, each kept within its range. A wave
  // that runs goes on under the new spiral.
  void ArmsChange(ArmMotion arms);
  void PatternSpeedChange(int kmPerSecondPerKpc);
  void ForceShareChange(int percent);
  void PitchChange(int degrees);
  // "Resonanzen": the v(r) diagram turned into the resonance diagram at the pattern speed, or
  // back.
  void ResonancesClick();
  // The radius the arms' pitch is measured at, in tenths of a kpc, kept within its range; the
  // diagram begins anew there.
  void PitchRadiusChange(int tenthsKpc);

  // While the panel is open, a few times a second: the clock, the curve and its title.
  void RefreshPanel();

  // A lesson read from a link or the command line. Its messages, if any, go to an error box.
  // The settings are put on the controls at once; with a start, StartLesson must follow from
  // the message loop. Returns whether it has a start.
  bool ApplyLesson(const LessonReading& reading);
  // Generates a galaxy with the lesson's settings and starts its law; returns when that run
  // ends. REQUIRES: ApplyLesson ran with that lesson.
  void StartLesson();

  // The lesson the present settings make.
  Lesson CurrentLesson() const;
  // The file name a picture of the drawing area saved now is offered under.
  std::string PictureName() const;

 private:
  // The frame on show composed again, so that a change of the marks is seen at once even
  // while paused or with the generated galaxy on show.
  void ShowMarksNow();
  // The observing aids' settings on their controls, and the frame on show in them.
  void ShowObservingNow();
  // The rotation curve diagram's axes as the panel shows them.
  DiagramAxes CurveAxes() const;
  // Generates a galaxy at the present settings, tilts it to degrees and starts law; returns
  // when that run ends.
  void GenerateAndStart(int degrees, Law law);
  // A galaxy generated at the present settings and tilted to degrees, still.
  void GenerateAt(int degrees);
  // "Link kopieren"'s caption back once its lesson has changed or its time is over.
  void ShowCopiedUntilChange();
  // Starts the mystery of code (model/mystery.h) at inclination degrees.
  void StartMystery(const std::string& code, int degrees);
  // The mystery group's text and buttons for the state now.
  void ShowMysteryNow();
  // The arms' group for the state now; TakeSpiralNow also puts the aids' spiral on a running
  // wave first.
  void ShowArmsNow();
  void TakeSpiralNow();
  // The arms' pitch diagram from the history the frames recorded.
  void ShowPitchNow();
  // A lesson's arms into the aids, and the aids' into a lesson.
  void ApplyArms(const Lesson& lesson);
  void ArmsIntoLesson(Lesson& lesson) const;
  // The pupils' answer to code, or nullptr before it.
  const Law* AnswerTo(const std::string& code) const;

  GalaxyState& state_;
  WindowHost& host_;
  FormControls& controls_;
  AidControls& aidControls_;
  FormHandlers& handlers_;
  Raster curve_{kCurveWidth, kCurveWithKeyHeight};
  Raster slitDiagram_{kCurveWidth, kCurveHeight};
  Raster legend_{kLegendWidth, kLegendHeight};
  Raster pitch_{kPitchWidth, kPitchHeight};
  Lesson pending_;
  std::string mysteryCode_;  // of the last mystery started; empty before the first
  // The pupils' answer to each code they answered: one per code, kept while the program runs,
  // also when the same code is started again.
  std::vector<std::pair<std::string, Law>> answers_;
  bool solvable_ = false;         // the lesson allows "Auflösen" (Lesson::solution)
  std::optional<Lesson> copied_;  // the lesson "Link kopieren" says it has copied
  WindowHost::Clock::time_point copiedAt_;
};

}  // namespace sternwirbel
