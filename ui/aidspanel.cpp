#include "ui/aidspanel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QValidator>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "handlers/eventbindings.h"
#include "handlers/lessonlink.h"
#include "handlers/texts.h"
#include "handlers/windowlayout.h"
#include "model/base/viewcolours.h"
#include "ui/barkeyfilter.h"
#include "ui/colors.h"
#include "ui/formhost.h"
#include "ui/keyguidedialog.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/qrcode.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"

using namespace sternwirbel;
using PanelText = AidControls::PanelText;

namespace {

constexpr TColor kPanelColor = 0x5F5F5F;
// Below the drawing area: the window's free area under the drawing area and the controls.
constexpr QPoint kBelowCorner(8, 640);
// Beside the controls, whose panel ends at x = 937.
constexpr int kBesideLeft = 945;
constexpr int kMargin = 8;
constexpr int kSpacing = 10;
constexpr int kPartSpacing = 4;
// A page's groups begin just below the tabs or the law line, which are their own margin.
constexpr int kPageTop = kPartSpacing;
// A column of the aids: a diagram and the scroll area's bar beside it.
constexpr int kGroupWidth = sternwirbel::AidHandlers::kCurveWidth + 16;
constexpr int kColumnWidth = kGroupWidth + 20;
// A wide group: its switches in a column of their own beside its diagram.
constexpr int kSideWidth = 140;
constexpr int kWideGroupWidth = sternwirbel::AidHandlers::kCurveWidth + kSpacing + kSideWidth;
// Marks a label in the column beside a diagram, which is kSideWidth wide in a wide group.
constexpr char kBesideProperty[] = "besideDiagram";
// The room below the drawing area is taken while it holds a diagram and its title; a window
// shorter than that gives the panel a window of its own.
constexpr int kLeastBelowHeight = sternwirbel::AidHandlers::kCurveHeight + 60;
// The panel's own window keeps clear of the screen's edges and of the frame the window
// manager puts around it.
constexpr int kFrameAllowance = 40;
constexpr int kRefreshMilliseconds = 150;
// The QR code's modules, large enough to be read off a projected screen from the back of a room.
constexpr int kQrModulePixels = 8;
// The height the QR dialog's texts, buttons and frame take beside the code.
constexpr int kQrTextRoom = 320;

void WhiteText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
}

// The panel's grey under a widget that would take the style's face.
void PanelFace(QWidget* widget) {
  QPalette face = widget->palette();
  face.setColor(QPalette::Window, QColorFromTColor(kPanelColor));
  widget->setPalette(face);
  widget->setAutoFillBackground(true);
}

// Returns the widget with its own type, so that one expression can create it, name it and assign
// it to a member.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(const char* name, TextId caption) {
  auto* button = Named(new QPushButton(QtText(caption)), name);
  // Outside a dialog a push button is not auto-default, and Enter would do nothing on it; with
  // this set, Enter presses the focused button as Space does.
  button->setAutoDefault(true);
  return button;
}

QLabel* Label(const char* name, const QString& caption) {
  auto* label = Named(new QLabel(caption), name);
  WhiteText(label);
  // A wrapped label's height depends on its text, which is why the methods that set such a text
  // call FitContent afterwards.
  label->setWordWrap(true);
  return label;
}

QCheckBox* SwitchBox(const char* name, TextId caption) {
  auto* box = Named(new QCheckBox(QtText(caption)), name);
  WhiteText(box);
  return box;
}

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// A part that is shown only while its aid is on keeps its room while hidden, so that nothing
// below it moves when the aid is switched.
template <class Widget>
Widget* KeepsItsRoom(Widget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  return widget;
}

// The height of the highest of texts wrapped in the label's font at width.
int WrappedHeight(const QLabel* label, const QStringList& texts, int width) {
  const QFontMetrics metrics(label->font());
  int height = 0;
  for (const QString& text : texts)
    height = std::max(
        height, metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height());
  return height;
}

QString Filled(TextId id, std::initializer_list<std::string_view> values) {
  return FromUtf8(FillText(id, values));
}

// A group of the panel under its heading, its parts one beneath the other. Its heading also
// names the page it lies on when the panel is shown in pages.
struct GroupParts {
  QWidget* group;
  QVBoxLayout* parts;
};
GroupParts Group(const char* name, const char* headingName, TextId heading) {
  auto* group = Named(new QWidget, name);
  group->setFixedWidth(kGroupWidth);
  group->setProperty("heading", QtText(heading));
  auto* parts = new QVBoxLayout(group);
  parts->setContentsMargins(0, 0, 0, 0);
  parts->setSpacing(kPartSpacing);
  QLabel* title = Label(headingName, QtText(heading));
  title->setFont(Bold(title->font()));
  parts->addWidget(title);
  return {group, parts};
}

QLabel* Diagram(const char* name, int width, int height) {
  auto* diagram = Named(new QLabel, name);
  diagram->setFixedSize(width, height);
  return diagram;
}

// The height a group takes at its fixed width, wrapped texts included.
int GroupHeight(QWidget* group) {
  QLayout* parts = group->layout();
  return parts->hasHeightForWidth() ? parts->totalHeightForWidth(group->width())
                                    : group->sizeHint().height();
}

// A column of parts inside a group.
QVBoxLayout* Column() {
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kPartSpacing);
  return column;
}

// A box of a number in tenths, shown with one decimal in the language's decimal mark
// (OneDecimalText) and read back from it, so that the binding's whole numbers stay whole.
class TenthsBox : public QSpinBox {
 protected:
  QString textFromValue(int value) const override {
    return QString::fromStdString(OneDecimalText(value / 10.0));
  }
  int valueFromText(const QString& text) const override {
    return static_cast<int>(std::lround(Number(text) * 10));
  }
  QValidator::State validate(QString& text, int&) const override {
    bool ok = false;
    const double value = Number(text, &ok) * 10;
    if (!ok) return QValidator::Intermediate;
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
  }

 private:
  static double Number(QString text, bool* ok = nullptr) {
    return text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
  }
};

}  // namespace

// The handlers receive the panel while its widget pointers are not yet set, so nothing may be
// shown through it before CreateWidgets has run. Connect comes last because it needs both the
// handlers and the widgets.
AidsPanel::AidsPanel(TForm1& form, GalaxyState& state, FormControls& controls,
                     FormHandlers& handlers)
    : form_(form),
      state_(state),
      handlers_(std::make_unique<AidHandlers>(state, form.Host(), controls, *this, handlers)) {
  CreateWidgets();
  Connect();
}

// Deleting the handlers through their unique_ptr needs the complete AidHandlers type, which is
// known here.
AidsPanel::~AidsPanel() = default;

