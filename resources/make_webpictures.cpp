// Writes the pictures of the browser's page, drawn by the same code as the window's: the info
// picture (info.png), the page's icon (icon.png) and the installed application's icons
// (icon-192.png, icon-512.png), into the folder given as the only argument.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "resources/fonts.h"
#include "resources/pictures.h"

namespace {
// The page's icon: browsers scale it down for the tab and up for a bookmark or the desktop.
constexpr int kPageIconSize = 64;
// The sizes an installable web application names in its manifest: a launcher's and a splash
// screen's.
constexpr int kInstalledIconSizes[] = {192, 512};
}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_webpictures FOLDER\n");
    return 2;
  }
  // The info picture's text in the same typeface as the window's.
  InstallFontSubstitutes();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  if (!InfoPicture().save(folder.filePath(QStringLiteral("info.png")))) return 1;
  if (!IconPicture(kPageIconSize).save(folder.filePath(QStringLiteral("icon.png")))) return 1;
  for (const int size : kInstalledIconSizes) {
    if (!IconPicture(size).save(folder.filePath(QStringLiteral("icon-%1.png").arg(size)))) return 1;
  }
  return 0;
}
