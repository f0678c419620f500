// Start-up in the browser: the model, the page's host and controls and the handlers; the
// window's creation and activation; then the message loop until the window has closed, when
// the page shows that the program has ended.

#include <emscripten.h>

#include <cstdint>
#include <memory>

#include "handlers/aidhandlers.h"
#include "handlers/formhandlers.h"
#include "handlers/texts.h"
#include "model/galaxystate.h"
#include "web/aidbindings.h"
#include "web/browserhost.h"
#include "web/keyguidebindings.h"
#include "web/pageaidcontrols.h"
#include "web/pagebindings.h"
#include "web/pagecontrols.h"

using sternwirbel::FormHandlers;

// A browser test sets globalThis.sternwirbelTestSeed before the page's scripts run to repeat a
// galaxy; nothing a user can reach sets it. Returns -1 when it is absent or not a whole number
// in 0..2^53 - 1.
EM_JS(double, PageTestSeed, (), {
  const seed = globalThis.sternwirbelTestSeed;
  return Number.isSafeInteger(seed) && seed >= 0 ? seed : -1;
});
// The language the page has chosen (language.js) before the program started; none, and so
// German, when that script did not come.
EM_JS(void, PageLanguageCode, (char* code, int size), {
  const chosen = typeof Sternwirbel != 'undefined' ? Sternwirbel.language.current : "";
  stringToUTF8(chosen, code, size);
});
EM_JS(void, PageReady, (), { Sternwirbel.page.ready(); });
EM_JS(void, PageEnded, (), { Sternwirbel.page.ended(); });

int main() {
  char language[16] = {};
  PageLanguageCode(language, sizeof language);
  sternwirbel::SetLanguage(language);
  auto state = std::make_unique<sternwirbel::GalaxyState>();
  BrowserHost host;
  PageControls controls(host);
  FormHandlers handlers(*state, host, controls);
  controls.SetCloseRequest([&] {
    handlers.Run(&FormHandlers::FormClose);
    host.Terminate();
  });
  BindPageEvents(host, handlers);
  PageAidControls aidControls(host, *state);
  sternwirbel::AidHandlers aids(*state, host, controls, aidControls, handlers);
  BindAidEvents(host, handlers, aids);
  BindKeyGuide();

  handlers.Run(&FormHandlers::FormCreate);
  if (const double seed = PageTestSeed(); seed >= 0)
    state->Random.Seed(static_cast<std::uint64_t>(seed));
  handlers.Run(&FormHandlers::FormActivate);
  PageReady();
  // After the page counts as ready: a bad link's message box waits for the user.
  OpenPageLesson(aids);

  // The application's message loop: it tests the close after each turn, so it returns once
  // control is back here from every running loop.
  while (!host.Terminated()) host.WaitForMessages(BrowserHost::Clock::time_point::max());
  PageEnded();
  return 0;
}
