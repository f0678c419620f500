/*
 * Carries out the handlers' requests on the window's controls by turning each Control into its
 * element id and calling the page's script with it. The page holds the positions: Position asks it
 * each time and nothing is cached here. Most calls return at once, but ShowError suspends the
 * program until the page is done with the message.
 */
#include "web/pagecontrols.h"

#include <emscripten.h>

#include "web/browserhost.h"

using sternwirbel::Control;

EM_JS(int, PagePosition, (const char* id), { return Sternwirbel.page.position(UTF8ToString(id)); });
EM_JS(void, PageSetPosition, (const char* id, int position),
      { Sternwirbel.page.setPosition(UTF8ToString(id), position); });
EM_JS(void, PageSetVisible, (const char* id, bool visible),
      { Sternwirbel.page.setVisible(UTF8ToString(id), visible); });
EM_JS(void, PageSetFocus, (const char* id), { Sternwirbel.page.setFocus(UTF8ToString(id)); });
EM_JS(void, PageSetText, (const char* id, const char* text),
      { Sternwirbel.page.setText(UTF8ToString(id), UTF8ToString(text)); });
EM_JS(void, PageDescribePaintBox, (const char* text),
      { Sternwirbel.page.describePaintBox(UTF8ToString(text)); });
// The await unwinds the C++ stack to the browser (Asyncify) and resumes it when the promise
// settles, so the caller continues only then.
EM_ASYNC_JS(void, PageShowError, (const char* message),
            { await Sternwirbel.page.showError(UTF8ToString(message)); });

// BindPageEvents uses these ids for the bars too, so they must match the page's markup. Without a
// default case, a compiler can warn when a new Control has no id.
const char* ElementId(Control control) {
  switch (control) {
    case Control::Panel7:
      return "Panel7";
    case Control::Button1:
      return "Button1";
    case Control::Button4:
      return "Button4";
    case Control::Button6:
      return "Button6";
    case Control::Button9:
      return "Button9";
    case Control::TrackBar1:
      return "TrackBar1";
    case Control::TrackBar2:
      return "TrackBar2";
    case Control::ScrollBar1:
      return "ScrollBar1";
    case Control::ScrollBar2:
      return "ScrollBar2";
    case Control::Edit1:
      return "Edit1";
    case Control::Edit2:
      return "Edit2";
    case Control::Edit3:
      return "Edit3";
  }
  return "";
}

int PageControls::Position(Control bar) const { return PagePosition(ElementId(bar)); }

void PageControls::SetPosition(Control bar, int position) {
  PageSetPosition(ElementId(bar), position);
}

void PageControls::SetVisible(Control control, bool visible) {
  PageSetVisible(ElementId(control), visible);
  // Uncovering the drawing area repaints it, and a repaint shows black: what was drawn there
  // is not retained, as in the desktop window.
  if (control == Control::Panel7 && !visible) host_.RefreshPaintBox();
}

void PageControls::SetFocus(Control control) { PageSetFocus(ElementId(control)); }

void PageControls::SetText(Control edit, const std::string& text) {
  PageSetText(ElementId(edit), text.c_str());
}

void PageControls::DescribePaintBox(const std::string& text) { PageDescribePaintBox(text.c_str()); }

void PageControls::CloseMainWindow() {
  // Does nothing until a close request has been set. The one main sets runs FormClose and then
  // marks the host as terminated; the call still returns here, and the message loop ends later.
  if (close_) close_();
}

void PageControls::ShowError(const std::string& message) { PageShowError(message.c_str()); }
