// Writes what the browser's page takes from the window's own code into the folder given as
// the only argument: the info page as HTML text and vector sketches (infopage.html, to be put
// into the page's Image2) and the icon (icon.png).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "resources/fonts.h"
#include "resources/infopagehtml.h"
#include "resources/pictures.h"

namespace {
// The page's icon: browsers scale it down for the tab and up for a bookmark or the desktop.
constexpr int kPageIconSize = 64;
}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_webpictures FOLDER\n");
    return 2;
  }
  // The sketches' labels measured in the same typeface as the window's.
  InstallFontSubstitutes();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  QFile infoPage(folder.filePath(QStringLiteral("infopage.html")));
  if (!infoPage.open(QIODevice::WriteOnly)) return 1;
  if (infoPage.write(InfoPageHtml().toUtf8()) < 0 || !infoPage.flush()) return 1;
  if (!IconPicture(kPageIconSize).save(folder.filePath(QStringLiteral("icon.png")))) return 1;
  return 0;
}