void AidsPanel::CreateWidgets() {
  // The switch reaches the keyboard by its command key (Alt+L, bound with the key guide's
  // keys), not by Tab: the window's tab order stays as laid out.
  Switch = Named(new QCheckBox(QtText(TextId::AidsSwitch), &form_), "AidsSwitch");
  Switch->setFocusPolicy(Qt::ClickFocus);
  WhiteText(Switch);
  // Over the drawing area, where the window is too short for the free area below it, the
  // switch needs a face of its own: the panel's grey.
  PanelFace(Switch);
  Switch->setBackgroundRole(QPalette::Window);

  Panel = Named(new PanelWidget(&form_, kPanelColor), "AidsPanel");
  Panel->setWindowTitle(QtText(TextId::AidsSwitch));
  auto* frame = new QVBoxLayout(Panel);
  frame->setContentsMargins(1, 1, 1, 1);
  frame->setSpacing(0);
  LawLine = Label("LawLine", QString());
  LawLine->setFont(Bold(LawLine->font()));
  LawLine->setContentsMargins(kMargin, 4, kMargin, 0);
  Reserve(LawLine, {Filled(TextId::LawLinePaused, {Text(TextId::WithoutDarkMatter)}),
                    Filled(TextId::LawLinePaused, {Text(TextId::MysteryGalaxy)})});
  frame->addWidget(LawLine);
  scroll_ = Named(new QScrollArea, "AidsScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  // Tab goes through the panel's controls, not to the area that holds them.
  scroll_->setFocusPolicy(Qt::NoFocus);
  // The area and its bars take the panel's name for a screen reader.
  for (QWidget* part : std::initializer_list<QWidget*>{scroll_, scroll_->horizontalScrollBar(),
                                                       scroll_->verticalScrollBar()})
    part->setAccessibleName(QtText(TextId::AidsSwitch));
  // The pages keep the size their groups ask for, wrapped texts included, and the area
  // scrolls over them where even one group is larger than the room: a layout squeezed into
  // the area would squeeze the diagrams.
  scroll_->setWidgetResizable(false);
  PanelFace(scroll_->viewport());
  frame->addWidget(scroll_);
  pages_ = Named(new QTabWidget, "AidsPages");
  pages_->setDocumentMode(true);
  pages_->setTabBarAutoHide(true);
  PanelFace(pages_);
  pages_->tabBar()->setFocusPolicy(Qt::StrongFocus);
  // Every tab on the panel, their names shortened where they are wider than it: a tab
  // scrolled out of sight could not be clicked, and the bar's scroll buttons would take Tab
  // stops between the tabs and the page.
  pages_->tabBar()->setUsesScrollButtons(false);
  pages_->tabBar()->setElideMode(Qt::ElideRight);
  // The tabs in the panel's own type size, so that two pages' names fit a wide group's width.
  pages_->tabBar()->setFont(Panel->font());

  // The groups in the order the panel shows them: the two diagrams and the probe first, so
  // that they share a page wherever a page can hold them.
  groups_ = {ObservingGroup(), ComparingGroup(), MotionGroup(), OutputGroup(),
             MysteryGroup(),   LessonGroup(),    ArmsGroup()};

  scroll_->setWidget(pages_);
  ShowObserving(state_.Aids);
  PlacePanel();
  Panel->hide();
  // The info page covers the panel as it covers the drawing area.
  form_.Panel7->raise();
}

QBoxLayout* AidsPanel::Flowing(QBoxLayout::Direction narrow, QBoxLayout::Direction wide) {
  auto* parts = new QBoxLayout(narrow);
  parts->setContentsMargins(0, 0, 0, 0);
  parts->setSpacing(kPartSpacing);
  flows_.push_back({parts, narrow, wide});
  return parts;
}

QBoxLayout* AidsPanel::Pair(QVBoxLayout* switches, QVBoxLayout* view) {
  // Right to left: the view, which comes second, stands on the left.
  QBoxLayout* pair = Flowing(QBoxLayout::TopToBottom, QBoxLayout::RightToLeft);
  pair->setSpacing(kSpacing);
  switches->addStretch();
  view->addStretch();
  pair->addLayout(switches);
  pair->addLayout(view);
  return pair;
}

void AidsPanel::Reserve(QLabel* label, const QStringList& texts) {
  // The text at the top of its room, where a shorter one begins too.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  reserved_.push_back({label, texts});
}

void AidsPanel::SetGroupWidth(int width) {
  const bool wide = width >= kWideGroupWidth;
  for (const Flow& flow : flows_) flow.parts->setDirection(wide ? flow.wide : flow.narrow);
  for (QWidget* group : groups_) group->setFixedWidth(width);
  // A label above a diagram is the diagram's width, one in the column beside a diagram that
  // column's in a wide group; the others take the group's, or the panel's where they stand
  // above the pages.
  for (const auto& [label, texts] : reserved_) {
    const int labelWidth = label == LawLine                                    ? width
                           : wide && label->property(kBesideProperty).toBool() ? kSideWidth
                           : label->maximumWidth() < QWIDGETSIZE_MAX ? label->maximumWidth()
                                                                     : width;
    label->setMinimumHeight(WrappedHeight(label, texts, labelWidth));
  }
  // Each group exactly as high as its parts at its width: a page's size hint, which the
  // panel's size follows, then holds every group whole, and no part lies over another.
  for (QWidget* group : groups_) {
    group->layout()->invalidate();
    group->setFixedHeight(GroupHeight(group));
    group->adjustSize();
  }
}

QWidget* AidsPanel::MotionGroup() {
  const auto [group, motion] = Group("MotionGroup", "MotionHeading", TextId::GroupMotion);
  auto* spokeRow = new QHBoxLayout;
  spokeRow->addWidget(Label("SpokeLabel", QtText(TextId::Spoke)));
  SpokeBox = Named(new QSpinBox, "SpokeBox");
  const BarRange& spoke = *FindAidRange("SpokeBox");
  SpokeBox->setRange(spoke.minimum, spoke.maximum);
  SpokeBox->setSpecialValueText(QStringLiteral("–"));
  SpokeBox->setValue(spoke.position);
  SpokeBox->setWrapping(true);
  SpokeBox->setFixedWidth(70);
  SpokeBox->setAccessibleName(QtText(TextId::Spoke));
  spokeRow->addWidget(SpokeBox);
  motion->addLayout(spokeRow);
  motion->addWidget(Label("SpokeHint", QtText(TextId::SpokeHint)));
  ClearSpokeButton = Button("ClearSpoke", TextId::ClearSpoke);
  motion->addWidget(ClearSpokeButton);
  StepButton = Button("Step", TextId::Step);
  motion->addWidget(StepButton);
  ClockLabel = Label("Clock", QString());
  ClockLabel->setFont(Bold(ClockLabel->font()));
  // Far more turns and time than a lesson lasts.
  Reserve(ClockLabel, {Filled(TextId::Clock, {OneDecimalText(999.9), OneDecimalText(9999.9)}) +
                           QLatin1Char('\n') + Filled(TextId::MillionsOfYears, {"99 999"}),
                       QtText(TextId::MysteryClock)});
  motion->addWidget(ClockLabel);
  return group;
}

QWidget* AidsPanel::ObservingGroup() {
  const auto [group, observing] =
      Group("ObservingGroup", "ObservingHeading", TextId::GroupObserving);
  QVBoxLayout* dopplerSwitches = Column();
  DopplerBox = SwitchBox("Doppler", TextId::Doppler);
  dopplerSwitches->addWidget(DopplerBox, 0, Qt::AlignLeft);
  DopplerLegend =
      KeepsItsRoom(Diagram("DopplerLegend", AidHandlers::kLegendWidth, AidHandlers::kLegendHeight));
  DopplerLegend->setToolTip(QtText(TextId::DopplerLegend));
  QVBoxLayout* legend = Column();
  legend->addWidget(DopplerLegend);
  observing->addLayout(Pair(dopplerSwitches, legend));

  QVBoxLayout* slitSwitches = Column();
  SlitBox = SwitchBox("Slit", TextId::Slit);
  slitSwitches->addWidget(SlitBox, 0, Qt::AlignLeft);
  auto* widthRow = Flowing(QBoxLayout::LeftToRight, QBoxLayout::TopToBottom);
  widthRow->addWidget(Label("SlitWidthLabel", QtText(TextId::SlitWidth)));
  SlitWidthBar = Named(new QSlider(Qt::Horizontal), "SlitWidth");
  const BarRange& width = *FindAidRange("SlitWidth");
  SlitWidthBar->setRange(width.minimum, width.maximum);
  SlitWidthBar->setSingleStep(width.lineStep);
  SlitWidthBar->setPageStep(width.pageStep);
  SlitWidthBar->setValue(width.position);
  BarKeyFilter::Install(SlitWidthBar);
  SlitWidthBar->setAccessibleName(QtText(TextId::SlitWidth));
  widthRow->addWidget(SlitWidthBar);
  slitSwitches->addLayout(widthRow);
  DeprojectBox = SwitchBox("Deproject", TextId::Deproject);
  slitSwitches->addWidget(DeprojectBox, 0, Qt::AlignLeft);
  // The title across the group's width, above the diagram and its switches: in a wide group
  // it takes fewer lines than at the diagram's width.
  SlitTitle = Label("SlitTitle", QString());
  SlitTitle->setFont(Bold(SlitTitle->font()));
  Reserve(SlitTitle, {QtText(TextId::SlitTitleMeasured), QtText(TextId::SlitTitleDeprojected)});
  observing->addWidget(SlitTitle);
  QVBoxLayout* slitView = Column();
  SlitDiagram =
      KeepsItsRoom(Diagram("SlitDiagram", AidHandlers::kCurveWidth, AidHandlers::kCurveHeight));
  slitView->addWidget(SlitDiagram);
  observing->addLayout(Pair(slitSwitches, slitView));
  return group;
}

QWidget* AidsPanel::ComparingGroup() {
  const auto [group, comparing] =
      Group("ComparingGroup", "ComparingHeading", TextId::GroupComparing);
  CurveTitle = Label("CurveTitle", QString());
  CurveTitle->setFont(Bold(CurveTitle->font()));
  Reserve(CurveTitle,
          {QtText(TextId::CurveWithDarkMatter), QtText(TextId::CurveWithoutDarkMatter),
           QtText(TextId::CurveRigid), QtText(TextId::CurveMystery),
           QtText(TextId::ResonanceWithDarkMatter), QtText(TextId::ResonanceWithoutDarkMatter),
           QtText(TextId::ResonanceRigid), QtText(TextId::ResonanceMystery)});
  CurveTitle->setProperty(kBesideProperty, true);
  auto* dataRow = Flowing(QBoxLayout::LeftToRight, QBoxLayout::TopToBottom);
  DataBox = Named(new QComboBox, "DataBox");
  DataBox->addItem(QtText(TextId::DataNone), static_cast<int>(DataSet::None));
  DataBox->addItem(QtText(TextId::DataMilkyWay), static_cast<int>(DataSet::MilkyWay));
  DataBox->addItem(QtText(TextId::DataNgc3198), static_cast<int>(DataSet::Ngc3198));
  QLabel* dataLabel = Label("DataLabel", QtText(TextId::DataSet));
  // Qt on Linux names a combo box by its chosen item and tells a screen reader its label by
  // the buddy.
  dataLabel->setBuddy(DataBox);
  dataRow->addWidget(dataLabel);
  dataRow->addWidget(DataBox);
  Curve = Diagram("Curve", AidHandlers::kCurveWidth, AidHandlers::kCurveWithKeyHeight);
  Curve->setFocusPolicy(Qt::StrongFocus);
  Curve->setCursor(Qt::CrossCursor);
  SourceLabel = KeepsItsRoom(Label("Source", QString()));
  SourceLabel->setProperty(kBesideProperty, true);
  QFont small = SourceLabel->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  SourceLabel->setFont(small);
  Reserve(SourceLabel, {QtText(TextId::DataSourceMilkyWay), QtText(TextId::DataSourceNgc3198)});
  // The curve's title, the data set and its source: above the diagram in a narrow group,
  // beside it in a wide one.
  QVBoxLayout* dataSwitches = Column();
  dataSwitches->addWidget(CurveTitle);
  dataSwitches->addLayout(dataRow);
  // The resonance diagram in the same place: Omega, Omega -/+ kappa / 2 and the arms' pattern
  // speed (ShowArms shows the switch).
  ResonancesBox = SwitchBox("Resonances", TextId::ResonancesSwitch);
  ResonancesBox->setToolTip(QtText(TextId::ResonancesHint));
  ResonancesBox->setAccessibleDescription(QtText(TextId::ResonancesHint));
  dataSwitches->addWidget(ResonancesBox, 0, Qt::AlignLeft);
  dataSwitches->addWidget(SourceLabel);
  QVBoxLayout* curve = Column();
  curve->addWidget(Curve);
  comparing->addLayout(Pair(dataSwitches, curve));
  ProbeLabel = Label("Probe", QtText(TextId::ProbeHint));
  // The longest readout: every line, the widest figures and the longest note.
  const QString lines =
      QStringList{
          Filled(TextId::ProbeRadius, {"99,9"}), Filled(TextId::ProbeSpeedMeasured, {"999"}),
          Filled(TextId::ProbeOrbit, {Filled(TextId::MillionsOfYears, {"9999"}).toStdString()}),
          Filled(TextId::ProbeMass, {Filled(TextId::SolarMassesBillions, {"99"}).toStdString()}),
          Filled(TextId::ProbeVisibleShare, {"100"})}
          .join(QLatin1Char('\n')) +
      QLatin1Char('\n');
  Reserve(ProbeLabel, {lines + Filled(TextId::ProbeOutsideDataAndModel, {"99,9", "99,9", "99,9"}),
                       lines + QtText(TextId::ProbeFasterThanKepler),
                       lines + QtText(TextId::ProbeVisibleExceeds), QtText(TextId::ProbeHint)});
  comparing->addWidget(ProbeLabel);
  return group;
}

QWidget* AidsPanel::OutputGroup() {
  const auto [group, output] = Group("OutputGroup", "OutputHeading", TextId::GroupOutput);
  ProjectorBox = SwitchBox("Projector", TextId::Projector);
  output->addWidget(ProjectorBox, 0, Qt::AlignLeft);
  SaveButton = Button("SavePicture", TextId::SavePicture);
  output->addWidget(SaveButton);
  KeyGuideButton = Button("KeyGuideButton", TextId::KeyGuideButton);
  output->addWidget(KeyGuideButton);
  return group;
}

QWidget* AidsPanel::MysteryGroup() {
  const auto [group, mystery] = Group("MysteryGroup", "MysteryHeading", TextId::GroupMystery);
  MysteryButton = Button("MysteryStart", TextId::MysteryStart);
  mystery->addWidget(MysteryButton);
  MysteryText = Label("MysteryText", QtText(TextId::MysteryIdle));
  const std::string_view law = Text(TextId::WithoutDarkMatter);
  Reserve(MysteryText,
          {Filled(TextId::MysteryAsk, {"WWWWWW"}), Filled(TextId::MysteryRight, {"WWWWWW", law}),
           Filled(TextId::MysteryWrong, {"WWWWWW", law}),
           Filled(TextId::MysterySolved, {"WWWWWW", law})});
  mystery->addWidget(MysteryText);
  const char* answerNames[] = {"AnswerDark", "AnswerNoDark", "AnswerRigid"};
  const TextId answerCaptions[] = {TextId::WithDarkMatter, TextId::WithoutDarkMatter,
                                   TextId::RigidDisc};
  for (int k = 0; k < 3; ++k) {
    AnswerButtons[k] = Button(answerNames[k], answerCaptions[k]);
    AnswerButtons[k]->setEnabled(false);
    mystery->addWidget(AnswerButtons[k]);
  }
  SolveButton = Button("Solve", TextId::Solve);
  SolveButton->setEnabled(false);
  mystery->addWidget(SolveButton);
  return group;
}

void AidsPanel::PlaceSwitch() {
  const LayoutRect drawingArea = PlaceInWindow("Panel1");
  // Below the drawing area where the window has room for it; else over the drawing area's top
  // left corner, which a galaxy leaves dark.
  const bool below = form_.height() >= kAidsSwitchLayout.top + kAidsSwitchLayout.height + kMargin;
  const QPoint corner = below ? QPoint(kAidsSwitchLayout.left, kAidsSwitchLayout.top)
                              : QPoint(drawingArea.left + 4, drawingArea.top + 4);
  Switch->setGeometry(corner.x(), corner.y(), kAidsSwitchLayout.width, kAidsSwitchLayout.height);
  Switch->setAutoFillBackground(!below);
}

QWidget* AidsPanel::LessonGroup() {
  const auto [group, lesson] = Group("LessonGroup", "LessonHeading", TextId::GroupLesson);
  QLabel* codeLabel = Label("LessonCodeLabel", QtText(TextId::LessonCodeLabel));
  lesson->addWidget(codeLabel);
  auto* codeRow = new QHBoxLayout;
  LessonCodeBox = Named(new QLineEdit, "LessonCodeBox");
  LessonCodeBox->setPlaceholderText(QtText(TextId::LessonCodeExample));
  LessonCodeBox->setAccessibleName(QtText(TextId::LessonCodeLabel));
  LessonCodeBox->setMaxLength(12);
  codeLabel->setBuddy(LessonCodeBox);
  codeRow->addWidget(LessonCodeBox);
  OpenLessonCodeButton = Button("OpenLessonCode", TextId::OpenLessonCode);
  codeRow->addWidget(OpenLessonCodeButton);
  lesson->addLayout(codeRow);
  QrCodeButton = Button("QrCode", TextId::QrCodeButton);
  lesson->addWidget(QrCodeButton);
  CopyLinkButton = Button("CopyLink", TextId::CopyLink);
  lesson->addWidget(CopyLinkButton);
  WorksheetsButton = Button("Worksheets", TextId::Worksheets);
  lesson->addWidget(WorksheetsButton);
  // Enter in the box opens the code as "Öffnen" does.
  connect(LessonCodeBox, &QLineEdit::returnPressed, this,
          [this] { RunEvent("OpenLessonCode", {}); });
  connect(WorksheetsButton, &QPushButton::clicked, this, [this] { OpenWorksheets(); });
  return group;
}

void AidsPanel::SetSiteAddress(const QString& address) { siteAddress_ = address; }

std::string AidsPanel::TypedLessonCode() const { return LessonCodeBox->text().toStdString(); }

void AidsPanel::ShowLessonQr(const Lesson& lesson, const std::string& code) {
  if (QrDialog == nullptr) {
    QrDialog = Named(new QDialog(&form_), "QrDialog");
    QrDialog->setWindowTitle(QtText(TextId::QrCodeTitle));
    auto* parts = new QVBoxLayout(QrDialog);
    QLabel* title = Named(new QLabel(QtText(TextId::QrCodeTitle)), "QrTitle");
    title->setFont(Bold(title->font()));
    parts->addWidget(title);
    parts->addWidget(Named(new QLabel, "QrNote"));
    parts->addWidget(Named(new QLabel, "QrPicture"), 0, Qt::AlignHCenter);
    parts->addWidget(Named(new QLabel, "QrCodeCaption"), 0, Qt::AlignHCenter);
    auto* codeText = Named(new QLabel, "QrCodeText");
    QFont large = codeText->font();
    large.setPointSizeF(large.pointSizeF() * 6);
    large.setBold(true);
    codeText->setFont(large);
    parts->addWidget(codeText, 0, Qt::AlignHCenter);
    auto* link = Named(new QLabel, "QrLink");
    link->setWordWrap(true);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts->addWidget(link);
    auto* close = Named(new QPushButton(QtText(TextId::CloseQrCode)), "QrClose");
    connect(close, &QPushButton::clicked, QrDialog, &QDialog::close);
    parts->addWidget(close, 0, Qt::AlignRight);
  }
  const bool known = !siteAddress_.isEmpty();
  const QString link = known ? FromUtf8(LessonLink(siteAddress_.toStdString(), lesson))
                             : FromUtf8(LessonQuery(lesson));
  auto* note = QrDialog->findChild<QLabel*>("QrNote");
  note->setText(known ? QString() : QtText(TextId::QrNeedsSiteAddress));
  note->setWordWrap(true);
  note->setVisible(!known);
  auto* picture = QrDialog->findChild<QLabel*>("QrPicture");
  if (known) {
    // As large as kQrModulePixels allows, smaller where the screen leaves less room beside the
    // dialog's texts.
    const int modules = QrCodeImage(link, 1).width();
    const int room = form_.screen()->availableGeometry().height() - kQrTextRoom;
    const int pixels = std::clamp(room / std::max(modules, 1), 2, kQrModulePixels);
    picture->setPixmap(QPixmap::fromImage(QrCodeImage(link, pixels)));
  } else {
    picture->setPixmap(QPixmap());
  }
  picture->setVisible(known);
  QrDialog->findChild<QLabel*>("QrCodeCaption")->setText(QtText(TextId::LessonCodeCaption));
  QrDialog->findChild<QLabel*>("QrCodeCaption")->setVisible(!code.empty());
  QrDialog->findChild<QLabel*>("QrCodeText")->setText(FromUtf8(code));
  QrDialog->findChild<QLabel*>("QrCodeText")->setVisible(!code.empty());
  QrDialog->findChild<QLabel*>("QrLink")->setText(link);
  QrDialog->adjustSize();
  QrDialog->show();
  QrDialog->raise();
  QrDialog->activateWindow();
}

void AidsPanel::OpenWorksheets() {
  QStringList looked;
  for (const std::string& candidate :
       WorksheetIndexCandidates(QCoreApplication::applicationDirPath().toStdString())) {
    const QString path = QDir::cleanPath(FromUtf8(candidate));
    looked << QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) continue;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
      TForm1::ReportError(&form_,
                          FromUtf8(FillText(TextId::WorksheetsNotOpened, {path.toStdString()})));
    return;
  }
  TForm1::ReportError(
      &form_, FromUtf8(FillText(TextId::WorksheetsNotFound, {looked.join(", ").toStdString()})));
}

