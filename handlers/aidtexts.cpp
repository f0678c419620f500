/*
 * Fills numbered gaps in texts and writes turn counts with a decimal comma.
 */
#include "handlers/aidtexts.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace sternwirbel {

std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> gaps(values);
  std::string filled;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char next = k + 1 < text.size() ? text[k + 1] : '\0';
    const auto gap = static_cast<std::size_t>(next - '1');
    if (text[k] == '%' && next >= '1' && next <= '9' && gap < gaps.size()) {
      // The value goes in unscanned, so a %1 inside it stays as it is.
      filled += gaps[gap];
      ++k;
    } else {
      filled += text[k];
    }
  }
  return filled;
}

std::string TurnsText(double turns) {
  // Rounding before the split carries into the whole part: 1.96 gives 20 tenths, hence "2,0".
  const long tenths = std::lround(turns * 10);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%ld,%ld", tenths / 10, tenths % 10);
  return digits;
}

}  // namespace sternwirbel
