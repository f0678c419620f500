#pragma once

#include <QString>
#include <string_view>

#include "handlers/texts.h"

// The catalogue's texts for the Qt front end, which holds its strings as QString.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString QtText(sternwirbel::TextId id) { return FromUtf8(sternwirbel::Text(id)); }
