#pragma once

#include <functional>
#include <string>

#include "handlers/formcontrols.h"

class BrowserHost;

// The handlers' controls over the page's DOM: each control is the element whose id is the
// control's name, and the page's script (page.js) keeps the bars' positions and draws them.
class PageControls : public sternwirbel::FormControls {
 public:
  // Runs the window's close (FormClose, then the end of the program once the loops have
  // ended); set by the start-up that owns the message loop.
  using CloseRequest = std::function<void()>;

  // The host outlives the controls; hiding the info page repaints its drawing area.
  explicit PageControls(BrowserHost& host) : host_(host) {}
  void SetCloseRequest(CloseRequest close) { close_ = std::move(close); }

  int Position(sternwirbel::Control bar) const override;
  void SetPosition(sternwirbel::Control bar, int position) override;
  void SetVisible(sternwirbel::Control control, bool visible) override;
  void SetFocus(sternwirbel::Control control) override;
  void SetText(sternwirbel::Control edit, const std::string& text) override;
  // The drawing area's text alternative, announced politely by the page.
  void DescribePaintBox(const std::string& text) override;
  void CloseMainWindow() override;
  // A modal box inside the page; returns once the user has confirmed it.
  void ShowError(const std::string& message) override;

 private:
  BrowserHost& host_;
  CloseRequest close_;
};

// The id of a control's element: its name in the layout.
const char* ElementId(sternwirbel::Control control);