QWidget* AidsPanel::ArmsGroup() {
  const auto [group, arms] = Group("ArmsGroup", "ArmsHeading", TextId::GroupArms);
  auto* choiceRow = new QHBoxLayout;
  ArmsBox = Named(new QComboBox, "ArmsBox");
  ArmsBox->addItem(QtText(TextId::ArmsFixed), static_cast<int>(ArmMotion::Fixed));
  ArmsBox->addItem(QtText(TextId::ArmsPrecessing), static_cast<int>(ArmMotion::Precessing));
  ArmsBox->addItem(QtText(TextId::ArmsWave), static_cast<int>(ArmMotion::DensityWave));
  QLabel* choiceLabel = Label("ArmsLabel", QtText(TextId::ArmsChoice));
  choiceLabel->setBuddy(ArmsBox);
  choiceRow->addWidget(choiceLabel);
  choiceRow->addWidget(ArmsBox);
  arms->addLayout(choiceRow);
  const auto numberRow = [&](const char* name, TextId caption) {
    auto* row = new QHBoxLayout;
    auto* box = Named(new QSpinBox, name);
    const BarRange& range = *FindAidRange(name);
    box->setRange(range.minimum, range.maximum);
    box->setSingleStep(range.lineStep);
    box->setValue(range.position);
    box->setFixedWidth(70);
    box->setAccessibleName(QtText(caption));
    QLabel* label = Label((std::string(name) + "Label").c_str(), QtText(caption));
    label->setBuddy(box);
    row->addWidget(label);
    row->addStretch();
    row->addWidget(box);
    arms->addLayout(row);
    return box;
  };
  PatternSpeedBox = numberRow("PatternSpeedBox", TextId::PatternSpeed);
  ForceShareBox = numberRow("ForceShareBox", TextId::ForceShare);
  PitchBox = numberRow("PitchBox", TextId::PitchAngle);
  ArmsReadout = Label("ArmsReadout", QString());
  arms->addWidget(ArmsReadout);
  arms->addWidget(Label("ArmsHint", QtText(TextId::ArmsHint)));
  // The arms' pitch over the run's time, at a radius of their choice.
  PitchTitle = Label("PitchTitle", QtText(TextId::PitchTitle));
  PitchTitle->setFont(Bold(PitchTitle->font()));
  arms->addWidget(PitchTitle);
  auto* radiusRow = new QHBoxLayout;
  PitchRadiusBox = Named(new TenthsBox, "PitchRadiusBox");
  const BarRange& radius = *FindAidRange("PitchRadiusBox");
  PitchRadiusBox->setRange(radius.minimum, radius.maximum);
  PitchRadiusBox->setSingleStep(radius.lineStep);
  PitchRadiusBox->setValue(radius.position);
  PitchRadiusBox->setFixedWidth(70);
  PitchRadiusBox->setAccessibleName(QtText(TextId::PitchRadius));
  QLabel* radiusLabel = Label("PitchRadiusBoxLabel", QtText(TextId::PitchRadius));
  radiusLabel->setBuddy(PitchRadiusBox);
  radiusRow->addWidget(radiusLabel);
  radiusRow->addStretch();
  radiusRow->addWidget(PitchRadiusBox);
  arms->addLayout(radiusRow);
  PitchDiagram =
      KeepsItsRoom(Diagram("PitchDiagram", AidHandlers::kPitchWidth, AidHandlers::kPitchHeight));
  PitchDiagram->setAccessibleName(QtText(TextId::PitchTitle));
  arms->addWidget(PitchDiagram);
  return group;
}

