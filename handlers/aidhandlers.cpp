/*
 * Carries out the teaching aids' clicks, keys and lessons. A typical handler changes state_.Aids,
 * tells the control concerned through aidControls_, and then has RefreshPanel redraw the panel and
 * ShowMarksNow redraw the frame. A lesson takes two steps: ApplyLesson puts its settings into
 * controls and state and keeps it in pending_, from which StartLesson then generates a galaxy and
 * starts the run. A mystery is a code from which the law is derived; while LawHidden holds, the
 * panel's texts withhold that law. CurrentLesson goes the other way and reads the present settings
 * back into a lesson.
 */
#include "handlers/aidhandlers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>

#include "handlers/errortext.h"
#include "handlers/lessonlink.h"
#include "handlers/paintboxdescription.h"
#include "handlers/probekeys.h"
#include "handlers/texts.h"
#include "handlers/unittexts.h"
#include "model/animation.h"
#include "model/base/viewcolours.h"
#include "model/diagrams/diagramaxes.h"
#include "model/diagrams/dopplerlegend.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/diagrams/slitdiagram.h"
#include "model/galaxy/mystery.h"
#include "model/generation.h"
#include "model/observe/dopplercolours.h"
#include "model/observe/probe.h"
#include "model/statediagrams.h"
#include "model/teachingaids.h"

namespace sternwirbel {

namespace {

// The density row whose expected count is stars; none for any other count.
std::optional<int> DensityPositionFor(int stars) {
  // The rows are tried from position 1 until one is missing, so the table needs no separate
  // length, but its positions must have no gaps.
  for (int position = 1;; ++position) {
    const auto row = DensityRowFor(position);
    if (!row) return std::nullopt;
    if (ExpectedStars(*row) == stars) return position;
  }
}

TextId CurveTitle(Law law, bool resonances) {
  // By Law: the v(r) diagram's titles, then the resonance diagram's.
  constexpr std::array<std::array<TextId, 3>, 2> kTitles{
      {{TextId::CurveWithDarkMatter, TextId::CurveWithoutDarkMatter, TextId::CurveRigid},
       {TextId::ResonanceWithDarkMatter, TextId::ResonanceWithoutDarkMatter,
        TextId::ResonanceRigid}}};
  // The law's numeric value is the column, so the order of the titles above must follow the order
  // of the enumerators in Law.
  return kTitles[resonances ? 1 : 0][static_cast<std::size_t>(law)];
}

// How long "Link kopieren" says that it has copied, unless the lesson changes first.
constexpr auto kCopiedShown = std::chrono::seconds(3);
// A further line of a text in the panel: a sentence of its own.
void AddLine(std::string& text, TextId line) {
  text += '\n';
  text += Text(line);
}

// A seed for a new mystery's code that no two starts share: the clock's ticks, which
// NewMysteryCode mixes. The galaxy's own random source is left to the generation.
std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// An exception derived from std::exception ends here as a message to the user; what the handler
// had already changed by then stays changed.
void AidHandlers::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    controls_.ShowError(ErrorText(error));
  }
}

// The panel is refreshed only on opening, since a closed one shows nothing, but the frame is
// redrawn both ways so that the marks come and go with the switch.
void AidHandlers::AidsSwitchClick() {
  state_.Aids.Shown = !state_.Aids.Shown;
  aidControls_.ShowAidsPanel(state_.Aids.Shown);
  if (state_.Aids.Shown) RefreshPanel();
  ShowMarksNow();
}

void AidHandlers::DrawingAreaClick(ScreenPoint at) {
  if (!state_.Aids.Shown) return;
  const int degrees = SpokeDegreesAt(state_, at);
  // A click that gives no direction leaves the present spoke alone; removing it is left to
  // ClearSpokeClick.
  if (degrees == TeachingAids::kNoSpoke) return;
  SpokeDirectionChange(degrees);
}

void AidHandlers::SpokeDirectionChange(int degrees) {
  MarkSpoke(state_, degrees);
  // The control is given the direction read back from the state, not the argument, so it shows
  // what MarkSpoke stored.
  aidControls_.ShowSpokeDirection(state_.Aids.SpokeDegrees);
  RefreshPanel();
  ShowMarksNow();
}

