#include "ui/startup.h"

#include <QApplication>
#include <QMessageBox>

#include "resources/fonts.h"
#include "resources/pictures.h"
#include "resources/visualstyle.h"

void PrepareApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Sternwirbel"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
  QApplication::setWindowIcon(ApplicationIcon());
  InstallFontSubstitutes();
  if (!ApplyVisualStyle(application, kStartStyleName)) {
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QStringLiteral("Stil '%1' nicht gefunden.").arg(kStartStyleName));
  }
}
