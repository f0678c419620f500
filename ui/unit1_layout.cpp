// The window's layout: every control at its place in device pixels, with its caption, font,
// colours and tab order. Nothing here is anchored or scaled except Shape1, which fills the
// window.

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include "model/inclinationview.h"
#include "ui/resources/pictures.h"
#include "ui/resources/qttext.h"
#include "ui/barkeyfilter.h"
#include "ui/barwheelfilter.h"
#include "ui/colors.h"
#include "ui/imagewidget.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/shapewidget.h"
#include "ui/unit1.h"

using namespace sternwirbel;

namespace {

constexpr TColor kWindowColor = 0x535353;
constexpr TColor kBackdropColor = 0x525252;
constexpr TColor kBoxColor = 0x5F5F5F;

enum class Weight { Regular, Bold };

// The window's typeface at a pixel height; the name maps to an installed substitute.
QFont SansSerif(int pixelHeight, Weight weight, bool underline = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelHeight);
  font.setBold(weight == Weight::Bold);
  font.setUnderline(underline);
  return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::ButtonText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                  const QFont& font, TColor color) {
  auto* label = Place(new QLabel(caption, parent), name, geometry.x(), geometry.y(),
                      geometry.width(), geometry.height());
  label->setFont(font);
  SetTextColor(label, QColorFromTColor(color));
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
  auto* button = Place(new QPushButton(caption, parent), name, geometry.x(), geometry.y(),
                       geometry.width(), geometry.height());
  // Enter on a focused button clicks it, as the space bar does.
  button->setAutoDefault(true);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  auto* edit = Place(new QLineEdit(text, parent), name, geometry.x(), geometry.y(),
                     geometry.width(), geometry.height());
  edit->setFont(SansSerif(11, Weight::Regular));
  SetTextColor(edit, Qt::black);
  return edit;
}

QScrollBar* MakeScrollBar(QWidget* parent, const char* name, QRect geometry, int maximum,
                          int position) {
  auto* bar = Place(new QScrollBar(Qt::Horizontal, parent), name, geometry.x(), geometry.y(),
                    geometry.width(), geometry.height());
  bar->setRange(0, maximum);
  bar->setValue(position);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setFocusPolicy(Qt::StrongFocus);
  BarKeyFilter::Install(bar);
  BarWheelFilter::Install(bar, sternwirbel::WheelBar::ScrollBar);
  return bar;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, QRect geometry, int minimum, int maximum,
                      int position, int arrowStep, int pageStep) {
  auto* bar = Place(new QSlider(Qt::Horizontal, parent), name, geometry.x(), geometry.y(),
                    geometry.width(), geometry.height());
  bar->setRange(minimum, maximum);
  bar->setValue(position);
  bar->setSingleStep(arrowStep);
  bar->setPageStep(pageStep);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  bar->setFocusPolicy(Qt::StrongFocus);
  BarKeyFilter::Install(bar);
  BarWheelFilter::Install(bar, sternwirbel::WheelBar::TrackBar);
  return bar;
}

}  // namespace

