/*
 * Holds the info page's German wording as constants, with no code to run. The three columns are
 * read as HTML, so a literal & or < in them has to be a character reference; in the other entries
 * markup would show as typed. The header's extern declarations give these const pointers external
 * linkage: without the include they would be local to this file and the linker would not find
 * them.
 */
#include "resources/infotext.h"

namespace infotext {

const char* const kHeading = "Die Rotation der Spiralgalaxien";

// Adjacent literals join without a separator, so a piece that breaks between words ends in a
// space; dropping the one after "so" would print "somüssten".
const char* const kLeftColumn =
    "<p>Eine Spiralgalaxie dreht sich <b>nicht wie eine starre Scheibe</b>. Täte sie das, so "
    "müssten ihre Sterne und ihr Gas umso schneller laufen, je weiter sie vom Zentrum entfernt "
    "sind. Gemessen wird etwas anderes: In den äußeren Bereichen bleibt die Bahngeschwindigkeit "
    "nahezu gleich &ndash; die <b>Rotationskurven sind flach</b>.</p>"
    "<p>Dann aber laufen die inneren Sterne in viel kürzerer Zeit um als die äußeren. Wie kann "
    "eine Spirale so <b>Milliarden Jahre</b> bestehen, ohne sich aufzuwickeln?</p>"
    "<p>Die <b>Dichtewellentheorie</b> antwortet: Die Materie bleibt nicht in den Armen, sie "
    "strömt durch sie hindurch. Die Arme sind <b>Muster</b> &ndash; quasistehende Dichtewellen "
    "im Gas der Scheibe, die an besonderen Resonanzen entstehen.</p>";

const char* const kModelColumn =
    "<p><b>Das einfache Modell:</b> Sterne und Gas laufen auf <b>elliptischen Bahnen</b> um das "
    "Zentrum. Jede Ellipse ist gegen die nächstinnere um einen festen Winkel gedreht.</p>"
    "<p>Wo sich benachbarte Ellipsen drängen, ist die Dichte hoch: Dort erscheinen die "
    "<b>Spiralarme</b>.</p>";

const char* const kRightColumn =
    "<p>Das Programm füllt die Ellipsen von innen nach außen mit Sternen; nach außen werden sie "
    "<b>exponentiell seltener</b>.</p>"
    "<p>Für die Bahngeschwindigkeiten auf den Ellipsen gibt es zwei Modelle: eines, das die "
    "<b>Dunkle Materie</b> berücksichtigt und zu den Beobachtungen passt, und eines ohne sie, "
    "mit nach außen abfallender, <b>Kepler-artiger</b> Rotation. Zum Vergleich dreht sich die "
    "Galaxie auf Wunsch auch wie eine <b>starre Scheibe</b>.</p>"
    "<p>Beobachten Sie, ob die Arme erhalten bleiben oder sich aufwickeln!</p>";

// Drawn turned beside the vertical axis in a box as long as the plot is high, so a longer wording
// has to fit that length.
const char* const kSpeedAxis = "Rotationsgeschwindigkeit";
const char* const kDistanceAxis = "Abstand vom Zentrum";
const char* const kDarkCurve = "mit Dunkler Materie";
const char* const kNoDarkCurve = "ohne Dunkler Materie";

const char* const kEllipseSketchTitle = "Skizze: ineinanderliegende Ellipsen";
// Tied to DrawEllipseSketch: "jede dritte" is its loop's step of 3, so the two change together.
const char* const kEllipseSketchDescription =
    "Jede dritte der hundert Ellipsen des Modells, jede gegen die nächstinnere um einen festen "
    "Winkel gedreht. Wo sich benachbarte Ellipsen drängen, zeichnen sich zwei Spiralarme ab.";
const char* const kCurvesTitle = "Diagramm: die beiden Rotationskurven";
// The colours named here are the ones DrawRotationCurves gives its curves, and the shapes follow
// the model's two laws; a change to either needs a new wording.
const char* const kCurvesDescription =
    "Rotationsgeschwindigkeit über dem Abstand vom Zentrum. Mit Dunkler Materie (schwarz) steigt "
    "die Kurve innen steil an und bleibt dann flach. Ohne Dunkle Materie (braun) erreicht sie "
    "nahe dem Zentrum ihr Maximum und fällt nach außen auf etwa ein Drittel ab.";

}  // namespace infotext
