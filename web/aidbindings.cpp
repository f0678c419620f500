#include "web/aidbindings.h"

#include <emscripten.h>

#include <iterator>
#include <string>
#include <string_view>

#include "handlers/lesson.h"
#include "handlers/texts.h"
#include "web/browserhost.h"
#include "web/pagebindings.h"

using sternwirbel::AidHandlers;

namespace {

// The aids' event codes start here, above the window's own.
constexpr int kFirstAidCode = 1000;

struct AidBinding {
  const char* elementId;
  void (*run)(AidHandlers& aids);
};

EM_JS(int, AidsValue, (int index), { return SternwirbelPage.messageValue(index); });

// Clicks on buttons, and the page's own messages carrying values (taken from the message).
constexpr AidBinding kAidBindings[] = {
    {"AidsSwitch", [](AidHandlers& aids) { aids.AidsSwitchClick(); }},
    {"ClearSpoke", [](AidHandlers& aids) { aids.ClearSpokeClick(); }},
    {"Step", [](AidHandlers& aids) { aids.StepClick(); }},
    {"Projector", [](AidHandlers& aids) { aids.ProjectorClick(); }},
    {"CopyLink", [](AidHandlers& aids) { aids.CopyLinkClick(); }},
    {"Doppler", [](AidHandlers& aids) { aids.DopplerClick(); }},
    {"Slit", [](AidHandlers& aids) { aids.SlitClick(); }},
    {"Deproject", [](AidHandlers& aids) { aids.DeprojectClick(); }},
    {"SlitWidth", [](AidHandlers& aids) { aids.SlitWidthChange(AidsValue(0)); }},
    {"DataBox",
     [](AidHandlers& aids) {
       const int data = AidsValue(0);
       if (data >= 0 && data <= static_cast<int>(sternwirbel::DataSet::Ngc3198))
         aids.DataSetChange(static_cast<sternwirbel::DataSet>(data));
     }},
    {"CurvePress", [](AidHandlers& aids) { aids.CurvePress(AidsValue(0)); }},
    {"CurveKey",
     [](AidHandlers& aids) {
       const int key = AidsValue(0);
       if (key >= 0 && key <= static_cast<int>(sternwirbel::BarKey::End))
         aids.CurveKey(static_cast<sternwirbel::BarKey>(key));
     }},
    {"SpokeBox",
     [](AidHandlers& aids) {
       const int degrees = AidsValue(0);
       if (degrees == sternwirbel::Lesson::kNoSpoke)
         aids.ClearSpokeClick();
       else
         aids.SpokeDirectionChange(degrees);
     }},
    {"PaintBox1",
     [](AidHandlers& aids) {
       aids.DrawingAreaClick({AidsValue(0), AidsValue(1)});
     }},
    {"AidsTick", [](AidHandlers& aids) { aids.RefreshPanel(); }},
    {"MysteryStart", [](AidHandlers& aids) { aids.MysteryClick(); }},
    {"AnswerDark", [](AidHandlers& aids) { aids.MysteryAnswer(sternwirbel::Law::WithDarkMatter); }},
    {"AnswerNoDark",
     [](AidHandlers& aids) { aids.MysteryAnswer(sternwirbel::Law::WithoutDarkMatter); }},
    {"AnswerRigid", [](AidHandlers& aids) { aids.MysteryAnswer(sternwirbel::Law::Rigid); }},
    {"Solve", [](AidHandlers& aids) { aids.SolveClick(); }},
    {"StartLesson", [](AidHandlers& aids) { aids.StartLesson(); }},
};

EM_JS(void, AidsBindEvent, (const char* id, int eventCode),
      { SternwirbelPage.bindEvent(UTF8ToString(id), eventCode); });
EM_JS(void, AidsPostMessage, (const char* id),
      { SternwirbelPage.post({kind : 'value', id : UTF8ToString(id), value : []}); });
// The link's query, "?..." or empty, in UTF-8: its length, then its bytes.
EM_JS(int, PageQueryLength, (), { return lengthBytesUTF8(location.search); });
EM_JS(void, PageQueryBytes, (char* bytes, int size),
      { stringToUTF8(location.search, bytes, size); });

// The panel's fixed texts, by element.
struct ElementText {
  const char* elementId;
  sternwirbel::TextId text;
};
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
    {"PictureFileName", sternwirbel::TextId::PictureFileName},
};
EM_JS(void, AidsSetElementText, (const char* id, const char* text),
      { SternwirbelAids.setText(UTF8ToString(id), UTF8ToString(text)); });

}  // namespace

void BindAidEvents(BrowserHost& host, sternwirbel::FormHandlers& handlers, AidHandlers& aids) {
  for (const ElementText& text : kTexts)
    AidsSetElementText(text.elementId, std::string(sternwirbel::Text(text.text)).c_str());
  for (std::size_t k = 0; k < std::size(kAidBindings); ++k)
    AidsBindEvent(kAidBindings[k].elementId, kFirstAidCode + static_cast<int>(k));
  host.SetDispatcher([&handlers, &aids](int eventCode) {
    const auto index = static_cast<std::size_t>(eventCode - kFirstAidCode);
    if (eventCode < kFirstAidCode)
      RunPageEvent(handlers, eventCode);
    else if (index < std::size(kAidBindings))
      aids.Run([&] { kAidBindings[index].run(aids); });
  });
}

void OpenPageLesson(AidHandlers& aids) {
  std::string text(static_cast<std::size_t>(PageQueryLength()) + 1, '\0');
  PageQueryBytes(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  if (aids.ApplyLesson(sternwirbel::ReadLesson(sternwirbel::ParametersFromQuery(text))))
    AidsPostMessage("StartLesson");
}
