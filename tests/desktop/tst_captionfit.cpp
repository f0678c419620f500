// Every text of the window, of the teaching aids' panel and of the info picture fits its place
// in every language of the catalogue: measured with the font it is drawn in against the space
// the control or the picture's layout gives it, so that no caption is clipped.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTransform>
#include <QtTest>
#include <map>
#include <memory>

#include "handlers/texts.h"
#include "model/galaxystate.h"
#include "ui/aidspanel.h"
#include "ui/panelwidget.h"
#include "ui/resources/infolayout.h"
#include "ui/resources/infosketches.h"
#include "ui/resources/infotypography.h"
#include "ui/resources/qttext.h"
#include "ui/resources/sketchcanvas.h"
#include "ui/startup.h"
#include "ui/unit1.h"

using sternwirbel::TextId;

namespace {

// Where text set in font may go: the space inside the control that its style leaves for text.
QRect TextSpace(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool checkBox = qobject_cast<QCheckBox*>(control) != nullptr;
    if (auto* push = qobject_cast<QPushButton*>(control); push && push->autoDefault())
      option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
  }
  return control->contentsRect();
}

// Empty when text in control's font fits the space; else what overflows, for the message. The
// width is the text's advance: the font's glyph boxes overstate the ink by a pixel ("diffus"
// inks 31 pixels and has a 32 pixel box).
// A label that wraps its text grows to its lines in the aids' panel, so only its widest line
// must fit its width.
QString Overflow(QWidget* control, const QString& text) {
  const QFontMetrics metrics(control->font());
  const QRect space = TextSpace(control);
  auto* label = qobject_cast<QLabel*>(control);
  const bool wraps = label != nullptr && label->wordWrap();
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, space.width(), 10000), Qt::TextWordWrap, text);
  const int width = wraps ? wrapped.width() : metrics.horizontalAdvance(text);
  const int height = wraps ? 0 : metrics.height();
  if (width <= space.width() && height <= space.height()) return {};
  return QStringLiteral("\"%1\" is %2 x %3 px, %4 has %5 x %6 px")
      .arg(text)
      .arg(width)
      .arg(height)
      .arg(control->objectName())
      .arg(space.width())
      .arg(space.height());
}

// Records where the sketches put their texts, each with the frame drawn last before it.
class TextPlaces : public SketchCanvas {
 public:
  struct Placed {
    QString text;
    QRectF box;       // where the text's line lies, in the picture
    QRectF givenBox;  // for centred text: the box it is centred in, turned as the text
    QRectF frame;     // the inside of the frame around it
  };
  std::vector<Placed> texts;

  void Frame(const QRect& outer, const QColor&) override {
    frame_ = QRectF(outer.adjusted(1, 1, -1, -1));
  }
  void Line(QPointF, QPointF, const Stroke&) override {}
  void Ellipse(QPointF, double, double, double, const Stroke&) override {}
  void Polyline(const QPolygonF&, const Stroke&) override {}
  void CentredText(const QString& text, QPointF origin, double degrees, const QRect& box,
                   int pixelSize, const QColor&) override {
    const QFontMetricsF metrics(InfoFont(pixelSize));
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const QRectF line(QRectF(box).center() - QPointF(size.width(), size.height()) / 2, size);
    const QTransform turn = QTransform().translate(origin.x(), origin.y()).rotate(degrees);
    texts.push_back({text, turn.mapRect(line), turn.mapRect(QRectF(box)), frame_});
  }
  void BaselineText(const QString& text, QPointF baseline, int pixelSize, const QColor&) override {
    const QFontMetricsF metrics(InfoFont(pixelSize));
    const QRectF line(baseline.x(), baseline.y() - metrics.ascent(),
                      metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    texts.push_back({text, line, line, frame_});
  }

 private:
  QRectF frame_;
};

QString Describe(const QRectF& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window's 17 captions and the aids' panel's 40.
constexpr qsizetype kCaptionCount = 57;

QString Caption(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

// The window's controls that show a caption of their own.
QList<QWidget*> Captioned(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window.findChildren<QWidget*>())
    if (!Caption(widget).isEmpty()) controls << widget;
  return controls;
}

QStringList Languages() {
  QStringList codes;
  for (const auto& language : sternwirbel::kCatalogue)
    codes << QString::fromUtf8(language.code.data(), qsizetype(language.code.size()));
  return codes;
}

}  // namespace

class TestCaptionFit : public QObject {
  Q_OBJECT

 private:
  struct Window {
    std::unique_ptr<sternwirbel::GalaxyState> state;
    std::unique_ptr<TForm1> form;
  };
  std::map<QString, Window> windows_;

  // The window as it opens in language, its aids' panel shown and every control polished.
  TForm1& WindowIn(const QString& language) {
    Window& window = windows_[language];
    if (!window.form) {
      sternwirbel::SetLanguage(language.toStdString());
      window.state = std::make_unique<sternwirbel::GalaxyState>();
      window.form = std::make_unique<TForm1>(*window.state);
      window.form->show();
      window.form->Aids().Panel->show();
      for (QWidget* widget : window.form->findChildren<QWidget*>()) widget->ensurePolished();
    }
    return *window.form;
  }

