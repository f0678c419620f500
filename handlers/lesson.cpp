/*
 * Converts a lesson's settings between text and the Lesson struct, in both directions. A query or
 * a command line is first split into name and value pairs; ReadLesson then replaces worksheet
 * codes by their parameters, refuses repeats and reads each pair by constant rule tables. Writing
 * goes through ParametersOf, which uses the same tables and feeds both the query and the command
 * line. Input errors are collected as messages instead of thrown, and a lesson is handed over only
 * when there are none.
 */
#include "handlers/lesson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>

#include "handlers/lessoncodes.h"
#include "handlers/texts.h"
#include "handlers/windowlayout.h"
#include "model/galaxy/mystery.h"

namespace sternwirbel {

namespace {

// A whole number written with digits only, nothing before or after.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  // Six digits at most keep the number at 999999 or less, which fits an int, so the result of
  // from_chars needs no check. "+5", "-5" and an empty text are refused; "007" reads as 7.
  if (text.empty() || text.size() > 6 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// One numeric parameter: a value counts when it lies within the limits and a whole number of steps
// above the minimum. range is the text an error message quotes, and the member pointer lets the
// reading and the writing loop reach the field without a case for each name.
struct NumberRule {
  std::string_view name;
  int minimum;
  int maximum;
  int step;
  TextId range;
  int Lesson::*field;
};

// A bar's setting takes the bar's range (the window's layout).
constexpr NumberRule BarRule(std::string_view name, std::string_view bar, TextId range,
                             int Lesson::*field) {
  // Taken from the layout while compiling, so a bar whose range changes there changes what a
  // lesson accepts as well.
  const BarRange& steps = LayoutOf(bar).bar;
  return {name, steps.minimum, steps.maximum, 1, range, field};
}

// The star count takes the density rows' expected counts, which step evenly.
constexpr NumberRule StarsRule() {
  // The first two rows set the step and the outer rows the limits, so the table needs at least two
  // rows, in rising order.
  const int first = ExpectedStars(kDensityTable.front());
  const int step = ExpectedStars(kDensityTable[1]) - first;
  // Runs while kNumbers is initialized at compile time, where reaching the throw is a build error.
  // Counts of 100, 200 and 300 would pass with a step of 100; 100, 200 and 400 would not compile.
  for (std::size_t k = 1; k < kDensityTable.size(); ++k)
    if (ExpectedStars(kDensityTable[k]) - ExpectedStars(kDensityTable[k - 1]) != step)
      throw std::logic_error("the density rows' counts do not step evenly");
  return {"sterne",           first,         ExpectedStars(kDensityTable.back()), step,
          TextId::RangeStars, &Lesson::stars};
}

constexpr std::array<NumberRule, 4> kNumbers{{
    StarsRule(),
    BarRule("schaerfe", "TrackBar1", TextId::RangeSharpness, &Lesson::sharpness),
    BarRule("inklination", "ScrollBar2", TextId::RangeInclination, &Lesson::inclination),
    BarRule("geschwindigkeit", "ScrollBar1", TextId::RangeSpeed, &Lesson::speed),
}};

// A parameter that is either "0" or "1", and the flag it sets.
struct SwitchRule {
  std::string_view name;
  bool Lesson::*field;
};
// Written in both states, unlike the aids' switches below, so a written lesson states these two
// outright.
constexpr std::array<SwitchRule, 2> kSwitches{
    {{"lehrhilfen", &Lesson::aids}, {"projektor", &Lesson::projector}}};
// Written only when on.
constexpr std::array<SwitchRule, 4> kAidSwitches{{{"doppler", &Lesson::doppler},
                                                  {"spalt", &Lesson::slit},
                                                  {"loesung", &Lesson::solution},
                                                  {"resonanzen", &Lesson::resonances}}};

// Pairs a word in the parameter text with its value. The name has to view a string literal,
// because NameOf passes its data() on as a zero-terminated string.
template <class Value>
struct ValueName {
  std::string_view name;
  Value value;
};
// "raetsel" is here a value of start, which asks for a mystery without naming one; the parameter
// of the same name carries a mystery's code.
constexpr std::array<ValueName<LessonStart>, 4> kStartNames{
    {{"dm", LessonStart::Of(Law::WithDarkMatter)},
     {"ohne", LessonStart::Of(Law::WithoutDarkMatter)},
     {"starr", LessonStart::Of(Law::Rigid)},
     {"raetsel", LessonStart::Mystery()}}};
constexpr std::array<ValueName<DataSet>, 3> kDataNames{
    {{"keine", DataSet::None}, {"milchstrasse", DataSet::MilkyWay}, {"ngc3198", DataSet::Ngc3198}}};

// Exact match, case included. The result points into the table passed in, so that table must
// outlive it; nullptr means an unknown word.
template <class Value, std::size_t N>
const ValueName<Value>* FindName(const std::array<ValueName<Value>, N>& names,
                                 std::string_view name) {
  const auto* found = std::find_if(names.begin(), names.end(), [&](const ValueName<Value>& entry) {
    return entry.name == name;
  });
  return found == names.end() ? nullptr : found;
}

// The way back from value to word. nullptr is an expected answer for a value without a word, and
// ParametersOf relies on it to leave out the start.
template <class Value, std::size_t N>
const char* NameOf(const std::array<ValueName<Value>, N>& names, Value value) {
  for (const auto& entry : names) {
    if (entry.value == value) return entry.name.data();
  }
  return nullptr;
}

// The spiral arms: their motion by name, and the wave's numbers, read as the others are and
// written with arms that move or where they are not the default.
constexpr std::array<ValueName<ArmMotion>, 3> kArmNames{{{"fest", ArmMotion::Fixed},
                                                         {"praezession", ArmMotion::Precessing},
                                                         {"dichtewelle", ArmMotion::DensityWave}}};
constexpr std::string_view kArmsName = "arme";
constexpr std::array<NumberRule, 3> kArmNumbers{{
    {"muster", TeachingAids::kMinPatternSpeed, TeachingAids::kMaxPatternSpeed, 1,
     TextId::RangePattern, &Lesson::patternSpeed},
    {"staerke", 0, TeachingAids::kMaxForcePercent, 1, TextId::RangeForce, &Lesson::forcePercent},
    {"steigung", TeachingAids::kMinPitchDegrees, TeachingAids::kMaxPitchDegrees, 1,
     TextId::RangePitch, &Lesson::pitchDegrees},
}};

constexpr std::string_view kSpokeName = "speiche";
constexpr std::string_view kStartName = "start";
constexpr std::string_view kDataName = "messdaten";
constexpr std::string_view kLanguageName = "lang";
constexpr std::string_view kMysteryName = "raetsel";
// lektion: a worksheet step's code (handlers/lessoncodes.h), read as the parameters of its query.
constexpr std::string_view kCodeName = "lektion";

// Every parameter's name, in the order a lesson writes them, from the rules above; lektion,
// which stands for others and is never written, last.
constexpr std::size_t kParameterCount =
    kNumbers.size() + kSwitches.size() + kAidSwitches.size() + 7 + kArmNumbers.size();
// Built at compile time, which guards the count: with a sum too small the writes would run past
// the array and stop the build. A sum too large would leave empty names at the end. The 7 stands
// for the six names listed singly here and lektion; in all that gives 4 + 2 + 4 + 7 + 3 = 20.
constexpr std::array<std::string_view, kParameterCount> kParameterNames = [] {
  std::array<std::string_view, kParameterCount> names{};
  std::size_t k = 0;
  for (const NumberRule& rule : kNumbers) names[k++] = rule.name;
  for (const SwitchRule& rule : kSwitches) names[k++] = rule.name;
  for (const SwitchRule& rule : kAidSwitches) names[k++] = rule.name;
  for (const std::string_view name :
       {kDataName, kSpokeName, kMysteryName, kStartName, kLanguageName, kArmsName})
    names[k++] = name;
  for (const NumberRule& rule : kArmNumbers) names[k++] = rule.name;
  names[k++] = kCodeName;
  return names;
}();

std::string ParameterNameList() {
  std::string list;
  for (const std::string_view name : kParameterNames) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

// Reads one parameter into lesson; a message when it cannot.
std::optional<std::string> ReadParameter(const LessonParameter& parameter, Lesson& lesson) {
  const std::string& name = parameter.first;
  const std::string& value = parameter.second;
  // Every refused value gets the same message: the name, the value as given and what would have
  // been allowed.
  auto bad = [&](std::string_view range) {
    return FillText(TextId::BadValue, {name, value, range});
  };
  // The name picks the rule, and a matching rule decides at once with a value stored or a message;
  // only a name that no rule and no comparison below knows reaches the last line. The lesson is
  // changed only by a value that passed.
  for (const auto& rules :
       {std::span<const NumberRule>(kNumbers), std::span<const NumberRule>(kArmNumbers)}) {
    for (const NumberRule& rule : rules) {
      if (name != rule.name) continue;
      const auto number = WholeNumber(value);
      // The empty result is tested first, as the later conditions read the number. With a minimum
      // of 100 and a step of 50, 150 passes, while 160 leaves a remainder of 10 and is refused.
      if (!number || *number < rule.minimum || *number > rule.maximum ||
          (*number - rule.minimum) % rule.step != 0)
        return bad(Text(rule.range));
      lesson.*rule.field = *number;
      return std::nullopt;
    }
  }
  if (name == kArmsName) {
    const auto* found = FindName(kArmNames, value);
    if (found == nullptr) return bad(Text(TextId::RangeArms));
    lesson.arms = found->value;
    return std::nullopt;
  }
  for (std::span<const SwitchRule> switches :
       {std::span<const SwitchRule>(kSwitches), std::span<const SwitchRule>(kAidSwitches)}) {
    for (const SwitchRule& rule : switches) {
      if (name != rule.name) continue;
      // No other spelling counts: "true", "01" and an empty value are refused.
      if (value != "0" && value != "1") return bad(Text(TextId::RangeSwitch));
      lesson.*rule.field = value == "1";
      return std::nullopt;
    }
  }
  if (name == kSpokeName) {
    const auto number = WholeNumber(value);
    // WholeNumber gives no negative numbers, so the upper limit is enough. 360 is refused, being
    // the same direction as 0.
    if (!number || *number > 359) return bad(Text(TextId::RangeSpoke));
    lesson.spoke = *number;
    return std::nullopt;
  }
  if (name == kStartName) {
    const auto* found = FindName(kStartNames, value);
    if (found == nullptr) return bad(Text(TextId::RangeStart));
    lesson.start = found->value;
    return std::nullopt;
  }
  if (name == kDataName) {
    const auto* found = FindName(kDataNames, value);
    if (found == nullptr) return bad(Text(TextId::RangeData));
    lesson.data = found->value;
    return std::nullopt;
  }
  if (name == kMysteryName) {
    // Checked first, so that MysteryCodeOf sees only text that IsMysteryCode accepts.
    if (!IsMysteryCode(value)) return bad(Text(TextId::RangeMystery));
    lesson.mystery = MysteryCodeOf(value);
    return std::nullopt;
  }
  if (name == kLanguageName) {
    if (!IsCatalogueLanguage(value))
      return bad(FillText(TextId::RangeLanguage, {CatalogueLanguageList()}));
    lesson.language = value;
    return std::nullopt;
  }
  return FillText(TextId::UnknownParameter, {name, ParameterNameList()});
}

// -1 marks a character that is no hexadecimal digit; Decoded tests for it before it computes with
// the result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the encoding of a query's name or value. A '%' without two hexadecimal digits after it,
// as in "%4" or "%zz", is no error and stays in the text as it is.
std::string Decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '+') {
      decoded += ' ';
    } else if (text[k] == '%' && k + 2 < text.size() && HexDigit(text[k + 1]) >= 0 &&
               HexDigit(text[k + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. Each escape yields one byte, so a UTF-8
      // character of several bytes is put together from several escapes.
      decoded += static_cast<char>(HexDigit(text[k + 1]) * 16 + HexDigit(text[k + 2]));
      // Skips the two digits; the loop's own step passes the '%'.
      k += 2;
    } else {
      decoded += text[k];
    }
  }
  return decoded;
}

// The lesson's parameters in the order of the table above.
std::vector<LessonParameter> ParametersOf(const Lesson& lesson) {
  std::vector<LessonParameter> parameters;
  // At most one for each rule, and one each for the data, the spoke, the start and the language.
  parameters.reserve(kNumbers.size() + kSwitches.size() + kAidSwitches.size() + 4 + 1 +
                     kArmNumbers.size());
  for (const NumberRule& rule : kNumbers)
    parameters.emplace_back(rule.name, std::to_string(lesson.*rule.field));
  for (const SwitchRule& rule : kSwitches)
    parameters.emplace_back(rule.name, lesson.*rule.field ? "1" : "0");
  for (const SwitchRule& rule : kAidSwitches) {
    if (lesson.*rule.field) parameters.emplace_back(rule.name, "1");
  }
  if (lesson.data != DataSet::None)
    parameters.emplace_back(kDataName, NameOf(kDataNames, lesson.data));
  if (lesson.spoke != Lesson::kNoSpoke)
    parameters.emplace_back(kSpokeName, std::to_string(lesson.spoke));
  // The code alone is enough, since ReadLesson sets the mystery start from it. Without a code the
  // start is written by its word, or not at all when it has none.
  if (!lesson.mystery.empty())
    parameters.emplace_back(kMysteryName, lesson.mystery);
  else if (const char* start = NameOf(kStartNames, lesson.start))
    parameters.emplace_back(kStartName, start);
  if (!lesson.language.empty()) parameters.emplace_back(kLanguageName, lesson.language);
  const bool armsMove = lesson.arms != ArmMotion::Fixed;
  if (armsMove) parameters.emplace_back(kArmsName, NameOf(kArmNames, lesson.arms));
  for (const NumberRule& rule : kArmNumbers) {
    // Arms that move get all three numbers written out. With fixed arms a number equal to that of
    // a fresh Lesson is left out, and reading brings it back because it begins with a fresh
    // Lesson.
    if (armsMove || lesson.*rule.field != Lesson{}.*rule.field)
      parameters.emplace_back(rule.name, std::to_string(lesson.*rule.field));
  }
  return parameters;
}

}  // namespace

LessonReading ReadLesson(const std::vector<LessonParameter>& given) {
  LessonReading reading;
  // A step's code stands for its query's parameters, in its place.
  std::vector<LessonParameter> parameters;
  for (const LessonParameter& parameter : given) {
    const auto query =
        parameter.first == kCodeName ? LessonQueryOfCode(parameter.second) : std::nullopt;
    // An unknown code is reported and the loop goes on, so that the user sees the other mistakes
    // in the same pass.
    if (parameter.first == kCodeName && !query) {
      reading.messages.push_back(
          FillText(TextId::BadValue, {kCodeName, parameter.second, Text(TextId::RangeLessonCode)}));
    } else if (query) {
      // Expanded once only: a lektion inside a code's own query is not looked up again but ends as
      // an unknown parameter, so codes cannot refer to each other in a circle. A parameter given
      // both in the code and beside it counts as repeated.
      for (LessonParameter& named : ParametersFromQuery(*query)) parameters.push_back(named);
    } else {
      parameters.push_back(parameter);
    }
  }
  // The language alone is no lesson: it is chosen before the window opens.
  reading.given = std::any_of(given.begin(), given.end(),
                              [](const LessonParameter& p) { return p.first != kLanguageName; });
  Lesson lesson;
  // Views into the strings of parameters, which must therefore not be changed while the loop below
  // runs.
  std::vector<std::string_view> seen;
  for (const LessonParameter& parameter : parameters) {
    if (std::find(seen.begin(), seen.end(), parameter.first) != seen.end()) {
      reading.messages.push_back(FillText(TextId::RepeatedParameter, {parameter.first}));
      continue;
    }
    seen.push_back(parameter.first);
    if (auto message = ReadParameter(parameter, lesson)) reading.messages.push_back(*message);
  }
  // A mystery's code starts the mystery: another start would contradict it.
  if (!lesson.mystery.empty() && lesson.start.law) {
    reading.messages.push_back(
        FillText(TextId::BadValue, {kStartName, NameOf(kStartNames, lesson.start), kMysteryName}));
  }
  // Has to follow the check above, which needs the start as it was given.
  if (!lesson.mystery.empty()) lesson.start = LessonStart::Mystery();
  // All or nothing: one message is enough to keep the settings that were read correctly from being
  // handed over.
  if (reading.messages.empty()) reading.lesson = lesson;
  return reading;
}

std::vector<LessonParameter> ParametersFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<LessonParameter> parameters;
  while (!query.empty()) {
    // Without a further '&' find returns npos, and the minimum turns that into the end of the
    // text.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view part = query.substr(0, end);
    // Drops the part and its '&', limited to what is left, since removing more than the length is
    // undefined. For "a=1&b" the first pass removes 4 characters and leaves "b"; the second has
    // end + 1 = 2 but removes 1.
    query.remove_prefix(std::min(end + 1, query.size()));
    // Doubled, leading or trailing '&' signs, as in "a=1&&b=2", are passed over without a message.
    if (part.empty()) continue;
    // Split at the first '=' and before decoding, so that an encoded sign stays part of the value:
    // "x=a%26b" gives the value "a&b". A part without '=' becomes a name with an empty value, left
    // for ReadLesson to judge.
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos)
      parameters.emplace_back(Decoded(part), std::string());
    else
      parameters.emplace_back(Decoded(part.substr(0, equals)), Decoded(part.substr(equals + 1)));
  }
  return parameters;
}

