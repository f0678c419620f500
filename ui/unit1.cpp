#include "ui/unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "model/animation.h"
#include "model/generation.h"
#include "model/inclinationview.h"
#include "ui/formhost.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/shapewidget.h"

using namespace sternwirbel;

namespace {

void ShowErrorBox(QWidget* window, const QString& message) {
  QMessageBox::critical(window, QApplication::applicationName(), message);
}

TForm1::ErrorReporter& CurrentErrorReporter() {
  static TForm1::ErrorReporter reporter = ShowErrorBox;
  return reporter;
}

}  // namespace

void HideControl(QWidget* control) {
  QWidget* focused = QApplication::focusWidget();
  if (focused && (focused == control || control->isAncestorOf(focused)))
    control->window()->setFocus(Qt::OtherFocusReason);
  control->hide();
}

TForm1::TForm1(GalaxyState& state, QWidget* parent) : QWidget(parent), state_(state) {
  CreateComponents();
  host_ = std::make_unique<FormHost>(*PaintBox1);
  FormCreate();
  ConnectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::SetErrorReporter(ErrorReporter reporter) {
  CurrentErrorReporter() = std::move(reporter);
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    CurrentErrorReporter()(this, QString::fromUtf8(error.what()));
  }
}

template <class Sender, class Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::ConnectHandlers() {
  Bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Bind(TrackBar2, &QSlider::valueChanged, &TForm1::TrackBar2Change);
  Bind(ScrollBar2, &QScrollBar::valueChanged, &TForm1::ScrollBar2Change);
  Bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
  Bind(Button9, &QPushButton::clicked, &TForm1::Button9Click);
  Bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
  Bind(Button7, &QPushButton::clicked, &TForm1::Button7Click);
  Bind(Button8, &QPushButton::clicked, &TForm1::Button8Click);
  Bind(ScrollBar1, &QScrollBar::valueChanged, &TForm1::ScrollBar1Change);
  Bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
  Bind(Button6, &QPushButton::clicked, &TForm1::Button6Click);
  Bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
}

bool TForm1::event(QEvent* event) {
  // The focus enters the window once, when it is first shown; later activations (returning
  // from another program) leave the focus where it was.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Guarded([this] { FormActivate(); });
  }
  return QWidget::event(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  Shape1->setGeometry(rect());
  QWidget::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  Guarded([this] { FormClose(); });
  // Not closed here: loops may still be running beneath this handler. The application's
  // message loop returns once they have ended, and the program then closes the window.
  event->ignore();
  host_->Terminate();
}

void TForm1::FormCreate() {
  // Qt composes every repaint of the window off-screen already: double buffering is on.
  InitializeGalaxyState(state_, ScrollBar2->value(), ScrollBar1->value());
  Edit2->setText(QStringLiteral("7000"));
}

void TForm1::FormActivate() { Button9->setFocus(Qt::ActiveWindowFocusReason); }

void TForm1::Button1Click() {
  // The change handler runs at once, inside this handler, when the position really changes,
  // so an error in it ends the generation too.
  if (ScrollBar2->value() != 0) {
    const QSignalBlocker programmaticChange(ScrollBar2);
    ScrollBar2->setValue(0);
    ScrollBar2Change();
  }
  BeginGeneration(state_);
  Button4->show();
  HideControl(Button6);
  host_->RefreshPaintBox();
  GenerateGalaxy(state_, *host_, TrackBar1->value());
  Edit1->setText(QString::number(state_.StarCount));
}

void TForm1::TrackBar2Change() {
  const auto row = DensityRowFor(TrackBar2->value());
  if (!row) return;
  state_.DensityFactor = row->DensityFactor;
  Edit2->setText(QString::fromLatin1(row->ExpectedCount.data(),
                                     static_cast<qsizetype>(row->ExpectedCount.size())));
}

void TForm1::ScrollBar2Change() {
  Edit3->setText(QString::number(ScrollBar2->value()));
  ApplyInclination(state_, *host_, ScrollBar2->value());
}

void TForm1::Button5Click() {
  Panel7->show();
  Button9->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button9Click() {
  HideControl(Panel7);
  Button1->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button3Click() {
  StartDifferentialRotation(state_, *host_, RotationLaw::WithDarkMatter);
}

void TForm1::Button7Click() {
  StartDifferentialRotation(state_, *host_, RotationLaw::WithoutDarkMatter);
}

void TForm1::Button8Click() { StartRigidRotation(state_, *host_); }

void TForm1::ScrollBar1Change() { state_.Speed = ScrollBar1->value(); }

void TForm1::Button4Click() {
  state_.Paused = true;
  Button6->show();
  HideControl(Button4);
  Button6->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button6Click() {
  state_.Paused = false;
  Button4->show();
  HideControl(Button6);
}

void TForm1::Button2Click() {
  RequestEnd(state_);
  close();
}

void TForm1::FormClose() { RequestEnd(state_); }