  static void LanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
  }

 private slots:
  void initTestCase() { PrepareApplication(*qApp); }
  void cleanup() { sternwirbel::SetLanguage("de"); }

  // Rows: every language x every control that shows a caption, and the aids' texts that are
  // set while the program runs, with the longest they get.
  void captions_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");  // empty: the control's own caption
    for (const QString& language : Languages()) {
      for (QWidget* widget : Captioned(WindowIn(language)))
        QTest::addRow("%s %s", qPrintable(language), qPrintable(widget->objectName()))
            << language << widget->objectName() << QString();
      sternwirbel::SetLanguage(language.toStdString());
      for (const auto& [title, law] : {std::pair{TextId::CurveWithDarkMatter, "dm"},
                                       std::pair{TextId::CurveWithoutDarkMatter, "ohne"},
                                       std::pair{TextId::CurveRigid, "starr"}})
        QTest::addRow("%s CurveTitle %s", qPrintable(language), law)
            << language << "CurveTitle" << QtText(title);
      // Far more turns than a lesson lasts.
      const QString clock =
          FromUtf8(sternwirbel::FillText(TextId::Clock, {sternwirbel::OneDecimalText(999.9),
                                                         sternwirbel::OneDecimalText(9999.9)}));
      QTest::addRow("%s Clock", qPrintable(language)) << language << "Clock" << clock;
      // The arms' readout, both of its texts.
      for (const QString& readout : {FromUtf8(sternwirbel::FillText(
                                         TextId::Corotation, {sternwirbel::OneDecimalText(12.2)})),
                                     QtText(TextId::NoCorotation)})
        QTest::addRow("%s ArmsReadout %s", qPrintable(language), qPrintable(readout))
            << language << "ArmsReadout" << readout;
      QTest::addRow("%s CopyLink copied", qPrintable(language))
          << language << "CopyLink" << QtText(TextId::LinkCopied);
      sternwirbel::SetLanguage("de");
    }
  }
  void captions() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto* widget = WindowIn(language).findChild<QWidget*>(control);
    QVERIFY(widget);
    if (text.isEmpty()) text = Caption(widget);
    const QString overflow = Overflow(widget, text);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
  }

  // Every label, button and check box of both parts is a row above, the hidden Button6 too.
  void everyCaptionIsMeasured_data() { LanguageRows(); }
  void everyCaptionIsMeasured() {
    QFETCH(QString, language);
    QCOMPARE(Captioned(WindowIn(language)).size(), kCaptionCount);
  }

  void infoHeading_data() { LanguageRows(); }
  void infoHeading() {
    QFETCH(QString, language);
    sternwirbel::SetLanguage(language.toStdString());
    const QFontMetrics metrics(InfoFont(infolayout::kHeadingPixels, true));
    const QString heading = QtText(TextId::InfoHeading);
    // Within the rule beneath it, which leaves the picture's margins free.
    QVERIFY2(metrics.horizontalAdvance(heading) <= infolayout::kRule.width(), qPrintable(heading));
    QVERIFY(metrics.height() <= infolayout::kHeadingBox.height());
  }

  void infoColumns_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::addColumn<QRect>("box");
    for (const QString& language : Languages()) {
      QTest::addRow("%s left", qPrintable(language))
          << language << int(TextId::InfoLeftColumn) << infolayout::kLeftColumn;
      QTest::addRow("%s right", qPrintable(language))
          << language << int(TextId::InfoRightColumn) << infolayout::kRightColumn;
      QTest::addRow("%s model", qPrintable(language))
          << language << int(TextId::InfoModelColumn) << infolayout::kModelColumn;
    }
  }
  void infoColumns() {
    QFETCH(QString, language);
    QFETCH(int, column);
    QFETCH(QRect, box);
    sternwirbel::SetLanguage(language.toStdString());
    const auto document = InfoColumnDocument(TextId(column), box.width());
    QVERIFY2(document->size().height() <= box.height(),
             qPrintable(QStringLiteral("%1 px high, the box %2")
                            .arg(document->size().height())
                            .arg(box.height())));
    QVERIFY2(document->idealWidth() <= box.width(),
             qPrintable(QString::number(document->idealWidth())));
  }

  void sketchLabels_data() { LanguageRows(); }
  void sketchLabels() {
    QFETCH(QString, language);
    sternwirbel::SetLanguage(language.toStdString());
    TextPlaces places;
    DrawEllipseSketch(places, infolayout::kEllipseSketch);
    DrawRotationCurves(places, infolayout::kCurves);
    // Both axes and both curves are labelled.
    QCOMPARE(places.texts.size(), std::size_t{4});
    for (const TextPlaces::Placed& placed : places.texts) {
      const QString where = QStringLiteral("\"%1\" at %2 in %3, centred in %4")
                                .arg(placed.text, Describe(placed.box), Describe(placed.frame),
                                     Describe(placed.givenBox));
      QVERIFY2(placed.frame.contains(placed.box), qPrintable(where));
      QVERIFY2(placed.givenBox.contains(placed.box), qPrintable(where));
    }
  }
};

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