void AidHandlers::ClearSpokeClick() {
  ClearSpoke(state_);
  aidControls_.ShowSpokeDirection(Lesson::kNoSpoke);
  RefreshPanel();
  ShowMarksNow();
}

void AidHandlers::StepClick() {
  // This only leaves a request for the run's loop. Without the test, a click during a moving run
  // would leave a request standing that nobody made for a pause.
  if (state_.Paused) state_.StepRequested = true;
}

void AidHandlers::ProjectorClick() {
  state_.Aids.Projector = !state_.Aids.Projector;
  aidControls_.ShowProjector(state_.Aids.Projector);
  RefreshPanel();
  // The projector setting changes the colours of the view and not the stars' places, so the
  // picture is shown again without being composed anew.
  host_.FlushPaintBox();
}

void AidHandlers::CopyLinkClick() {
  // The lesson and the time are kept because ShowCopiedUntilChange compares both with the present
  // to decide when the caption goes back.
  copied_ = CurrentLesson();
  copiedAt_ = host_.Now();
  aidControls_.CopyLesson(*copied_);
  aidControls_.SetPanelText(AidControls::PanelText::CopyLink,
                            std::string(Text(TextId::LinkCopied)));
}

void AidHandlers::ShowCopiedUntilChange() {
  // The caption stays only while less than 3 s have passed and the settings are still those
  // copied. After 2 s with nothing changed it stays; after 1 s with the speed moved it goes. The
  // test runs from RefreshPanel, so the caption changes back at the first refresh after either
  // limit, not at the instant itself.
  if (!copied_ || (host_.Now() - copiedAt_ < kCopiedShown && CurrentLesson() == *copied_)) return;
  copied_.reset();
  aidControls_.SetPanelText(AidControls::PanelText::CopyLink, std::string(Text(TextId::CopyLink)));
}

void AidHandlers::OpenLessonCodeClick() {
  const LessonReading reading = ReadLessonCode(aidControls_.TypedLessonCode());
  if (!reading.messages.empty()) {
    controls_.ShowError(reading.messages.front());
    return;
  }
  // True means that the lesson names a start, and StartLesson takes it from pending_, which
  // ApplyLesson has just filled.
  if (ApplyLesson(reading)) {
    StartLesson();
    return;
  }
  // A step without a start shows its settings on a galaxy that stands still, whatever ran.
  handlers_.Run(&FormHandlers::Button9Click);
  GenerateAt(reading.lesson.inclination);
}

void AidHandlers::QrCodeClick() {
  const Lesson lesson = CurrentLesson();
  // Settings that match no worksheet step have no code, and the empty text tells the front end so.
  aidControls_.ShowLessonQr(lesson, std::string(LessonCodeOf(lesson).value_or("")));
}

void AidHandlers::SavePictureClick() { aidControls_.SavePicture(PictureName()); }

void AidHandlers::DopplerClick() {
  state_.Aids.Doppler = !state_.Aids.Doppler;
  ShowObservingNow();
}

void AidHandlers::SlitClick() {
  state_.Aids.Slit = !state_.Aids.Slit;
  ShowObservingNow();
}

void AidHandlers::SlitWidthChange(int pixels) {
  // The width is limited here, before it is stored, so the slit stays within its bounds whatever
  // the control sends; ShowObservingNow then returns the limited value to the control.
  state_.Aids.SlitWidth =
      std::clamp(pixels, TeachingAids::kMinSlitWidth, TeachingAids::kMaxSlitWidth);
  ShowObservingNow();
}

void AidHandlers::DeprojectClick() {
  state_.Aids.SlitDeprojected = !state_.Aids.SlitDeprojected;
  ShowObservingNow();
}

void AidHandlers::DataSetChange(DataSet data) {
  state_.Aids.Data = data;
  aidControls_.ShowDataSet(data);
  RefreshPanel();
}

void AidHandlers::CurvePress(int x) {
  // The pixel is converted with the axes of the present scene at the diagram's own size, so the
  // probe lands at the radius drawn under the pointer even when the scene has changed the axes.
  state_.Aids.ProbeKpc = ProbeKpcAtPixel(CurveAxes(), x);
  RefreshPanel();
}

