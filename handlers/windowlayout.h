#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "model/aidsstate.h"
#include "model/inclinationview.h"

namespace sternwirbel {

// What a control of the window is; a front end makes its own widget or element of that kind.
enum class LayoutKind {
  Window,    // the window's client area
  Shape,     // a filled rectangle
  Image,     // a picture
  Panel,     // a box holding controls
  PaintBox,  // the drawing area
  Label,     // a caption, its text from the catalogue
  Button,
  Edit,
  ScrollBar,
  TrackBar,
  Switch,  // the teaching aids' switch
};

// A bar's range and steps. Arrow keys and the bar's arrows move it by lineStep, Page Up and
// Page Down and a press beside the thumb by pageStep.
struct BarRange {
  int minimum = 0;
  int maximum = 0;
  int position = 0;  // at start
  int lineStep = 0;
  int pageStep = 0;
};

// One control of the window: its place in its parent's client coordinates, in layout points
// (the desktop's device pixels; the page's CSS pixels at scale 1), and a bar's range.
struct LayoutRow {
  std::string_view name;    // the desktop's object name and the page's element id
  std::string_view parent;  // the row it lies on; empty for the window itself
  LayoutKind kind;
  int left;
  int top;
  int width;
  int height;
  bool tabStop = false;  // in the tab order, which follows the rows' order and wraps around
  BarRange bar = {};     // for a ScrollBar or TrackBar only

