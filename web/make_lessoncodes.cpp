// Writes the worksheets' script of lesson codes (docs/lessons/lessons.js reads it):
//   make_lessoncodes SCRIPT [PAGE]
// SCRIPT hangs on its own element (id "lessoncodes" in every sheet) every code of
// handlers/lessoncodes.h with its query, the sheets' own texts in every language of the
// catalogue, and PAGE, the program's page as the sheets reach it ("../index.html" in the
// site); without PAGE the sheets have no page beside them (the desktop's copy) and name each
// step by its code alone.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "handlers/lessoncodes.h"
#include "handlers/texts.h"

using namespace sternwirbel;

namespace {

// A JSON string of UTF-8 text.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// The texts a sheet shows around its steps' codes, by the names lessons.js reads.
struct SheetText {
  std::string_view name;
  TextId id;
};
constexpr SheetText kSheetTexts[] = {
    {"howToAddress", TextId::SheetHowToAddress},
    {"howToCodes", TextId::SheetHowToCodes},
    {"noQrFile", TextId::SheetNoQrFile},
    {"noQrEncoder", TextId::SheetNoQrEncoder},
    {"noQrThisComputer", TextId::SheetNoQrThisComputer},
    {"codeLabel", TextId::SheetCodeLabel},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: make_lessoncodes SCRIPT [PAGE]\n";
    return 2;
  }
  std::ofstream script(argv[1], std::ios::binary);
  script << "// Written by make_lessoncodes from handlers/lessoncodes.cpp and the catalogue.\n"
            "'use strict';\ndocument.currentScript.lessons = {\n  \"page\": "
         << (argc == 3 ? Quoted(argv[2]) : std::string("null")) << ",\n  \"codes\": {";
  const char* comma = "\n";
  for (const LessonCode& entry : LessonCodes()) {
    script << comma << "    " << Quoted(entry.code) << ": " << Quoted(entry.query);
    comma = ",\n";
  }
  script << "\n  },\n  \"texts\": {";
  comma = "\n";
  for (const CatalogueLanguage& language : kCatalogue) {
    SetLanguage(language.code);
    script << comma << "    " << Quoted(language.code) << ": {";
    const char* inner = "";
    for (const SheetText& text : kSheetTexts) {
      script << inner << Quoted(text.name) << ": " << Quoted(Text(text.id));
      inner = ", ";
    }
    script << "}";
    comma = ",\n";
  }
  script << "\n  }\n};\n";
  return script ? 0 : 1;
}
