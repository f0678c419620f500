#pragma once

#include <span>
#include <string_view>

#include "handlers/aidhandlers.h"
#include "handlers/formhandlers.h"

namespace sternwirbel {

// The events of the window's controls that run a handler. Each front end walks the tables
// below and binds each row's event of the control of that name (the desktop's object name,
// the page's element id) to the row's handler; no other event is handled.
enum class ControlEvent {
  Click,   // a button or switch pressed
  Change,  // a bar, box or list changed by the user; carries what the control then says
  Press,   // a press or drag on a diagram or the drawing area; carries the point
  Key,     // a bar's key on a diagram that has the focus; carries the BarKey
  Tick,    // the panel's refresh, a few times a second while it is open
  Start,   // a lesson's start, from the message loop once its settings are on the controls
};

// The main window's events: each runs the handler of the same name through FormHandlers::Run.
// TrackBar1's position is read by the next generation and has no handler.
struct FormBinding {
  const char* control;
  ControlEvent event;
  FormHandlers::Handler handler;
};
std::span<const FormBinding> FormBindings();

// The teaching aids' events. values are what the front end read off the control, in the
// control's own terms, valueCount of them (see ControlEvent); the row's handler decides what
// they mean (the spoke box's lowest value, for one, clears the spoke).
// The most values an aids' event carries.
inline constexpr int kMostAidValues = 2;
struct AidBinding {
  // The control's name, or for an event that is not a control's own (a press, a key, the
  // refresh, a lesson's start) the event's name, the same on every front end.
  const char* name;
  ControlEvent event;
  int valueCount;  // 0..kMostAidValues
  void (*run)(AidHandlers& aids, std::span<const int> values);
};
std::span<const AidBinding> AidBindings();

// The row of that name, or nullptr.
const AidBinding* FindAidBinding(std::string_view name);

// Runs the row's handler through AidHandlers::Run. An event with fewer values than the row
// takes runs nothing.
void RunAidBinding(AidHandlers& aids, const AidBinding& binding, std::span<const int> values);

}  // namespace sternwirbel
