/*
 * Turns lessons into the forms they travel in and back: worksheet codes, absolute links and the
 * desktop's arguments. A typed code is looked up in the table and its query then goes through the
 * same ReadLesson as a link's, so both open alike. No state is kept between calls; a bad code or
 * argument comes back as a message in the LessonReading, beside a default lesson.
 */
#include "handlers/lessonlink.h"

#include <algorithm>

#include "handlers/lessoncodes.h"
#include "handlers/texts.h"

namespace sternwirbel {

namespace {

constexpr std::string_view kInstalledProgram = "sternwirbel";
constexpr std::string_view kSiteAddressOption = "--adresse";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// start must be given in lower case, since only the letters of text are folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t k = 0; k < start.size(); ++k) {
    const char c = text[k];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != start[k]) return false;
  }
  return true;
}

Lesson WithoutLanguage(Lesson lesson) {
  lesson.language.clear();
  return lesson;
}

}  // namespace

std::optional<std::string_view> LessonCodeOf(const Lesson& lesson) {
  const Lesson wanted = WithoutLanguage(lesson);
  for (const LessonCode& entry : LessonCodes()) {
    // Lessons are compared after parsing, not as query strings, so parameter order and spelled-out
    // defaults make no difference: messdaten=keine in A3-4 equals a lesson that leaves data alone.
    // The first match wins.
    const LessonReading reading = ReadLesson(ParametersFromQuery(entry.query));
    // An entry that fails to read carries the default lesson, which without the test for messages
    // would match a wanted default lesson.
    if (reading.messages.empty() && WithoutLanguage(reading.lesson) == wanted) return entry.code;
  }
  return std::nullopt;
}

LessonReading ReadLessonCode(std::string_view typed) {
  const auto query = LessonQueryOfCode(typed);
  if (!query) {
    LessonReading reading;
    reading.given = true;
    reading.messages.push_back(FillText(TextId::UnknownLessonCode, {Trimmed(typed)}));
    return reading;
  }
  return ReadLesson(ParametersFromQuery(*query));
}

std::string LessonLink(std::string_view address, const Lesson& lesson) {
  return std::string(address.substr(0, address.find_first_of("?#"))) + '?' + LessonQuery(lesson);
}

bool IsSiteAddress(std::string_view address) {
  std::size_t hostStart = 0;
  if (StartsWithIgnoringCase(address, "https://"))
    hostStart = 8;
  else if (StartsWithIgnoringCase(address, "http://"))
    hostStart = 7;
  else
    return false;
  const std::string_view rest = address.substr(hostStart);
  const std::string_view host = rest.substr(0, rest.find('/'));
  // Accepts 0x21 to 0x7E only; through the cast, bytes of UTF-8 letters count as 0x80 and up and
  // are refused whether char is signed or not.
  const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
    return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7F;
  });
  return printable && !host.empty() && host.front() != ':' &&
         address.find_first_of("?#") == std::string_view::npos;
}

ProgramArguments ReadProgramArguments(const std::vector<std::string>& arguments) {
  ProgramArguments program;
  std::vector<std::string> lessonArguments;
  std::optional<std::string> address;
  const std::string withValue = std::string(kSiteAddressOption) + '=';
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    if (argument.rfind(withValue, 0) == 0) {
      address = argument.substr(withValue.size());
    } else if (argument == kSiteAddressOption && k + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, and k moves past it so that it does not
      // reach the lesson's options. A later --adresse replaces an earlier one.
      address = arguments[++k];
    } else {
      // An --adresse without its value is reported as any option without one.
      lessonArguments.push_back(argument);
    }
  }
  program.lesson = ReadLessonArguments(lessonArguments);
  if (address && !IsSiteAddress(*address)) {
    program.lesson.messages.push_back(
        FillText(TextId::BadValue,
                 {kSiteAddressOption.substr(2), *address, Text(TextId::RangeSiteAddress)}));
    // A bad address also discards a lesson whose own options read well.
    program.lesson.lesson = Lesson{};
    program.lesson.given = true;
  } else if (address) {
    program.siteAddress = *address;
  }
  return program;
}

std::string CommandProgram(std::string_view running, std::string_view onPath) {
  if (!onPath.empty() && onPath == running) return std::string(kInstalledProgram);
  const bool plain = std::all_of(running.begin(), running.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '.' || c == '_' || c == '-' || c == '+';
  });
  if (plain && !running.empty()) return std::string(running);
  // Within single quotes the shell takes everything literally but the quote itself, so each one
  // closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
  std::string quoted = "'";
  for (const char c : running) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + '\'';
}

// Trailing slashes go first, but a lone '/' stays, so the root does not become an empty folder.
std::vector<std::string> WorksheetIndexCandidates(std::string_view executableFolder) {
  std::string folder(executableFolder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return {folder + "/../worksheets/index.html",
          folder + "/../share/doc/sternwirbel/worksheets/index.html"};
}

}  // namespace sternwirbel