  constexpr bool IsBar() const {
    return kind == LayoutKind::ScrollBar || kind == LayoutKind::TrackBar;
  }
};

// The window's layout: every control in the layout's stacking order, parents before their
// children; a later control lies above an earlier one. The captions are the catalogue's.
inline constexpr std::array<LayoutRow, 38> kWindowLayout{{
    {"Form1", "", LayoutKind::Window, 0, 0, 1102, 910},
    {"Shape1", "Form1", LayoutKind::Shape, 0, 0, 1102, 910},
    {"Image1", "Form1", LayoutKind::Image, 640, 616, 600, 600},
    {"Panel1", "Form1", LayoutKind::Panel, 8, 8, 600, 600},
    {"Shape2", "Panel1", LayoutKind::Shape, 0, 0, 602, 602},
    {"PaintBox1", "Panel1", LayoutKind::PaintBox, 0, 0, 600, 600},
    {"Edit1", "Form1", LayoutKind::Edit, 488, 616, 121, 21},
    {"Panel3", "Form1", LayoutKind::Panel, 616, 8, 321, 601},
    {"Shape3", "Panel3", LayoutKind::Shape, 1, 1, 319, 599},
    {"Panel2", "Panel3", LayoutKind::Panel, 48, 208, 217, 161},
    {"Label1", "Panel2", LayoutKind::Label, 72, 8, 87, 16},
    {"Button3", "Panel2", LayoutKind::Button, 32, 40, 161, 25, true},
    {"Button7", "Panel2", LayoutKind::Button, 32, 80, 161, 25, true},
    {"Button8", "Panel2", LayoutKind::Button, 32, 120, 161, 25, true},
    {"Panel4", "Panel3", LayoutKind::Panel, 48, 376, 217, 57},
    {"Label2", "Panel4", LayoutKind::Label, 16, 8, 119, 16},
    {"ScrollBar2",
     "Panel4",
     LayoutKind::ScrollBar,
     15,
     28,
     153,
     12,
     true,
     {0, kMaxInclinationDegrees, 0, 1, 1}},
    {"Edit3", "Panel4", LayoutKind::Edit, 176, 24, 25, 19, true},
    {"Panel5", "Panel3", LayoutKind::Panel, 48, 16, 217, 185},
    {"Label4", "Panel5", LayoutKind::Label, 20, 12, 176, 16},
    {"Label5", "Panel5", LayoutKind::Label, 8, 36, 31, 16},
    {"Label6", "Panel5", LayoutKind::Label, 168, 36, 36, 16},
    {"Label7", "Panel5", LayoutKind::Label, 20, 72, 168, 16},
    {"TrackBar1", "Panel5", LayoutKind::TrackBar, 40, 30, 129, 37, true, {20, 30, 26, 4, 2}},
    {"Button1", "Panel5", LayoutKind::Button, 32, 140, 153, 25, true},
    {"TrackBar2", "Panel5", LayoutKind::TrackBar, 12, 90, 137, 32, true, {1, 8, 4, 1, 2}},
    {"Edit2", "Panel5", LayoutKind::Edit, 150, 90, 49, 19, true},
    {"Panel6", "Panel3", LayoutKind::Panel, 48, 439, 217, 145},
    {"Label3", "Panel6", LayoutKind::Label, 15, 9, 192, 16},
    // "Weiter" and "Pause" share their place; one of them is shown at a time.
    {"Button6", "Panel6", LayoutKind::Button, 32, 63, 153, 25, true},
    {"Button4", "Panel6", LayoutKind::Button, 32, 63, 153, 25, true},
    {"Button5", "Panel6", LayoutKind::Button, 39, 104, 70, 25, true},
    {"Button2", "Panel6", LayoutKind::Button, 115, 104, 70, 25, true},
    {"ScrollBar1", "Panel6", LayoutKind::ScrollBar, 15, 29, 193, 12, true, {0, 200, 40, 1, 1}},
    {"Panel7", "Form1", LayoutKind::Panel, 8, 8, 1030, 705},
    {"Image2", "Panel7", LayoutKind::Image, 0, 16, 1030, 630},
    {"Label8", "Panel7", LayoutKind::Label, 872, 667, 145, 16},
    {"Button9", "Panel7", LayoutKind::Button, 447, 656, 145, 37, true},
}};

// The teaching aids' switch, in the free area below the drawing area. It is laid out by the
// aids, which the window's own layout does not know; reached by its command key, not by Tab.
inline constexpr LayoutRow kAidsSwitchLayout{"AidsSwitch", "Form1", LayoutKind::Switch, 8, 616,
                                             120,          20};

// The ranges of the aids panel's number controls, which the panel lays out by itself: the
// spoke's direction in degrees, whose lowest value clears the spoke (the box shows it as a
// dash), and the slit's width in pixels.
struct NamedRange {
  std::string_view name;  // the desktop's object name and the page's element id
  BarRange range;
};
inline constexpr std::array<NamedRange, 6> kAidRanges{{
    {"SpokeBox", {TeachingAids::kNoSpoke, 359, TeachingAids::kNoSpoke, 1, 10}},
    {"SlitWidth",
     {TeachingAids::kMinSlitWidth, TeachingAids::kMaxSlitWidth, TeachingAids::kDefaultSlitWidth, 1,
      10}},
    // The density wave's pattern speed (km/s/kpc), force share (percent) and pitch (degrees).
    {"PatternSpeedBox",
     {TeachingAids::kMinPatternSpeed, TeachingAids::kMaxPatternSpeed,
      TeachingAids::kDefaultPatternSpeed, 1, 5}},
    {"ForceShareBox",
     {0, TeachingAids::kMaxForcePercent, TeachingAids::kDefaultForcePercent, 1, 5}},
    {"PitchBox",
     {TeachingAids::kMinPitchDegrees, TeachingAids::kMaxPitchDegrees,
      TeachingAids::kDefaultPitchDegrees, 1, 5}},
    // The radius the arms' pitch is measured at, in tenths of a kpc, in steps of half a kpc.
    {"PitchRadiusBox",
     {static_cast<int>(PitchHistory::kMinRadiusKpc * 10),
      static_cast<int>(PitchHistory::kMaxRadiusKpc * 10),
      static_cast<int>(PitchHistory::kDefaultRadiusKpc * 10), 5, 10}},
}};

// The range of that name in kAidRanges, or nullptr.
constexpr const BarRange* FindAidRange(std::string_view name) {
  for (const NamedRange& row : kAidRanges)
    if (row.name == name) return &row.range;
  return nullptr;
}

// The row of that name in kWindowLayout or kAidsSwitchLayout, or nullptr.
constexpr const LayoutRow* FindLayout(std::string_view name) {
  if (name == kAidsSwitchLayout.name) return &kAidsSwitchLayout;
  for (const LayoutRow& row : kWindowLayout)
    if (row.name == name) return &row;
  return nullptr;
}

// The row of that name. REQUIRES: FindLayout(name) finds it.
constexpr const LayoutRow& LayoutOf(std::string_view name) {
  // By the rows themselves, not FindLayout's pointer: with UndefinedBehaviorSanitizer g++ no
  // longer takes a comparison of a row's address with null as a constant expression.
  if (name == kAidsSwitchLayout.name) return kAidsSwitchLayout;
  for (const LayoutRow& row : kWindowLayout)
    if (row.name == name) return row;
  // Not a constant expression: a name that is no row fails the build where it is constant.
  throw std::out_of_range("no such control in the window's layout");
}

// A rectangle in the window's client coordinates.
struct LayoutRect {
  int left;
  int top;
  int width;
  int height;
};

// The control's place in the window's client area: its own place moved by every parent's.
constexpr LayoutRect PlaceInWindow(std::string_view name) {
  const LayoutRow& row = LayoutOf(name);
  LayoutRect place{row.left, row.top, row.width, row.height};
  for (std::string_view parent = row.parent; !parent.empty();) {
    const LayoutRow& outer = LayoutOf(parent);
    place.left += outer.left;
    place.top += outer.top;
    parent = outer.parent;
  }
  return place;
}

}  // namespace sternwirbel