void AidsPanel::ShowPitchDiagram(const Raster& diagram) {
  ShowRaster(PitchDiagram, pitchImage_, diagram);
}

void AidsPanel::ShowArms(const TeachingAids& aids, const std::string& readout) {
  ArmsBox->setCurrentIndex(ArmsBox->findData(static_cast<int>(aids.Arms)));
  for (auto [box, value] :
       {std::pair{PatternSpeedBox, aids.PatternSpeed}, std::pair{ForceShareBox, aids.ForcePercent},
        std::pair{PitchBox, aids.PitchDegrees}}) {
    const QSignalBlocker programmatic(box);
    box->setValue(value);
    // The spiral's numbers belong to the density wave.
    box->setEnabled(aids.Arms == ArmMotion::DensityWave);
  }
  ResonancesBox->setChecked(aids.Resonances);
  const QString text = FromUtf8(readout);
  if (ArmsReadout->text() != text) {
    ArmsReadout->setText(text);
    FitContent();
  }
}

void AidsPanel::PlacePanel() {
  PlaceSwitch();
  const QSize window = form_.size();
  const QRect beside(kBesideLeft, kMargin, window.width() - kBesideLeft - kMargin,
                     window.height() - 2 * kMargin);
  const QRect below(kBelowCorner.x(), kBelowCorner.y(), window.width() - 2 * kMargin,
                    std::max(window.height() - kBelowCorner.y() - kMargin, 0));
  const bool shown = Panel->isVisible();
  const Placement before = placement_;
  if (beside.width() >= kColumnWidth && Paginate(beside.size(), Placement::Beside)) {
    placement_ = Placement::Beside;
  } else if (below.height() >= kLeastBelowHeight) {
    placement_ = Placement::Below;
    Paginate(below.size(), Placement::Below);
  } else {
    placement_ = Placement::Window;
  }
  if (placement_ == Placement::Window) {
    if (!Panel->isWindow()) {
      Panel->setParent(&form_, Qt::Tool);
      Panel->installEventFilter(this);
    }
    // A wide column of the groups, as high as the screen lets it be, at the screen's right
    // edge until the teacher moves it.
    const QRect screen = form_.screen()->availableGeometry();
    const QSize room(kWideGroupWidth + 2 * kMargin + 2, screen.height() - 2 * kFrameAllowance);
    Paginate(room, Placement::Window);
    // As wide as its groups and tabs need; as high as they need within the screen.
    const QSize needed = NeededSize();
    Panel->resize(needed.width(), std::min(needed.height(), room.height()));
    if (before != Placement::Window)
      Panel->move(screen.right() - Panel->width() - kFrameAllowance / 2,
                  screen.top() + kFrameAllowance / 2);
  } else {
    if (Panel->isWindow()) {
      Panel->removeEventFilter(this);
      Panel->setParent(&form_, Qt::Widget);
      form_.Panel7->raise();
    }
    Panel->setGeometry(placement_ == Placement::Beside ? beside : below);
  }
  FitContent();
  ChainTabOrder();
  // The window's command keys work in the panel's own window too; in the program's window
  // they are the window's alone.
  if (Panel->isWindow() && windowKeys_.isEmpty()) windowKeys_ = BindCommandKeys(form_, Panel);
  if (!Panel->isWindow()) {
    qDeleteAll(windowKeys_);
    windowKeys_.clear();
  }
  Panel->setVisible(shown);
}