void AidHandlers::CurveKey(BarKey key) {
  state_.Aids.ProbeKpc = ProbeKpcAfterKey(key, CurveAxes(), state_.Aids.ProbeKpc);
  RefreshPanel();
}

DiagramAxes AidHandlers::CurveAxes() const {
  return RotationCurveSceneAxes(RotationCurveSceneOf(state_), kCurveWidth, kCurveHeight);
}

void AidHandlers::ShowObservingNow() {
  aidControls_.ShowObserving(state_.Aids);
  ShowMarksNow();
  RefreshPanel();
}

// Brings the whole panel up to date from the state, so a caller need not know which parts its
// change touches. Whether the law is hidden is read once at the top and governs the clock, the
// curve's title and the probe's text alike; a new text that could tell the law must ask it too.
// The Doppler legend and the slit diagram are drawn only while their aids are on.
void AidHandlers::RefreshPanel() {
  ShowArmsNow();
  ShowPitchNow();
  const bool hidden = state_.Aids.LawHidden();
  const TurnCount turns = TurnsSinceStart(state_);
  aidControls_.SetClockText(
      hidden ? std::string(Text(TextId::MysteryClock))
             : FillText(TextId::Clock, {OneDecimalText(turns.outer), OneDecimalText(turns.inner)}) +
                   "\n" + ClockTimeText(state_.Aids.Motion));
  const bool resonances = state_.Aids.Resonances;
  const TextId mystery = resonances ? TextId::ResonanceMystery : TextId::CurveMystery;
  aidControls_.SetCurveTitle(
      std::string(Text(hidden ? mystery : CurveTitle(CurrentCurveLaw(state_), resonances))));
  const RotationCurveScene scene = RotationCurveSceneOf(state_);
  DrawRotationCurveWithKey(scene, CurveKeyTextsOf(scene), curve_);
  aidControls_.ShowRotationCurve(curve_);
  aidControls_.SetPanelText(
      AidControls::PanelText::Probe,
      state_.Aids.ProbeKpc > 0 && !hidden
          ? ProbeReadoutText(ReadProbe(state_))
          : std::string(Text(hidden ? TextId::ProbeLocked : TextId::ProbeHint)));
  aidControls_.SetPanelText(AidControls::PanelText::Source, DataSourceText(state_.Aids.Data));
  aidControls_.SetPanelText(AidControls::PanelText::Law, RunningLawText(handlers_.ShownView()));
  // A law started from its button ends the mystery.
  ShowMysteryNow();
  ShowCopiedUntilChange();
  if (state_.Aids.Doppler) {
    DrawDopplerLegend(legend_, state_.Aids.Projector, DopplerLegendWordsOf());
    aidControls_.ShowDopplerLegend(legend_);
  }
  if (state_.Aids.Slit) {
    // The second character of the text for 0.5 is the decimal mark in the present language, a
    // comma in "0,5", and the diagram's numbers are written with it.
    const SlitReading slit = DrawSlitDiagram(state_, slitDiagram_, OneDecimalText(0.5)[1]);
    aidControls_.ShowSlitDiagram(slitDiagram_);
    aidControls_.SetPanelText(
        AidControls::PanelText::SlitTitle,
        std::string(Text(slit.faceOn                   ? TextId::SlitFaceOn
                         : state_.Aids.SlitDeprojected ? TextId::SlitTitleDeprojected
                                                       : TextId::SlitTitleMeasured)));
  }
}

void AidHandlers::ShowMarksNow() { RedrawFrameOnShow(state_, host_); }

