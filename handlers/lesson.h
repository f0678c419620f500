#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/aidsstate.h"
#include "model/galaxy/law.h"
#include "model/generation.h"

namespace sternwirbel {

// What a lesson starts at once, if anything: a law, or a mystery galaxy (model/mystery.h) under
// a law drawn at random, or under the law of the lesson's mystery code when it has one. Never
// both: a mystery's law is not named.
struct LessonStart {
  std::optional<Law> law;
  bool mystery = false;

  static constexpr LessonStart Of(Law law) { return {law, false}; }
  static constexpr LessonStart Mystery() { return {std::nullopt, true}; }
  constexpr bool Given() const { return law || mystery; }
  friend constexpr bool operator==(const LessonStart&, const LessonStart&) = default;
};

// A lesson prepared in advance: the settings of the window, given as the parameters of a link
// (sterne=11000&lehrhilfen=1) or as command-line options (--sterne 11000 --lehrhilfen 1),
// the same names for both. The defaults are the layout's.
struct Lesson {
  static constexpr int kNoSpoke = TeachingAids::kNoSpoke;

  int stars = kStartExpectedStars;  // sterne: 4000..11000 in steps of 1000
  int sharpness = 26;               // schaerfe: 20..30
  int inclination = 0;              // inklination: degrees, 0..80
  int speed = 40;                   // geschwindigkeit: 0..200
  bool aids = false;                // lehrhilfen: 0 or 1
  int spoke = kNoSpoke;             // speiche: degrees, 0..359
  bool projector = false;           // projektor: 0 or 1
  bool doppler = false;             // doppler: 0 or 1
  bool slit = false;                // spalt: 0 or 1
  DataSet data = DataSet::None;     // messdaten: keine, milchstrasse
                                    // or ngc3198
  LessonStart start;                // start: dm, ohne, starr or raetsel
  // raetsel: a mystery galaxy's code, upper case (model/mystery.h); it starts that mystery, so
  // start may only be raetsel or left out. Written instead of start, so a link never names the
  // mystery's law.
  std::string mystery;
  // lang: a language of the catalogue, chosen before the window opens; empty when not given.
  std::string language;
  // The spiral arms (TeachingAids): arme fest, praezession or dichtewelle; muster, the pattern
  // speed in km/s/kpc, 5..60; staerke, the force share in percent, 0..20; steigung, the pitch
  // in degrees, 5..45. Written when the arms move, the numbers also where not the default.
  ArmMotion arms = ArmMotion::Fixed;
  int patternSpeed = TeachingAids::kDefaultPatternSpeed;
  int forcePercent = TeachingAids::kDefaultForcePercent;
  int pitchDegrees = TeachingAids::kDefaultPitchDegrees;
  // resonanzen: 0 or 1, written only when 1; 1 shows the resonance diagram in place of v(r).
  bool resonances = false;
  // loesung: 0 or 1, written only when 1; 1 lets "Auflösen" tell a mystery's law. A teacher's
  // choice: the links handed to pupils leave it out, so that their copies cannot give it away.
  bool solution = false;

  friend bool operator==(const Lesson&, const Lesson&) = default;
};

using LessonParameter = std::pair<std::string, std::string>;

// A lesson read from parameters. When any is unknown, repeated or out of its range, messages
// name each such parameter (with its range) and lesson stays at the defaults: a lesson is
// used whole or not at all.
struct LessonReading {
  Lesson lesson;
  std::vector<std::string> messages;
  bool given = false;  // at least one parameter other than lang was there
};
LessonReading ReadLesson(const std::vector<LessonParameter>& parameters);

// The parameters of a link's query ("?sterne=11000&start=dm", the '?' optional), with '+' and
// %XX decoded. A part without '=' is a parameter with an empty value.
std::vector<LessonParameter> ParametersFromQuery(std::string_view query);

// The parameters of the command line's arguments after the program's name: "--name value" or
// "--name=value". An argument that is no option, or an option without a value, is reported in
// the reading's messages, and no lesson is used.
LessonReading ReadLessonArguments(const std::vector<std::string>& arguments);

// The lesson as a link's query without '?' ("sterne=11000&schaerfe=26&..."), every parameter
// written, the observing and comparing aids' (doppler, spalt, messdaten), speiche, start and
// lang only when set, so that links written before those aids read the same; and as the command
// line that opens it, which starts with program: the installed program's name unless told
// otherwise.
std::string LessonQuery(const Lesson& lesson);
std::string LessonCommandLine(const Lesson& lesson, std::string_view program = "sternwirbel");

// The name of every parameter a lesson reads, each once: those a lesson writes, in their
// order, then lektion, a worksheet step's code (handlers/lessoncodes.h) that stands for its
// query's parameters. The message about an unknown parameter lists them.
std::span<const std::string_view> LessonParameterNames();

// The value of the parameter start for that start ("dm", "ohne", "starr", "raetsel"), as a
// link writes it. REQUIRES: start.Given().
std::string_view StartName(const LessonStart& start);

}  // namespace sternwirbel
