// Writes the application icon for the desktop's icon theme: PNG files at the sizes the theme
// asks for and one SVG, into the folder given as the only argument, laid out as
// <size>x<size>/apps/<name>.png and scalable/apps/<name>.svg.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "ui/resources/pictures.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons FOLDER NAME\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int size : {48, 64, 128, 256}) {
    const QString sub = QStringLiteral("%1x%1/apps").arg(size);
    if (!folder.mkpath(sub) || !IconPicture(size).save(folder.filePath(sub + "/" + name + ".png")))
      return 1;
  }
  if (!folder.mkpath(QStringLiteral("scalable/apps"))) return 1;
  QFile svg(folder.filePath(QStringLiteral("scalable/apps/") + name + ".svg"));
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  svg.write(IconSvg().toUtf8());
  return 0;
}
