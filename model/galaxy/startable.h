#pragma once

#include <array>

#include "model/base/checkedmath.h"
#include "model/galaxy/tstar.h"

namespace sternwirbel {

// The fixed table of 12000 star records, indexed 1..12000. It starts all zero and is never
// cleared: a smaller galaxy leaves the records above its count as an earlier one left them.
static_assert(sizeof(TStar) == 80, "a star record holds ten fields of eight bytes each");

class StarTable {
 public:
  static constexpr int kFirstIndex = 1;
  static constexpr int kLastIndex = 12000;

  // Raises ERangeError when index lies outside 1..12000.
  TStar& operator[](int index) { return records_[CheckedOffset(index)]; }
  const TStar& operator[](int index) const { return records_[CheckedOffset(index)]; }

 private:
  static std::size_t CheckedOffset(int index) {
    if (index < kFirstIndex || index > kLastIndex) [[unlikely]]
      ThrowRangeError();
    return static_cast<std::size_t>(index - kFirstIndex);
  }

  std::array<TStar, kLastIndex> records_{};
};

}  // namespace sternwirbel