void TForm1::CreateComponents() {
  setWindowTitle(QtText(TextId::WindowTitle));
  setFont(SansSerif(11, Weight::Regular));
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, QColorFromTColor(kWindowColor));
  setPalette(windowPalette);
  resize(1102, 910);

  // Controls drawn on their parent's surface come first: they lie beneath the windowed ones.
  Shape1 = Place(new ShapeWidget(this, kBackdropColor), "Shape1", 0, 0, 1102, 910);
  Image1 = Place(new ImageWidget(this, BackgroundPicture()), "Image1", 640, 616, 600, 600);
  Image1->hide();

  Panel1 = Place(new PanelWidget(this, kBoxColor), "Panel1", 8, 8, 600, 600);
  Shape2 = Place(new ShapeWidget(Panel1, clBlack), "Shape2", 0, 0, 602, 602);
  PaintBox1 = Place(new PaintBoxWidget(Panel1), "PaintBox1", 0, 0, 600, 600);
  PaintBox1->setFont(SansSerif(11, Weight::Regular));

  Edit1 = MakeEdit(this, "Edit1", {488, 616, 121, 21}, QStringLiteral("Edit1"));
  Edit1->hide();

  Panel3 = Place(new PanelWidget(this, clSilver), "Panel3", 616, 8, 321, 601);
  Panel3->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Panel3, Qt::black);
  Shape3 = Place(new ShapeWidget(Panel3, clGray), "Shape3", 1, 1, 319, 599);

  Panel2 = Place(new PanelWidget(Panel3, kBoxColor), "Panel2", 48, 208, 217, 161);
  Label1 = MakeLabel(Panel2, "Label1", {72, 8, 87, 16}, QLatin1Char(' ') + QtText(TextId::Rotation) + QLatin1Char(' '),
                     SansSerif(13, Weight::Bold, true), clWhite);
  Button3 = MakeButton(Panel2, "Button3", {32, 40, 161, 25}, QtText(TextId::WithDarkMatter));
  Button7 =
      MakeButton(Panel2, "Button7", {32, 80, 161, 25}, QtText(TextId::WithoutDarkMatter));
  Button8 = MakeButton(Panel2, "Button8", {32, 120, 161, 25}, QtText(TextId::RigidDisc));

  Panel4 = Place(new PanelWidget(Panel3, kBoxColor), "Panel4", 48, 376, 217, 57);
  Panel4->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Panel4, Qt::white);
  Label2 = MakeLabel(Panel4, "Label2", {16, 8, 119, 16}, QtText(TextId::Inclination),
                     SansSerif(13, Weight::Bold), clWhite);
  ScrollBar2 = MakeScrollBar(Panel4, "ScrollBar2", {15, 28, 153, 12}, kMaxInclinationDegrees, 0);
  Edit3 = MakeEdit(Panel4, "Edit3", {176, 24, 25, 19}, QStringLiteral("0"));

  Panel5 = Place(new PanelWidget(Panel3, kBoxColor), "Panel5", 48, 16, 217, 185);
  Panel5->setFont(SansSerif(11, Weight::Bold));
  SetTextColor(Panel5, Qt::black);
  Label4 =
      MakeLabel(Panel5, "Label4", {20, 12, 176, 16}, QtText(TextId::SpiralStructure),
                SansSerif(13, Weight::Bold), clWhite);
  Label5 = MakeLabel(Panel5, "Label5", {8, 36, 31, 16}, QtText(TextId::Diffuse),
                     SansSerif(13, Weight::Regular), clWhite);
  Label6 = MakeLabel(Panel5, "Label6", {168, 36, 36, 16}, QtText(TextId::Sharp),
                     SansSerif(13, Weight::Regular), clWhite);
  Label7 = MakeLabel(Panel5, "Label7", {20, 72, 168, 16}, QtText(TextId::StarCount),
                     SansSerif(13, Weight::Bold), clWhite);
  TrackBar1 = MakeTrackBar(Panel5, "TrackBar1", {40, 30, 129, 37}, 20, 30, 26, 4, 2);
  Button1 = MakeButton(Panel5, "Button1", {32, 140, 153, 25}, QtText(TextId::Generate));
  Button1->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Button1, Qt::black);
  TrackBar2 = MakeTrackBar(Panel5, "TrackBar2", {12, 90, 137, 32}, 1, 8, 4, 1, 2);
  Edit2 = MakeEdit(Panel5, "Edit2", {150, 90, 49, 19}, QString());

  Panel6 = Place(new PanelWidget(Panel3, kBoxColor), "Panel6", 48, 439, 217, 145);
  Label3 =
      MakeLabel(Panel6, "Label3", {15, 9, 192, 16}, QtText(TextId::SimulationSpeed),
                SansSerif(13, Weight::Bold), clWhite);
  Button6 = MakeButton(Panel6, "Button6", {32, 63, 153, 25}, QtText(TextId::Resume));
  Button4 = MakeButton(Panel6, "Button4", {32, 63, 153, 25}, QtText(TextId::Pause));
  Button5 = MakeButton(Panel6, "Button5", {39, 104, 70, 25}, QtText(TextId::Info));
  Button2 = MakeButton(Panel6, "Button2", {115, 104, 70, 25}, QtText(TextId::End));
  ScrollBar1 = MakeScrollBar(Panel6, "ScrollBar1", {15, 29, 193, 12}, 200, 40);

  Panel7 = Place(new PanelWidget(this, clSilver), "Panel7", 8, 8, 1030, 705);
  Image2 = Place(new ImageWidget(Panel7, InfoPicture()), "Image2", 0, 16, 1030, 630);
  Label8 = MakeLabel(Panel7, "Label8", {872, 667, 145, 16}, QStringLiteral("Sternwirbel 1.0.0.0"),
                     SansSerif(13, Weight::Regular), clBlack);
  Button9 = MakeButton(Panel7, "Button9", {447, 656, 145, 37}, QtText(TextId::BackToSimulation));
  Button9->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Button9, Qt::black);

  QWidget* tabOrder[] = {Button3,   Button7, Button8,   ScrollBar2, Edit3,
                         TrackBar1, Button1, TrackBar2, Edit2,      Button6,
                         Button4,   Button5, Button2,   ScrollBar1, Button9};
  for (std::size_t k = 1; k < std::size(tabOrder); ++k)
    QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);
  QWidget::setTabOrder(Button9, Button3);
}
