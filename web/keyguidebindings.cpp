/*
 * Walks the key guide and hands the page one row per entry: its keys, its action and the browser's
 * key names, and for a command entry also ties the chord to the button it presses.
 */
#include "web/keyguidebindings.h"

#include <emscripten.h>

#include <string>

#include "handlers/keyguide.h"
#include "handlers/texts.h"
#include "web/pagebindings.h"

namespace {

EM_JS(void, PageAddKeyGuideRow, (const char* keys, const char* action, const char* names), {
  Sternwirbel.keyGuide.addRow(UTF8ToString(keys), UTF8ToString(action), UTF8ToString(names));
});
EM_JS(void, PageBindCommandKey, (const char* chord, const char* elementId),
      { Sternwirbel.keyGuide.bindCommand(UTF8ToString(chord), UTF8ToString(elementId)); });

// The button a command key presses on the page.
const char* ButtonOf(sternwirbel::KeyCommand command) {
  switch (command) {
    case sternwirbel::KeyCommand::ToggleAids:
      return "AidsSwitch";
    case sternwirbel::KeyCommand::ShowKeyGuide:
      return "KeyGuideButton";
  }
  return "";
}

// A command key as the page names a pressed chord: "Alt+L", "F1".
std::string ChordName(const sternwirbel::CommandKey& key) {
  // The explicit std::string makes + append the letter; a bare literal plus a char would move a
  // pointer.
  return key.alt ? std::string("Alt+") + key.letter : "F" + std::to_string(key.function);
}

}  // namespace

void BindKeyGuide() {
  for (const sternwirbel::KeyGuideRow& row : sternwirbel::kKeyGuide) {
    std::string names = PageBarKeyNames(row.barKeys);
    if (row.command) {
      names = ChordName(row.commandKey);
      PageBindCommandKey(names.c_str(), ButtonOf(*row.command));
    }
    // The temporary strings live until the call returns, and the page has copied them by then.
    PageAddKeyGuideRow(std::string(sternwirbel::Text(row.keys)).c_str(),
                       std::string(sternwirbel::Text(row.action)).c_str(), names.c_str());
  }
}
