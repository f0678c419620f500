#pragma once

#include <exception>
#include <string>

namespace sternwirbel {

// What the error box says for an error that ended a handler: the checks' own errors in the
// current language, any other error as it describes itself.
std::string ErrorText(const std::exception& error);

}  // namespace sternwirbel
