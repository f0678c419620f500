#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace sternwirbel {

// What the error box says for an error that ended a handler: the checks' own errors in the
// current language, any other error as it describes itself.
std::string ErrorText(const std::exception& error);

// The most entries a listing message shows; with two or three lines of text each, the box
// and its button stay on a screen of 800 x 600 on both front ends.
inline constexpr std::size_t kListedEntries = 5;

// A message of a first line and a list, one entry a line, as the error box shows it: the
// first kListedEntries entries, and where there are more, a last line that says how many
// ("… und 95 weitere"), so that no list outgrows the screen.
std::string ListingMessage(std::string_view first, const std::vector<std::string>& entries);

}  // namespace sternwirbel
