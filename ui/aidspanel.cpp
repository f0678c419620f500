#include "ui/aidspanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <array>

#include "handlers/eventbindings.h"
#include "handlers/texts.h"
#include "handlers/windowlayout.h"
#include "model/base/viewcolours.h"
#include "ui/barkeyfilter.h"
#include "ui/colors.h"
#include "ui/formhost.h"
#include "ui/keyguidedialog.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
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
// A column of the aids: a diagram and the scroll area's bar beside it.
constexpr int kGroupWidth = sternwirbel::AidHandlers::kCurveWidth + 16;
constexpr int kColumnWidth = kGroupWidth + 20;
constexpr int kRefreshMilliseconds = 150;

void WhiteText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
}

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(const char* name, TextId caption) {
  auto* button = Named(new QPushButton(QtText(caption)), name);
  button->setAutoDefault(true);
  return button;
}

QLabel* Label(const char* name, const QString& caption) {
  auto* label = Named(new QLabel(caption), name);
  WhiteText(label);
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

// A group of the panel under its heading, its parts one beneath the other.
QVBoxLayout* Group(QBoxLayout* groups, const char* name, const char* headingName, TextId heading) {
  auto* group = Named(new QWidget, name);
  group->setFixedWidth(kGroupWidth);
  auto* parts = new QVBoxLayout(group);
  parts->setContentsMargins(0, 0, 0, 0);
  parts->setSpacing(4);
  QLabel* title = Label(headingName, QtText(heading));
  title->setFont(Bold(title->font()));
  parts->addWidget(title);
  groups->addWidget(group, 0, Qt::AlignTop);
  return parts;
}

QLabel* Diagram(const char* name, int width, int height) {
  auto* diagram = Named(new QLabel, name);
  diagram->setFixedSize(width, height);
  return diagram;
}

}  // namespace

AidsPanel::AidsPanel(TForm1& form, GalaxyState& state, FormControls& controls,
                     FormHandlers& handlers)
    : form_(form),
      state_(state),
      handlers_(std::make_unique<AidHandlers>(state, form.Host(), controls, *this, handlers)) {
  CreateWidgets();
  Connect();
}

AidsPanel::~AidsPanel() = default;

void AidsPanel::CreateWidgets() {
  // The switch reaches the keyboard by its command key (Alt+L, bound with the key guide's
  // keys), not by Tab: the window's tab order stays as laid out.
  Switch = Named(new QCheckBox(QtText(TextId::AidsSwitch), &form_), "AidsSwitch");
  Switch->setGeometry(kAidsSwitchLayout.left, kAidsSwitchLayout.top, kAidsSwitchLayout.width,
                      kAidsSwitchLayout.height);
  Switch->setFocusPolicy(Qt::ClickFocus);
  WhiteText(Switch);

  Panel = Named(new PanelWidget(&form_, kPanelColor), "AidsPanel");
  auto* frame = new QVBoxLayout(Panel);
  frame->setContentsMargins(1, 1, 1, 1);
  scroll_ = Named(new QScrollArea, "AidsScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  // The area and its bars take the panel's name for a screen reader.
  for (QWidget* part : std::initializer_list<QWidget*>{scroll_, scroll_->horizontalScrollBar(),
                                                       scroll_->verticalScrollBar()})
    part->setAccessibleName(QtText(TextId::AidsSwitch));
  // The groups keep the size their parts ask for, wrapped texts included, and the area
  // scrolls over them: a layout squeezed into the area would squeeze the diagrams.
  scroll_->setWidgetResizable(false);
  QPalette face = scroll_->viewport()->palette();
  face.setColor(QPalette::Window, QColorFromTColor(kPanelColor));
  scroll_->viewport()->setPalette(face);
  scroll_->viewport()->setAutoFillBackground(true);
  frame->addWidget(scroll_);
  // The panel's face under the groups, whatever the style gives a scroll area.
  auto* content = new PanelWidget(nullptr, kPanelColor);
  groups_ = new QBoxLayout(QBoxLayout::LeftToRight, content);
  groups_->setContentsMargins(8, 8, 8, 8);
  groups_->setSpacing(10);

  QVBoxLayout* motion = Group(groups_, "MotionGroup", "MotionHeading", TextId::GroupMotion);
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
  motion->addWidget(ClockLabel);

  QVBoxLayout* observing =
      Group(groups_, "ObservingGroup", "ObservingHeading", TextId::GroupObserving);
  DopplerBox = SwitchBox("Doppler", TextId::Doppler);
  observing->addWidget(DopplerBox, 0, Qt::AlignLeft);
  DopplerLegend = Diagram("DopplerLegend", AidHandlers::kLegendWidth, AidHandlers::kLegendHeight);
  DopplerLegend->setToolTip(QtText(TextId::DopplerLegend));
  observing->addWidget(DopplerLegend);
  SlitBox = SwitchBox("Slit", TextId::Slit);
  observing->addWidget(SlitBox, 0, Qt::AlignLeft);
  auto* widthRow = new QHBoxLayout;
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
  observing->addLayout(widthRow);
  DeprojectBox = SwitchBox("Deproject", TextId::Deproject);
  observing->addWidget(DeprojectBox, 0, Qt::AlignLeft);
  SlitTitle = Label("SlitTitle", QString());
  SlitTitle->setFont(Bold(SlitTitle->font()));
  observing->addWidget(SlitTitle);
  SlitDiagram = Diagram("SlitDiagram", AidHandlers::kCurveWidth, AidHandlers::kCurveHeight);
  observing->addWidget(SlitDiagram);

  QVBoxLayout* comparing =
      Group(groups_, "ComparingGroup", "ComparingHeading", TextId::GroupComparing);
  CurveTitle = Label("CurveTitle", QString());
  CurveTitle->setFont(Bold(CurveTitle->font()));
  comparing->addWidget(CurveTitle);
  auto* dataRow = new QHBoxLayout;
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
  comparing->addLayout(dataRow);
  Curve = Diagram("Curve", AidHandlers::kCurveWidth, AidHandlers::kCurveWithKeyHeight);
  Curve->setFocusPolicy(Qt::StrongFocus);
  Curve->setCursor(Qt::CrossCursor);
  comparing->addWidget(Curve);
  ProbeLabel = Label("Probe", QtText(TextId::ProbeHint));
  comparing->addWidget(ProbeLabel);
  SourceLabel = Label("Source", QString());
  QFont small = SourceLabel->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  SourceLabel->setFont(small);
  comparing->addWidget(SourceLabel);

  QVBoxLayout* output = Group(groups_, "OutputGroup", "OutputHeading", TextId::GroupOutput);
  ProjectorBox = SwitchBox("Projector", TextId::Projector);
  output->addWidget(ProjectorBox, 0, Qt::AlignLeft);
  SaveButton = Button("SavePicture", TextId::SavePicture);
  output->addWidget(SaveButton);
  CopyLinkButton = Button("CopyLink", TextId::CopyLink);
  output->addWidget(CopyLinkButton);
  KeyGuideButton = Button("KeyGuideButton", TextId::KeyGuideButton);
  output->addWidget(KeyGuideButton);

  QVBoxLayout* mystery = Group(groups_, "MysteryGroup", "MysteryHeading", TextId::GroupMystery);
  MysteryButton = Button("MysteryStart", TextId::MysteryStart);
  mystery->addWidget(MysteryButton);
  MysteryText = Label("MysteryText", QtText(TextId::MysteryIdle));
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
  groups_->addStretch();

  scroll_->setWidget(content);
  content_ = content;
  ShowObserving(state_.Aids);
  PlacePanel();
  Panel->hide();
  // The info page covers the panel as it covers the drawing area.
  form_.Panel7->raise();
}

void AidsPanel::PlacePanel() {
  const QSize room = form_.size();
  const bool beside = room.width() - kBesideLeft - kMargin >= kColumnWidth;
  if (beside) {
    groups_->setDirection(QBoxLayout::TopToBottom);
    Panel->setGeometry(kBesideLeft, kMargin, room.width() - kBesideLeft - kMargin,
                       room.height() - 2 * kMargin);
  } else {
    groups_->setDirection(QBoxLayout::LeftToRight);
    Panel->setGeometry(kBelowCorner.x(), kBelowCorner.y(), room.width() - 2 * kMargin,
                       std::max(room.height() - kBelowCorner.y() - kMargin, 0));
  }
  FitContent();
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
  // Saving the picture and the key guide are the desktop's own dialogs.
  connect(SaveButton, &QPushButton::clicked, this, [this] { SavePicture(); });
  connect(KeyGuideButton, &QPushButton::clicked, this, [this] { ShowKeyGuide(form_); });
  refresh_.setInterval(kRefreshMilliseconds);
  form_.PaintBox1->installEventFilter(this);
  Curve->installEventFilter(this);
  form_.installEventFilter(this);
}

bool AidsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::Resize) PlacePanel();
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

