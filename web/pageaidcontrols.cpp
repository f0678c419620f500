/*
 * Forwards what the aids' handlers want shown to the page's script, one small JavaScript bridge
 * per kind of request. Texts cross as zero-terminated UTF-8 and are decoded during the call, so a
 * temporary string is enough. The diagrams share one path: PutDiagram converts the raster into a
 * common byte buffer in the view's colours and the page reads it from there. Data comes back only
 * through TypedLessonCode, which asks for the length first and then for the bytes.
 */
#include "web/pageaidcontrols.h"

#include <emscripten.h>

#include <array>
#include <cstddef>

#include "handlers/lesson.h"
#include "web/browserhost.h"

// The page's side lives in aids.js (globalThis.Sternwirbel.aids).
EM_JS(void, AidsShowPanel, (bool shown), { Sternwirbel.aids.showPanel(shown); });
EM_JS(void, AidsShowSpoke, (int degrees), { Sternwirbel.aids.showSpoke(degrees); });
EM_JS(void, AidsShowProjector, (bool on), { Sternwirbel.aids.showProjector(on); });
EM_JS(void, AidsSetText, (const char* id, const char* text),
      { Sternwirbel.aids.setText(UTF8ToString(id), UTF8ToString(text)); });
// bytes reaches the script as a number, the offset of the first pixel in HEAPU8, with four bytes
// to a pixel. The heap view is passed anew at each call because Emscripten replaces it when the
// memory grows.
EM_JS(void, AidsPutDiagram, (const char* id, const void* bytes, int width, int height),
      { Sternwirbel.aids.putDiagram(UTF8ToString(id), HEAPU8, bytes, width, height); });
EM_JS(void, AidsShowObserving, (bool doppler, bool slit, int slitWidth, bool deprojected),
      { Sternwirbel.aids.showObserving(doppler, slit, slitWidth, deprojected); });
EM_JS(void, AidsShowDataSet, (int data), { Sternwirbel.aids.showDataSet(data); });
// A C++ bool arrives in JavaScript as the number 0 or 1; Boolean makes it a real true or false.
EM_JS(void, AidsShowMystery, (bool answering, bool solvable, const char* text),
      { Sternwirbel.aids.showMystery(Boolean(answering), Boolean(solvable), UTF8ToString(text)); });
// What the lesson code box holds, in UTF-8: its length, then its bytes.
EM_JS(int, AidsTypedCodeLength, (),
      { return lengthBytesUTF8(Sternwirbel.aids.typedLessonCode()); });
// size counts the closing zero, which stringToUTF8 writes within it; a text that does not fit is
// cut short.
EM_JS(void, AidsTypedCodeBytes, (char* bytes, int size),
      { stringToUTF8(Sternwirbel.aids.typedLessonCode(), bytes, size); });
EM_JS(void, AidsShowQrCode, (const char* query, const char* code),
      { Sternwirbel.aids.showQrCode(UTF8ToString(query), UTF8ToString(code)); });
// The page shows the spiral arms' settings where it has their group.
EM_JS(void, AidsShowArms,
      (int arms, int patternSpeed, int forcePercent, int pitchDegrees, const char* readout,
       bool resonances),
      {
        Sternwirbel.aids.showArms(arms, patternSpeed, forcePercent, pitchDegrees,
                                  UTF8ToString(readout), resonances);
      });
EM_JS(void, AidsCopyLink, (const char* query), { Sternwirbel.aids.copyLink(UTF8ToString(query)); });
EM_JS(void, AidsSavePicture, (const char* fileName),
      { Sternwirbel.aids.savePicture(UTF8ToString(fileName)); });

void PageAidControls::ShowAidsPanel(bool shown) { AidsShowPanel(shown); }

void PageAidControls::ShowSpokeDirection(int degrees) { AidsShowSpoke(degrees); }

void PageAidControls::ShowProjector(bool on) {
  // This flag reaches the drawing area only. PutDiagram reads the projector setting from the state
  // instead, so a diagram changes its colours when it is next put.
  host_.SetProjectorColours(on);
  AidsShowProjector(on);
}

