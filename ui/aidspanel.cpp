#include "ui/aidspanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>

#include "handlers/texts.h"
#include "resources/qttext.h"
#include "model/viewcolours.h"
#include "ui/formhost.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/unit1.h"

using namespace sternwirbel;

namespace {

constexpr TColor kPanelColor = 0x5F5F5F;
// The panel fills the window's free area below the drawing area and the controls.
constexpr QRect kSwitchPlace(8, 616, 120, 20);
constexpr QRect kPanelPlace(8, 640, 1086, 262);
constexpr int kRefreshMilliseconds = 150;

void WhiteText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
}

template <class Widget>
Widget* Placed(Widget* widget, const char* name, QRect place) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, QRect place, TextId caption) {
  auto* button = Placed(new QPushButton(QtText(caption), parent), name, place);
  button->setAutoDefault(true);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, QRect place, const QString& caption) {
  auto* label = Placed(new QLabel(caption, parent), name, place);
  WhiteText(label);
  return label;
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
  // The switch reaches the keyboard by its mnemonic (Alt+L), not by Tab: the window's tab
  // order stays as laid out.
  Switch = Placed(new QCheckBox(QtText(TextId::AidsSwitch), &form_), "AidsSwitch", kSwitchPlace);
  Switch->setFocusPolicy(Qt::ClickFocus);
  Switch->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
  WhiteText(Switch);

  Panel = Placed(new PanelWidget(&form_, kPanelColor), "AidsPanel", kPanelPlace);
  Label(Panel, "SpokeLabel", {16, 14, 110, 18}, QtText(TextId::Spoke));
  SpokeBox = Placed(new QSpinBox(Panel), "SpokeBox", {130, 10, 70, 24});
  SpokeBox->setRange(Lesson::kNoSpoke, 359);
  SpokeBox->setSpecialValueText(QStringLiteral("–"));
  SpokeBox->setValue(Lesson::kNoSpoke);
  SpokeBox->setWrapping(true);
  Label(Panel, "SpokeHint", {210, 14, 200, 18}, QtText(TextId::SpokeHint));
  ClearSpokeButton = Button(Panel, "ClearSpoke", {16, 44, 160, 25}, TextId::ClearSpoke);
  StepButton = Button(Panel, "Step", {16, 84, 160, 25}, TextId::Step);
  ProjectorBox =
      Placed(new QCheckBox(QtText(TextId::Projector), Panel), "Projector", {16, 124, 160, 20});
  WhiteText(ProjectorBox);
  SaveButton = Button(Panel, "SavePicture", {16, 184, 160, 25}, TextId::SavePicture);
  CopyLinkButton = Button(Panel, "CopyLink", {16, 222, 160, 25}, TextId::CopyLink);
  ClockLabel = Label(Panel, "Clock", {210, 48, 380, 20}, QString());
  QFont bold = ClockLabel->font();
  bold.setBold(true);
  ClockLabel->setFont(bold);

  CurveTitle = Label(Panel, "CurveTitle", {640, 8, 420, 18}, QString());
  CurveTitle->setFont(bold);
  Curve = Placed(new QLabel(Panel), "Curve",
                 {760, 30, AidHandlers::kCurveWidth, AidHandlers::kCurveHeight});
  Label(Panel, "CurveSpeedAxis", {640, 30, 118, 18}, QtText(TextId::CurveSpeedAxis))
      ->setAlignment(Qt::AlignRight);
  Label(Panel, "CurveDistanceAxis", {760, 204, AidHandlers::kCurveWidth, 18},
        QtText(TextId::DistanceFromCentre))
      ->setAlignment(Qt::AlignHCenter);
  Panel->hide();
  // The info page covers the panel as it covers the drawing area.
  form_.Panel7->raise();
}

void AidsPanel::Connect() {
  AidHandlers& aids = *handlers_;
  connect(Switch, &QCheckBox::clicked, this,
          [&aids] { aids.Run([&] { aids.AidsSwitchClick(); }); });
  connect(SpokeBox, &QSpinBox::valueChanged, this, [&aids](int degrees) {
    aids.Run([&] {
      if (degrees == Lesson::kNoSpoke)
        aids.ClearSpokeClick();
      else
        aids.SpokeDirectionChange(degrees);
    });
  });
  connect(ClearSpokeButton, &QPushButton::clicked, this,
          [&aids] { aids.Run([&] { aids.ClearSpokeClick(); }); });
  connect(StepButton, &QPushButton::clicked, this,
          [&aids] { aids.Run([&] { aids.StepClick(); }); });
  connect(ProjectorBox, &QCheckBox::clicked, this,
          [&aids] { aids.Run([&] { aids.ProjectorClick(); }); });
  connect(CopyLinkButton, &QPushButton::clicked, this,
          [&aids] { aids.Run([&] { aids.CopyLinkClick(); }); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SavePicture(); });
  connect(&refresh_, &QTimer::timeout, this, [&aids] { aids.Run([&] { aids.RefreshPanel(); }); });
  refresh_.setInterval(kRefreshMilliseconds);
  form_.PaintBox1->installEventFilter(this);
}

bool AidsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_.PaintBox1 && event->type() == QEvent::MouseButtonPress &&
      state_.Aids.Shown) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    handlers_->Run([&] { handlers_->DrawingAreaClick({at.x(), at.y()}); });
  }
  return QObject::eventFilter(watched, event);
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

void AidsPanel::SetClockText(const std::string& text) {
  ClockLabel->setText(QString::fromStdString(text));
}

void AidsPanel::SetCurveTitle(const std::string& text) {
  CurveTitle->setText(QString::fromStdString(text));
}

void AidsPanel::ShowRotationCurve(const Raster& diagram) {
  if (curveImage_.width() != diagram.Width() || curveImage_.height() != diagram.Height())
    curveImage_ = QImage(diagram.Width(), diagram.Height(), QImage::Format_RGB32);
  ToViewColours(diagram.Bits(), reinterpret_cast<Pixel*>(curveImage_.bits()),
                static_cast<std::size_t>(diagram.Width()) * diagram.Height(),
                state_.Aids.Projector);
  Curve->setPixmap(QPixmap::fromImage(curveImage_));
}

void AidsPanel::CopyLesson(const Lesson& lesson) {
  QApplication::clipboard()->setText(QString::fromStdString(LessonCommandLine(lesson)));
}
