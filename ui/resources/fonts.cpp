/*
 * Qt tries the substitutes in list order, Liberation Sans before DejaVu Sans.
 */
#include "ui/resources/fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes() {
  const QStringList substitutes{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}
