/*
 * Looks up texts in the catalogue, fills their gaps and formats numbers for them. One process-wide
 * index selects the language: SetLanguage changes it and Text reads it on each call, so strings
 * built earlier keep their old language. The locale functions only return a code, which the caller
 * has to pass to SetLanguage.
 */
#include "handlers/texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sternwirbel {

namespace {

std::size_t& CurrentIndex() {
  static std::size_t index = 0;
  return index;
}

const CatalogueLanguage* Find(std::string_view code) {
  const auto found = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                  [&](const CatalogueLanguage& l) { return l.code == code; });
  return found == kCatalogue.end() ? nullptr : &*found;
}

}  // namespace

void SetLanguage(std::string_view code) {
  const CatalogueLanguage* language = Find(code);
  // The pointer difference is the entry's index in the catalogue.
  CurrentIndex() = language ? static_cast<std::size_t>(language - kCatalogue.data()) : 0;
}

std::string_view CurrentLanguage() { return kCatalogue[CurrentIndex()].code; }

bool IsCatalogueLanguage(std::string_view code) { return Find(code) != nullptr; }

std::string CatalogueLanguageList() {
  std::string list;
  for (const CatalogueLanguage& language : kCatalogue) {
    if (!list.empty()) list += ", ";
    list += language.code;
  }
  return list;
}

std::string_view Text(TextId id) {
  const auto index = static_cast<std::size_t>(id);
  const std::string_view text = kCatalogue[CurrentIndex()].texts[index];
  return text.empty() ? kCatalogue.front().texts[index] : text;
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> gaps(values);
  std::string filled;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char next = k + 1 < text.size() ? text[k + 1] : '\0';
    // Gaps have one digit, %1 to %9, so "%12" is gap 1 followed by a '2'. Below '1' the
    // subtraction wraps to a huge index, but the range test on next rejects it first. Inserted
    // values are not scanned for gaps.
    const auto gap = static_cast<std::size_t>(next - '1');
    if (text[k] == '%' && next >= '1' && next <= '9' && gap < gaps.size()) {
      filled += gaps[gap];
      ++k;
    } else {
      filled += text[k];
    }
  }
  return filled;
}

std::string FillText(TextId id, std::initializer_list<std::string_view> values) {
  return FillText(Text(id), values);
}

std::string OneDecimalText(double value) {
  // Rounding before splitting carries over: 9.96 becomes 100 tenths, "10" and "0". The sign
  // depends on the rounded tenths, so -0.04 shows no minus.
  const long tenths = std::lround(std::fabs(value) * 10);
  return (value < 0 && tenths > 0 ? "-" : "") + std::to_string(tenths / 10) +
         std::string(Text(TextId::DecimalSeparator)) + std::to_string(tenths % 10);
}

std::string WholeNumberText(double value) {
  // U+00A0 in UTF-8; the page's typeface holds it, as it holds all of Latin-1.
  constexpr std::string_view kGroupMark = "\xC2\xA0";
  constexpr std::size_t kGroupFrom = 5;  // digits
  const long whole = std::lround(std::fabs(value));
  const std::string digits = std::to_string(whole);
  std::string text = value < 0 && whole > 0 ? "-" : "";
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // Digits still to write, this one included: 12345 gets its mark at k = 2, where 3 are left.
    const std::size_t left = digits.size() - k;
    if (k > 0 && left % 3 == 0 && digits.size() >= kGroupFrom) text += kGroupMark;
    text += digits[k];
  }
  return text;
}

std::string_view LanguageOfLocale(std::string_view locale) {
  std::string primary(locale.substr(0, locale.find_first_of("_-.@:")));
  // The catalogue's codes are lower case; a tag's case carries no meaning.
  std::transform(primary.begin(), primary.end(), primary.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  const CatalogueLanguage* language = Find(primary);
  return language ? language->code : kCatalogue.front().code;
}

std::string_view LanguageFromEnvironment(const char* (*getVariable)(const char*)) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getVariable(name);
    // The first variable set decides, even if the catalogue lacks its language; later ones are not
    // tried.
    if (value && *value) return LanguageOfLocale(value);
  }
  return kCatalogue.front().code;
}

}  // namespace sternwirbel