// Returns whether the lesson names a start, and starts nothing itself. A reading with messages is
// refused as a whole before anything is changed, and one that gave nothing leaves all settings as
// they are.
bool AidHandlers::ApplyLesson(const LessonReading& reading) {
  if (!reading.messages.empty()) {
    controls_.ShowError(ListingMessage(Text(TextId::LessonIgnored), reading.messages));
    return false;
  }
  if (!reading.given) return false;
  const Lesson& lesson = reading.lesson;
  pending_ = lesson;
  if (const auto position = DensityPositionFor(lesson.stars)) {
    // Here and below the control is set first and its change handler run after it, because the
    // handler works from the control's position.
    controls_.SetPosition(Control::TrackBar2, *position);
    handlers_.Run(&FormHandlers::TrackBar2Change);
  }
  controls_.SetPosition(Control::TrackBar1, lesson.sharpness);
  controls_.SetPosition(Control::ScrollBar2, lesson.inclination);
  handlers_.Run(&FormHandlers::ScrollBar2Change);
  controls_.SetPosition(Control::ScrollBar1, lesson.speed);
  handlers_.Run(&FormHandlers::ScrollBar1Change);
  state_.Aids.Projector = lesson.projector;
  aidControls_.ShowProjector(lesson.projector);
  // A lesson without a spoke clears the one an earlier lesson or the user set.
  if (lesson.spoke != Lesson::kNoSpoke)
    MarkSpoke(state_, lesson.spoke);
  else
    ClearSpoke(state_);
  aidControls_.ShowSpokeDirection(state_.Aids.SpokeDegrees);
  state_.Aids.Doppler = lesson.doppler;
  state_.Aids.Slit = lesson.slit;
  aidControls_.ShowObserving(state_.Aids);
  state_.Aids.Data = lesson.data;
  aidControls_.ShowDataSet(lesson.data);
  ApplyArms(lesson);
  solvable_ = lesson.solution;
  state_.Aids.Shown = lesson.aids;
  aidControls_.ShowAidsPanel(lesson.aids);
  // The refresh comes after all the settings, so the panel is drawn once and from the complete
  // lesson.
  if (lesson.aids) RefreshPanel();
  return lesson.start.Given();
}

void AidHandlers::StartLesson() {
  // Button9Click comes before either kind of start. A mystery is tested before a law; one without
  // a code of its own gets a fresh code, while a given code leads to the same law each time.
  handlers_.Run(&FormHandlers::Button9Click);
  if (pending_.start.mystery) {
    StartMystery(pending_.mystery.empty() ? NewMysteryCode(ClockSeed()) : pending_.mystery,
                 pending_.inclination);
  } else if (pending_.start.law) {
    GenerateAndStart(pending_.inclination, *pending_.start.law);
  }
}

void AidHandlers::GenerateAt(int degrees) {
  handlers_.Run(&FormHandlers::Button1Click);
  // The generation tilted the disc back to 0.
  controls_.SetPosition(Control::ScrollBar2, degrees);
  handlers_.Run(&FormHandlers::ScrollBar2Change);
}

// The start goes through the same button handlers as a click. The call comes back only when the
// run has ended, so anything to be shown during the run must be set before it.
void AidHandlers::GenerateAndStart(int degrees, Law law) {
  GenerateAt(degrees);
  switch (law) {
    case Law::WithDarkMatter:
      handlers_.Run(&FormHandlers::Button3Click);
      break;
    case Law::WithoutDarkMatter:
      handlers_.Run(&FormHandlers::Button7Click);
      break;
    case Law::Rigid:
      handlers_.Run(&FormHandlers::Button8Click);
      break;
  }
}

void AidHandlers::MysteryClick() {
  StartMystery(NewMysteryCode(ClockSeed()), controls_.Position(Control::ScrollBar2));
}

// Begins a run whose law follows from code. The flags are set before the generation and the start,
// because the start has to find HideNextLaw raised, and Solved is lowered so that an earlier
// solution does not show the new law.
void AidHandlers::StartMystery(const std::string& code, int degrees) {
  mysteryCode_ = code;
  // The answers are given in the panel.
  if (!state_.Aids.Shown) {
    state_.Aids.Shown = true;
    aidControls_.ShowAidsPanel(true);
  }
  // The group tells the mystery before its run begins: the run returns only when it ends.
  state_.Aids.HideNextLaw = true;
  state_.Aids.MysteryRun = true;
  state_.Aids.Solved = false;
  ShowMysteryNow();
  GenerateAndStart(degrees, MysteryLaw(code));
  // The generation or a start that did not happen leaves the request behind.
  state_.Aids.HideNextLaw = false;
}

