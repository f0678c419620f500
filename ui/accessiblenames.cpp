/*
 * Sets the names and descriptions a screen reader speaks for the bars, edit fields and info
 * picture. Names are copied from the labels once and do not follow a later caption change. Bar
 * descriptions are set once at the start and then renewed through each bar's valueChanged signal.
 */
#include "ui/accessiblenames.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <utility>

#include "handlers/barvaluetext.h"
#include "ui/imagewidget.h"
#include "ui/resources/infopagehtml.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"

using sternwirbel::Control;

namespace {

void NameBy(QWidget* control, const QLabel* label) {
  control->setAccessibleName(label->text().trimmed());
}

}  // namespace

// A bar whose signals are blocked emits no valueChanged, so code that moves it that way must call
// this itself afterwards.
void DescribeBarValue(QAbstractSlider& bar, Control which) {
  bar.setAccessibleDescription(
      FromUtf8(sternwirbel::BarValueText(which, bar.value(), bar.minimum(), bar.maximum())));
}

void NameControlsForScreenReader(TForm1& form) {
  // The bars are named by the labels the page names them by; each edit field shows the value
  // of the bar beside it and takes the same name.
  NameBy(form.TrackBar1, form.Label4);
  NameBy(form.TrackBar2, form.Label7);
  NameBy(form.Edit2, form.Label7);
  NameBy(form.ScrollBar2, form.Label2);
  NameBy(form.Edit3, form.Label2);
  NameBy(form.ScrollBar1, form.Label3);

  const std::pair<QAbstractSlider*, Control> bars[] = {{form.TrackBar1, Control::TrackBar1},
                                                       {form.TrackBar2, Control::TrackBar2},
                                                       {form.ScrollBar1, Control::ScrollBar1},
                                                       {form.ScrollBar2, Control::ScrollBar2}};
  for (const auto& [bar, which] : bars) {
    // Needed for the starting position, since valueChanged reports only later changes.
    DescribeBarValue(*bar, which);
    // The lambda copies pointer and enum because the local array is gone when the signal fires;
    // the bar as context ends the connection with its life.
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar,
                     [bar = bar, which = which] { DescribeBarValue(*bar, which); });
  }

  form.Image2->setAccessibleName(QtText(sternwirbel::TextId::InfoHeading));
  form.Image2->setAccessibleDescription(InfoPageText());
}
