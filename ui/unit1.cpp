/*
 * Drives the main window: it builds the widgets, joins each control's signal to its handler and
 * turns the first activation, a resize and a close into the matching work. Handlers are reached
 * through handlers_->Run, from signals, window events and the public methods alike. A close
 * request runs its handler, is refused, and then tells the host to terminate.
 */
#include "ui/unit1.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMessageBox>

#include "handlers/eventbindings.h"
#include "ui/accessiblenames.h"
#include "ui/aidspanel.h"
#include "ui/formhost.h"
#include "ui/keyguidedialog.h"
#include "ui/paintboxwidget.h"
#include "ui/shapewidget.h"

using sternwirbel::FormHandlers;

namespace {

void ShowErrorBox(QWidget* window, const QString& message) {
  QMessageBox::critical(window, QApplication::applicationName(), message);
}

// One reporter serves every window. It is made on first use, so a replacement can be set before
// any window exists.
TForm1::ErrorReporter& CurrentErrorReporter() {
  static TForm1::ErrorReporter reporter = ShowErrorBox;
  return reporter;
}

}  // namespace

// The order is binding. PaintBox1 exists only after CreateComponents, and the handlers take the
// host made from it. FormCreate runs before ConnectHandlers, so a bar position it sets triggers no
// change handler.
TForm1::TForm1(sternwirbel::GalaxyState& state, QWidget* parent) : QWidget(parent) {
  CreateComponents();
  NameControlsForScreenReader(*this);
  host_ = std::make_unique<FormHost>(*PaintBox1);
  handlers_ = std::make_unique<FormHandlers>(state, *host_, controls_);
  handlers_->Run(&FormHandlers::FormCreate);
  ConnectHandlers();
  aids_ = std::make_unique<AidsPanel>(*this, state, controls_, *handlers_);
  BindCommandKeys(*this);
}

// Defined here because unique_ptr needs the full FormHost and AidsPanel types, which the header
// only declares. Members go in reverse order: the aids, the handlers, then the host they use.
TForm1::~TForm1() = default;

void TForm1::SetErrorReporter(ErrorReporter reporter) {
  CurrentErrorReporter() = std::move(reporter);
}

void TForm1::ReportError(QWidget* window, const QString& message) {
  CurrentErrorReporter()(window, message);
}

void TForm1::ConnectHandlers() {
  for (const sternwirbel::FormBinding& binding : sternwirbel::FormBindings()) {
    // Finds the widget by the object name the layout gave it. Sliders and scroll bars are both
    // QAbstractSlider, so one cast serves either.
    QObject* control = findChild<QObject*>(QString::fromLatin1(binding.control));
    const auto run = [this, handler = binding.handler] { handlers_->Run(handler); };
    if (binding.event == sternwirbel::ControlEvent::Click)
      connect(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this, run);
    else
      connect(qobject_cast<QAbstractSlider*>(control), &QAbstractSlider::valueChanged, this, run);
  }
}

bool TForm1::event(QEvent* event) {
  // The focus enters the window once, when it is first shown; later activations (returning
  // from another program) leave the focus where it was.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // Set before the handler runs, so that an activation arriving while it is still running does
    // not start it again.
    activated_ = true;
    handlers_->Run(&FormHandlers::FormActivate);
  }
  // Passed on in every case, since QWidget::event is what calls resizeEvent and closeEvent.
  return QWidget::event(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  Shape1->setGeometry(rect());
  QWidget::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  handlers_->Run(&FormHandlers::FormClose);
  // Not closed here: loops may still be running beneath this handler. The application's
  // message loop returns once they have ended, and the program then closes the window.
  event->ignore();
  host_->Terminate();
}

// Qt composes every repaint of the window off-screen already: double buffering is on.
void TForm1::FormCreate() { handlers_->Run(&FormHandlers::FormCreate); }
void TForm1::FormActivate() { handlers_->Run(&FormHandlers::FormActivate); }
void TForm1::Button1Click() { handlers_->Run(&FormHandlers::Button1Click); }
void TForm1::TrackBar2Change() { handlers_->Run(&FormHandlers::TrackBar2Change); }
void TForm1::ScrollBar2Change() { handlers_->Run(&FormHandlers::ScrollBar2Change); }
void TForm1::Button5Click() { handlers_->Run(&FormHandlers::Button5Click); }
void TForm1::Button9Click() { handlers_->Run(&FormHandlers::Button9Click); }
void TForm1::Button3Click() { handlers_->Run(&FormHandlers::Button3Click); }
void TForm1::Button7Click() { handlers_->Run(&FormHandlers::Button7Click); }
void TForm1::Button8Click() { handlers_->Run(&FormHandlers::Button8Click); }
void TForm1::ScrollBar1Change() { handlers_->Run(&FormHandlers::ScrollBar1Change); }
void TForm1::Button4Click() { handlers_->Run(&FormHandlers::Button4Click); }
void TForm1::Button6Click() { handlers_->Run(&FormHandlers::Button6Click); }
void TForm1::Button2Click() { handlers_->Run(&FormHandlers::Button2Click); }
void TForm1::FormClose() { handlers_->Run(&FormHandlers::FormClose); }
