#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn unscaled at the widget's top-left corner, on its parent's surface.
class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, QImage picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
