#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "handlers/formhandlers.h"
#include "model/galaxystate.h"
#include "ui/widgetcontrols.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class ImageWidget;
class PaintBoxWidget;
class PanelWidget;
class ShapeWidget;
class FormHost;
class AidsPanel;

// The main window: the layout of all controls, bound to the handlers that connect them to the
// galaxy model. It owns its controls; the model state is owned by the caller and outlives
// the window.
class TForm1 : public QWidget {
 public:
  explicit TForm1(sternwirbel::GalaxyState& state, QWidget* parent = nullptr);
  ~TForm1() override;

  // Receives the message of a run-time error that ended a handler. The default shows an error
  // box captioned with the application's name; tests replace it.
  using ErrorReporter = std::function<void(QWidget* window, const QString& message)>;
  static void SetErrorReporter(ErrorReporter reporter);
  static void ReportError(QWidget* window, const QString& message);

  // Components, in the layout's declaration order.
  PanelWidget* Panel1;
  PaintBoxWidget* PaintBox1;
  QLineEdit* Edit1;
  ImageWidget* Image1;
  PanelWidget* Panel3;
  PanelWidget* Panel2;
  QLabel* Label1;
  PanelWidget* Panel4;
  QLabel* Label2;
  PanelWidget* Panel5;
  QSlider* TrackBar1;
  QPushButton* Button1;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  PanelWidget* Panel6;
  QPushButton* Button6;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button2;
  QLabel* Label3;
  QScrollBar* ScrollBar1;
  QPushButton* Button3;
  QPushButton* Button7;
  QPushButton* Button8;
  QLabel* Label7;
  QSlider* TrackBar2;
  QLineEdit* Edit2;
  QScrollBar* ScrollBar2;
  QLineEdit* Edit3;
  ShapeWidget* Shape1;
  ShapeWidget* Shape2;
  ShapeWidget* Shape3;
  PanelWidget* Panel7;
  ImageWidget* Image2;
  QPushButton* Button9;
  QLabel* Label8;

  // The handlers, each run as its event would run it (see FormHandlers).
  void FormCreate();
  void FormActivate();
  void Button1Click();
  void TrackBar2Change();
  void ScrollBar2Change();
  void Button5Click();
  void Button9Click();
  void Button3Click();
  void Button7Click();
  void Button8Click();
  void ScrollBar1Change();
  void Button4Click();
  void Button6Click();
  void Button2Click();
  void FormClose();

  // The model's way to this window's drawing area and message queue.
  FormHost& Host() { return *host_; }
  // The teaching aids below the drawing area.
  AidsPanel& Aids() { return *aids_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Every close of the window runs FormClose. The window stays until every animation loop has
  // ended and control is back in the application's message loop, which then returns 0.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateComponents();
  // Binds each row of FormBindings: its control's click or change runs its handler.
  void ConnectHandlers();

  std::unique_ptr<FormHost> host_;
  WidgetControls controls_{*this};
  std::unique_ptr<sternwirbel::FormHandlers> handlers_;
  std::unique_ptr<AidsPanel> aids_;
  bool activated_ = false;
};
