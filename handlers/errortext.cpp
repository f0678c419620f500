/*
 * Turns exceptions and lists of entries into message text, with fixed wording for two error types
 * and a cap on the entries listed.
 */
#include "handlers/errortext.h"

#include <algorithm>

#include "handlers/texts.h"
#include "model/base/checkedmath.h"

namespace sternwirbel {

std::string ErrorText(const std::exception& error) {
  if (dynamic_cast<const ERangeError*>(&error)) return std::string(Text(TextId::RangeError));
  if (dynamic_cast<const EIntOverflow*>(&error)) return std::string(Text(TextId::IntegerOverflow));
  return error.what();
}

std::string ListingMessage(std::string_view first, const std::vector<std::string>& entries) {
  std::string message(first);
  // With two entries more than kListedEntries, the list stops at the cap and a last line counts
  // the 2 left out.
  const std::size_t shown = std::min(entries.size(), kListedEntries);
  for (std::size_t k = 0; k < shown; ++k) message.append("\n").append(entries[k]);
  if (entries.size() > shown) {
    message.append("\n").append(
        FillText(TextId::MoreEntries, {std::to_string(entries.size() - shown)}));
  }
  return message;
}

}  // namespace sternwirbel
