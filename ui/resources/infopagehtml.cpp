#include "ui/resources/infopagehtml.h"

#include <QRect>
#include <QStringList>
#include <QTextDocumentFragment>

#include "ui/resources/infolayout.h"
#include "ui/resources/infosketches.h"
#include "ui/resources/qttext.h"
#include "ui/resources/svgsketchcanvas.h"

namespace {

QString Place(const QRect& box) {
  return QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px")
      .arg(box.left())
      .arg(box.top())
      .arg(box.width())
      .arg(box.height());
}

QString Plain(sternwirbel::TextId text) { return QtText(text).toHtmlEscaped(); }

// A column's text is an HTML fragment: paragraphs (<p>) with bold words (<b>) and named
// character references (&ndash;), as the window's picture reads it too.
QString Column(const QRect& box, sternwirbel::TextId html) {
  return QStringLiteral(R"(<div class="column" style="%1;font-size:%2px">%3</div>)")
             .arg(Place(box))
             .arg(infolayout::kTextPixels)
             .arg(QtText(html)) +
         QLatin1Char('\n');
}

// A drawing over box in the picture's own coordinates, named by its title and described by
// its description for readers who cannot see it. The page holds the info page once per
// language, so every language but German gives its ids its code.
QString Sketch(const char* id, const QRect& box, void (*draw)(SketchCanvas&, const QRect&),
               sternwirbel::TextId title, sternwirbel::TextId description) {
  SvgSketchCanvas canvas;
  draw(canvas, box);
  const std::string_view language = sternwirbel::CurrentLanguage();
  QString name = QString::fromLatin1(id);
  if (language != sternwirbel::kCatalogue.front().code)
    name += QLatin1Char('-') + FromUtf8(language);
  return QStringLiteral(
             R"(<svg id="%1" class="sketch" xmlns="http://www.w3.org/2000/svg" role="img" )"
             R"(aria-labelledby="%1Title" aria-describedby="%1Description" width="%2" )"
             R"(height="%3" viewBox="%4 %5 %2 %3" style="%6">)"
             "\n"
             R"(<title id="%1Title">%7</title>)"
             "\n"
             R"(<desc id="%1Description">%8</desc>)"
             "\n"
             "%9</svg>\n")
      .arg(name)
      .arg(box.width())
      .arg(box.height())
      .arg(box.left())
      .arg(box.top())
      .arg(Place(box), Plain(title), Plain(description), canvas.Elements());
}

// The info page's parts below its heading and rule, in reading order: the left half from top
// to bottom, then the right half.
struct ColumnPart {
  QRect box;
  sternwirbel::TextId html;
};
struct SketchPart {
  const char* id;
  QRect box;
  void (*draw)(SketchCanvas&, const QRect&);
  sternwirbel::TextId title;
  sternwirbel::TextId description;
};
struct InfoPart {
  const ColumnPart* column;
  const SketchPart* sketch;
};

const ColumnPart kLeft{infolayout::kLeftColumn, sternwirbel::TextId::InfoLeftColumn};
const SketchPart kEllipses{"EllipseSketch", infolayout::kEllipseSketch, DrawEllipseSketch,
                           sternwirbel::TextId::EllipseSketchTitle,
                           sternwirbel::TextId::EllipseSketchDescription};
const ColumnPart kModel{infolayout::kModelColumn, sternwirbel::TextId::InfoModelColumn};
const ColumnPart kRight{infolayout::kRightColumn, sternwirbel::TextId::InfoRightColumn};
const SketchPart kCurveSketch{"RotationCurves", infolayout::kCurves, DrawRotationCurves,
                              sternwirbel::TextId::CurvesTitle,
                              sternwirbel::TextId::CurvesDescription};
const InfoPart kReadingOrder[] = {{&kLeft, nullptr},
                                  {nullptr, &kEllipses},
                                  {&kModel, nullptr},
                                  {&kRight, nullptr},
                                  {nullptr, &kCurveSketch}};

}  // namespace

QString InfoPageHtml() {
  using namespace infolayout;
  QString html;
  html += QStringLiteral(R"(<h1 style="%1;font-size:%2px;line-height:%3px">%4</h1>)")
              .arg(Place(kHeadingBox))
              .arg(kHeadingPixels)
              .arg(kHeadingBox.height())
              .arg(Plain(sternwirbel::TextId::InfoHeading)) +
          QLatin1Char('\n');
  html += QStringLiteral(R"(<div class="rule" style="%1;background:%2"></div>)")
              .arg(Place(kRule), kRuleGrey.name()) +
          QLatin1Char('\n');
  for (const InfoPart& part : kReadingOrder) {
    if (part.column) html += Column(part.column->box, part.column->html);
    if (part.sketch)
      html += Sketch(part.sketch->id, part.sketch->box, part.sketch->draw, part.sketch->title,
                     part.sketch->description);
  }
  return html;
}

QString InfoPageText() {
  QStringList paragraphs{QtText(sternwirbel::TextId::InfoHeading)};
  for (const InfoPart& part : kReadingOrder) {
    if (part.column)
      paragraphs += QTextDocumentFragment::fromHtml(QtText(part.column->html)).toPlainText();
    if (part.sketch)
      paragraphs +=
          QtText(part.sketch->title) + QLatin1Char('\n') + QtText(part.sketch->description);
  }
  return paragraphs.join(QLatin1Char('\n'));
}
