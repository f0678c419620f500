#pragma once

#include <string>

#include "model/aidsstate.h"
#include "model/diagrams/dopplerlegend.h"
#include "model/diagrams/pitchdiagram.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/observe/probe.h"

namespace sternwirbel {

// What the comparing aids say in an astronomer's units, in the current language with its
// decimal mark (texts.h), every word from the catalogue.

// A time in millions of years: one decimal below 100 ("66,7 Millionen Jahre"), whole numbers
// from there ("218 Millionen Jahre", "12 345 Millionen Jahre").
std::string MillionsOfYearsText(double myr);
// The clock's time since the run began, for a motion (ElapsedMyr).
std::string ClockTimeText(const FrameMotion& motion);

// A mass in solar masses to two significant figures, in words for pupils where a power of ten
// would need superscript digits the page's typeface lacks: "99 Milliarden Sonnenmassen",
// "2,7 Millionen Sonnenmassen", "50 000 Sonnenmassen".
std::string SolarMassesText(double solarMasses);

// The probe's readout, line by line; a line that does not apply is empty.
struct ProbeTexts {
  std::string radius;        // "Abstand vom Zentrum r = 8,1 kpc"
  std::string speed;         // "Bahngeschwindigkeit v = 229 km/s (gemessen)"; empty without one
  std::string orbit;         // "Ein Umlauf dauert 218 Millionen Jahre."
  std::string mass;          // "Masse innerhalb von r: 99 Milliarden Sonnenmassen"
  std::string visibleShare;  // NGC 3198: "Davon erklärt die sichtbare Materie (…) 26 %."
  std::string note;          // where the speed comes from when not from the data chosen, or
                             // where the model falls faster than Kepler's law
};
ProbeTexts ProbeReadoutTexts(const ProbeReading& reading);
// The lines that apply, in the order above, each ending in '\n' but the last: for a label, and
// for a screen reader as one polite announcement.
std::string ProbeReadoutText(const ProbeReading& reading);

// A part's name in the diagram's key, beside its sample (DrawCurvePartSample).
std::string CurvePartText(CurvePart part);
// The key's words for a scene: every part's name, the model's Milky Way scale ("Modell:
// Milchstraßen-Maßstab (220 km/s bis 15 kpc)"), and under the law "ohne Dunkler Materie" from
// where it falls clearly faster than Kepler's (FasterThanKeplerFromKpc), which a hidden law
// does not tell. In the resonance diagram the note lists its radii instead ("Korotation
// 12,2 kpc; ILR 3,6 kpc"), or says there is none; a hidden law has no note.
CurveKeyTexts CurveKeyTextsOf(const RotationCurveScene& scene);
// The words under the Doppler legend: "auf uns zu ←", "→ von uns weg".
DopplerLegendWords DopplerLegendWordsOf();

// The paper a data set's figures come from, to name beneath the diagram, for NGC 3198 with the
// mass-to-light ratio its visible matter assumes; empty for none.
std::string DataSourceText(DataSet set);

// The pitch diagram's words: its axes' units, and its key's names of the arms' series, measured
// at radiusKpc, and of the spoke's.
PitchKeyTexts PitchKeyTextsOf(double radiusKpc);

}  // namespace sternwirbel
