// The window's layout (handlers/windowlayout.h) as widgets: every control at its row's place in
// device pixels, with its caption, font, colours and the table's tab order. Nothing here is
// anchored or scaled except Shape1, which fills the window.

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include "handlers/windowlayout.h"
#include "ui/barkeyfilter.h"
#include "ui/barwheelfilter.h"
#include "ui/colors.h"
#include "ui/imagewidget.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/resources/pictures.h"
#include "ui/resources/qttext.h"
#include "ui/shapewidget.h"
#include "ui/unit1.h"

using namespace sternwirbel;

namespace {

// Greys with three equal bytes, so the byte order of TColor makes no difference. The backdrop is
// one step darker than the window: 82 against 83 in each channel.
constexpr TColor kWindowColor = 0x535353;
constexpr TColor kBackdropColor = 0x525252;
constexpr TColor kBoxColor = 0x5F5F5F;

enum class Weight { Regular, Bold };

// The window's typeface at a pixel height; the name maps to an installed substitute.
QFont SansSerif(int pixelHeight, Weight weight, bool underline = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  // Pixels, not points: the rows' places are in pixels too, and a point size would follow the
  // screen's resolution, so captions could outgrow their controls.
  font.setPixelSize(pixelHeight);
  font.setBold(weight == Weight::Bold);
  font.setUnderline(underline);
  return font;
}

// Labels draw their text with WindowText, buttons with ButtonText and edits with Text; setting all
// three lets one function serve each kind. The palette is a copy, so the widget's other colours
// stay as they were.
void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::ButtonText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

// The widget at its row's place in the window's layout, under the row's name.
template <class Widget>
Widget* Place(Widget* widget, const char* name) {
  const LayoutRow& row = LayoutOf(name);
  // ConnectHandlers and the tab order loop look the widget up by this name; under another name
  // findChild would return null.
  widget->setObjectName(QString::fromLatin1(name));
  // Left and top count from the parent's corner, so a row for a button in Panel2 holds its place
  // within Panel2, not within the window.
  widget->setGeometry(row.left, row.top, row.width, row.height);
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                  TColor color) {
  auto* label = Place(new QLabel(caption, parent), name);
  label->setFont(font);
  SetTextColor(label, QColorFromTColor(color));
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = Place(new QPushButton(caption, parent), name);
  // Enter on a focused button clicks it, as the space bar does.
  button->setAutoDefault(true);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text) {
  auto* edit = Place(new QLineEdit(text, parent), name);
  // Set on the edit itself, because a child otherwise inherits its parent's font: Edit3 would take
  // Panel4's bold 13 pixels.
  edit->setFont(SansSerif(11, Weight::Regular));
  SetTextColor(edit, Qt::black);
  return edit;
}

// A bar's range, start position and steps from its row.
template <class Bar>
Bar* PlaceBar(Bar* bar, const char* name) {
  const BarRange& range = LayoutOf(name).bar;
  Place(bar, name);
  bar->setRange(range.minimum, range.maximum);
  // After the range, because setValue clamps to the range in force: a new bar spans 0 to 99, so a
  // start position of 150 set first would become 99. No handler hears the change, as
  // ConnectHandlers runs later.
  bar->setValue(range.position);
  bar->setSingleStep(range.lineStep);
  bar->setPageStep(range.pageStep);
  // A QScrollBar takes no focus by default; without this neither Tab nor a click would bring the
  // keyboard to it.
  bar->setFocusPolicy(Qt::StrongFocus);
  BarKeyFilter::Install(bar);
  return bar;
}

QScrollBar* MakeScrollBar(QWidget* parent, const char* name) {
  auto* bar = PlaceBar(new QScrollBar(Qt::Horizontal, parent), name);
  BarWheelFilter::Install(bar, sternwirbel::WheelBar::ScrollBar);
  return bar;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name) {
  auto* bar = PlaceBar(new QSlider(Qt::Horizontal, parent), name);
  bar->setTickPosition(QSlider::TicksBelow);
  // One mark for each position: a range of 0 to 4 would show five.
  bar->setTickInterval(1);
  BarWheelFilter::Install(bar, sternwirbel::WheelBar::TrackBar);
  return bar;
}

}  // namespace

