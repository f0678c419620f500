#include "web/pageaidcontrols.h"

#include <emscripten.h>

#include "handlers/lesson.h"
#include "web/browserhost.h"

// The page's side lives in aids.js (globalThis.SternwirbelAids).
EM_JS(void, AidsShowPanel, (bool shown), { SternwirbelAids.showPanel(shown); });
EM_JS(void, AidsShowSpoke, (int degrees), { SternwirbelAids.showSpoke(degrees); });
EM_JS(void, AidsShowProjector, (bool on), { SternwirbelAids.showProjector(on); });
EM_JS(void, AidsSetText, (const char* id, const char* text),
      { SternwirbelAids.setText(UTF8ToString(id), UTF8ToString(text)); });
EM_JS(void, AidsPutCurve, (const void* bytes, int width, int height),
      { SternwirbelAids.putCurve(HEAPU8, bytes, width, height); });
EM_JS(void, AidsCopyLink, (const char* query), { SternwirbelAids.copyLink(UTF8ToString(query)); });

void PageAidControls::ShowAidsPanel(bool shown) { AidsShowPanel(shown); }

void PageAidControls::ShowSpokeDirection(int degrees) { AidsShowSpoke(degrees); }

void PageAidControls::ShowProjector(bool on) {
  host_.SetProjectorColours(on);
  AidsShowProjector(on);
}

void PageAidControls::SetClockText(const std::string& text) { AidsSetText("Clock", text.c_str()); }

void PageAidControls::SetCurveTitle(const std::string& text) {
  AidsSetText("CurveTitle", text.c_str());
}

void PageAidControls::ShowRotationCurve(const sternwirbel::Raster& diagram) {
  const auto count = static_cast<std::size_t>(diagram.Width()) * diagram.Height();
  curveBytes_.resize(count);
  BrowserHost::ToCanvasBytes(diagram.Bits(), curveBytes_.data(), count, state_.Aids.Projector);
  AidsPutCurve(curveBytes_.data(), diagram.Width(), diagram.Height());
}

void PageAidControls::CopyLesson(const sternwirbel::Lesson& lesson) {
  AidsCopyLink(sternwirbel::LessonQuery(lesson).c_str());
}