void AidHandlers::MysteryAnswer(Law answer) {
  if (!state_.Aids.LawHidden()) return;
  // The first answer to the code stays.
  if (!AnswerTo(mysteryCode_)) answers_.emplace_back(mysteryCode_, answer);
  ShowMysteryNow();
}

void AidHandlers::SolveClick() {
  // The lesson's lock is tested here as well as shown on the button, so a click that arrives all
  // the same does not reveal the law.
  if (!state_.Aids.LawHidden() || !solvable_) return;
  state_.Aids.Solved = true;
  ShowMysteryNow();
  RefreshPanel();
  handlers_.DescribePaintBox();
}

// The result points into answers_ and is null for a code without an answer. Use it before another
// answer is added, which may move the entries.
const Law* AidHandlers::AnswerTo(const std::string& code) const {
  for (const auto& [answered, law] : answers_)
    if (answered == code) return &law;
  return nullptr;
}

// The cases go from idle through solved and answered to asking, and the order matters: the idle
// test keeps an empty code away from MysteryLaw, and the solved test comes before the answered
// one, so the solution replaces the verdict on the answer. An answer can be given once and only
// while the law is hidden; solving stays possible after an answer if the lesson allows it.
void AidHandlers::ShowMysteryNow() {
  const bool hidden = state_.Aids.LawHidden();
  const Law* answered = AnswerTo(mysteryCode_);
  const bool answer = answered != nullptr;
  std::string text;
  if (mysteryCode_.empty() || !state_.Aids.MysteryRun) {
    text = Text(TextId::MysteryIdle);
  } else if (!hidden) {
    text =
        FillText(TextId::MysterySolved, {mysteryCode_, Text(LawCaption(MysteryLaw(mysteryCode_)))});
  } else if (answer) {
    const Law law = *answered;
    text = FillText(law == MysteryLaw(mysteryCode_) ? TextId::MysteryRight : TextId::MysteryWrong,
                    {mysteryCode_, Text(LawCaption(law))});
    AddLine(text, TextId::MysteryOneAnswer);
  } else {
    text = FillText(TextId::MysteryAsk, {mysteryCode_});
  }
  if (hidden && !solvable_) AddLine(text, TextId::MysterySolveLocked);
  aidControls_.ShowMystery(hidden && !answer, hidden && solvable_, text);
}

std::string AidHandlers::PictureName() const {
  return PictureFileName(handlers_.ShownView(), ElapsedMyr(state_.Aids.Motion));
}

// Sliders are read from the controls and the aids from the state. Where the density position has
// no row, the lesson keeps its default number of stars.
Lesson AidHandlers::CurrentLesson() const {
  Lesson lesson;
  if (const auto row = DensityRowFor(controls_.Position(Control::TrackBar2)))
    lesson.stars = ExpectedStars(*row);
  lesson.sharpness = controls_.Position(Control::TrackBar1);
  lesson.inclination = controls_.Position(Control::ScrollBar2);
  lesson.speed = controls_.Position(Control::ScrollBar1);
  lesson.aids = state_.Aids.Shown;
  lesson.spoke = state_.Aids.SpokeDegrees;
  lesson.projector = state_.Aids.Projector;
  lesson.doppler = state_.Aids.Doppler;
  lesson.slit = state_.Aids.Slit;
  lesson.data = state_.Aids.Data;
  ArmsIntoLesson(lesson);
  lesson.solution = solvable_;
  // Only a run in progress gives the lesson a start. The mystery is tested first, so its link
  // carries the code and does not name the law.
  if (state_.RunningLoops > 0 && state_.Aids.MysteryRun) {
    lesson.start = LessonStart::Mystery();
    lesson.mystery = mysteryCode_;
  } else if (state_.RunningLoops > 0) {
    lesson.start = LessonStart::Of(CurrentCurveLaw(state_));
  }
  // A link from a class working in another language than German opens in that language; one
  // in German leaves the choice to whoever opens it.
  if (CurrentLanguage() != kCatalogue.front().code) lesson.language = CurrentLanguage();
  return lesson;
}

}  // namespace sternwirbel
