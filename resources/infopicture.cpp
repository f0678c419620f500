/*
 * Paints the info page as one picture of fixed size: a heading with a rule, then two columns of
 * German text with a sketch beneath each. InfoPicture sets the rectangles and hands its painter to
 * the drawing functions in turn. The sketches take their shapes from the model's own functions, so
 * a change to its ellipses or rotation laws shows here too. Text does not push the parts below it
 * down, so longer text needs new rectangles.
 */
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <cmath>

#include "model/generation.h"
#include "model/rotationlaws.h"
#include "resources/pictures.h"

namespace {

constexpr int kWidth = 1030;
constexpr int kHeight = 630;
constexpr int kMargin = 20;
constexpr int kColumnGap = 20;
// (1030 - 40 - 20) / 2 = 485 pixels.
constexpr int kColumnWidth = (kWidth - 2 * kMargin - kColumnGap) / 2;
const QColor kRuleGrey(150, 150, 150);
const QColor kFrameGrey(110, 110, 110);
const QColor kNoDarkCurve(181, 101, 29);  // orange-brown
// The sharpness the window starts with, so the sketch shows the galaxy a user first sees.
constexpr int kSketchSharpness = 26;

const char* const kLeftText =
    "<p>Eine Spiralgalaxie dreht sich <b>nicht wie eine starre Scheibe</b>. Täte sie das, so "
    "müssten ihre Sterne und ihr Gas umso schneller laufen, je weiter sie vom Zentrum entfernt "
    "sind. Gemessen wird etwas anderes: In den äußeren Bereichen bleibt die Bahngeschwindigkeit "
    "nahezu gleich &ndash; die <b>Rotationskurven sind flach</b>.</p>"
    "<p>Dann aber laufen die inneren Sterne in viel kürzerer Zeit um als die äußeren. Wie kann "
    "eine Spirale so <b>Milliarden Jahre</b> bestehen, ohne sich aufzuwickeln?</p>"
    "<p>Die <b>Dichtewellentheorie</b> antwortet: Die Materie bleibt nicht in den Armen, sie "
    "strömt durch sie hindurch. Die Arme sind <b>Muster</b> &ndash; quasistehende Dichtewellen "
    "im Gas der Scheibe, die an besonderen Resonanzen entstehen.</p>";

const char* const kModelText =
    "<p><b>Das einfache Modell:</b> Sterne und Gas laufen auf <b>elliptischen Bahnen</b> um das "
    "Zentrum. Jede Ellipse ist gegen die nächstinnere um einen festen Winkel gedreht.</p>"
    "<p>Wo sich benachbarte Ellipsen drängen, ist die Dichte hoch: Dort erscheinen die "
    "<b>Spiralarme</b>.</p>";

const char* const kRightText =
    "<p>Das Programm füllt die Ellipsen von innen nach außen mit Sternen; nach außen werden sie "
    "<b>exponentiell seltener</b>.</p>"
    "<p>Für die Bahngeschwindigkeiten auf den Ellipsen gibt es zwei Modelle: eines, das die "
    "<b>Dunkle Materie</b> berücksichtigt und zu den Beobachtungen passt, und eines ohne sie, "
    "mit nach außen abfallender, <b>Kepler-artiger</b> Rotation. Zum Vergleich dreht sich die "
    "Galaxie auf Wunsch auch wie eine <b>starre Scheibe</b>.</p>"
    "<p>Beobachten Sie, ob die Arme erhalten bleiben oder sich aufwickeln!</p>";

// Lays the HTML out at the box's width and paints it with the origin moved to the box's corner.
// Text that runs past the box's height is clipped, not drawn over the part below.
void DrawRichText(QPainter& painter, const QRectF& box, const char* html) {
  QTextDocument document;
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(14);
  document.setDefaultFont(font);
  document.setTextWidth(box.width());
  // Qt's default margin would indent the text against the column's edge.
  document.setDocumentMargin(0);
  document.setHtml(QString::fromUtf8(html));
  painter.save();
  painter.translate(box.topLeft());
  document.drawContents(&painter, QRectF(0, 0, box.width(), box.height()));
  painter.restore();
}

// The empty brush stays set afterwards, so the ellipses of the sketch are drawn as outlines.
void DrawFrame(QPainter& painter, const QRect& frame) {
  painter.setPen(QPen(kFrameGrey, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so it is shrunk to
  // stay inside the frame.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

// Nested ellipses turned by the model's own tilt rule, every third of the hundred.
void DrawEllipseSketch(QPainter& painter, const QRect& frame) {
  DrawFrame(painter, frame);
  const QPointF centre = QRectF(frame).center();
  const double outermost = sternwirbel::InnerSemiMajorAxis(sternwirbel::kEllipseCount);
  // Half the frame less 8 pixels of air: in a frame 270 wide the outermost ellipse gets a
  // semi-major axis of 127 pixels.
  const double pixelsPerUnit = (frame.width() / 2.0 - 8) / outermost;
  painter.setPen(QPen(kRuleGrey, 1));
  // The axes are drawn before antialiasing is switched on, which keeps them crisp.
  painter.drawLine(QPointF(frame.left() + 4, centre.y()), QPointF(frame.right() - 4, centre.y()));
  painter.drawLine(QPointF(centre.x(), frame.top() + 4), QPointF(centre.x(), frame.bottom() - 4));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 0.8));
  const double axisRatio = sternwirbel::AxisRatioFor(kSketchSharpness);
  for (int i = 3; i <= sternwirbel::kEllipseCount; i += 3) {
    const double a = sternwirbel::InnerSemiMajorAxis(i) * pixelsPerUnit;
    // Translation and rotation add up, so each ellipse starts again from the saved transform.
    painter.save();
    painter.translate(centre);
    // The model's y grows upward; the picture's downward, so the tilt turns the other way.
    painter.rotate(-sternwirbel::EllipseTilt(i) * 180.0 / M_PI);
    painter.drawEllipse(QPointF(0, 0), a, a * axisRatio);
    painter.restore();
  }
  // Otherwise the frame and axes of the next sketch would be smoothed as well.
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// Rotation speed against distance from the centre under the model's two laws.
void DrawRotationCurves(QPainter& painter, const QRect& frame) {
  DrawFrame(painter, frame);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(13);
  painter.setFont(font);
  // The wide left and bottom margins hold the axis titles; a frame of 485 x 310 leaves a plot of
  // 405 x 250.
  const QRect plot = frame.adjusted(60, 20, -20, -40);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.save();
  painter.translate(frame.left() + 22, plot.center().y());
  // After the quarter turn the text reads upward, and its box, as long as the plot is high and
  // centred on the origin, centres it along the axis.
  painter.rotate(-90);
  painter.drawText(QRect(-plot.height() / 2, -10, plot.height(), 20), Qt::AlignCenter,
                   QStringLiteral("Rotationsgeschwindigkeit"));
  painter.restore();
  painter.drawText(QRect(plot.left(), plot.bottom() + 8, plot.width(), 20), Qt::AlignCenter,
                   QStringLiteral("Abstand vom Zentrum"));

  // Leaves room above the curves: speed 1.0 reaches 250 / 1.1, about 227 of 250 pixels.
  const double topSpeed = 1.1;
  // Maps an ellipse number and a speed to a pixel; the height is subtracted because y grows
  // downward.
  auto toPlot = [&](double i, double speed) {
    return QPointF(plot.left() + plot.width() * i / sternwirbel::kEllipseCount,
                   plot.bottom() - plot.height() * speed / topSpeed);
  };
  // Starts at the origin without asking the law for its value at 0. The step of 0.25 is exact in
  // binary, so the last point falls exactly on kEllipseCount.
  auto curve = [&](double (*law)(double)) {
    QPainterPath path(toPlot(0, 0));
    for (double i = 0.25; i <= sternwirbel::kEllipseCount; i += 0.25)
      path.lineTo(toPlot(i, law(i)));
    return path;
  };
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 2.2));
  painter.drawPath(curve(sternwirbel::RotationSpeedDark));
  painter.setPen(QPen(kNoDarkCurve, 2.2));
  painter.drawPath(curve(sternwirbel::RotationSpeedNoDark));
  painter.setRenderHint(QPainter::Antialiasing, false);

  // Both labels start above or below ellipse 55 of their curve.
  const int labelX = static_cast<int>(toPlot(55, 0).x());
  painter.setPen(Qt::black);
  painter.drawText(QPointF(labelX, toPlot(55, sternwirbel::RotationSpeedDark(55)).y() - 8),
                   QStringLiteral("mit Dunkler Materie"));
  painter.setPen(kNoDarkCurve);
  // The point given is the text's baseline, so 18 pixels down clears the height of the 13-pixel
  // font, while 8 up is enough for the label above its curve.
  painter.drawText(QPointF(labelX, toPlot(55, sternwirbel::RotationSpeedNoDark(55)).y() + 18),
                   QStringLiteral("ohne Dunkler Materie"));
}

}  // namespace