// Accepts "--name=value" and "--name value" alike. Arguments that fit neither form are reported,
// and the rest are still read, so that all messages come together.
LessonReading ReadLessonArguments(const std::vector<std::string>& arguments) {
  std::vector<LessonParameter> parameters;
  std::vector<std::string> messages;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string_view argument = arguments[k];
    // The length test also refuses a bare "--", which would leave an empty name.
    if (argument.size() <= 2 || argument.substr(0, 2) != "--") {
      messages.push_back(FillText(TextId::NotAnOption, {argument}));
      continue;
    }
    const std::string_view option = argument.substr(2);
    const std::size_t equals = option.find('=');
    if (equals != std::string_view::npos) {
      parameters.emplace_back(option.substr(0, equals), option.substr(equals + 1));
    } else if (k + 1 < arguments.size()) {
      // Takes the next argument as the value whatever it looks like, and moves k on so that the
      // loop does not read it again as an option.
      parameters.emplace_back(option, arguments[++k]);
    } else {
      messages.push_back(FillText(TextId::MissingValue, {option}));
    }
  }
  LessonReading reading = ReadLesson(parameters);
  if (!messages.empty()) {
    // Puts the messages about the form of the arguments ahead of those about their values.
    reading.messages.insert(reading.messages.begin(), messages.begin(), messages.end());
    // ReadLesson knows nothing of the arguments refused here and may have accepted the rest, so
    // its lesson is replaced by a fresh one.
    reading.lesson = Lesson{};
  }
  // Arguments that were all unreadable still count as given, although no parameter came of them.
  reading.given = reading.given || !messages.empty();
  return reading;
}

// Values are joined as they are, without percent encoding, which digits and the tables' words do
// not need. A new kind of value containing '&', '+' or '%' would not come back unchanged from
// ParametersFromQuery.
std::string LessonQuery(const Lesson& lesson) {
  std::string query;
  for (const auto& [name, value] : ParametersOf(lesson)) {
    if (!query.empty()) query += '&';
    query += name;
    query += '=';
    query += value;
  }
  return query;
}

// Writes the "--name value" form, which ReadLessonArguments takes apart again. Nothing is quoted,
// so a value must not be empty or contain a space, and the program's name appears exactly as
// passed in.
std::string LessonCommandLine(const Lesson& lesson, std::string_view program) {
  std::string line(program);
  for (const auto& [name, value] : ParametersOf(lesson)) {
    line += " --";
    line += name;
    line += ' ';
    line += value;
  }
  return line;
}

std::span<const std::string_view> LessonParameterNames() { return kParameterNames; }
// The start must be one of those in kStartNames: for others NameOf returns nullptr, from which no
// string_view may be made.
std::string_view StartName(const LessonStart& start) { return NameOf(kStartNames, start); }

}  // namespace sternwirbel
