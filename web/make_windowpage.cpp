// Writes the page's markup with the window's layout (handlers/windowlayout.h) in place, and the
// layout as JSON for the page's tests:
//   make_windowpage TEMPLATE PAGE LAYOUT_JSON
// In TEMPLATE, "{{place NAME}}" becomes the control's CSS place (left, top and, as its kind
// needs, width and height) and "{{range NAME}}" a bar's data attributes (data-min, data-max,
// data-position, data-line, data-page), which the page's bars read; "{{limits NAME}}" an
// aids control's min, max and step attributes (kAidRanges) and "{{start NAME}}" its value at
// start, "{{tenthlimits NAME}}" and "{{tenthstart NAME}}" the same of a range kept in tenths,
// divided by ten. A marker that names no control, or is not closed, fails with exit status 1.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "handlers/windowlayout.h"

using namespace sternwirbel;

namespace {

std::string Pixels(int value) { return value == 0 ? "0" : std::to_string(value) + "px"; }

// The page sizes a label's height by its line and the drawing area by its canvas.
std::string Place(const LayoutRow& row) {
  std::string css = "left:" + Pixels(row.left) + ";top:" + Pixels(row.top);
  if (row.kind == LayoutKind::PaintBox) return css;
  css += ";width:" + Pixels(row.width);
  if (row.kind == LayoutKind::Label) return css;
  return css + ";height:" + Pixels(row.height);
}

std::string Range(const LayoutRow& row) {
  const BarRange& bar = row.bar;
  return "data-min=\"" + std::to_string(bar.minimum) + "\" data-max=\"" +
         std::to_string(bar.maximum) + "\" data-position=\"" + std::to_string(bar.position) +
         "\" data-line=\"" + std::to_string(bar.lineStep) + "\" data-page=\"" +
         std::to_string(bar.pageStep) + "\"";
}

// A range's value kept in tenths, as the page's control shows it: "8.5".
std::string Tenths(int value) {
  return std::to_string(value / 10) + "." + std::to_string(std::abs(value % 10));
}

bool Expand(const std::string& page, std::string& out) {
  constexpr std::string_view kOpen = "{{";
  constexpr std::string_view kClose = "}}";
  std::size_t at = 0;
  for (std::size_t open; (open = page.find(kOpen, at)) != std::string::npos;) {
    out.append(page, at, open - at);
    const std::size_t close = page.find(kClose, open);
    if (close == std::string::npos) {
      std::cerr << "make_windowpage: a marker is not closed\n";
      return false;
    }
    const std::string marker = page.substr(open + kOpen.size(), close - open - kOpen.size());
    const std::size_t space = marker.find(' ');
    const std::string what = marker.substr(0, space);
    const LayoutRow* row = space == std::string::npos
                               ? nullptr
                               : FindLayout(std::string_view(marker).substr(space + 1));
    const BarRange* limits = space == std::string::npos
                                 ? nullptr
                                 : FindAidRange(std::string_view(marker).substr(space + 1));
    if (limits != nullptr && what == "limits") {
      out += "min=\"" + std::to_string(limits->minimum) + "\" max=\"" +
             std::to_string(limits->maximum) + "\" step=\"" + std::to_string(limits->lineStep) +
             "\"";
    } else if (limits != nullptr && what == "start") {
      out += "value=\"" + std::to_string(limits->position) + "\"";
    } else if (limits != nullptr && what == "tenthlimits") {
      out += "min=\"" + Tenths(limits->minimum) + "\" max=\"" + Tenths(limits->maximum) +
             "\" step=\"" + Tenths(limits->lineStep) + "\"";
    } else if (limits != nullptr && what == "tenthstart") {
      out += "value=\"" + Tenths(limits->position) + "\"";
    } else if (row != nullptr && what == "place") {
      out += Place(*row);
    } else if (row != nullptr && what == "range" && row->IsBar()) {
      out += Range(*row);
    } else {
      std::cerr << "make_windowpage: no control for {{" << marker << "}}\n";
      return false;
    }
    at = close + kClose.size();
  }
  out.append(page, at);
  return true;
}

void WriteRow(std::ostream& json, const LayoutRow& row) {
  const LayoutRect window = PlaceInWindow(row.name);
  json << "  {\"name\": \"" << row.name << "\", \"parent\": \"" << row.parent
       << "\", \"left\": " << row.left << ", \"top\": " << row.top << ", \"width\": " << row.width
       << ", \"height\": " << row.height << ", \"window\": {\"x\": " << window.left
       << ", \"y\": " << window.top << ", \"width\": " << window.width
       << ", \"height\": " << window.height << "}";
  if (row.IsBar()) {
    json << ", \"bar\": {\"minimum\": " << row.bar.minimum << ", \"maximum\": " << row.bar.maximum
         << ", \"position\": " << row.bar.position << ", \"lineStep\": " << row.bar.lineStep
         << ", \"pageStep\": " << row.bar.pageStep << "}";
  }
  json << "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_windowpage TEMPLATE PAGE LAYOUT_JSON\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  if (!in) {
    std::cerr << "make_windowpage: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string out;
  if (!Expand(page.str(), out)) return 1;
  std::ofstream(argv[2], std::ios::binary) << out;

  std::ofstream json(argv[3], std::ios::binary);
  json << "[\n";
  for (const LayoutRow& row : kWindowLayout) {
    WriteRow(json, row);
    json << ",\n";
  }
  WriteRow(json, kAidsSwitchLayout);
  json << "\n]\n";
  return json ? 0 : 1;
}