void PageAidControls::SetClockText(const std::string& text) { AidsSetText("Clock", text.c_str()); }

void PageAidControls::SetCurveTitle(const std::string& text) {
  AidsSetText("CurveTitle", text.c_str());
}

void PageAidControls::PutDiagram(const char* canvasId, const sternwirbel::Raster& diagram) {
  const auto count = static_cast<std::size_t>(diagram.Width()) * diagram.Height();
  // One buffer serves every diagram and is overwritten by the next, so the page has to take the
  // pixels during the call. Resizing comes before data() is asked for, since growing may move the
  // storage. A diagram of 200 by 100 needs 20000 elements, 80000 bytes.
  diagramBytes_.resize(count);
  BrowserHost::ToCanvasBytes(diagram.Bits(), diagramBytes_.data(), count, state_.Aids.Projector);
  AidsPutDiagram(canvasId, diagramBytes_.data(), diagram.Width(), diagram.Height());
}

void PageAidControls::ShowRotationCurve(const sternwirbel::Raster& diagram) {
  PutDiagram("Curve", diagram);
}

void PageAidControls::ShowSlitDiagram(const sternwirbel::Raster& diagram) {
  PutDiagram("SlitDiagram", diagram);
}

void PageAidControls::ShowPitchDiagram(const sternwirbel::Raster& diagram) {
  PutDiagram("PitchDiagram", diagram);
}

void PageAidControls::ShowDopplerLegend(const sternwirbel::Raster& legend) {
  PutDiagram("DopplerLegend", legend);
}

void PageAidControls::ShowObserving(const sternwirbel::TeachingAids& aids) {
  AidsShowObserving(aids.Doppler, aids.Slit, aids.SlitWidth, aids.SlitDeprojected);
}

void PageAidControls::ShowArms(const sternwirbel::TeachingAids& aids, const std::string& readout) {
  // The arms' setting crosses as its enumerator's number, so renumbering that enumeration changes
  // what the page receives.
  AidsShowArms(static_cast<int>(aids.Arms), aids.PatternSpeed, aids.ForcePercent, aids.PitchDegrees,
               readout.c_str(), aids.Resonances);
}

void PageAidControls::ShowDataSet(sternwirbel::DataSet data) {
  AidsShowDataSet(static_cast<int>(data));
}

void PageAidControls::SetPanelText(PanelText which, const std::string& text) {
  // The page's element of each text, in the order of PanelText.
  static constexpr std::array<const char*, 5> kElements{"SlitTitle", "Probe", "Source", "CopyLink",
                                                        "LawLine"};
  // Law has to be the last PanelText: with five elements its value must be 4. The check covers the
  // count, not the order, so reordered values would still compile and put texts into the wrong
  // elements.
  static_assert(kElements.size() == static_cast<std::size_t>(PanelText::Law) + 1);
  AidsSetText(kElements[static_cast<std::size_t>(which)], text.c_str());
}

void PageAidControls::ShowMystery(bool answering, bool solvable, const std::string& text) {
  AidsShowMystery(answering, solvable, text.c_str());
}

void PageAidControls::SavePicture(const std::string& fileName) {
  AidsSavePicture(fileName.c_str());
}

void PageAidControls::CopyLesson(const sternwirbel::Lesson& lesson) {
  AidsCopyLink(sternwirbel::LessonQuery(lesson).c_str());
}

std::string PageAidControls::TypedLessonCode() const {
  // The extra byte is for the closing zero, which pop_back removes again: a code of 4 bytes gets a
  // buffer of 5 and returns as 4, and an empty box gives an empty string. Neither call yields to
  // the browser, so the box cannot change between measuring and copying.
  std::string text(static_cast<std::size_t>(AidsTypedCodeLength()) + 1, '\0');
  AidsTypedCodeBytes(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  return text;
}

void PageAidControls::ShowLessonQr(const sternwirbel::Lesson& lesson, const std::string& code) {
  AidsShowQrCode(sternwirbel::LessonQuery(lesson).c_str(), code.c_str());
}
