#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/lesson.h"

namespace sternwirbel {

// The code of the worksheet step (handlers/lessoncodes.h) whose lesson this is, or nothing.
// The language does not count: a step is the same step in every language.
std::optional<std::string_view> LessonCodeOf(const Lesson& lesson);

// A step's lesson opened by its code as a pupil types it: the reading of the code's query, or a
// message that names the code as typed when the table has no such code.
LessonReading ReadLessonCode(std::string_view typed);

// The absolute link of a lesson on the site at address (as --adresse gives it): the address
// without a query, then '?' and the lesson's query.
std::string LessonLink(std::string_view address, const Lesson& lesson);

// The desktop's command line: the options of a lesson and, beside them, --adresse, the web
// address of the site the page is published at, which makes the QR codes' links. The address
// is no lesson parameter: a link never carries it. It must be an http or https address with a
// host and without a query; any other value is a message of the lesson's reading, and the
// lesson is not used, as with any bad option.
struct ProgramArguments {
  LessonReading lesson;
  std::string siteAddress;  // empty when not given
};
ProgramArguments ReadProgramArguments(const std::vector<std::string>& arguments);
bool IsSiteAddress(std::string_view address);

// The program's name in a command line that runs it: the installed "sternwirbel" when the
// program running is the one the PATH finds (onPath, as the shell would look it up; empty when
// the PATH has none), else the full path of the program running, quoted for the shell where it
// holds more than letters, digits and /._-+.
std::string CommandProgram(std::string_view running, std::string_view onPath);

// Where the worksheets' index may lie, most likely first, for a program whose executable is in
// the folder executableFolder: beside a build (<folder>/../worksheets/index.html) and where the
// package installs them (<folder>/../share/doc/sternwirbel/worksheets/index.html).
std::vector<std::string> WorksheetIndexCandidates(std::string_view executableFolder);

}  // namespace sternwirbel
