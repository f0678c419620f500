/*
 * Makes the black frame background and gathers the icon, drawn separately at each size, into one
 * QIcon.
 */
#include "ui/resources/pictures.h"

#include "model/galaxystate.h"

QImage BackgroundPicture() {
  QImage picture(sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize,
                 QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(IconPicture(size)));
  return icon;
}