bool AidsPanel::Paginate(QSize room, Placement placement) {
  const QWidget* shownGroup = nullptr;
  if (QWidget* page = pages_->currentWidget()) {
    for (QWidget* group : groups_)
      if (page->isAncestorOf(group)) {
        shownGroup = group;
        break;
      }
  }
  // The room for a page: the panel less its frame, its law line and the page's margins.
  const int width = room.width() - 2 - 2 * kMargin;
  // Below the drawing area the groups stand in one row, as high as each is, and the area
  // scrolls along it where the window is narrow. Elsewhere a room for one column of groups
  // takes them wide where it can.
  const bool row = placement == Placement::Below;
  const int narrowColumns = std::max(1, (width + kSpacing) / (kGroupWidth + kSpacing));
  const int groupWidth =
      !row && narrowColumns == 1 && width >= kWideGroupWidth ? kWideGroupWidth : kGroupWidth;
  SetGroupWidth(groupWidth);
  lawAtGroupWidth_ = placement == Placement::Beside;
  const int height = room.height() - 2 - LawHeight() - kPageTop - kMargin;
  const int columnsPerPage = row ? static_cast<int>(groups_.size())
                                 : std::max(1, (width + kSpacing) / (groupWidth + kSpacing));
  using Column = std::vector<QWidget*>;
  using Page = std::vector<Column>;
  bool fits = true;
  const auto pack = [&](int pageHeight) {
    std::vector<Page> pages(1, Page(1));
    int filled = 0;
    fits = true;
    for (QWidget* group : groups_) {
      const int groupHeight = GroupHeight(group);
      Column* column = &pages.back().back();
      if (!column->empty() && filled + kSpacing + groupHeight > pageHeight) {
        if (static_cast<int>(pages.back().size()) == columnsPerPage) pages.emplace_back();
        pages.back().emplace_back();
        column = &pages.back().back();
        filled = 0;
      }
      filled += (column->empty() ? 0 : kSpacing) + groupHeight;
      fits = fits && filled <= pageHeight;
      column->push_back(group);
    }
    return pages;
  };
  const auto build = [&](const std::vector<Page>& pages) {
    QStringList firstHeadings;
    for (QWidget* group : groups_) group->setParent(nullptr);
    while (pages_->count() > 0) {
      QWidget* page = pages_->widget(0);
      pages_->removeTab(0);
      delete page;
    }
    for (const Page& columns : pages) {
      auto* page = new QWidget;
      PanelFace(page);
      auto* columnsRow = new QHBoxLayout(page);
      columnsRow->setContentsMargins(kMargin, kPageTop, kMargin, kMargin);
      columnsRow->setSpacing(kSpacing);
      QStringList headings;
      for (const Column& groups : columns) {
        auto* column = new QVBoxLayout;
        column->setSpacing(kSpacing);
        for (QWidget* group : groups) {
          column->addWidget(group);
          group->show();
          headings << group->property("heading").toString();
        }
        column->addStretch();
        columnsRow->addLayout(column);
      }
      columnsRow->addStretch();
      const int index = pages_->addTab(page, headings.join(QStringLiteral(" · ")));
      pages_->setTabToolTip(index, pages_->tabText(index));
      firstHeadings << headings.front() + (headings.size() > 1 ? QStringLiteral(" …") : QString());
      for (const Column& groups : columns)
        if (std::find(groups.begin(), groups.end(), shownGroup) != groups.end())
          pages_->setCurrentIndex(index);
    }
    // Names that together are wider than the room, shortened each to the same width, were cut
    // down to a few letters ("Spir…"): then each tab goes by its first group, and its tooltip
    // names them all.
    if (pages_->count() > 1 && pages_->tabBar()->sizeHint().width() > room.width())
      for (int index = 0; index < pages_->count(); ++index)
        pages_->setTabText(index, firstHeadings[index]);
  };
  int pageHeight = row ? 0 : height;
  // The tabs' room, the tab bar's frame and the wrapped texts are known once the pages are
  // built: a page that turns out higher than the room is packed again that much lower.
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::vector<Page> pages = pack(pageHeight);
    if (pages.size() > 1 && attempt == 0)
      pages = pack(pageHeight -= pages_->tabBar()->sizeHint().height());
    build(pages);
    const int excess = NeededSize().height() - room.height();
    if (row || excess <= 0) break;
    pageHeight -= excess;
  }
  // Tabs wider than the room shorten their names; a page is not shortened.
  fits = fits && NeededSize().height() <= room.height() && WidestPage() + 2 <= room.width();
  return fits || row;
}

