#include "handlers/lessoncodes.h"

#include <algorithm>
#include <array>
#include <string>

namespace sternwirbel {
namespace {

constexpr std::array kCodes{
    // 1 Die Spiralarme und das Aufwickeln: slow enough to pause at one winding of the spoke
    // (at speed 120 it winds within a second), and at the sharpest arms.
    LessonCode{"A1-1", "schaerfe=30&lehrhilfen=1&speiche=0"},
    LessonCode{"A1-2",
               "sterne=11000&schaerfe=30&geschwindigkeit=20&lehrhilfen=1&speiche=0&start=starr"},
    LessonCode{"A1-3",
               "sterne=11000&schaerfe=30&geschwindigkeit=20&lehrhilfen=1&speiche=0&start=dm"},
    LessonCode{"A1-4",
               "sterne=11000&schaerfe=30&geschwindigkeit=20&lehrhilfen=1&speiche=0&start=ohne"},
    LessonCode{"A1-5",
               "sterne=11000&schaerfe=30&geschwindigkeit=200&lehrhilfen=1&speiche=90&start=ohne"},
    // 2 Wie man die Rotation misst
    LessonCode{"A2-1", "inklination=0&lehrhilfen=1&doppler=1"},
    LessonCode{"A2-2", "inklination=0&lehrhilfen=1&doppler=1&start=dm"},
    LessonCode{"A2-3", "inklination=60&lehrhilfen=1&doppler=1&start=dm"},
    LessonCode{"A2-4", "inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=starr"},
    LessonCode{"A2-5", "inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=dm"},
    LessonCode{"A2-6", "inklination=30&lehrhilfen=1&doppler=1&spalt=1&start=dm"},
    // 3 Der Hinweis auf Dunkle Materie. Where a step reads the law itself, the data are off:
    // with data the probe reads the data.
    LessonCode{"A3-1", "lehrhilfen=1&messdaten=ngc3198"},
    LessonCode{"A3-2", "lehrhilfen=1&messdaten=ngc3198&start=dm"},
    LessonCode{"A3-3", "lehrhilfen=1&messdaten=ngc3198&start=ohne"},
    LessonCode{"A3-4", "lehrhilfen=1&messdaten=keine&start=ohne"},
    // 4 Die Bahn der Sonne; the law without dark matter again with the data off.
    LessonCode{"A4-1", "lehrhilfen=1&messdaten=milchstrasse"},
    LessonCode{"A4-2", "lehrhilfen=1&messdaten=milchstrasse&start=dm"},
    LessonCode{"A4-3", "lehrhilfen=1&messdaten=keine&start=ohne"},
    // 5 Warum wickeln sich die Arme nicht auf? At the top speed a gigayear takes 900 frames. The
    // ellipses' runs mark the spoke from the start, so that material arms wind beside the pattern;
    // the density wave's stars start afresh on a smooth disc, which would scatter a spoke marked
    // before, so pupils click one in once its arms stand.
    LessonCode{"A5-1", "sterne=11000&lehrhilfen=1&speiche=0"},
    LessonCode{"A5-2", "sterne=11000&geschwindigkeit=200&lehrhilfen=1&speiche=0&start=dm"},
    LessonCode{"A5-3",
               "sterne=11000&geschwindigkeit=200&lehrhilfen=1&speiche=0&start=dm&arme=praezession"},
    LessonCode{"A5-4", "sterne=11000&geschwindigkeit=200&lehrhilfen=1&start=dm&arme=dichtewelle"},
    LessonCode{"A5-5",
               "sterne=11000&geschwindigkeit=200&lehrhilfen=1&start=dm&arme=dichtewelle&staerke=0"},
    LessonCode{"A5-6",
               "sterne=11000&geschwindigkeit=200&lehrhilfen=1&start=dm&arme=dichtewelle&muster=30"},
};

// The code in its written form: upper case in ASCII alone (the same in every locale), the
// spaces around it dropped, and a space, '.' or '_' between sheet and step read as '-'.
std::string WrittenCode(std::string_view typed) {
  const auto first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
  std::string code;
  for (const char c : typed) {
    if (c >= 'a' && c <= 'z') {
      code += static_cast<char>(c - 'a' + 'A');
    } else if (c == ' ' || c == '.' || c == '_') {
      code += '-';
    } else {
      code += c;
    }
  }
  return code;
}

}  // namespace

std::span<const LessonCode> LessonCodes() { return kCodes; }

std::optional<std::string_view> LessonQueryOfCode(std::string_view typed) {
  const std::string code = WrittenCode(typed);
  const auto found = std::find_if(kCodes.begin(), kCodes.end(),
                                  [&](const LessonCode& entry) { return entry.code == code; });
  if (found == kCodes.end()) return std::nullopt;
  return found->query;
}

}  // namespace sternwirbel
