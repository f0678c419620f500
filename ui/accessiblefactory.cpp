#include "ui/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QWidget>

namespace {

// Asked for each class of an object's class chain, the object's own first, before the
// toolkit's factory: the two classes whose own interfaces are the toolkit's scroll areas'.
QAccessibleInterface* ScrollAreaAsPlainWidget(const QString& className, QObject* object) {
  if (className != QLatin1StringView("QScrollArea") &&
      className != QLatin1StringView("QAbstractScrollArea"))
    return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget ? new QAccessibleWidget(widget, QAccessible::Client) : nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(ScrollAreaAsPlainWidget);
}
