/*
 * Ties the names and events of controls to the code that answers them, in two constant tables a
 * front end walks to do its binding. A form row holds a FormHandlers member pointer without
 * values. An aids row holds a plain function that takes AidHandlers and the ints read off the
 * control; where an int stands for an enum or a special case, a small function above the table
 * sorts it out first. FindAidBinding looks an aids row up by name, and RunAidBinding checks the
 * number of values before the row's function sees them.
 */
#include "handlers/eventbindings.h"

#include <algorithm>
#include <array>

#include "handlers/barkeys.h"
#include "handlers/lesson.h"

namespace sternwirbel {

namespace {

// The size is written out: a row too many stops the build, while a missing one would leave an
// empty entry with a null control name, so change the number together with the rows.
constexpr std::array<FormBinding, 12> kFormBindings{{
    {"Button1", ControlEvent::Click, &FormHandlers::Button1Click},
    {"TrackBar2", ControlEvent::Change, &FormHandlers::TrackBar2Change},
    {"ScrollBar2", ControlEvent::Change, &FormHandlers::ScrollBar2Change},
    {"Button5", ControlEvent::Click, &FormHandlers::Button5Click},
    {"Button9", ControlEvent::Click, &FormHandlers::Button9Click},
    {"Button3", ControlEvent::Click, &FormHandlers::Button3Click},
    {"Button7", ControlEvent::Click, &FormHandlers::Button7Click},
    {"Button8", ControlEvent::Click, &FormHandlers::Button8Click},
    {"ScrollBar1", ControlEvent::Change, &FormHandlers::ScrollBar1Change},
    {"Button4", ControlEvent::Click, &FormHandlers::Button4Click},
    {"Button6", ControlEvent::Click, &FormHandlers::Button6Click},
    {"Button2", ControlEvent::Click, &FormHandlers::Button2Click},
}};

// The spoke's direction box: its lowest value, Lesson::kNoSpoke, shows no direction and
// clears the spoke; any other value is a direction in degrees.
void SpokeBoxChange(AidHandlers& aids, int value) {
  // Tested first, so that the value for no direction never reaches SpokeDirectionChange as an
  // angle.
  if (value == Lesson::kNoSpoke)
    aids.ClearSpokeClick();
  else
    aids.SpokeDirectionChange(value);
}

// The data set's list carries the DataSet's value of the item chosen.
void DataBoxChange(AidHandlers& aids, int value) {
  // The bound is Ngc3198's own value: a data set placed after it in the enum is ignored here until
  // the bound moves too. A value outside the range, -1 for example, runs nothing.
  if (value >= 0 && value <= static_cast<int>(DataSet::Ngc3198))
    aids.DataSetChange(static_cast<DataSet>(value));
}

// The arms' list carries the ArmMotion's value of the item chosen.
void ArmsBoxChange(AidHandlers& aids, int value) {
  // As for the data sets, DensityWave has to stay the highest value of ArmMotion for this bound to
  // cover the whole enum.
  if (value >= 0 && value <= static_cast<int>(ArmMotion::DensityWave))
    aids.ArmsChange(static_cast<ArmMotion>(value));
}

// Checks the range before the cast, so CurveKey gets a number no higher than BarKey::End; other
// numbers are dropped without a message.
void CurveKeyPress(AidHandlers& aids, int key) {
  if (key >= 0 && key <= static_cast<int>(BarKey::End)) aids.CurveKey(static_cast<BarKey>(key));
}

using Values = std::span<const int>;

// The third column must cover the highest index the row's function reads: span's operator[] does
// not have to check, and RunAidBinding compares sizes with this number alone. The lambdas capture
// nothing, which is what lets them convert to the plain function pointer in AidBinding. Names have
// to be unique, since a lookup stops at the first match.
constexpr std::array<AidBinding, 30> kAidBindings{{
    {"AidsSwitch", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.AidsSwitchClick(); }},
    {"ClearSpoke", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.ClearSpokeClick(); }},
    {"Step", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.StepClick(); }},
    {"Projector", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.ProjectorClick(); }},
    {"CopyLink", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.CopyLinkClick(); }},
    {"SavePicture", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.SavePictureClick(); }},
    {"Doppler", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.DopplerClick(); }},
    {"Slit", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.SlitClick(); }},
    {"Deproject", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.DeprojectClick(); }},
    {"SlitWidth", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { aids.SlitWidthChange(values[0]); }},
    {"DataBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { DataBoxChange(aids, values[0]); }},
    // The probe: x in the rotation curve diagram's pixels; a bar's key while it has the focus.
    {"CurvePress", ControlEvent::Press, 1,
     [](AidHandlers& aids, Values values) { aids.CurvePress(values[0]); }},
    {"CurveKey", ControlEvent::Key, 1,
     [](AidHandlers& aids, Values values) { CurveKeyPress(aids, values[0]); }},
    {"SpokeBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { SpokeBoxChange(aids, values[0]); }},
    // x, y in the drawing area's pixels.
    {"PaintBox1", ControlEvent::Press, 2,
     [](AidHandlers& aids, Values values) {
       // Builds the point from both values, x first; the row's count of 2 is what makes values[1]
       // valid.
       aids.DrawingAreaClick({values[0], values[1]});
     }},
    {"AidsTick", ControlEvent::Tick, 0, [](AidHandlers& aids, Values) { aids.RefreshPanel(); }},
    {"MysteryStart", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.MysteryClick(); }},
    {"AnswerDark", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.MysteryAnswer(Law::WithDarkMatter); }},
    {"AnswerNoDark", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.MysteryAnswer(Law::WithoutDarkMatter); }},
    {"AnswerRigid", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.MysteryAnswer(Law::Rigid); }},
    {"Solve", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.SolveClick(); }},
    {"StartLesson", ControlEvent::Start, 0, [](AidHandlers& aids, Values) { aids.StartLesson(); }},
    // The spiral arms.
    {"ArmsBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { ArmsBoxChange(aids, values[0]); }},
    {"PatternSpeedBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { aids.PatternSpeedChange(values[0]); }},
    {"ForceShareBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { aids.ForceShareChange(values[0]); }},
    {"PitchBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { aids.PitchChange(values[0]); }},
    {"Resonances", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.ResonancesClick(); }},
    // The radius of the arms' pitch diagram, tenths of a kpc.
    {"PitchRadiusBox", ControlEvent::Change, 1,
     [](AidHandlers& aids, Values values) { aids.PitchRadiusChange(values[0]); }},
    // The lesson group: "Öffnen" (and Enter in the code box) and "QR-Code".
    {"OpenLessonCode", ControlEvent::Click, 0,
     [](AidHandlers& aids, Values) { aids.OpenLessonCodeClick(); }},
    {"QrCode", ControlEvent::Click, 0, [](AidHandlers& aids, Values) { aids.QrCodeClick(); }},
}};
// Evaluated by the compiler: a row with a count of 3 stops the build. It checks the column only,
// not which indices the row's function uses.
static_assert(std::all_of(kAidBindings.begin(), kAidBindings.end(), [](const AidBinding& row) {
  return row.valueCount >= 0 && row.valueCount <= kMostAidValues;
}));

}  // namespace

// The span views a constant with static storage, so a front end may keep it for as long as the
// program runs.
std::span<const FormBinding> FormBindings() { return kFormBindings; }

std::span<const AidBinding> AidBindings() { return kAidBindings; }

// Compares the text, not the pointers, and exactly, so case counts. The pointer returned leads
// into the table and stays valid.
const AidBinding* FindAidBinding(std::string_view name) {
  for (const AidBinding& binding : kAidBindings)
    if (std::string_view(binding.name) == name) return &binding;
  return nullptr;
}

// Surplus values are accepted and ignored by the row's function. The cast cannot turn a negative
// count into a huge one, because the static_assert above rules negative counts out.
void RunAidBinding(AidHandlers& aids, const AidBinding& binding, std::span<const int> values) {
  if (values.size() < static_cast<std::size_t>(binding.valueCount)) return;
  // The lambda refers to this call's parameters, so it must run before Run returns and must not be
  // stored.
  aids.Run([&] { binding.run(aids, values); });
}

}  // namespace sternwirbel
