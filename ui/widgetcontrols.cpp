/*
 * Carries out the handlers' requests, which name controls by enum value, on the window's widgets.
 * Widget turns the value into a pointer held by the form, and the methods for positions and texts
 * cast it to the class they need. A position set here runs no change handler, while one set by the
 * user does.
 */
#include "ui/widgetcontrols.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "ui/accessiblenames.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/unit1.h"

using sternwirbel::Control;

void HideControl(QWidget* control) {
  // The focus moves before the control is hidden, since Qt would hand it to the next widget in the
  // tab order. A focused child counts too, such as Button9 when Panel7 is hidden.
  QWidget* focused = QApplication::focusWidget();
  if (focused && (focused == control || control->isAncestorOf(focused)))
    control->window()->setFocus(Qt::OtherFocusReason);
  control->hide();
}

QWidget* WidgetControls::Widget(Control control) const {
  switch (control) {
    case Control::Panel7:
      return form_.Panel7;
    case Control::Button1:
      return form_.Button1;
    case Control::Button4:
      return form_.Button4;
    case Control::Button6:
      return form_.Button6;
    case Control::Button9:
      return form_.Button9;
    case Control::TrackBar1:
      return form_.TrackBar1;
    case Control::TrackBar2:
      return form_.TrackBar2;
    case Control::ScrollBar1:
      return form_.ScrollBar1;
    case Control::ScrollBar2:
      return form_.ScrollBar2;
    case Control::Edit1:
      return form_.Edit1;
    case Control::Edit2:
      return form_.Edit2;
    case Control::Edit3:
      return form_.Edit3;
  }
  // Callers use the result without testing it, so a value added to Control needs a case above.
  return nullptr;
}

int WidgetControls::Position(Control bar) const {
  // The cast is unchecked: bar has to name a track bar or a scroll bar, whose common base is
  // QAbstractSlider.
  return static_cast<const QAbstractSlider*>(Widget(bar))->value();
}

void WidgetControls::SetPosition(Control bar, int position) {
  auto* slider = static_cast<QAbstractSlider*>(Widget(bar));
  {
    // Without this, setValue would emit valueChanged and run the bar's handler. The bar still
    // redraws itself, as that does not depend on the signal.
    const QSignalBlocker programmaticChange(slider);
    slider->setValue(position);
  }
  // Given the slider rather than position, which setValue may have clamped: 250 on ScrollBar1
  // becomes 200.
  DescribeBarValue(*slider, bar);
}

void WidgetControls::SetVisible(Control control, bool visible) {
  if (visible)
    Widget(control)->show();
  else
    HideControl(Widget(control));
}

void WidgetControls::SetFocus(Control control) { Widget(control)->setFocus(Qt::OtherFocusReason); }

void WidgetControls::SetText(Control edit, const std::string& text) {
  static_cast<QLineEdit*>(Widget(edit))->setText(QString::fromStdString(text));
}

void WidgetControls::DescribePaintBox(const std::string& text) {
  form_.PaintBox1->setAccessibleName(QString::fromStdString(text));
}

// The window's closeEvent refuses the event, so the window is still there when this returns.
void WidgetControls::CloseMainWindow() { form_.close(); }

void WidgetControls::ShowError(const std::string& message) {
  TForm1::ReportError(&form_, QString::fromStdString(message));
}
