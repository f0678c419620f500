#include "web/pagebindings.h"

#include <emscripten.h>

#include <iterator>

#include "web/browserhost.h"

using sternwirbel::FormHandlers;

namespace {

struct Binding {
  const char* elementId;
  FormHandlers::Handler handler;
};

// Every event of the page that has a handler; no other event is handled. TrackBar1's
// position is read by the next generation and has no handler.
constexpr Binding kBindings[] = {
    {"Button1", &FormHandlers::Button1Click},        {"TrackBar2", &FormHandlers::TrackBar2Change},
    {"ScrollBar2", &FormHandlers::ScrollBar2Change}, {"Button5", &FormHandlers::Button5Click},
    {"Button9", &FormHandlers::Button9Click},        {"Button3", &FormHandlers::Button3Click},
    {"Button7", &FormHandlers::Button7Click},        {"Button8", &FormHandlers::Button8Click},
    {"ScrollBar1", &FormHandlers::ScrollBar1Change}, {"Button4", &FormHandlers::Button4Click},
    {"Button6", &FormHandlers::Button6Click},        {"Button2", &FormHandlers::Button2Click},
};

}  // namespace

EM_JS(void, PageBindEvent, (const char* id, int eventCode),
      { SternwirbelPage.bindEvent(UTF8ToString(id), eventCode); });

void BindPageEvents(BrowserHost& host, FormHandlers& handlers) {
  // An event's code is its binding's index + 1; 0 is an event without a handler.
  for (std::size_t k = 0; k < std::size(kBindings); ++k)
    PageBindEvent(kBindings[k].elementId, static_cast<int>(k + 1));
  host.SetDispatcher([&handlers](int eventCode) {
    const auto index = static_cast<std::size_t>(eventCode - 1);
    if (index < std::size(kBindings)) handlers.Run(kBindings[index].handler);
  });
}
