#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sternwirbel {

// Every text the teaching aids show, in one place. A text with gaps names them %1, %2, ...,
// filled by FillText; no text is put together from words.
namespace aidtext {

inline constexpr std::string_view kSwitch = "Lehrhilfen";
inline constexpr std::string_view kSpoke = "Speiche (Grad)";
inline constexpr std::string_view kSpokeHint = "oder in die Galaxie klicken";
inline constexpr std::string_view kClearSpoke = "Speiche löschen";
inline constexpr std::string_view kStep = "Schritt";
inline constexpr std::string_view kProjector = "Projektorfarben";
inline constexpr std::string_view kSavePicture = "Bild speichern";
inline constexpr std::string_view kCopyLink = "Link kopieren";
inline constexpr std::string_view kPictureFileName = "sternwirbel.png";
inline constexpr std::string_view kPictureFilter = "PNG-Bilder (*.png)";
inline constexpr std::string_view kPictureNotSaved =
    "Das Bild konnte nicht als „%1“ gespeichert werden.";

// The clock: turns of the outermost and the innermost marked star since the run began.
inline constexpr std::string_view kClock = "außen %1 Umläufe · innen %2 Umläufe";

// The rotation curve's title for each law, and its axes.
inline constexpr std::string_view kCurveWithDarkMatter = "Rotationskurve: mit Dunkler Materie";
inline constexpr std::string_view kCurveWithoutDarkMatter = "Rotationskurve: ohne Dunkler Materie";
inline constexpr std::string_view kCurveRigid = "Rotationskurve: starre Scheibe";
inline constexpr std::string_view kCurveSpeedAxis = "Geschwindigkeit";
inline constexpr std::string_view kCurveDistanceAxis = "Abstand vom Zentrum";

// A lesson given as a link or on the command line that cannot be used.
inline constexpr std::string_view kLessonIgnored =
    "Die Einstellungen der Unterrichtsstunde wurden nicht übernommen; das Programm startet mit "
    "seinen Grundeinstellungen.";
inline constexpr std::string_view kUnknownParameter =
    "Unbekannter Parameter „%1“. Erlaubt sind sterne, schaerfe, inklination, geschwindigkeit, "
    "lehrhilfen, speiche, projektor und start.";
inline constexpr std::string_view kBadValue = "Ungültiger Wert „%2“ für „%1“: erlaubt ist %3.";
inline constexpr std::string_view kRepeatedParameter = "Der Parameter „%1“ ist mehrfach angegeben.";
inline constexpr std::string_view kMissingValue = "Dem Parameter „%1“ fehlt ein Wert.";
inline constexpr std::string_view kNotAnOption =
    "„%1“ ist keine Option; erwartet wird etwa --sterne 11000.";

// The ranges named in kBadValue's third gap.
inline constexpr std::string_view kRangeStars = "4000 bis 11000 in Schritten von 1000";
inline constexpr std::string_view kRangeSharpness = "20 bis 30";
inline constexpr std::string_view kRangeInclination = "0 bis 80";
inline constexpr std::string_view kRangeSpeed = "0 bis 200";
inline constexpr std::string_view kRangeSwitch = "0 oder 1";
inline constexpr std::string_view kRangeSpoke = "0 bis 359";
inline constexpr std::string_view kRangeStart = "dm, ohne oder starr";

}  // namespace aidtext

// The text with %1, %2, ... replaced by the values in order; a gap without a value stays.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> values);

// A number of turns with one decimal and a decimal comma, as "1,3".
std::string TurnsText(double turns);

}  // namespace sternwirbel
