#include "web/pagebindings.h"

#include <emscripten.h>

#include <iterator>
#include <string>

#include "handlers/barkeys.h"
#include "handlers/barvaluetext.h"
#include "handlers/barwheel.h"
#include "handlers/eventbindings.h"
#include "handlers/keyguide.h"
#include "web/browserhost.h"
#include "web/pagecontrols.h"

using sternwirbel::BarKey;
using sternwirbel::Control;
using sternwirbel::FormHandlers;

namespace {

// The keys a focused bar answers, by their names in the browser's key events.
struct BarKeyName {
  const char* name;
  BarKey key;
};
constexpr BarKeyName kBarKeys[] = {
    {"ArrowLeft", BarKey::Left}, {"ArrowUp", BarKey::Up},    {"ArrowRight", BarKey::Right},
    {"ArrowDown", BarKey::Down}, {"PageUp", BarKey::PageUp}, {"PageDown", BarKey::PageDown},
    {"Home", BarKey::Home},      {"End", BarKey::End},
};

// The bars, whose value texts the page is given for every position.
constexpr Control kBars[] = {Control::TrackBar1, Control::TrackBar2, Control::ScrollBar1,
                             Control::ScrollBar2};

}  // namespace

std::string PageBarKeyNames(unsigned barKeys) {
  std::string names;
  for (const BarKeyName& key : kBarKeys) {
    if (!(barKeys & sternwirbel::BarKeyBit(key.key))) continue;
    if (!names.empty()) names += ' ';
    names += key.name;
  }
  return names;
}

// Called by the page as it takes a key message off its queue: the position the key moves a
// bar to, by the same rule as the desktop's bars. key is a code given by BindPageEvents.
extern "C" EMSCRIPTEN_KEEPALIVE int PagePositionAfterKey(int key, int minimum, int maximum,
                                                         int lineStep, int pageStep, int position) {
  return sternwirbel::PositionAfterKey(static_cast<BarKey>(key),
                                       {minimum, maximum, lineStep, pageStep}, position);
}

namespace {

// What the last call of PagePositionAfterWheel left for the bar's next wheel event.
double lastWheelRemainder = 0;

}  // namespace

// Called by the page as it takes a wheel message off its queue: the position a wheel event
// moves a bar to, by the same rule as the desktop's bars, with the platform's default lines
// per notch. The page keeps each bar's remainder: it passes it in and reads the new one with
// PageWheelRemainder right after. angleX, angleY in eighths of a degree (see WheelTurn).
extern "C" EMSCRIPTEN_KEEPALIVE int PagePositionAfterWheel(int isTrackBar, int angleX, int angleY,
                                                           int pageWise, int minimum, int maximum,
                                                           int lineStep, int pageStep, int position,
                                                           double remainder) {
  sternwirbel::WheelRemainder carried{remainder};
  const int moved = sternwirbel::PositionAfterWheel(
      isTrackBar != 0 ? sternwirbel::WheelBar::TrackBar : sternwirbel::WheelBar::ScrollBar,
      {angleX, angleY, false, pageWise != 0}, sternwirbel::kDefaultWheelLinesPerNotch,
      {minimum, maximum, lineStep, pageStep}, position, carried);
  lastWheelRemainder = carried.steps;
  return moved;
}

extern "C" EMSCRIPTEN_KEEPALIVE double PageWheelRemainder() { return lastWheelRemainder; }

EM_JS(void, PageBindBarKey, (const char* name, int key),
      { Sternwirbel.page.bindBarKey(UTF8ToString(name), key); });
EM_JS(int, PageBarMinimum, (const char* id),
      { return Sternwirbel.page.minimum(UTF8ToString(id)); });
EM_JS(int, PageBarMaximum, (const char* id),
      { return Sternwirbel.page.maximum(UTF8ToString(id)); });
EM_JS(void, PageBindValueText, (const char* id, int position, const char* text),
      { Sternwirbel.page.bindValueText(UTF8ToString(id), position, UTF8ToString(text)); });
EM_JS(void, PageBindEvent, (const char* id, int eventCode),
      { Sternwirbel.page.bindEvent(UTF8ToString(id), eventCode); });

void BindPageEvents(BrowserHost& host, FormHandlers& handlers) {
  // An event's code is its binding's index + 1; 0 is an event without a handler.
  const auto bindings = sternwirbel::FormBindings();
  for (std::size_t k = 0; k < bindings.size(); ++k)
    PageBindEvent(bindings[k].control, static_cast<int>(k + 1));
  for (const BarKeyName& key : kBarKeys) PageBindBarKey(key.name, static_cast<int>(key.key));
  for (const Control bar : kBars) {
    const char* id = ElementId(bar);
    const int minimum = PageBarMinimum(id);
    const int maximum = PageBarMaximum(id);
    for (int position = minimum; position <= maximum; ++position) {
      const std::string text = sternwirbel::BarValueText(bar, position, minimum, maximum);
      if (!text.empty()) PageBindValueText(id, position, text.c_str());
    }
  }
  host.SetDispatcher([&handlers](int eventCode) { RunPageEvent(handlers, eventCode); });
}

void RunPageEvent(FormHandlers& handlers, int eventCode) {
  const auto bindings = sternwirbel::FormBindings();
  const auto index = static_cast<std::size_t>(eventCode - 1);
  if (index < bindings.size()) handlers.Run(bindings[index].handler);
}
