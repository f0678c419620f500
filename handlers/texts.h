#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "handlers/textids.h"

namespace sternwirbel {

// Every text a user sees, in every language of the catalogue (data/translations, one file
// per language; tools/catalogue.py writes the table both front ends read). A text with gaps
// names them %1, %2, ..., filled by FillText, so that no text is put together from words and
// each language orders its words as it must.

struct CatalogueLanguage {
  std::string_view code;                           // ISO 639, as "de"
  std::array<std::string_view, kTextCount> texts;  // empty where not translated
};
// The source language (German) first.
extern const std::array<CatalogueLanguage, kLanguageCount> kCatalogue;

// The language the texts are shown in, German until another is chosen; a code the catalogue
// does not have chooses German.
void SetLanguage(std::string_view code);
std::string_view CurrentLanguage();
bool IsCatalogueLanguage(std::string_view code);
// The catalogue's language codes, as "de, en".
std::string CatalogueLanguageList();

// The text in the current language; the German one where a translation is missing.
std::string_view Text(TextId id);

// The text with %1, %2, ... replaced by the values in order; a gap without a value stays.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> values);
std::string FillText(TextId id, std::initializer_list<std::string_view> values);

// A number with one decimal and the language's decimal mark, as "1,3" or "1.3".
std::string OneDecimalText(double value);
// A number rounded to a whole one, from 10000 on in groups of three digits parted by a no-break
// space, as SI writes numbers in every language (no mark that one language reads as the other's
// decimal mark): "218", "1814", "12 345".
std::string WholeNumberText(double value);

// The language named by a locale or language tag ("en_US.UTF-8", "en-GB", "de", "C"): its
// primary subtag, in any case ("EN" is "en", as language tags ignore case), when the catalogue
// has that language, German otherwise.
std::string_view LanguageOfLocale(std::string_view locale);

// The desktop's language from the user's settings: the first of LANGUAGE (a list separated by
// colons, of which the first counts), LC_ALL, LC_MESSAGES and LANG that is set and not empty
// names it. getVariable returns null for a variable that is not set.
std::string_view LanguageFromEnvironment(const char* (*getVariable)(const char*));

}  // namespace sternwirbel
