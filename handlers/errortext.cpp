#include "handlers/errortext.h"

#include "handlers/texts.h"
#include "model/base/checkedmath.h"

namespace sternwirbel {

std::string ErrorText(const std::exception& error) {
  if (dynamic_cast<const ERangeError*>(&error)) return std::string(Text(TextId::RangeError));
  if (dynamic_cast<const EIntOverflow*>(&error)) return std::string(Text(TextId::IntegerOverflow));
  return error.what();
}

}  // namespace sternwirbel
