/*
 * Words the numbers of the probe, the clock and the diagrams' keys in the current language. Small
 * formatters choose the decimals and the unit, and the functions above them fill their results
 * into catalogue texts. ProbeReadoutTexts builds the separate lines of a probe reading, and
 * ProbeReadoutText joins those that are not empty. Where a scene's law is hidden, its key carries
 * no note that could tell it.
 */
#include "handlers/unittexts.h"

#include <cmath>
#include <utility>

#include "handlers/texts.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/observe/measuredcurves.h"
#include "model/teachingaids.h"

namespace sternwirbel {

namespace {

constexpr double kMillion = 1e6;
constexpr double kBillion = 1e9;

// A number to two significant figures: one decimal below 10 ("9,9"), whole above ("99",
// "230"). REQUIRES: value > 0, already rounded to two figures.
std::string TwoFigureText(double value) {
  return value < 10 ? OneDecimalText(value) : WholeNumberText(value);
}

// The unit is the place of the second figure: 234 has its first figure in the hundreds, so the
// unit is 10 and the result 230. The negated test sends NaN to 0 along with zero and negative
// values, which log10 could not take.
double RoundedToTwoFigures(double value) {
  if (!(value > 0)) return 0;
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
  return std::round(value / unit) * unit;
}

// A speed in km/s: one decimal below 10, where a whole number would hide most of it.
std::string SpeedText(double kmPerSecond) {
  // The limit is 9.95 and not 10 because one decimal would turn 9.97 into \"10.0\"; above the
  // limit it reads \"10\".
  return kmPerSecond < 9.95 ? OneDecimalText(kmPerSecond) : WholeNumberText(kmPerSecond);
}

std::string DataRangeText(double kpc) { return OneDecimalText(kpc); }

std::string WhereFrom(const ProbeReading& reading) {
  const double rimKpc = units::KpcOfEllipse(kEllipseCount);
  // The order decides which note wins: being outside the data comes first, then outside the model,
  // then the Kepler hint. The range is read from the curve's first and last points, so they must
  // run outward and there must be at least one.
  if (reading.outsideData) {
    const MeasuredCurve& curve = ShippedCurve(reading.data);
    const std::string from = DataRangeText(curve.points.front().kpc);
    const std::string to = DataRangeText(curve.points.back().kpc);
    if (reading.source == ProbeSource::Law) return FillText(TextId::ProbeOutsideData, {from, to});
    return FillText(TextId::ProbeOutsideDataAndModel, {from, to, DataRangeText(rimKpc)});
  }
  if (reading.source == ProbeSource::None)
    return FillText(TextId::ProbeOutsideModel, {DataRangeText(rimKpc)});
  if (reading.fasterThanKepler) return std::string(Text(TextId::ProbeFasterThanKepler));
  return {};
}

}  // namespace

std::string MillionsOfYearsText(double myr) {
  // Compares the value as it will be shown, in tenths: 99.94 gives 999 and keeps its decimal,
  // 99.96 gives 1000 and is written as \"100\". fabs applies the same limit to negative times.
  const bool decimal = std::lround(std::fabs(myr) * 10) < 1000;
  return FillText(TextId::MillionsOfYears, {decimal ? OneDecimalText(myr) : WholeNumberText(myr)});
}

std::string ClockTimeText(const FrameMotion& motion) {
  return MillionsOfYearsText(ElapsedMyr(motion));
}

std::string SolarMassesText(double solarMasses) {
  // Rounding comes before the choice of unit, so that 9.97e8 becomes 1e9 and reads as 1.0 billion,
  // not as 100 and more tens of millions. Zero is written directly below, since TwoFigureText
  // needs a positive value.
  const double rounded = RoundedToTwoFigures(solarMasses);
  if (rounded >= kBillion)
    return FillText(TextId::SolarMassesBillions, {TwoFigureText(rounded / kBillion)});
  if (rounded >= kMillion)
    return FillText(TextId::SolarMassesMillions, {TwoFigureText(rounded / kMillion)});
  return FillText(TextId::SolarMasses, {rounded > 0 ? TwoFigureText(rounded) : "0"});
}

ProbeTexts ProbeReadoutTexts(const ProbeReading& reading) {
  ProbeTexts texts;
  texts.radius = FillText(TextId::ProbeRadius, {OneDecimalText(reading.kpc)});
  texts.note = WhereFrom(reading);
  // Without a source only the radius and the note are filled; the other lines stay empty, and
  // ProbeReadoutText leaves them out.
  if (reading.source == ProbeSource::None) return texts;
  texts.speed = FillText(
      reading.source == ProbeSource::Data ? TextId::ProbeSpeedMeasured : TextId::ProbeSpeedOfModel,
      {SpeedText(reading.kmPerSecond)});
  texts.orbit = FillText(TextId::ProbeOrbit, {MillionsOfYearsText(reading.orbitMyr)});
  texts.mass = FillText(TextId::ProbeMass, {SolarMassesText(reading.solarMasses)});
  if (reading.visibleShare) {
    const double share = *reading.visibleShare;
    texts.visibleShare = FillText(TextId::ProbeVisibleShare, {WholeNumberText(share * 100)});
    // Replaces the note from WhereFrom, so a share above 1, such as 1.2 shown as 120, is explained
    // before anything else.
    if (share > 1) texts.note = std::string(Text(TextId::ProbeVisibleExceeds));
  }
  return texts;
}

std::string ProbeReadoutText(const ProbeReading& reading) {
  const ProbeTexts texts = ProbeReadoutTexts(reading);
  std::string text;
  for (const std::string* line :
       {&texts.radius, &texts.speed, &texts.orbit, &texts.mass, &texts.visibleShare, &texts.note}) {
    if (line->empty()) continue;
    if (!text.empty()) text += '\n';
    text += *line;
  }
  return text;
}

namespace {

TextId CurvePartTextId(CurvePart part) {
  switch (part) {
    case CurvePart::Law:
      return TextId::KeyLaw;
    case CurvePart::Kepler:
      return TextId::KeyKepler;
    case CurvePart::Measured:
      return TextId::KeyMeasured;
    case CurvePart::VisibleMatter:
      return TextId::KeyVisibleMatter;
    case CurvePart::Marks:
      return TextId::KeyMarks;
    case CurvePart::Probe:
      break;
    case CurvePart::Omega:
      return TextId::KeyOmega;
    case CurvePart::InnerBranch:
      return TextId::KeyInnerBranch;
    case CurvePart::OuterBranch:
      return TextId::KeyOuterBranch;
    case CurvePart::PatternSpeed:
      return TextId::KeyPatternSpeed;
    case CurvePart::Corotation:
      return TextId::KeyCorotation;
    case CurvePart::Lindblad:
      return TextId::KeyLindblad;
  }
  return TextId::KeyProbe;
}

// The resonance diagram's radii, corotation first, then the inner and outer Lindblad
// resonances, innermost first: "Korotation 12,2 kpc; ILR 3,6 kpc".
std::string ResonanceRadiiText(const RotationCurveScene& scene) {
  // Each of the three lists may hold several radii or none; the text falls back to KeyNoResonance
  // only when all are empty.
  const Resonances radii =
      ResonancesOf(ResonanceSceneOf(scene).curve, scene.patternSpeed, DiscRadiusKpc());
  std::string text;
  for (const auto& [list, id] : {std::pair{&radii.corotation, TextId::KeyCorotationAt},
                                 std::pair{&radii.innerLindblad, TextId::KeyInnerLindbladAt},
                                 std::pair{&radii.outerLindblad, TextId::KeyOuterLindbladAt}}) {
    for (const double kpc : *list) {
      if (!text.empty()) text += "; ";
      text += FillText(id, {OneDecimalText(kpc)});
    }
  }
  return text.empty() ? std::string(Text(TextId::KeyNoResonance)) : text;
}

}  // namespace

std::string CurvePartText(CurvePart part) { return std::string(Text(CurvePartTextId(part))); }

CurveKeyTexts CurveKeyTextsOf(const RotationCurveScene& scene) {
  CurveKeyTexts texts;
  // The cast relies on CurvePart's values running from 0 without gaps up to kCurvePartCount.
  for (std::size_t part = 0; part < kCurvePartCount; ++part)
    texts.parts[part] = Text(CurvePartTextId(static_cast<CurvePart>(part)));
  texts.scale = FillText(TextId::KeyScale, {WholeNumberText(units::kKmPerSecondPerSpeedUnit),
                                            WholeNumberText(units::KpcOfEllipse(kEllipseCount))});
  // The resonance diagram takes this branch even when the law is hidden, and then has no note: the
  // radii follow from the law's curve and would hint at it.
  if (scene.resonances) {
    if (!scene.lawHidden) texts.note = ResonanceRadiiText(scene);
  } else if (!scene.lawHidden && scene.law == Law::WithoutDarkMatter) {
    texts.note = FillText(TextId::KeyFasterThanKepler, {OneDecimalText(FasterThanKeplerFromKpc())});
  }
  return texts;
}

DopplerLegendWords DopplerLegendWordsOf() {
  return {Text(TextId::DopplerTowards), Text(TextId::DopplerAway)};
}

std::string DataSourceText(DataSet set) {
  switch (set) {
    case DataSet::MilkyWay:
      return std::string(Text(TextId::DataSourceMilkyWay));
    case DataSet::Ngc3198:
      return FillText(TextId::DataSourceWithMassToLight,
                      {Text(TextId::DataSourceNgc3198), OneDecimalText(kDiscMassToLight)});
    case DataSet::None:
      // No data set means no source to name, so the text is empty.
      break;
  }
  return {};
}

PitchKeyTexts PitchKeyTextsOf(double radiusKpc) {
  return {std::string(Text(TextId::PitchTimeUnit)), std::string(Text(TextId::PitchDegreesUnit)),
          FillText(TextId::PitchKeyArms, {OneDecimalText(radiusKpc)}),
          std::string(Text(TextId::PitchKeySpoke))};
}

}  // namespace sternwirbel