QSize AidsPanel::NeededSize() const {
  const QSize pages = pages_->sizeHint();
  const int tabs = pages_->count() > 1 ? pages_->tabBar()->sizeHint().width() : 0;
  return {std::max({pages.width(), tabs, LawLine->sizeHint().width()}) + 2,
          LawHeight() + pages.height() + 2};
}

int AidsPanel::LawHeight() const {
  // Beside the controls the panel is at least as wide as its groups, and the law line is
  // measured there: a wrapped label's own size hint guesses a narrower width and would take a
  // short line for two, which would push a group off the page it shares with the diagrams.
  if (!lawAtGroupWidth_) return LawLine->sizeHint().height();
  return std::max(LawLine->minimumHeight(), LawLine->heightForWidth(groups_.front()->width()));
}

void AidsPanel::ChainTabOrder() {
  // The pages' tabs, then each page's controls in the order of its groups. Hidden tabs take
  // no focus: the tab widget would pass it to them, and it would stay where it was.
  pages_->setFocusPolicy(pages_->count() > 1 ? Qt::TabFocus : Qt::NoFocus);
  std::vector<QWidget*> chain;
  if (pages_->count() > 1) chain.push_back(pages_->tabBar());
  for (int page = 0; page < pages_->count(); ++page) {
    for (QWidget* part : pages_->widget(page)->findChildren<QWidget*>()) {
      // A combo box's list is a window of its own.
      if ((part->focusPolicy() & Qt::TabFocus) && part->focusProxy() == nullptr &&
          part->window() == Panel->window() &&
          !qobject_cast<QAbstractSpinBox*>(part->parentWidget()))
        chain.push_back(part);
    }
  }
  for (std::size_t k = 1; k < chain.size(); ++k) QWidget::setTabOrder(chain[k - 1], chain[k]);
  if (chain.empty()) return;
  // In the window they follow the info page's button, the layout's last stop, and lead back
  // to its first; in a window of their own they go round.
  if (Panel->isWindow()) {
    QWidget::setTabOrder(chain.back(), chain.front());
  } else {
    QWidget::setTabOrder(form_.Button9, chain.front());
    QWidget::setTabOrder(chain.back(), form_.Button3);
  }
}

