#include "model/galaxy/mystery.h"

#include <algorithm>
#include <array>

namespace sternwirbel {

namespace {

constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr std::size_t kNewCodeLength = 5;
constexpr std::array<Law, 3> kLaws{Law::WithDarkMatter, Law::WithoutDarkMatter, Law::Rigid};

// ASCII alone, not the C library's rules: those follow the locale the desktop takes from the
// environment (under a Turkish one, i has no one-byte capital), and a code must give the same
// law on every machine and on the page.
bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t Mixed(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

}  // namespace

bool IsMysteryCode(std::string_view code) {
  return !code.empty() && code.size() <= kMaxMysteryCodeLength &&
         std::all_of(code.begin(), code.end(), IsAsciiLetterOrDigit);
}

std::string MysteryCodeOf(std::string_view code) {
  std::string upper(code);
  std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
  return upper;
}

Law MysteryLaw(std::string_view code) {
  std::uint64_t hash = 0;
  for (char c : MysteryCodeOf(code)) hash = Mixed(hash ^ static_cast<unsigned char>(c));
  return kLaws[Mixed(hash) % kLaws.size()];
}

std::string NewMysteryCode(std::uint64_t seed) {
  std::string code;
  std::uint64_t bits = Mixed(seed);
  for (std::size_t k = 0; k < kNewCodeLength; ++k) {
    code += kCodeAlphabet[bits % kCodeAlphabet.size()];
    bits /= kCodeAlphabet.size();
  }
  return code;
}

}  // namespace sternwirbel
