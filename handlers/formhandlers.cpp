/*
 * Turns the main window's events into changes of the shared GalaxyState and of the controls, and
 * calls the model to build, tilt or rotate the galaxy. FormCreate has to run first, as it sets the
 * state the others use. A start handler returns only when its run ends, so pause, speed and end
 * arrive as handlers nested inside it and act through the state. Handlers that change what the
 * drawing area shows finish their changes before they rebuild its text alternative.
 */
#include "handlers/formhandlers.h"

#include <exception>
#include <string>
#include <utility>

#include "handlers/errortext.h"
#include "model/animation.h"
#include "model/generation.h"
#include "model/inclinationview.h"

namespace sternwirbel {

// A handler nested in another one's loop has its own call of Run, so its error is reported here
// and the outer handler goes on. Exceptions not derived from std::exception pass through.
void FormHandlers::Run(Handler handler) {
  try {
    (this->*handler)();
  } catch (const std::exception& error) {
    controls_.ShowError(ErrorText(error));
  }
}

void FormHandlers::FormCreate() {
  // Inclination first, then speed: both are ints, so a swap would compile unnoticed.
  InitializeGalaxyState(state_, controls_.Position(Control::ScrollBar2),
                        controls_.Position(Control::ScrollBar1));
  controls_.SetText(Control::Edit2, std::string(kStartDensityRow.ExpectedCount));
  DescribePaintBox();
}

void FormHandlers::FormActivate() { controls_.SetFocus(Control::Button9); }

void FormHandlers::Button1Click() {
  // The change event would run at once, inside this handler, when the position really
  // changes, so an error in it ends the generation too.
  if (controls_.Position(Control::ScrollBar2) != 0) {
    controls_.SetPosition(Control::ScrollBar2, 0);
    ShowInclination();
  }
  BeginGeneration(state_);
  controls_.SetVisible(Control::Button4, true);
  controls_.SetVisible(Control::Button6, false);
  // Asked for before the build starts, so that the area need not wait for the new galaxy to lose
  // the old picture.
  host_.RefreshPaintBox();
  GenerateGalaxy(state_, host_, controls_.Position(Control::TrackBar1));
  // Reached only when the build succeeded; after an error in it Edit1 and motion_ keep their
  // former values.
  controls_.SetText(Control::Edit1, std::to_string(state_.StarCount));
  // A generation stops every run, unless it came in the single pump of a start whose run has
  // not begun yet: that run begins after it, on the new galaxy.
  if (state_.AnimationStarts == state_.RunningLoops) motion_.reset();
  DescribePaintBox();
}

// Factor and text come from the same row and so agree. A position without a row leaves both as
// they were.
void FormHandlers::TrackBar2Change() {
  const auto row = DensityRowFor(controls_.Position(Control::TrackBar2));
  if (!row) return;
  state_.DensityFactor = row->DensityFactor;
  controls_.SetText(Control::Edit2, std::string(row->ExpectedCount));
}

void FormHandlers::ScrollBar2Change() {
  ShowInclination();
  DescribePaintBox();
}

void FormHandlers::ShowInclination() {
  const int degrees = controls_.Position(Control::ScrollBar2);
  controls_.SetText(Control::Edit3, std::to_string(degrees));
  ApplyInclination(state_, host_, degrees);
}

void FormHandlers::Button5Click() {
  controls_.SetVisible(Control::Panel7, true);
  // Focus comes after showing the page, since a hidden control cannot normally take it.
  controls_.SetFocus(Control::Button9);
  infoPageShown_ = true;
  DescribePaintBox();
}

void FormHandlers::Button9Click() {
  controls_.SetVisible(Control::Panel7, false);
  controls_.SetFocus(Control::Button1);
  infoPageShown_ = false;
  DescribePaintBox();
}

void FormHandlers::Button3Click() {
  StartShown(Law::WithDarkMatter);
  StartDifferentialRotation(state_, host_, Law::WithDarkMatter);
}

void FormHandlers::Button7Click() {
  StartShown(Law::WithoutDarkMatter);
  StartDifferentialRotation(state_, host_, Law::WithoutDarkMatter);
}

void FormHandlers::Button8Click() {
  StartShown(Law::Rigid);
  StartRigidRotation(state_, host_);
}

void FormHandlers::ScrollBar1Change() { state_.Speed = controls_.Position(Control::ScrollBar1); }

void FormHandlers::Button4Click() {
  state_.Paused = true;
  controls_.SetVisible(Control::Button6, true);
  controls_.SetVisible(Control::Button4, false);
  // Last of the three: hiding "Pause" while it has the focus sends the focus to the window, and
  // "Weiter" has to be visible to receive it.
  controls_.SetFocus(Control::Button6);
  DescribePaintBox();
}

void FormHandlers::Button6Click() {
  state_.Paused = false;
  controls_.SetVisible(Control::Button4, true);
  controls_.SetVisible(Control::Button6, false);
  DescribePaintBox();
}

void FormHandlers::Button2Click() {
  // Ends the runs before the close, which waits for their loops. The close runs FormClose as well,
  // so RequestEnd is called twice on this path.
  RequestEnd(state_);
  controls_.CloseMainWindow();
}

void FormHandlers::FormClose() { RequestEnd(state_); }

void FormHandlers::StartShown(Law law) {
  // A start once the program is ending begins no run.
  if (host_.Terminated()) return;
  motion_ = law;
  // Reads the request and clears it in one step, so that it hides the law of this start alone and
  // the next one shows its own.
  state_.Aids.MysteryRun = std::exchange(state_.Aids.HideNextLaw, false);
  state_.Aids.Solved = false;
  DescribePaintBox();
}

// Filled by position: the last values include three bools in a row, paused, info page and hidden
// law, which could be swapped without an error from the compiler.
PaintBoxView FormHandlers::ShownView() const {
  return {state_.StarCount, controls_.Position(Control::ScrollBar2),
          motion_,          state_.Paused,
          infoPageShown_,   state_.Aids.LawHidden()};
}

void FormHandlers::DescribePaintBox() {
  // The qualifier is needed because the member function of the same name hides the free one that
  // composes the text.
  std::string text = sternwirbel::DescribePaintBox(ShownView());
  if (text == paintBoxDescription_) return;
  paintBoxDescription_ = std::move(text);
  controls_.DescribePaintBox(paintBoxDescription_);
}

}  // namespace sternwirbel