void AidsPanel::Connect() {
  AidHandlers& aids = *handlers_;
  for (const AidBinding& binding : AidBindings()) {
    const AidBinding* row = &binding;
    const QString name = QString::fromLatin1(binding.name);
    const auto runWith = [&aids, row](int value) { RunAidBinding(aids, *row, std::array{value}); };
    switch (binding.event) {
      case ControlEvent::Click:
        connect(form_.findChild<QAbstractButton*>(name), &QAbstractButton::clicked, this,
                [&aids, row] { RunAidBinding(aids, *row, {}); });
        break;
      case ControlEvent::Change: {
        // Each control passes what it says: a box or bar its value, the list its item's data.
        QWidget* control = form_.findChild<QWidget*>(name);
        if (auto* box = qobject_cast<QSpinBox*>(control))
          connect(box, &QSpinBox::valueChanged, this, runWith);
        else if (auto* bar = qobject_cast<QSlider*>(control))
          connect(bar, &QSlider::valueChanged, this, runWith);
        else if (auto* list = qobject_cast<QComboBox*>(control))
          connect(list, &QComboBox::activated, this,
                  [list, runWith](int index) { runWith(list->itemData(index).toInt()); });
        break;
      }
      case ControlEvent::Tick:
        connect(&refresh_, &QTimer::timeout, this, [&aids, row] { RunAidBinding(aids, *row, {}); });
        break;
      case ControlEvent::Press:  // eventFilter
      case ControlEvent::Key:    // eventFilter
      case ControlEvent::Start:  // OpenLesson
        break;
    }
  }
  // The key guide is the desktop's own dialog.
  connect(KeyGuideButton, &QPushButton::clicked, this, [this] { ShowKeyGuide(form_); });
  refresh_.setInterval(kRefreshMilliseconds);
  form_.PaintBox1->installEventFilter(this);
  Curve->installEventFilter(this);
  form_.installEventFilter(this);
}

bool AidsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::Resize) PlacePanel();
  // Closing the panel's own window is the switch's click.
  if (watched == Panel && event->type() == QEvent::Close) {
    event->ignore();
    if (state_.Aids.Shown) RunEvent("AidsSwitch", {});
    return true;
  }
  if (watched == Curve) {
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::MouseMove &&
                        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton));
    if (press) {
      RunEvent("CurvePress", {static_cast<QMouseEvent*>(event)->position().toPoint().x()});
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      if (const auto key = BarKeyOf(*static_cast<QKeyEvent*>(event))) {
        RunEvent("CurveKey", {static_cast<int>(*key)});
        return true;
      }
    }
  }
  if (watched == form_.PaintBox1 && event->type() == QEvent::MouseButtonPress &&
      state_.Aids.Shown) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    RunEvent("PaintBox1", {at.x(), at.y()});
  }
  return QObject::eventFilter(watched, event);
}

void AidsPanel::RunEvent(std::string_view name, std::initializer_list<int> values) {
  RunAidBinding(*handlers_, *FindAidBinding(name), values);
}

// The lesson is applied only when control is back in the event loop, not inside this call. The
// reading is therefore copied into the lambda, as the caller's object may be gone by then, and the
// timer's context drops the call if the panel is destroyed first. A lesson that ApplyLesson turns
// down is not started.
void AidsPanel::OpenLesson(const LessonReading& reading) {
  QTimer::singleShot(0, this, [this, reading] {
    if (handlers_->ApplyLesson(reading)) handlers_->StartLesson();
  });
}

