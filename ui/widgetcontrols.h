#pragma once

#include "handlers/formcontrols.h"

class QWidget;
class TForm1;

// The handlers' way to the window's Qt widgets.
class WidgetControls : public sternwirbel::FormControls {
 public:
  explicit WidgetControls(TForm1& form) : form_(form) {}

  int Position(sternwirbel::Control bar) const override;
  void SetPosition(sternwirbel::Control bar, int position) override;
  void SetVisible(sternwirbel::Control control, bool visible) override;
  void SetFocus(sternwirbel::Control control) override;
  void SetText(sternwirbel::Control edit, const std::string& text) override;
  // The drawing area's accessible name; Qt tells assistive technology of the change.
  void DescribePaintBox(const std::string& text) override;
  void CloseMainWindow() override;
  void ShowError(const std::string& message) override;

 private:
  QWidget* Widget(sternwirbel::Control control) const;

  TForm1& form_;
};

// Hides a control; if it has the keyboard focus, the focus goes to its window, not to the
// next control.
void HideControl(QWidget* control);