// Parents are made before their children, since each constructor reads a member pointer that holds
// nothing valid until it is assigned here. The parent chain also owns the widgets, so none is
// deleted by hand.
void TForm1::CreateComponents() {
  setWindowTitle(QtText(TextId::WindowTitle));
  setFont(SansSerif(11, Weight::Regular));
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, QColorFromTColor(kWindowColor));
  setPalette(windowPalette);
  const LayoutRow& window = LayoutOf("Form1");
  // Qt holds back the resize event of a window that is not yet visible until just before it is
  // shown. That is why resizeEvent, which uses Shape1, does not run before the next lines have
  // made it.
  resize(window.width, window.height);

  // Controls drawn on their parent's surface come first: they lie beneath the windowed ones.
  Shape1 = Place(new ShapeWidget(this, kBackdropColor), "Shape1");
  Image1 = Place(new ImageWidget(this, BackgroundPicture()), "Image1");
  // An explicit hide() lasts: showing the window later shows its other children but leaves this
  // one hidden.
  Image1->hide();

  Panel1 = Place(new PanelWidget(this, kBoxColor), "Panel1");
  // Made before PaintBox1 because later siblings lie on top; in the other order this rectangle
  // would cover the drawing area wherever the two overlap.
  Shape2 = Place(new ShapeWidget(Panel1, clBlack), "Shape2");
  PaintBox1 = Place(new PaintBoxWidget(Panel1), "PaintBox1");
  PaintBox1->setFont(SansSerif(11, Weight::Regular));

  Edit1 = MakeEdit(this, "Edit1", QStringLiteral("Edit1"));
  Edit1->hide();

  Panel3 = Place(new PanelWidget(this, clSilver), "Panel3");
  // Inherited down the parent chain: the buttons of Panel2 and Panel6 are given no font of their
  // own and take this one.
  Panel3->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Panel3, Qt::black);
  Shape3 = Place(new ShapeWidget(Panel3, clGray), "Shape3");

  Panel2 = Place(new PanelWidget(Panel3, kBoxColor), "Panel2");
  Label1 =
      MakeLabel(Panel2, "Label1", QLatin1Char(' ') + QtText(TextId::Rotation) + QLatin1Char(' '),
                SansSerif(13, Weight::Bold, true), clWhite);
  Button3 = MakeButton(Panel2, "Button3", QtText(TextId::WithDarkMatter));
  Button7 = MakeButton(Panel2, "Button7", QtText(TextId::WithoutDarkMatter));
  Button8 = MakeButton(Panel2, "Button8", QtText(TextId::RigidDisc));

  Panel4 = Place(new PanelWidget(Panel3, kBoxColor), "Panel4");
  Panel4->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Panel4, Qt::white);
  Label2 = MakeLabel(Panel4, "Label2", QtText(TextId::Inclination), SansSerif(13, Weight::Bold),
                     clWhite);
  ScrollBar2 = MakeScrollBar(Panel4, "ScrollBar2");
  Edit3 = MakeEdit(Panel4, "Edit3", QStringLiteral("0"));

  Panel5 = Place(new PanelWidget(Panel3, kBoxColor), "Panel5");
  Panel5->setFont(SansSerif(11, Weight::Bold));
  SetTextColor(Panel5, Qt::black);
  Label4 = MakeLabel(Panel5, "Label4", QtText(TextId::SpiralStructure), SansSerif(13, Weight::Bold),
                     clWhite);
  Label5 =
      MakeLabel(Panel5, "Label5", QtText(TextId::Diffuse), SansSerif(13, Weight::Regular), clWhite);
  Label6 =
      MakeLabel(Panel5, "Label6", QtText(TextId::Sharp), SansSerif(13, Weight::Regular), clWhite);
  Label7 =
      MakeLabel(Panel5, "Label7", QtText(TextId::StarCount), SansSerif(13, Weight::Bold), clWhite);
  TrackBar1 = MakeTrackBar(Panel5, "TrackBar1");
  Button1 = MakeButton(Panel5, "Button1", QtText(TextId::Generate));
  Button1->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Button1, Qt::black);
  TrackBar2 = MakeTrackBar(Panel5, "TrackBar2");
  Edit2 = MakeEdit(Panel5, "Edit2", QString());

  Panel6 = Place(new PanelWidget(Panel3, kBoxColor), "Panel6");
  Label3 = MakeLabel(Panel6, "Label3", QtText(TextId::SimulationSpeed), SansSerif(13, Weight::Bold),
                     clWhite);
  Button6 = MakeButton(Panel6, "Button6", QtText(TextId::Resume));
  Button4 = MakeButton(Panel6, "Button4", QtText(TextId::Pause));
  Button5 = MakeButton(Panel6, "Button5", QtText(TextId::Info));
  Button2 = MakeButton(Panel6, "Button2", QtText(TextId::End));
  ScrollBar1 = MakeScrollBar(Panel6, "ScrollBar1");

  // Made after Panel1 and Panel3, so it lies above them wherever they overlap.
  Panel7 = Place(new PanelWidget(this, clSilver), "Panel7");
  Image2 = Place(new ImageWidget(Panel7, InfoPicture()), "Image2");
  Label8 = MakeLabel(Panel7, "Label8", QStringLiteral("Sternwirbel 1.0.0.0"),
                     SansSerif(13, Weight::Regular), clBlack);
  Button9 = MakeButton(Panel7, "Button9", QtText(TextId::BackToSimulation));
  Button9->setFont(SansSerif(13, Weight::Bold));
  SetTextColor(Button9, Qt::black);

  // The tab order is the layout's, wrapping around from the last control to the first.
  QWidget* first = nullptr;
  QWidget* previous = nullptr;
  // Runs after all controls are made, as findChild must find each of them. For tab stops A, B and
  // C the loop links A to B and B to C, and the call after it links C back to A.
  for (const LayoutRow& row : kWindowLayout) {
    if (!row.tabStop) continue;
    // A row marked as a tab stop must name a control made above. The window's own row cannot be
    // one, since findChild searches only below the window. The name's length is passed along, so
    // it needs no terminating zero.
    auto* control = findChild<QWidget*>(
        QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())));
    if (previous != nullptr)
      QWidget::setTabOrder(previous, control);
    else
      first = control;
    previous = control;
  }
  QWidget::setTabOrder(previous, first);
}
