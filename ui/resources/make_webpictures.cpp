// Writes what the browser's page takes from the window's own code into the folder given as
// the only argument: the info page as HTML text and vector sketches in every language of the
// catalogue (infopage-de.html, infopage-en.html, ..., to be put into the page's Image2), the page's
// icon (icon.png) and the installed application's icons (icon-192.png, icon-512.png).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "ui/resources/fonts.h"
#include "ui/resources/infopagehtml.h"
#include "ui/resources/pictures.h"
#include "ui/resources/qttext.h"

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
  // The sketches' labels measured in the same typeface as the window's.
  InstallFontSubstitutes();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  for (const sternwirbel::CatalogueLanguage& language : sternwirbel::kCatalogue) {
    sternwirbel::SetLanguage(language.code);
    QFile infoPage(
        folder.filePath(QStringLiteral("infopage-%1.html").arg(FromUtf8(language.code))));
    if (!infoPage.open(QIODevice::WriteOnly)) return 1;
    if (infoPage.write(InfoPageHtml().toUtf8()) < 0 || !infoPage.flush()) return 1;
  }
  if (!IconPicture(kPageIconSize).save(folder.filePath(QStringLiteral("icon.png")))) return 1;
  for (const int size : kInstalledIconSizes) {
    if (!IconPicture(size).save(folder.filePath(QStringLiteral("icon-%1.png").arg(size)))) return 1;
  }
  return 0;
}
