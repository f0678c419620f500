#pragma once

#include <string_view>

namespace sternwirbel {

// The measured rotation curves as shipped in data/measured/, each file's whole text with its
// source lines, built into the program (model/measureddata.cmake). Read them with ReadTsv.
extern const std::string_view kMilkyWayTable;  // milkyway-eilers2019.tsv
extern const std::string_view kNgc3198Table;   // ngc3198-sparc.tsv

}  // namespace sternwirbel
