#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sternwirbel {

// A worksheet's step, named by a short code that a pupil can type or read off a printed sheet:
// "A1-2" is worksheet 1, step 2. Each code stands for one lesson link's query, the same in every
// copy of the program and on every sheet, so that a step opens alike from paper, a QR code, the
// aids panel or the command line.
struct LessonCode {
  std::string_view code;   // "A<sheet>-<step>", upper case
  std::string_view query;  // the lesson's link parameters, without '?'
};

// Every step of every worksheet, in the sheets' order. The sheets (docs/lessons) name their
// steps by these codes and take the links from this table.
std::span<const LessonCode> LessonCodes();

// The query of a code as a pupil types it: case, spaces around it and a space, '.' or '_' in
// place of the '-' do not matter ("a1 2" is "A1-2"). Nothing for a code that is not in the
// table.
std::optional<std::string_view> LessonQueryOfCode(std::string_view typed);

}  // namespace sternwirbel
