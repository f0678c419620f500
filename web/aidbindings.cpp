/*
 * Joins the page's teaching aids to AidHandlers and lets one dispatcher serve them together with
 * the window's own events. Each row of AidBindings gets an event code counted up from
 * kFirstAidCode; when the host takes a message with such a code, the dispatcher turns it back into
 * the row, collects the message's values and runs the row's handler. Lower codes go to
 * RunPageEvent. A lesson in the link is put on the controls directly, but its start travels
 * through the page's message queue.
 */
#include "web/aidbindings.h"

#include <emscripten.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "handlers/eventbindings.h"
#include "handlers/lesson.h"
#include "handlers/texts.h"
#include "web/browserhost.h"
#include "web/pagebindings.h"

using sternwirbel::AidHandlers;

namespace {

// The aids' event codes start here, above the window's own.
constexpr int kFirstAidCode = 1000;

EM_JS(int, AidsValue, (int index), { return Sternwirbel.page.messageValue(index); });

EM_JS(void, AidsBindEvent, (const char* id, int eventCode),
      { Sternwirbel.page.bindEvent(UTF8ToString(id), eventCode); });
// Only queues a message without values; its handler runs when the host next takes messages from
// the page.
EM_JS(void, AidsPostMessage, (const char* id),
      { Sternwirbel.page.post({kind : 'value', id : UTF8ToString(id), value : []}); });
// The link's query, "?..." or empty, in UTF-8: its length, then its bytes.
EM_JS(int, PageQueryLength, (), { return lengthBytesUTF8(location.search); });
// stringToUTF8 writes at most size bytes, the terminating zero included, so size must be one more
// than PageQueryLength.
EM_JS(void, PageQueryBytes, (char* bytes, int size),
      { stringToUTF8(location.search, bytes, size); });

// The panel's fixed texts, by element.
struct ElementText {
  const char* elementId;
  sternwirbel::TextId text;
};
// Holds text ids, not strings: the words are looked up in BindAidEvents, so the language must be
// chosen before that call.
constexpr ElementText kTexts[] = {
    {"AidsSwitch", sternwirbel::TextId::AidsSwitch},
    {"SpokeLabel", sternwirbel::TextId::Spoke},
    {"SpokeHint", sternwirbel::TextId::SpokeHint},
    {"ClearSpoke", sternwirbel::TextId::ClearSpoke},
    {"Step", sternwirbel::TextId::Step},
    {"Projector", sternwirbel::TextId::Projector},
    {"SavePicture", sternwirbel::TextId::SavePicture},
    {"CopyLink", sternwirbel::TextId::CopyLink},
    {"KeyGuideButton", sternwirbel::TextId::KeyGuideButton},
    {"Worksheets", sternwirbel::TextId::Worksheets},
    {"LessonHeading", sternwirbel::TextId::GroupLesson},
    {"LessonCodeLabel", sternwirbel::TextId::LessonCodeLabel},
    {"LessonCodeExample", sternwirbel::TextId::LessonCodeExample},
    {"OpenLessonCode", sternwirbel::TextId::OpenLessonCode},
    {"QrCode", sternwirbel::TextId::QrCodeButton},
    {"MotionHeading", sternwirbel::TextId::GroupMotion},
    {"ObservingHeading", sternwirbel::TextId::GroupObserving},
    {"ComparingHeading", sternwirbel::TextId::GroupComparing},
    {"OutputHeading", sternwirbel::TextId::GroupOutput},
    {"MysteryHeading", sternwirbel::TextId::GroupMystery},
    {"MysteryStart", sternwirbel::TextId::MysteryStart},
    {"MysteryText", sternwirbel::TextId::MysteryIdle},
    {"AnswerDark", sternwirbel::TextId::WithDarkMatter},
    {"AnswerNoDark", sternwirbel::TextId::WithoutDarkMatter},
    {"AnswerRigid", sternwirbel::TextId::RigidDisc},
    {"Solve", sternwirbel::TextId::Solve},
    {"Doppler", sternwirbel::TextId::Doppler},
    {"DopplerLegendText", sternwirbel::TextId::DopplerLegend},
    {"Slit", sternwirbel::TextId::Slit},
    {"SlitWidthLabel", sternwirbel::TextId::SlitWidth},
    {"Deproject", sternwirbel::TextId::Deproject},
    {"DataLabel", sternwirbel::TextId::DataSet},
    {"DataNone", sternwirbel::TextId::DataNone},
    {"DataMilkyWay", sternwirbel::TextId::DataMilkyWay},
    {"DataNgc3198", sternwirbel::TextId::DataNgc3198},
    {"Probe", sternwirbel::TextId::ProbeHint},
    // The spiral arms' group.
    {"ArmsHeading", sternwirbel::TextId::GroupArms},
    {"ArmsLabel", sternwirbel::TextId::ArmsChoice},
    {"ArmsFixed", sternwirbel::TextId::ArmsFixed},
    {"ArmsPrecessing", sternwirbel::TextId::ArmsPrecessing},
    {"ArmsWave", sternwirbel::TextId::ArmsWave},
    {"PatternSpeedBoxLabel", sternwirbel::TextId::PatternSpeed},
    {"ForceShareBoxLabel", sternwirbel::TextId::ForceShare},
    {"PitchBoxLabel", sternwirbel::TextId::PitchAngle},
    {"ArmsHint", sternwirbel::TextId::ArmsHint},
    // Beside the v(r) diagram: the resonance diagram in its place.
    {"Resonances", sternwirbel::TextId::ResonancesSwitch},
    {"ResonancesHint", sternwirbel::TextId::ResonancesHint},
    {"PitchTitle", sternwirbel::TextId::PitchTitle},
    {"PitchRadiusBoxLabel", sternwirbel::TextId::PitchRadius},
};
// UTF8ToString copies both strings into JavaScript, so the caller's temporary std::string need not
// outlive the call.
EM_JS(void, AidsSetElementText, (const char* id, const char* text),
      { Sternwirbel.aids.setText(UTF8ToString(id), UTF8ToString(text)); });

}  // namespace

