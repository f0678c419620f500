#pragma once

#include <array>
#include <optional>

#include "handlers/barkeys.h"
#include "handlers/textids.h"

namespace sternwirbel {

// What a key does wherever the focus is in the window.
enum class KeyCommand { ToggleAids, ShowKeyGuide };

// The key that runs a command: a letter held with Alt (letter 'A'..'Z'), or a function key
// (function 1 is F1). Both front ends bind their command keys from the key guide.
struct CommandKey {
  bool alt;
  char letter;
  int function;
};

// One row of the key guide: the keys as a user reads them, what they do, and which of the
// keys the program itself answers it stands for: bar keys (a bit per BarKey, see BarKeyBit),
// or a command and its key. A row with neither describes the platform's own keys (Tab, Enter,
// Esc), which every control answers as usual.
struct KeyGuideRow {
  TextId keys;
  TextId action;
  unsigned barKeys;
  std::optional<KeyCommand> command;
  CommandKey commandKey;
};

constexpr unsigned BarKeyBit(BarKey key) { return 1u << static_cast<unsigned>(key); }

// The key guide, in the order it is shown: every key of the window and the teaching aids.
extern const std::array<KeyGuideRow, 9> kKeyGuide;

// Whether the guide lists a bar key (the bars' and the probe's keys are the same keys).
bool KeyGuideLists(BarKey key);

}  // namespace sternwirbel
