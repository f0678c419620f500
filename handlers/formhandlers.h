#pragma once

#include <optional>
#include <string>

#include "handlers/formcontrols.h"
#include "handlers/paintboxdescription.h"
#include "model/galaxystate.h"
#include "model/windowhost.h"

namespace sternwirbel {

// The window's event handlers, written once for every front end. A front end binds each event
// of its controls to the handler of the same name and runs it through Run; the handlers reach
// the controls through FormControls and the drawing area and message queue through WindowHost.
// The state, the host and the controls are owned by the caller and outlive the handlers.
// Handlers share state only through GalaxyState; besides it they keep what the drawing area's
// text alternative needs and the model does not hold: the motion shown and the info page.
class FormHandlers {
 public:
  FormHandlers(GalaxyState& state, WindowHost& host, FormControls& controls)
      : state_(state), host_(host), controls_(controls) {}

  using Handler = void (FormHandlers::*)();

  // Runs one handler. A run-time error (a failed range or overflow check) ends it, and the
  // loops running inside it, and its message goes to an error box; the program goes on.
  void Run(Handler handler);

  // Once, as the window is created, before it is shown: the model's start values from the
  // bars' layout positions and the expected star count of the density row the layout shows.
  void FormCreate();
  // When the window is first shown: the focus to "zur Simulation".
  void FormActivate();
  // "Galaxie erzeugen": the inclination back to 0, the flags reset, "Pause" seen, the area
  // black, then a new galaxy at the sharpness of TrackBar1; Edit1 shows its star count.
  void Button1Click();
  // The density row: DensityFactor and the expected count in Edit2.
  void TrackBar2Change();
  // The inclination: Edit3 shows it; the still galaxy is drawn anew at once.
  void ScrollBar2Change();
  // "Info" and "zur Simulation": the info page shown or hidden, and the focus.
  void Button5Click();
  void Button9Click();
  // "mit Dunkler Materie", "ohne Dunkler Materie", "starre Scheibe": each returns when the run
  // it starts has ended.
  void Button3Click();
  void Button7Click();
  void Button8Click();
  // The speed bar: Speed.
  void ScrollBar1Change();
  // "Pause" and "Weiter": Paused, and which of the two is seen.
  void Button4Click();
  void Button6Click();
  // "Ende": ends every run, then closes the window, which ends the program.
  void Button2Click();
  // Every close of the window.
  void FormClose();

  // Gives the drawing area its text alternative from the state now, if that text changed.
  void DescribePaintBox();
  // The facts that text is made of, as they are now; the aids name the running law and the
  // saved picture from the same facts.
  PaintBoxView ShownView() const;

 private:
  // ScrollBar2Change's work: Edit3, CosInclination and the redraw of the still galaxy. A
  // generation runs it before it builds, and describes the drawing area only once it has.
  void ShowInclination();
  // The start of a motion: described before its run begins, since the run returns only when
  // it ends. The run is a mystery's when the aids asked the next start to hide its law.
  void StartShown(Law law);

  GalaxyState& state_;
  WindowHost& host_;
  FormControls& controls_;
  std::optional<Law> motion_;  // the law of the run described; none for the still picture
  bool infoPageShown_ = true;  // the layout shows it at start
  std::string paintBoxDescription_;
};

}  // namespace sternwirbel