QImage InfoPicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);

  QFont heading(QStringLiteral("MS Sans Serif"));
  heading.setPixelSize(24);
  heading.setBold(true);
  painter.setFont(heading);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 10, kWidth, 34), Qt::AlignCenter,
                   QStringLiteral("Die Rotation der Spiralgalaxien"));
  painter.setPen(QPen(kRuleGrey, 1));
  painter.drawLine(kMargin, 52, kWidth - kMargin, 52);

  const int leftX = kMargin;
  // 20 + 485 + 20 = 525, so the right column ends at 1010, a margin short of the picture's edge.
  const int rightX = kMargin + kColumnWidth + kColumnGap;
  DrawRichText(painter, QRectF(leftX, 66, kColumnWidth, 270), kLeftText);
  DrawRichText(painter, QRectF(rightX, 66, kColumnWidth, 230), kRightText);

  // Ends at y = 610, as the rotation curves do (300 + 310), which leaves a margin of 20 below
  // both.
  const QRect sketch(leftX, 340, 270, 270);
  DrawEllipseSketch(painter, sketch);
  // The text takes what the sketch leaves of the column: 485 - 270 - 16 = 199 pixels.
  DrawRichText(painter, QRectF(sketch.right() + 16, 350, kColumnWidth - sketch.width() - 16, 260),
               kModelText);
  DrawRotationCurves(painter, QRect(rightX, 300, kColumnWidth, 310));
  return picture;
}
