#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sternwirbel {

// A table of numbers as the measured data are shipped: lines ending in '\n' (a '\r' before it
// is dropped); a line whose first character is '#' is a comment, and an empty line is passed
// over; the first other line names the columns, separated by tabs; every further line gives one
// number per column, separated by tabs. A number is written as -12.34: an optional minus, digits,
// and optionally a point and more digits (no exponent, no comma, no spaces), at most 15 digits
// in all, so that it reads exactly as the nearest double.
struct TsvTable {
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;  // each with columns.size() numbers

  // The index of the column of that name, or -1.
  int Column(std::string_view name) const;
};

struct TsvReading {
  TsvTable table;
  std::string error;  // empty when the whole text was read; else what is wrong, and the table
                      // holds what came before
  int line = 0;       // the line (1-based) of the fault
};

// Reads a table. A text without a line of column names, a column named twice or not at all,
// a row with more or fewer numbers than columns, anything in a row that is not a number as
// above, and a table without rows are faults.
TsvReading ReadTsv(std::string_view text);

}  // namespace sternwirbel
