#pragma once

#include <string>

namespace sternwirbel {

// The controls the handlers read or change. Every other control of the window is left to the
// front end's layout.
enum class Control {
  Panel7,      // the info page
  Button1,     // "Galaxie erzeugen"
  Button4,     // "Pause"
  Button6,     // "Weiter"
  Button9,     // "zur Simulation"
  TrackBar1,   // sharpness of the spiral, 20..30
  TrackBar2,   // density row, 1..8
  ScrollBar1,  // speed, 0..200
  ScrollBar2,  // inclination in degrees, 0..80
  Edit1,       // star count of the last generation (hidden)
  Edit2,       // expected star count of the density row
  Edit3,       // inclination in degrees
};

// What the handlers need of the window, implemented by each front end over its toolkit. Every
// call happens on the GUI thread, inside a handler, and returns at once.
class FormControls {
 public:
  virtual ~FormControls() = default;

  // The position of a track bar or scroll bar.
  virtual int Position(Control bar) const = 0;
  // Moves a bar without running its change handler; the handlers run it themselves where the
  // change event would.
  virtual void SetPosition(Control bar, int position) = 0;
  // Hiding the control that has the keyboard focus moves the focus to the window itself, not
  // to the next control.
  virtual void SetVisible(Control control, bool visible) = 0;
  virtual void SetFocus(Control control) = 0;
  virtual void SetText(Control edit, const std::string& text) = 0;
  // Gives the drawing area its text alternative (DescribePaintBox), for assistive technology
  // to announce; called only when the text changes.
  virtual void DescribePaintBox(const std::string& text) = 0;
  // The main window's close: runs FormClose, then ends the program once every running loop has
  // ended and control is back in the message loop. Returns at once; the window stays until then.
  virtual void CloseMainWindow() = 0;
  // Shows a run-time error's message in a modal error box; the program goes on.
  virtual void ShowError(const std::string& message) = 0;
};

}  // namespace sternwirbel