void BindAidEvents(BrowserHost& host, sternwirbel::FormHandlers& handlers, AidHandlers& aids) {
  for (const ElementText& text : kTexts)
    AidsSetElementText(text.elementId, std::string(sternwirbel::Text(text.text)).c_str());
  const auto bindings = sternwirbel::AidBindings();
  // The code is the row's index plus the base: row 3 is bound as 1003, and the dispatcher gets 3
  // back by subtracting 1000.
  for (std::size_t k = 0; k < bindings.size(); ++k)
    AidsBindEvent(bindings[k].name, kFirstAidCode + static_cast<int>(k));
  // The handlers are captured by reference and must live as long as the host may dispatch.
  host.SetDispatcher([&handlers, &aids, bindings](int eventCode) {
    // For a window event the difference is negative and wraps to a huge index, which is why the
    // code is tested first and the index is used only in the second branch. A code beyond the last
    // row does nothing.
    const auto index = static_cast<std::size_t>(eventCode - kFirstAidCode);
    if (eventCode < kFirstAidCode) {
      RunPageEvent(handlers, eventCode);
    } else if (index < bindings.size()) {
      // The values the page's message carries, as many as the row takes (at most
      // kMostAidValues, which the table keeps).
      std::array<int, sternwirbel::kMostAidValues> values{};
      const auto count = static_cast<std::size_t>(bindings[index].valueCount);
      // Read before the handler runs: a handler that processes messages lets the host take the
      // next one, and AidsValue has no argument saying which message is meant.
      for (std::size_t k = 0; k < count; ++k) values[k] = AidsValue(static_cast<int>(k));
      sternwirbel::RunAidBinding(aids, bindings[index], std::span<const int>(values.data(), count));
    }
  });
}

void OpenPageLesson(AidHandlers& aids) {
  // One byte more than the query, for the terminating zero that pop_back then drops: "?a=1" needs
  // 5 bytes and leaves 4. Without a query the buffer is 1 byte and the text ends up empty.
  std::string text(static_cast<std::size_t>(PageQueryLength()) + 1, '\0');
  PageQueryBytes(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  // The start is posted, not run here, so this function returns before the lesson begins.
  if (aids.ApplyLesson(sternwirbel::ReadLesson(sternwirbel::ParametersFromQuery(text))))
    AidsPostMessage("StartLesson");
}
