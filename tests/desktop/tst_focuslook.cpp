// The focused control stands out from its unfocused look, read back from the window's pixels:
// for a button, an edit box, a scroll bar and a track bar on each kind of panel they sit on.

#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "windowfixture.h"

namespace {

// WCAG's relative luminance of an sRGB colour.
double RelativeLuminance(QRgb colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels of two pictures of the same size whose colours differ by at least 3:1.
int PixelsChangedThreeToOne(const QImage& before, const QImage& after) {
  int count = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (ContrastRatio(before.pixel(x, y), after.pixel(x, y)) >= 3.0) ++count;
  return count;
}

}  // namespace

class TestFocusLook : public QObject, WindowFixture {
  Q_OBJECT

 private:
  // The control as the screen shows it: its place in its parent, with the parent's face
  // behind the parts it leaves open.
  static QImage OnScreen(QWidget* control) {
    return control->parentWidget()
        ->grab(control->geometry())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() { PrepareApplicationOnce(); }

  void init() { QVERIFY(OpenWindow()); }

  void cleanup() { CloseWindow(); }

  void focusStandsOutThreeToOne_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("button on the silver face") << "Button9";
    QTest::newRow("button on a slate panel") << "Button1";
    QTest::newRow("edit box, inclination") << "Edit3";
    QTest::newRow("edit box, star count") << "Edit2";
    QTest::newRow("scroll bar, inclination") << "ScrollBar2";
    QTest::newRow("scroll bar, speed") << "ScrollBar1";
    QTest::newRow("track bar, sharpness") << "TrackBar1";
    QTest::newRow("track bar, density") << "TrackBar2";
  }

  // WCAG 2.2's focus appearance: the pixels that change between the unfocused and the
  // focused look by 3:1 or more cover at least a band two pixels wide along the control's
  // edge. A tenth of the band is left to the softened pixels of rounded corners.
  void focusStandsOutThreeToOne() {
    QFETCH(QString, name);
    QWidget* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    QWidget* elsewhere = control == form_->Button9 ? form_->Button3 : form_->Button9;
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage unfocused = OnScreen(control);
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    const QImage focused = OnScreen(control);

    const int band = 2 * 2 * (control->width() + control->height()) - 16;
    const int changed = PixelsChangedThreeToOne(unfocused, focused);
    QVERIFY2(changed >= 0.9 * band,
             qPrintable(QStringLiteral("%1 pixels changed by 3:1 or more, %2 wanted")
                            .arg(changed)
                            .arg(std::ceil(0.9 * band))));
  }
};

QTEST_MAIN(TestFocusLook)
#include "tst_focuslook.moc"
