// The real window on the offscreen platform: layout, info page and focus, the density track
// bar, a generation's picture and the inclination scroll bar, error reporting and closing.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include "model/galaxystate.h"
#include "rasterprobe.h"
#include "ui/imagewidget.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/resources/visualstyle.h"
#include "ui/shapewidget.h"
#include "windowfixture.h"

using namespace sternwirbel;

namespace {

// Reads the text of the widget kinds that have one and returns an empty string for all others.
// That is why the layout rows of panels, shapes, images and bars expect "" as their caption.
QString Caption(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  return {};
}

}  // namespace

// Drives a newly opened window in every test function and every data row, because Qt Test runs
// init() and cleanup() around each of them. Tests may therefore change bars, state and error list
// freely. QObject has to stay the first base class, since moc requires it.
class TestWindow : public QObject, WindowFixture {
  Q_OBJECT

 private:
  // Searches all levels below the form by object name and gives null when no widget has that name,
  // so callers check the result before using it.
  QWidget* Component(const char* name) {
    return form_->findChild<QWidget*>(QString::fromLatin1(name));
  }

 private slots:
  // Qt Test calls this once before the first test function, ahead of the first init().
  void initTestCase() { PrepareApplicationOnce(); }

  // A failed QVERIFY here makes Qt Test skip the test function, so no test body runs on a window
  // that did not open.
  void init() { QVERIFY(OpenWindow()); }

  // Runs after a failed test as well. A QVERIFY or QCOMPARE that fails returns from its function
  // at once, so closing the window inside the tests would be skipped in that case.
  void cleanup() { CloseWindow(); }

