#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/galaxy/law.h"

namespace sternwirbel {

// A mystery galaxy runs under a law the pupils are not told. Its code names it for a whole
// class: the same code gives the same law everywhere, and the law cannot be read off the code
// (it comes from a hash of the code, so neighbouring codes give unrelated laws).

// A code is 1 to kMaxMysteryCodeLength ASCII letters A-Z, a-z or digits 0-9; case does not
// count. Nothing else is a code (no accented or other letters, no signs), and the rules are
// ASCII's in every locale.
inline constexpr std::size_t kMaxMysteryCodeLength = 12;
bool IsMysteryCode(std::string_view code);
// The code as it is written into links: upper case. REQUIRES: IsMysteryCode(code).
std::string MysteryCodeOf(std::string_view code);
// The law of a code. REQUIRES: IsMysteryCode(code).
Law MysteryLaw(std::string_view code);
// A new code of five characters drawn from seed, without characters that look alike (0/O,
// 1/I/L) so that it can be read off a board.
std::string NewMysteryCode(std::uint64_t seed);

}  // namespace sternwirbel