void AidsPanel::OpenLesson(const LessonReading& reading) {
  QTimer::singleShot(0, this, [this, reading] {
    if (handlers_->ApplyLesson(reading)) handlers_->StartLesson();
  });
}

QString AidsPanel::DefaultPicturePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
      .filePath(QtText(TextId::PictureFileName));
}

bool AidsPanel::SavePictureTo(const QString& path) {
  return form_.PaintBox1->ShownImage().save(path, "PNG");
}

void AidsPanel::SavePicture() {
  // The picture as it is now, before the dialog's own event loop lets a run draw on.
  const QImage shown = form_.PaintBox1->ShownImage();
  const QString path = QFileDialog::getSaveFileName(
      &form_, QtText(TextId::SavePicture), DefaultPicturePath(), QtText(TextId::PictureFilter));
  if (path.isEmpty()) return;
  if (!shown.save(path, "PNG")) {
    TForm1::ReportError(&form_, FromUtf8(FillText(TextId::PictureNotSaved, {path.toStdString()})));
  }
}

void AidsPanel::ShowAidsPanel(bool shown) {
  Switch->setChecked(shown);
  Panel->setVisible(shown);
  if (shown)
    refresh_.start();
  else
    refresh_.stop();
}

void AidsPanel::ShowSpokeDirection(int degrees) {
  const QSignalBlocker programmatic(SpokeBox);
  SpokeBox->setValue(degrees);
}

void AidsPanel::ShowProjector(bool on) {
  ProjectorBox->setChecked(on);
  form_.PaintBox1->SetProjectorColours(on);
}

void AidsPanel::FitContent() {
  content_->adjustSize();
  // The panel's face reaches to the area's edges where the groups need less room.
  content_->resize(content_->size().expandedTo(scroll_->viewport()->size()));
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

void AidsPanel::ShowMystery(bool answering, const std::string& text) {
  MysteryText->setText(FromUtf8(text));
  for (QPushButton* button : AnswerButtons) button->setEnabled(answering);
  SolveButton->setEnabled(answering);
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
  }
  FitContent();
}

void AidsPanel::CopyLesson(const Lesson& lesson) {
  QApplication::clipboard()->setText(QString::fromStdString(LessonCommandLine(lesson)));
}