QString AidsPanel::DefaultPicturePath() const { return PicturePathFor(handlers_->PictureName()); }

QString AidsPanel::PicturePathFor(const std::string& fileName) {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
      .filePath(FromUtf8(fileName));
}

// Saves without a dialog and without a message: the caller learns of a failure from the result
// alone.
bool AidsPanel::SavePictureTo(const QString& path) {
  return form_.PaintBox1->ShownImage().save(path, "PNG");
}

void AidsPanel::SavePicture(const std::string& fileName) {
  // The picture as it is now, before the dialog's own event loop lets a run draw on.
  const QImage shown = form_.PaintBox1->ShownImage();
  const QString path = QFileDialog::getSaveFileName(
      &form_, QtText(TextId::SavePicture), PicturePathFor(fileName), QtText(TextId::PictureFilter));
  if (path.isEmpty()) return;
  if (!shown.save(path, "PNG")) {
    TForm1::ReportError(&form_, FromUtf8(FillText(TextId::PictureNotSaved, {path.toStdString()})));
  }
}

// Brings switch, panel and timer to the same state. The timer stops with the panel, so that no
// refresh runs for widgets nobody sees.
void AidsPanel::ShowAidsPanel(bool shown) {
  Switch->setChecked(shown);
  Panel->setVisible(shown);
  if (shown)
    refresh_.start();
  else
    refresh_.stop();
}

// Unblocked, setValue would send the direction back to the handlers as if the user had chosen it.
// Passing kNoSpoke shows the dash.
void AidsPanel::ShowSpokeDirection(int degrees) {
  const QSignalBlocker programmatic(SpokeBox);
  SpokeBox->setValue(degrees);
}

// Only the check box and the drawing area change here. The diagrams take the projector setting
// from the state when ShowRaster draws them, so they keep their colours until they are shown
// again.
void AidsPanel::ShowProjector(bool on) {
  ProjectorBox->setChecked(on);
  form_.PaintBox1->SetProjectorColours(on);
}

int AidsPanel::WidestPage() const {
  int widest = 0;
  for (int page = 0; page < pages_->count(); ++page)
    widest = std::max(widest, pages_->widget(page)->sizeHint().width());
  return widest;
}

void AidsPanel::FitContent() {
  pages_->adjustSize();
  // As wide as the widest page, not as the tabs' full names, which the bar shortens; the
  // panel's face reaches to the area's edges where the groups need less room.
  pages_->resize(QSize(WidestPage(), pages_->height()).expandedTo(scroll_->viewport()->size()));
}

void AidsPanel::SetClockText(const std::string& text) {
  ClockLabel->setText(QString::fromStdString(text));
  FitContent();
}

void AidsPanel::SetCurveTitle(const std::string& text) {
  CurveTitle->setText(QString::fromStdString(text));
  // The diagram answers the probe's keys: a screen reader names it by its title and reads the
  // probe's text as its description.
  Curve->setAccessibleName(CurveTitle->text());
  FitContent();
}

void AidsPanel::ShowRaster(QLabel* label, QImage& image, const Raster& raster) {
  if (image.width() != raster.Width() || image.height() != raster.Height())
    image = QImage(raster.Width(), raster.Height(), QImage::Format_RGB32);
  ToViewColours(raster.Bits(), reinterpret_cast<Pixel*>(image.bits()),
                static_cast<std::size_t>(raster.Width()) * raster.Height(), state_.Aids.Projector);
  label->setPixmap(QPixmap::fromImage(image));
}

void AidsPanel::ShowRotationCurve(const Raster& diagram) {
  ShowRaster(Curve, curveImage_, diagram);
}

void AidsPanel::ShowSlitDiagram(const Raster& diagram) {
  ShowRaster(SlitDiagram, slitImage_, diagram);
}

void AidsPanel::ShowDopplerLegend(const Raster& legend) {
  ShowRaster(DopplerLegend, legendImage_, legend);
}

void AidsPanel::ShowObserving(const TeachingAids& aids) {
  DopplerBox->setChecked(aids.Doppler);
  DopplerLegend->setVisible(aids.Doppler);
  SlitBox->setChecked(aids.Slit);
  {
    const QSignalBlocker programmatic(SlitWidthBar);
    SlitWidthBar->setValue(aids.SlitWidth);
  }
  DeprojectBox->setChecked(aids.SlitDeprojected);
  for (QWidget* part :
       std::initializer_list<QWidget*>{SlitWidthBar, DeprojectBox, SlitTitle, SlitDiagram})
    part->setEnabled(aids.Slit);
  SlitDiagram->setVisible(aids.Slit);
  FitContent();
}

void AidsPanel::ShowGroupOf(QWidget* part) {
  for (int page = 0; page < pages_->count(); ++page)
    if (pages_->widget(page)->isAncestorOf(part)) pages_->setCurrentIndex(page);
}

void AidsPanel::ShowMystery(bool answering, bool solvable, const std::string& text) {
  // A mystery's news come into view: its start, an answer judged, its law told.
  const QString news = FromUtf8(text);
  if (news != MysteryText->text()) ShowGroupOf(MysteryText);
  MysteryText->setText(news);
  for (QPushButton* button : AnswerButtons) button->setEnabled(answering);
  SolveButton->setEnabled(solvable);
  FitContent();
}

void AidsPanel::ShowDataSet(DataSet data) {
  DataBox->setCurrentIndex(DataBox->findData(static_cast<int>(data)));
}

void AidsPanel::SetPanelText(PanelText which, const std::string& text) {
  switch (which) {
    case PanelText::SlitTitle:
      SlitTitle->setText(FromUtf8(text));
      break;
    case PanelText::Probe:
      ProbeLabel->setText(FromUtf8(text));
      Curve->setAccessibleDescription(ProbeLabel->text());
      break;
    case PanelText::Source:
      SourceLabel->setText(FromUtf8(text));
      SourceLabel->setVisible(!text.empty());
      break;
    case PanelText::CopyLink:
      CopyLinkButton->setText(FromUtf8(text));
      break;
    case PanelText::Law:
      LawLine->setText(FromUtf8(text));
      break;
  }
  FitContent();
}

void AidsPanel::CopyLesson(const Lesson& lesson) {
  // The installed program when the PATH finds this one, else this one by its full path.
  const QString running = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  const QString installed = QStandardPaths::findExecutable(QStringLiteral("sternwirbel"));
  const QString onPath = installed.isEmpty() ? QString() : QFileInfo(installed).canonicalFilePath();
  QApplication::clipboard()->setText(FromUtf8(
      LessonCommandLine(lesson, CommandProgram(running.toStdString(), onPath.toStdString()))));
}
