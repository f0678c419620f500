/*
 * Reads tab-separated text into a table of doubles in one pass. Each line is cut off the front of
 * the text, split into views of it, and taken as the column names or as a row of numbers. The
 * table keeps its own copies, so it does not depend on the text afterwards. The first fault ends
 * the reading.
 */
#include "model/base/tsvtable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace sternwirbel {

namespace {

// Up to 15 digits the digits form an integer below 2^53 and the power of ten is exact, so
// one division, rounded once, gives the double nearest the written number, as the C library
// would, without its dependence on the locale's decimal mark.
constexpr int kMaxDigits = 15;
constexpr std::array<double, kMaxDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Gathers the digits on both sides of the point into one integer, then divides: -12.34 gives 1234
// / 100, negated last.
std::optional<double> ReadNumber(std::string_view field) {
  bool negative = false;
  if (!field.empty() && field.front() == '-') {
    negative = true;
    field.remove_prefix(1);
  }
  std::int64_t digits = 0;
  int count = 0;
  int decimals = 0;
  bool point = false;
  bool digitAfterPoint = false;
  for (const char c : field) {
    // A point needs a digit before it; a second point falls through to the refusal below.
    if (c == '.' && !point && count > 0) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      // Leading zeros count too. With a digit required before the point, decimals stays at 14 or
      // less, within the table of powers.
      if (++count > kMaxDigits) return std::nullopt;
      digits = digits * 10 + (c - '0');
      if (point) {
        ++decimals;
        digitAfterPoint = true;
      }
    } else {
      return std::nullopt;
    }
  }
  if (count == 0 || (point && !digitAfterPoint)) return std::nullopt;
  const double value =
      static_cast<double>(digits) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return negative ? -value : value;
}

// Keeps empty fields, so a trailing tab yields one more field, which the caller then refuses as a
// nameless column, a wrong count or no number.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

int TsvTable::Column(std::string_view name) const {
  const auto found = std::find(columns.begin(), columns.end(), name);
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

TsvReading ReadTsv(std::string_view text) {
  TsvReading reading;
  TsvTable& table = reading.table;
  auto fault = [&](int line, std::string what) {
    reading.error = std::move(what);
    reading.line = line;
    return reading;
  };
  bool header = false;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // For a last line without '\n', end + 1 would wrap to 0 and the loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = Fields(line);
    if (!header) {
      header = true;
      for (const std::string_view name : fields) {
        if (name.empty()) return fault(number, "a column has no name");
        if (table.Column(name) >= 0)
          return fault(number, "column " + Quoted(name) + " named twice");
        table.columns.emplace_back(name);
      }
      continue;
    }
    if (fields.size() != table.columns.size())
      return fault(number, std::to_string(fields.size()) + " fields for " +
                               std::to_string(table.columns.size()) + " columns");
    std::vector<double> row;
    for (const std::string_view field : fields) {
      const std::optional<double> value = ReadNumber(field);
      if (!value) return fault(number, Quoted(field) + " is not a number");
      row.push_back(*value);
    }
    // Only a complete row is added, so after a fault every row in the table still has one number
    // per column.
    table.rows.push_back(std::move(row));
  }
  // Here number is the count of lines read, 0 for an empty text.
  if (!header) return fault(number, "no line names the columns");
  if (table.rows.empty()) return fault(number, "no rows");
  return reading;
}

}  // namespace sternwirbel
