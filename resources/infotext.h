#pragma once

// The info page's texts, each a named entry, for the window's picture and the page's HTML
// alike. The three columns are HTML fragments: paragraphs (<p>) with bold words (<b>) and
// named character references (&ndash;); every other entry is plain text. UTF-8 throughout.
namespace infotext {

extern const char* const kHeading;
extern const char* const kLeftColumn;
extern const char* const kModelColumn;
extern const char* const kRightColumn;

// The rotation curves' diagram: its axes and its two curves.
extern const char* const kSpeedAxis;
extern const char* const kDistanceAxis;
extern const char* const kDarkCurve;
extern const char* const kNoDarkCurve;

// What the two sketches show, for readers who cannot see them.
extern const char* const kEllipseSketchTitle;
extern const char* const kEllipseSketchDescription;
extern const char* const kCurvesTitle;
extern const char* const kCurvesDescription;

}  // namespace infotext
