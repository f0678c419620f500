// The key guide lists every key the window and the teaching aids answer, and only those: the
// bars' and the probe's keys as the window dispatches them (BarKeyOf), and every shortcut bound
// in the window, each of which runs what the guide says. F1 and the aids panel's button show
// it, with every row of the guide.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QtTest>
#include <set>
#include <utility>
#include <vector>

#include "handlers/keyguide.h"
#include "ui/aidspanel.h"
#include "ui/barkeyfilter.h"
#include "ui/keyguidedialog.h"
#include "ui/panelwidget.h"
#include "ui/resources/qttext.h"
#include "windowfixture.h"

using sternwirbel::BarKey;
using sternwirbel::kKeyGuide;

namespace {

// Every key a keyboard has that Qt names, with no modifier and on the keypad.
std::vector<std::pair<int, Qt::KeyboardModifiers>> EveryKey() {
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
    keys.emplace_back(key, Qt::NoModifier);
  for (int key = Qt::Key_Escape; key <= Qt::Key_Direction_R; ++key) {
    keys.emplace_back(key, Qt::NoModifier);
    keys.emplace_back(key, Qt::KeypadModifier);
  }
  return keys;
}

QKeySequence GuideSequence(const sternwirbel::CommandKey& key) {
  return key.alt ? QKeySequence(QStringLiteral("Alt+%1").arg(QLatin1Char(key.letter)))
                 : QKeySequence(QStringLiteral("F%1").arg(key.function));
}

}  // namespace

class TestKeyGuide : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplicationOnce(); }
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  // Each bar key the window dispatches is in the guide, and each one the guide lists is one
  // the window dispatches.
  void barKeysAreTheDispatchedOnes() {
    std::set<BarKey> dispatched;
    for (const auto& [code, modifiers] : EveryKey()) {
      const QKeyEvent event(QEvent::KeyPress, code, modifiers);
      if (const auto key = BarKeyOf(event)) {
        QVERIFY2(sternwirbel::KeyGuideLists(*key),
                 qPrintable(QKeySequence(code).toString() + " is not in the guide"));
        dispatched.insert(*key);
      }
    }
    for (const auto& row : kKeyGuide)
      for (int key = 0; key <= static_cast<int>(BarKey::End); ++key)
        if (row.barKeys & sternwirbel::BarKeyBit(static_cast<BarKey>(key)))
          QVERIFY2(dispatched.count(static_cast<BarKey>(key)),
                   qPrintable(QtText(row.keys) + " lists a key nothing dispatches"));
  }

  // Every shortcut bound anywhere in the window (a QShortcut or a button's own) is a command
  // key of the guide, and every command key of the guide is bound once.
  void shortcutsAreTheGuidesCommandKeys() {
    std::multiset<QString> bound;
    for (const QShortcut* shortcut : form_->findChildren<QShortcut*>())
      bound.insert(shortcut->key().toString());
    for (const QAbstractButton* button : form_->findChildren<QAbstractButton*>())
      if (!button->shortcut().isEmpty()) bound.insert(button->shortcut().toString());
    std::multiset<QString> guide;
    for (const auto& row : kKeyGuide)
      if (row.command) guide.insert(GuideSequence(row.commandKey).toString());
    QCOMPARE(bound, guide);
  }

  // Each command key does what the guide says wherever the focus is: Alt+L opens and closes
  // the aids panel, F1 shows the guide; and the aids panel's button shows it too.
  void commandKeysRunTheirCommands() {
    AidsPanel& aids = form_->Aids();
    form_->Button9->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(aids.Panel->isVisible());
    QTest::keyClick(form_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(!aids.Panel->isVisible());

    QVERIFY(!form_->findChild<KeyGuideDialog*>());
    QTest::keyClick(form_.get(), Qt::Key_F1);
    auto* guide = form_->findChild<KeyGuideDialog*>();
    QVERIFY(guide);
    QTRY_VERIFY(guide->isVisible());
    QTest::keyClick(guide, Qt::Key_Escape);
    QTRY_VERIFY(!guide->isVisible());

    QTest::keyClick(form_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(aids.Panel->isVisible());
    QTest::mouseClick(aids.KeyGuideButton, Qt::LeftButton);
    QTRY_VERIFY(guide->isVisible());
  }

  // The guide shows every row of the table, in its order, in the program's language.
  void guideShowsEveryRow() {
    ShowKeyGuide(*form_);
    auto* guide = form_->findChild<KeyGuideDialog*>();
    QVERIFY(guide);
    QCOMPARE(guide->Table->rowCount(), static_cast<int>(kKeyGuide.size()));
    for (int row = 0; row < guide->Table->rowCount(); ++row) {
      const auto& entry = kKeyGuide[static_cast<std::size_t>(row)];
      QCOMPARE(guide->Table->item(row, 0)->text(), QtText(entry.keys));
      QCOMPARE(guide->Table->item(row, 1)->text(), QtText(entry.action));
    }
  }
};

QTEST_MAIN(TestKeyGuide)
#include "tst_keyguide.moc"
