#pragma once

#include <map>
#include <string>
#include <vector>

#include "handlers/formcontrols.h"

// The window's controls without a toolkit: bars with positions, visibility, focus and texts,
// and a log of what the handlers asked for, in order.
class FakeControls : public sternwirbel::FormControls {
 public:
  using Control = sternwirbel::Control;

  int Position(Control bar) const override { return positions.at(bar); }
  void SetPosition(Control bar, int position) override {
    positions[bar] = position;
    log.push_back("position");
  }
  void SetVisible(Control control, bool visible) override {
    if (!visible && focus == control) focus = kWindowItself;
    this->visible[control] = visible;
    log.push_back(visible ? "show" : "hide");
  }
  void SetFocus(Control control) override {
    focus = control;
    log.push_back("focus");
  }
  void SetText(Control edit, const std::string& text) override { texts[edit] = text; }
  void DescribePaintBox(const std::string& text) override { paintBoxDescriptions.push_back(text); }
  void CloseMainWindow() override { ++closes; }
  void ShowError(const std::string& message) override { errors.push_back(message); }

  // The layout's start positions.
  std::map<Control, int> positions{{Control::TrackBar1, 26},
                                   {Control::TrackBar2, 4},
                                   {Control::ScrollBar1, 40},
                                   {Control::ScrollBar2, 0}};
  std::map<Control, bool> visible;
  std::map<Control, std::string> texts;
  std::vector<std::string> paintBoxDescriptions;  // every text given, in order
  static constexpr auto kWindowItself = static_cast<Control>(-1);
  Control focus = kWindowItself;
  std::vector<std::string> log;
  std::vector<std::string> errors;
  int closes = 0;
};
