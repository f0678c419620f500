/*
 * Keeps the key guide as one constant table of text ids, bar key bits and commands, and tests from
 * those same bits whether a bar key is listed.
 */
#include "handlers/keyguide.h"

#include <algorithm>

namespace sternwirbel {

// A 0 in a command key means that part is unused: {true, 'L', 0} is Alt+L, {false, 0, 1} is F1.
const std::array<KeyGuideRow, 9> kKeyGuide = {{
    {TextId::GuideTabKeys, TextId::GuideTab, 0, std::nullopt, {}},
    {TextId::GuideEnterKeys, TextId::GuideEnter, 0, std::nullopt, {}},
    {TextId::GuideLeftRightKeys,
     TextId::GuideLeftRight,
     BarKeyBit(BarKey::Left) | BarKeyBit(BarKey::Right),
     std::nullopt,
     {}},
    {TextId::GuideUpDownKeys,
     TextId::GuideUpDown,
     BarKeyBit(BarKey::Up) | BarKeyBit(BarKey::Down),
     std::nullopt,
     {}},
    {TextId::GuidePageKeys,
     TextId::GuidePage,
     BarKeyBit(BarKey::PageUp) | BarKeyBit(BarKey::PageDown),
     std::nullopt,
     {}},
    {TextId::GuideEndKeys,
     TextId::GuideEnds,
     BarKeyBit(BarKey::Home) | BarKeyBit(BarKey::End),
     std::nullopt,
     {}},
    {TextId::GuideAidsKeys, TextId::GuideAids, 0, KeyCommand::ToggleAids, {true, 'L', 0}},
    {TextId::GuideHelpKeys, TextId::GuideHelp, 0, KeyCommand::ShowKeyGuide, {false, 0, 1}},
    {TextId::GuideEscapeKeys, TextId::GuideEscape, 0, std::nullopt, {}},
}};

// Left and Right share one row's mask, so either bit finds it; rows with a mask of 0 never match.
bool KeyGuideLists(BarKey key) {
  return std::any_of(kKeyGuide.begin(), kKeyGuide.end(),
                     [&](const KeyGuideRow& row) { return (row.barKeys & BarKeyBit(key)) != 0; });
}

}  // namespace sternwirbel
