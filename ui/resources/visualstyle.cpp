#include "ui/resources/visualstyle.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyleFactory>

#include "ui/resources/focusframestyle.h"

namespace {

struct VisualStyle {
  QString Name;
  QString StyleSheetPath;
};

const VisualStyle kStyles[] = {
    {QStringLiteral("Aqua Light Slate"), QStringLiteral(":/styles/aqua-light-slate.qss")},
};

QPalette SlatePalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0xc3, 0xcb, 0xd3));
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Button, QColor(0xdc, 0xe3, 0xea));
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6e, 0xa5));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Light, QColor(0xf0, 0xf4, 0xf8));
  palette.setColor(QPalette::Dark, QColor(0x4a, 0x55, 0x61));
  return palette;
}

}  // namespace

// The style sheets are compiled into this static library; its resources must be registered
// before the first lookup, since the linker keeps no initializer of its own for them.
// (Outside any namespace, as the registration function is declared globally.)
static void RegisterCompiledResources() { Q_INIT_RESOURCE(resources); }

bool ApplyVisualStyle(QApplication& application, const QString& name) {
  RegisterCompiledResources();
  for (const VisualStyle& style : kStyles) {
    if (style.Name != name) continue;
    QFile sheet(style.StyleSheetPath);
    if (!sheet.open(QIODevice::ReadOnly)) return false;
    application.setStyle(new FocusFrameStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    application.setPalette(SlatePalette());
    application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
  }
  return false;
}