  // One row for each named component. An empty parent stands for the form itself, geometry is
  // relative to the parent, and "shown" tells whether the widget is hidden on its own account or
  // through a parent, not whether another widget covers it.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Shape1") << "Shape1"
                            << "" << QRect(0, 0, 1102, 910) << "" << true;
    // Reaches to x = 1240 and y = 1216, beyond the form's 1102 by 910, but is hidden.
    QTest::newRow("Image1") << "Image1"
                            << "" << QRect(640, 616, 600, 600) << "" << false;
    QTest::newRow("Panel1") << "Panel1"
                            << "" << QRect(8, 8, 600, 600) << "" << true;
    QTest::newRow("PaintBox1") << "PaintBox1"
                               << "Panel1" << QRect(0, 0, 600, 600) << "" << true;
    // Two pixels larger than its 600 by 600 parent in both directions. Qt clips children to their
    // parent, so the right and bottom edges of this shape do not appear.
    QTest::newRow("Shape2") << "Shape2"
                            << "Panel1" << QRect(0, 0, 602, 602) << "" << true;
    // Hidden, and still carrying its own name as text; a generation later writes the star count
    // into it.
    QTest::newRow("Edit1") << "Edit1"
                           << "" << QRect(488, 616, 121, 21) << "Edit1" << false;
    QTest::newRow("Panel3") << "Panel3"
                            << "" << QRect(616, 8, 321, 601) << "" << true;
    // Leaves a margin of one pixel on each side of Panel3: 1 + 319 + 1 = 321 across and 1 + 599 +
    // 1 = 601 down.
    QTest::newRow("Shape3") << "Shape3"
                            << "Panel3" << QRect(1, 1, 319, 599) << "" << true;
    QTest::newRow("Panel2") << "Panel2"
                            << "Panel3" << QRect(48, 208, 217, 161) << "" << true;
    // The blanks around the word belong to the caption and are compared too.
    QTest::newRow("Label1") << "Label1"
                            << "Panel2" << QRect(72, 8, 87, 16) << " ROTATION " << true;
    QTest::newRow("Button3") << "Button3"
                             << "Panel2" << QRect(32, 40, 161, 25) << "mit Dunkler Materie" << true;
    QTest::newRow("Button7") << "Button7"
                             << "Panel2" << QRect(32, 80, 161, 25) << "ohne Dunkler Materie"
                             << true;
    QTest::newRow("Button8") << "Button8"
                             << "Panel2" << QRect(32, 120, 161, 25) << "starre Scheibe" << true;
    QTest::newRow("Panel4") << "Panel4"
                            << "Panel3" << QRect(48, 376, 217, 57) << "" << true;
    QTest::newRow("Label2") << "Label2"
                            << "Panel4" << QRect(16, 8, 119, 16) << "Inklination (Grad)" << true;
    QTest::newRow("ScrollBar2") << "ScrollBar2"
                                << "Panel4" << QRect(15, 28, 153, 12) << "" << true;
    QTest::newRow("Edit3") << "Edit3"
                           << "Panel4" << QRect(176, 24, 25, 19) << "0" << true;
    QTest::newRow("Panel5") << "Panel5"
                            << "Panel3" << QRect(48, 16, 217, 185) << "" << true;
    QTest::newRow("Label4") << "Label4"
                            << "Panel5" << QRect(20, 12, 176, 16) << "Spiralstruktur der Galaxie"
                            << true;
    QTest::newRow("Label5") << "Label5"
                            << "Panel5" << QRect(8, 36, 31, 16) << "diffus" << true;
    QTest::newRow("Label6") << "Label6"
                            << "Panel5" << QRect(168, 36, 36, 16) << "scharf" << true;
    QTest::newRow("Label7") << "Label7"
                            << "Panel5" << QRect(20, 72, 168, 16) << "Anzahl der Modellsterne"
                            << true;
    QTest::newRow("TrackBar1") << "TrackBar1"
                               << "Panel5" << QRect(40, 30, 129, 37) << "" << true;
    QTest::newRow("Button1") << "Button1"
                             << "Panel5" << QRect(32, 140, 153, 25) << "Galaxie erzeugen" << true;
    QTest::newRow("TrackBar2") << "TrackBar2"
                               << "Panel5" << QRect(12, 90, 137, 32) << "" << true;
    QTest::newRow("Edit2") << "Edit2"
                           << "Panel5" << QRect(150, 90, 49, 19) << "7000" << true;
    QTest::newRow("Panel6") << "Panel6"
                            << "Panel3" << QRect(48, 439, 217, 145) << "" << true;
    QTest::newRow("Label3") << "Label3"
                            << "Panel6" << QRect(15, 9, 192, 16) << "Simulationsgeschwindigkeit"
                            << true;
    // Same rectangle as Button4 in the next row, and both count as shown in a new window. Which
    // one the user sees depends on the stacking order that windowAndFonts() checks; the first
    // generation then hides this one.
    QTest::newRow("Button6") << "Button6"
                             << "Panel6" << QRect(32, 63, 153, 25) << "Weiter" << true;
    QTest::newRow("Button4") << "Button4"
                             << "Panel6" << QRect(32, 63, 153, 25) << "Pause" << true;
    QTest::newRow("Button5") << "Button5"
                             << "Panel6" << QRect(39, 104, 70, 25) << "Info" << true;
    QTest::newRow("Button2") << "Button2"
                             << "Panel6" << QRect(115, 104, 70, 25) << "Ende" << true;
    QTest::newRow("ScrollBar1") << "ScrollBar1"
                                << "Panel6" << QRect(15, 29, 193, 12) << "" << true;
    // Spans x from 8 to 1037 and y from 8 to 712, which covers both Panel1 and Panel3. Those still
    // count as shown beneath it.
    QTest::newRow("Panel7") << "Panel7"
                            << "" << QRect(8, 8, 1030, 705) << "" << true;
    QTest::newRow("Image2") << "Image2"
                            << "Panel7" << QRect(0, 16, 1030, 630) << "" << true;
    QTest::newRow("Button9") << "Button9"
                             << "Panel7" << QRect(447, 656, 145, 37) << "zur Simulation" << true;
    QTest::newRow("Label8") << "Label8"
                            << "Panel7" << QRect(872, 667, 145, 16) << "Sternwirbel 1.0.0.0"
                            << true;
  }
  // Checks one row of layout_data() against the newly opened window, before any action has moved,
  // hidden or relabelled something.
  void layout() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QWidget* widget = Component(name.toLatin1().constData());
    QVERIFY(widget);
    // Compares pointers, so a component moved to another panel fails here even if it would land on
    // the same spot of the window.
    QCOMPARE(widget->parentWidget(),
             parent.isEmpty() ? form_.get() : Component(parent.toLatin1().constData()));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(Caption(widget), caption);
    // isVisibleTo() looks at the hide flags from the widget up to the form, which gives the
    // designed visibility whatever the state of the window itself.
    QCOMPARE(widget->isVisibleTo(form_.get()), shown);
  }

  void windowAndFonts() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Rotationsdynamik von Sternwirbeln"));
    QCOMPARE(form_->size(), QSize(1102, 910));
    // The layout table has 37 rows, one for each named component. This is a lower bound because
    // the window may hold further widgets, such as those Qt creates inside its own controls.
    QCOMPARE(form_->findChildren<QWidget*>().size() >= 37, true);
    // pixelSize() is -1 for a font set in points, so these checks also hold the fonts to pixel
    // sizes, on which the fixed geometry depends.
    QCOMPARE(form_->Button3->font().pixelSize(), 13);
    QVERIFY(form_->Button3->font().bold());
    QCOMPARE(form_->Edit1->font().pixelSize(), 11);
    QVERIFY(form_->Label1->font().underline());
    QCOMPARE(form_->Label2->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(form_->Label8->font().pixelSize(), 13);
    QVERIFY(!form_->Label8->font().bold());
    // Stacking: the info page covers the simulator, "Pause" lies above "Weiter".
    QVERIFY(form_->children().indexOf(form_->Panel7) > form_->children().indexOf(form_->Panel3));
    // Among siblings, Qt paints later children over earlier ones, so a higher index means nearer
    // to the user. With equal rectangles, swapping the creation order of these two buttons would
    // show the wrong one.
    QVERIFY(form_->Panel6->children().indexOf(form_->Button4) >
            form_->Panel6->children().indexOf(form_->Button6));
  }

  // Enlarges the form beyond its designed size: the background shape follows to the full 1400 by
  // 1000, while the panel keeps the place and size it has in the layout table.
  void maximisingMovesNothing() {
    form_->resize(1400, 1000);
    QCOMPARE(form_->Shape1->geometry(), QRect(0, 0, 1400, 1000));
    QCOMPARE(form_->Panel3->geometry(), QRect(616, 8, 321, 601));
  }

  // Goes through the info page twice, closing it once with Return and once with Space, so both
  // keys have to work on its button. Focus moves to Button1 on closing and back to Button9 on
  // opening.
  void startsOnTheInfoPageWithFocusOnItsButton() {
    QVERIFY(form_->Panel7->isVisible());
    QCOMPARE(QApplication::focusWidget(), form_->Button9);
    QTest::keyClick(form_->Button9, Qt::Key_Return);
    QVERIFY(!form_->Panel7->isVisible());
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    // Before any generation the whole drawing area is black, all 360000 pixels of it.
    QCOMPARE(CountColor(form_->PaintBox1->Canvas(), clBlack), 600 * 600);

    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    QVERIFY(form_->Panel7->isVisible());
    QCOMPARE(QApplication::focusWidget(), form_->Button9);
    QTest::keyClick(form_->Button9, Qt::Key_Space);
    QVERIFY(!form_->Panel7->isVisible());
  }

  // Runs with the info page still open and before any generation. Both matter: Button9 can only
  // take the focus while its page is visible, and after a generation one of Button6 and Button4 is
  // hidden and would drop out of the order.
  void tabOrder() {
    // Button3 stands at both ends because the order is a ring: the sixteenth Tab has to come back
    // to where the first one led.
    const QList<QWidget*> expected = {
        form_->Button3, form_->Button7,    form_->Button8, form_->ScrollBar2,
        form_->Edit3,   form_->TrackBar1,  form_->Button1, form_->TrackBar2,
        form_->Edit2,   form_->Button6,    form_->Button4, form_->Button5,
        form_->Button2, form_->ScrollBar1, form_->Button9, form_->Button3};
    form_->Button9->setFocus();
    QList<QWidget*> visited;
    for (int step = 0; step < expected.size(); ++step) {
      // Each Tab goes to whichever widget has the focus by then, as it would from a real keyboard.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
  }

  // Moving the bar changes the density factor and the number displayed, but creates no stars; the
  // count stays 0 until a generation.
  void densityTrackBar() {
    // Going to 8 first makes the later 4 a real change. A slider set to the value it already has
    // emits nothing, and its handler would not run.
    form_->TrackBar2->setValue(8);
    QCOMPARE(state_->DensityFactor, 8.48);
    QCOMPARE(form_->Edit2->text(), QStringLiteral("11000"));
    form_->TrackBar2->setValue(4);
    QCOMPARE(state_->DensityFactor, 5.37);
    QCOMPARE(form_->Edit2->text(), QStringLiteral("7000"));
    QCOMPARE(state_->StarCount, 0);
  }

  // A raised bevel on the panel's outermost pixels: light at the top and left, dark at the
  // bottom and right.
  void panelBevel_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Panel2", "Panel4", "Panel6"}) QTest::newRow(name) << name;
  }
  void panelBevel() {
    QFETCH(QString, name);
    auto* panel = form_->findChild<PanelWidget*>(name);
    QVERIFY(panel);
    // grab() renders the panel with its children into an image, so the result does not depend on
    // the info page that covers the panel at this moment.
    const QImage face = panel->grab().toImage();
    const int w = face.width();
    const int h = face.height();
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    // With equal colours the edge checks below would pass or fail without telling the sides apart.
    QVERIFY(light != dark);
    // Samples the middle of each edge, away from the corners where the light and dark sides meet.
    QCOMPARE(face.pixel(w / 2, 0), light);
    QCOMPARE(face.pixel(0, h / 2), light);
    QCOMPARE(face.pixel(w / 2, h - 1), dark);
    QCOMPARE(face.pixel(w - 1, h / 2), dark);
    // One column further in the dark colour has to be gone, so the bevel is a single pixel wide on
    // this side.
    QVERIFY(face.pixel(w - 2, h / 2) != dark);
  }

  // The keys of a focused bar at both ends and in the middle: Left and Up lower it, Right and
  // Down raise it by the line step, Page Up and Page Down by the page step, Home and End go to
  // the ends. A key that leaves the bar where it is runs no change handler.
  void barKeys_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Up,       Qt::Key_Right, Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
    // The array length follows the key list, but C++ fills missing initialisers with 0. A key
    // added above therefore needs a value in every row, or the test silently expects 0 for it.
    struct Row {
      const char* bar;
      int start;
      int expected[std::extent_v<decltype(keys)>];  // after each key above
    };
    // The values show the ranges and steps: both scroll bars move by 1 for line and page,
    // TrackBar1 (20 to 30) by 4 and 2, TrackBar2 (1 to 8) by 1 and 2. From 26, TrackBar1 goes to
    // 22 with Left but only to 24 with Page Up; from 20, Left stays at 20.
    const Row rows[] = {
        {"ScrollBar1", 0, {0, 0, 1, 1, 0, 1, 0, 200}},
        {"ScrollBar1", 40, {39, 39, 41, 41, 39, 41, 0, 200}},
        {"ScrollBar1", 200, {199, 199, 200, 200, 199, 200, 0, 200}},
        {"ScrollBar2", 0, {0, 0, 1, 1, 0, 1, 0, 80}},
        {"ScrollBar2", 40, {39, 39, 41, 41, 39, 41, 0, 80}},
        {"ScrollBar2", 80, {79, 79, 80, 80, 79, 80, 0, 80}},
        {"TrackBar1", 20, {20, 20, 24, 24, 20, 22, 20, 30}},
        {"TrackBar1", 26, {22, 22, 30, 30, 24, 28, 20, 30}},
        {"TrackBar1", 30, {26, 26, 30, 30, 28, 30, 20, 30}},
        {"TrackBar2", 1, {1, 1, 2, 2, 1, 3, 1, 8}},
        {"TrackBar2", 4, {3, 3, 5, 5, 2, 6, 1, 8}},
        {"TrackBar2", 8, {7, 7, 8, 8, 6, 8, 1, 8}},
    };
    // Twelve rows with eight keys each give 96 tests, each on its own window and named after bar,
    // start and key.
    for (const Row& row : rows) {
      for (std::size_t k = 0; k < std::size(keys); ++k) {
        QTest::addRow("%s at %d, %s", row.bar, row.start,
                      QKeySequence(keys[k]).toString().toLatin1().constData())
            << QString::fromLatin1(row.bar) << row.start << keys[k] << row.expected[k];
      }
    }
  }
  // Sets the bar to its start, sends one key and checks the new value, the number of change
  // signals and what the bar's handler wrote.
  void barKeys() {
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);
    auto* slider = form_->findChild<QAbstractSlider*>(bar);
    QVERIFY(slider);
    // Closing the info page hands the focus to Button1, so this has to come before the bar takes
    // the focus.
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    slider->setValue(start);
    slider->setFocus();
    // Created after setValue(start), so that the move to the start position is not counted.
    QSignalSpy changes(slider, &QAbstractSlider::valueChanged);
    QTest::keyClick(slider, key);
    QCOMPARE(slider->value(), expected);
    QCOMPARE(changes.size(), expected == start ? 0 : 1);
    // Checks the effect of the handler and not just the slider: ScrollBar1 sets the speed in the
    // state, ScrollBar2 the number in the inclination field.
    if (slider == form_->ScrollBar1) QCOMPARE(state_->Speed, expected);
    if (slider == form_->ScrollBar2) QCOMPARE(form_->Edit3->text(), QString::number(expected));
  }

  // The mouse wheel over a bar at both ends and in the middle, as a series of wheel events:
  // a notch of a wheel (120 eighths of a degree), the finer steps of a touchpad (40 and 20),
  // a turn of direction, a tilted wheel, a notch with Shift held, the platform's "natural"
  // scrolling and other numbers of lines a notch scrolls. Each row gives the bar's position after
  // each event of each series; a wheel event that moves the bar runs its change handler once, as
  // any other change does.
  void barWheel_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<QPoint>>("angleDeltas");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("linesPerNotch");
    QTest::addColumn<QList<int>>("expected");
    // In angleDeltas, x is a tilt to the side and y the turn of the wheel, in eighths of a degree.
    // The last two members have defaults, so most series name only their events and modifiers.
    struct Series {
      const char* name;
      QList<QPoint> angleDeltas;
      Qt::KeyboardModifiers modifiers;
      bool inverted = false;  // the platform's "natural" scrolling
      int linesPerNotch = 3;  // as the platform sets it; 3 unless set otherwise
    };
    // At three lines a notch, 40 is one line and 20 half a line, which is kept until a whole step
    // is reached. No event moves a bar further than its page step: a notch takes TrackBar2 from 4
    // to 6, not to 7. A turn of direction discards the kept part: ScrollBar1 at 40 goes 40, 40,
    // 41, 41, 40 for 20, -20, -20, 20, 20.
    const Series series[] = {
        {"notch away", {{0, 120}, {0, 120}}, Qt::NoModifier},
        {"notch towards", {{0, -120}, {0, -120}}, Qt::NoModifier},
        {"touchpad away", {{0, 40}, {0, 40}, {0, 40}}, Qt::NoModifier},
        {"touchpad towards", {{0, -40}, {0, -40}, {0, -40}}, Qt::NoModifier},
        {"half lines away", {{0, 20}, {0, 20}, {0, 20}, {0, 20}}, Qt::NoModifier},
        {"half lines towards", {{0, -20}, {0, -20}, {0, -20}, {0, -20}}, Qt::NoModifier},
        {"turn of direction", {{0, 20}, {0, -20}, {0, -20}, {0, 20}, {0, 20}}, Qt::NoModifier},
        {"tilted left", {{120, 0}, {120, 0}}, Qt::NoModifier},
        {"tilted right", {{-120, 0}, {-120, 0}}, Qt::NoModifier},
        {"shift notch away", {{0, 120}, {0, 40}}, Qt::ShiftModifier},
        {"shift notch towards", {{0, -120}, {0, -40}}, Qt::ShiftModifier},
        {"natural notch away", {{0, 120}, {0, 40}}, Qt::NoModifier, true},
        {"natural tilted left", {{120, 0}, {40, 0}}, Qt::NoModifier, true},
        {"one line a notch", {{0, 120}, {0, -40}, {0, -40}}, Qt::NoModifier, false, 1},
        {"five lines a notch", {{0, -120}, {0, 40}}, Qt::NoModifier, false, 5},
    };
    // Turning the wheel away lowers a scroll bar but raises a track bar, while a tilt to the left
    // lowers both. "Natural" scrolling reverses the track bars alone: from 4, a notch away takes
    // TrackBar2 to 2 instead of 6, whereas ScrollBar1 goes from 40 to 39 either way.
    struct Row {
      const char* bar;
      int start;
      // after each event of each series above
      QList<int> expected[std::extent_v<decltype(series)>];
    };
    // clang-format off
    const Row rows[] = {
        {"ScrollBar1", 0,
         {{0, 0}, {1, 2}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0, 0}, {0, 1, 1, 2}, {0, 0, 1, 1, 0}, {0, 0},
          {1, 2}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 0}, {1, 0}}},
        {"ScrollBar1", 40,
         {{39, 38}, {41, 42}, {39, 38, 37}, {41, 42, 43}, {40, 39, 39, 38}, {40, 41, 41, 42},
          {40, 40, 41, 41, 40}, {39, 38}, {41, 42}, {39, 39}, {41, 41}, {39, 38}, {39, 38},
          {39, 39, 39}, {41, 40}}},
        {"ScrollBar1", 200,
         {{199, 198}, {200, 200}, {199, 198, 197}, {200, 200, 200}, {200, 199, 199, 198},
          {200, 200, 200, 200}, {200, 200, 200, 200, 199}, {199, 198}, {200, 200}, {199, 199},
          {200, 200}, {199, 198}, {199, 198}, {199, 199, 199}, {200, 199}}},
        {"ScrollBar2", 0,
         {{0, 0}, {1, 2}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0, 0}, {0, 1, 1, 2}, {0, 0, 1, 1, 0}, {0, 0},
          {1, 2}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 0}, {1, 0}}},
        {"ScrollBar2", 40,
         {{39, 38}, {41, 42}, {39, 38, 37}, {41, 42, 43}, {40, 39, 39, 38}, {40, 41, 41, 42},
          {40, 40, 41, 41, 40}, {39, 38}, {41, 42}, {39, 39}, {41, 41}, {39, 38}, {39, 38},
          {39, 39, 39}, {41, 40}}},
        {"ScrollBar2", 80,
         {{79, 78}, {80, 80}, {79, 78, 77}, {80, 80, 80}, {80, 79, 79, 78}, {80, 80, 80, 80},
          {80, 80, 80, 80, 79}, {79, 78}, {80, 80}, {79, 79}, {80, 80}, {79, 78}, {79, 78},
          {79, 79, 79}, {80, 79}}},
        {"TrackBar1", 20,
         {{22, 24}, {20, 20}, {22, 24, 26}, {20, 20, 20}, {22, 24, 26, 28}, {20, 20, 20, 20},
          {22, 20, 20, 22, 24}, {20, 20}, {22, 24}, {22, 22}, {20, 20}, {20, 20}, {22, 24},
          {22, 21, 20}, {20, 22}}},
        {"TrackBar1", 26,
         {{28, 30}, {24, 22}, {28, 30, 30}, {24, 22, 20}, {28, 30, 30, 30}, {24, 22, 20, 20},
          {28, 26, 24, 26, 28}, {24, 22}, {28, 30}, {28, 28}, {24, 24}, {24, 22}, {28, 30},
          {28, 27, 26}, {24, 26}}},
        {"TrackBar1", 30,
         {{30, 30}, {28, 26}, {30, 30, 30}, {28, 26, 24}, {30, 30, 30, 30}, {28, 26, 24, 22},
          {30, 28, 26, 28, 30}, {28, 26}, {30, 30}, {30, 30}, {28, 28}, {28, 26}, {30, 30},
          {30, 29, 28}, {28, 30}}},
        {"TrackBar2", 1,
         {{3, 5}, {1, 1}, {2, 3, 4}, {1, 1, 1}, {1, 2, 2, 3}, {1, 1, 1, 1}, {1, 1, 1, 1, 2}, {1, 1},
          {3, 5}, {3, 3}, {1, 1}, {1, 1}, {3, 4}, {2, 2, 2}, {1, 2}}},
        {"TrackBar2", 4,
         {{6, 8}, {2, 1}, {5, 6, 7}, {3, 2, 1}, {4, 5, 5, 6}, {4, 3, 3, 2}, {4, 4, 3, 3, 4}, {2, 1},
          {6, 8}, {6, 6}, {2, 2}, {2, 1}, {6, 7}, {5, 5, 5}, {2, 3}}},
        {"TrackBar2", 8,
         {{8, 8}, {6, 4}, {8, 8, 8}, {7, 6, 5}, {8, 8, 8, 8}, {8, 7, 7, 6}, {8, 8, 7, 7, 8}, {6, 4},
          {8, 8}, {8, 8}, {6, 6}, {6, 5}, {8, 8}, {8, 8, 8}, {6, 7}}},
    };
    // clang-format on
    for (const Row& row : rows) {
      // Pairs series and expected positions by index, so a series inserted above needs its list at
      // the same place in all twelve rows. Together they give 180 tests.
      for (std::size_t k = 0; k < std::size(series); ++k) {
        QTest::addRow("%s at %d, %s", row.bar, row.start, series[k].name)
            << QString::fromLatin1(row.bar) << row.start << series[k].angleDeltas
            << series[k].modifiers << series[k].inverted << series[k].linesPerNotch
            << row.expected[k];
      }
    }
  }
  // Sends the events of one series in turn to the same slider, because fractions of a step carry
  // over from one event to the next, and records the position after each.
  void barWheel() {
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(QList<QPoint>, angleDeltas);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, inverted);
    QFETCH(int, linesPerNotch);
    QFETCH(QList<int>, expected);
    auto* slider = form_->findChild<QAbstractSlider*>(bar);
    QVERIFY(slider);
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    slider->setValue(start);
    QSignalSpy changes(slider, &QAbstractSlider::valueChanged);
    // The number of lines is a setting of the whole application, so it is remembered here and put
    // back after the events.
    const int platformLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(linesPerNotch);
    const QPointF centre = QRectF(slider->rect()).center();
    QList<int> positions;
    for (const QPoint& angleDelta : angleDeltas) {
      // The pixel delta is left empty, so only the angle counts, and the missing scroll phase
      // marks an ordinary wheel. The event goes straight to the slider, which needs no focus for
      // it.
      QWheelEvent wheel(centre, slider->mapToGlobal(centre), QPoint(), angleDelta, Qt::NoButton,
                        modifiers, Qt::NoScrollPhase, inverted);
      QApplication::sendEvent(slider, &wheel);
      positions << slider->value();
    }
    // Restored before the first comparison, since a failing QCOMPARE leaves the function and would
    // pass the changed setting on to later rows.
    QApplication::setWheelScrollLines(platformLines);
    QCOMPARE(positions, expected);
    int moves = 0;
    // Counts the events that changed the position, the first one measured against the start.
    // Positions 40, 40, 41, 41, 40 from a start of 40 make two moves, so two change signals are
    // expected.
    for (qsizetype k = 0; k < positions.size(); ++k)
      moves += positions[k] != (k == 0 ? start : positions[k - 1]);
    QCOMPARE(changes.size(), moves);
    // last() needs a list that is not empty; every series has at least two events.
    if (slider == form_->ScrollBar1) QCOMPARE(state_->Speed, positions.last());
    if (slider == form_->ScrollBar2)
      QCOMPARE(form_->Edit3->text(), QString::number(positions.last()));
  }

  void generationDrawsAxesAndGalaxy() {
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    // Moved away from 0 first, so that the return to 0 below can only come from the generation.
    form_->ScrollBar2->setValue(30);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("30"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    QCOMPARE(form_->ScrollBar2->value(), 0);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(state_->CosInclination, 1.0);
    // The number of stars is only near the 7000 displayed, so the test allows 150 either way, and
    // the text field has to match the actual count.
    QVERIFY(std::abs(state_->StarCount - 7000) <= 150);
    QCOMPARE(form_->Edit1->text(), QString::number(state_->StarCount));
    QVERIFY(form_->Button4->isVisible());
    QVERIFY(!form_->Button6->isVisible());

    const Raster& area = form_->PaintBox1->Canvas();
    // All three bytes are equal, so the order of red, green and blue in a TColor does not matter.
    const TColor grey = 0x8C8C8C;
    // The axes are row 300 and column 300. White is accepted as well, because stars may lie on
    // them.
    for (int k = 1; k < 600; ++k) {
      QVERIFY(area.ColorAt(k, 300) == grey || area.ColorAt(k, 300) == clWhite);
      QVERIFY(area.ColorAt(300, k) == grey || area.ColorAt(300, k) == clWhite);
    }
    const int white = CountColor(area, clWhite);
    // The range lies below the star count because a pixel is counted once, however many stars fall
    // on it.
    QVERIFY2(white > 4000 && white < 6000, qPrintable(QString::number(white)));
    // A full row and a full column of 600 pixels share one and make 1199, so more than 2000 needs
    // grey beyond those two lines.
    QVERIFY(CountColor(area, grey) > 2000);
  }

  // Tilts a generated galaxy without starting a rotation, so the scroll bar's own handler has to
  // redraw the picture.
  void inclinationFlattensTheStillPicture() {
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->ScrollBar2->setValue(80);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("80"));
    const Raster& area = form_->PaintBox1->Canvas();
    // A disc of radius 300, half the drawing area, shrinks to about 300 * cos 80° = 52 pixels on
    // either side of the centre line, which fits the 57 given here. The upright grey axis of the
    // first picture must be gone too, or the area outside the band would not be black.
    QVERIFY(BlackOutsideBand(area, 57));
    // An entirely black area would pass the check above, so stars have to be visible as well.
    QVERIFY(CountColor(area, clWhite) > 2000);
  }

  // Opening and closing the info page over a still picture leaves the drawing area black, while
  // the stars stay in the state.
  void uncoveredDrawingAreaIsBlack() {
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    // Waits with the event loop running, because the repaint after uncovering may arrive only as a
    // later event.
    QTRY_COMPARE(CountColor(form_->PaintBox1->Canvas(), clBlack), 600 * 600);
    QVERIFY(state_->StarCount > 6000);
  }

  void runTimeErrorEndsTheHandlerAndIsReported() {
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // One more than the last index of the star table, so a pass over all stars leaves the table's
    // range. The value stays in place for the second error further down.
    state_->StarCount = StarTable::kLastIndex + 1;
    form_->ScrollBar2->setValue(10);
    QCOMPARE(errors_, QStringList{QStringLiteral("Fehler bei Bereichsprüfung")});
    // The handler writes the number before it reaches the stars, so the text is already new when
    // the error ends it.
    QCOMPARE(form_->Edit3->text(), QStringLiteral("10"));
    // Raised inside the scroll bar's change during a generation, the error ends the generation
    // too, and is reported once.
    form_->Edit1->setText(QStringLiteral("unchanged"));
    // The bar stands at 10, so the generation's reset to 0 is a real change and runs the failing
    // handler within the click. Edit1 keeps its text because the generation never gets as far as
    // writing the count.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(errors_.size(), 2);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("unchanged"));
    // The program goes on.
    form_->TrackBar2->setValue(8);
    QCOMPARE(form_->Edit2->text(), QStringLiteral("11000"));
  }

  // A style name that does not exist is answered with false, so the caller can tell that it was
  // not applied.
  void unknownStyleIsRefused() {
    QVERIFY(!ApplyVisualStyle(*qApp, QStringLiteral("Kein solcher Stil")));
  }
};

// Supplies main() with the application object and runs the private slots as tests. The include
// after it is needed because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
