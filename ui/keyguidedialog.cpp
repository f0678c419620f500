/*
 * Fills a two-column table from kKeyGuide and binds that same table's command keys to shortcuts,
 * so the guide and the working keys come from one list. A row with a command becomes a shortcut in
 * BindCommandKeys, which passes the command to Run; rows without one are only displayed.
 * ShowKeyGuide is itself one of those commands and keeps a single dialog for each form.
 */
#include "ui/keyguidedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "handlers/keyguide.h"
#include "ui/aidspanel.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"

using sternwirbel::KeyCommand;
using sternwirbel::kKeyGuide;
using sternwirbel::TextId;

namespace {

constexpr int kActionWidth = 480;  // pixels

// Counts from the first key of a range: letter 'L' is 11 past 'A' and gives Alt+L, function 1
// gives F1. The letter must therefore be a capital from A to Z, and function keys count from 1;
// function is read only when alt is false.
QKeySequence SequenceOf(const sternwirbel::CommandKey& key) {
  if (key.alt) return QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_A + (key.letter - 'A')));
  return QKeySequence(static_cast<Qt::Key>(Qt::Key_F1 + (key.function - 1)));
}

void Run(TForm1& form, KeyCommand command) {
  switch (command) {
    case KeyCommand::ToggleAids:
      // A click rather than a call to the panel, so the switch's own state changes and its signals
      // run as for the mouse.
      form.Aids().Switch->click();
      return;
    case KeyCommand::ShowKeyGuide:
      ShowKeyGuide(form);
      return;
  }
}

}  // namespace

KeyGuideDialog::KeyGuideDialog(QWidget* window) : QDialog(window) {
  setObjectName(QStringLiteral("KeyGuide"));
  setWindowTitle(QtText(TextId::KeyGuideTitle));
  auto* layout = new QVBoxLayout(this);
  Table = new QTableWidget(static_cast<int>(kKeyGuide.size()), 2, this);
  Table->setAccessibleName(QtText(TextId::KeyGuideTitle));
  Table->setHorizontalHeaderLabels(
      {QtText(TextId::KeyGuideKeyColumn), QtText(TextId::KeyGuideActionColumn)});
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::NoSelection);
  Table->setWordWrap(true);
  for (int row = 0; row < Table->rowCount(); ++row) {
    const sternwirbel::KeyGuideRow& entry = kKeyGuide[static_cast<std::size_t>(row)];
    Table->setItem(row, 0, new QTableWidgetItem(QtText(entry.keys)));
    Table->setItem(row, 1, new QTableWidgetItem(QtText(entry.action)));
  }
  // The whole table in view: the keys as wide as they are, the actions wrapped at a fixed
  // width, each row as high as its text.
  Table->resizeColumnToContents(0);
  // The width has to be set before the rows are resized, because the wrapped text's height depends
  // on it.
  Table->setColumnWidth(1, kActionWidth);
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->resizeRowsToContents();
  // Header, rows and the frame's top and bottom edges add up to the minimum height; the row
  // heights are final only after resizeRowsToContents.
  int height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth();
  for (int row = 0; row < Table->rowCount(); ++row) height += Table->rowHeight(row);
  Table->setMinimumSize(Table->columnWidth(0) + kActionWidth + 2 * Table->frameWidth(), height);
  layout->addWidget(Table);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QtText(TextId::KeyGuideClose), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void ShowKeyGuide(TForm1& form) {
  // The dialog is a child of the form, and closing only hides it, so a later call finds it here
  // and opens it again.
  auto* dialog = form.findChild<KeyGuideDialog*>();
  if (!dialog) dialog = new KeyGuideDialog(&form);
  // Window-modal without an event loop of its own: the focus comes back where it was when it
  // closes.
  dialog->open();
}

QList<QShortcut*> BindCommandKeys(TForm1& form, QWidget* window) {
  QList<QShortcut*> keys;
  for (const sternwirbel::KeyGuideRow& row : kKeyGuide) {
    if (!row.command) continue;
    // Owned by the window it works in, and deleted with it.
    auto* shortcut = new QShortcut(SequenceOf(row.commandKey), window != nullptr ? window : &form);
    const KeyCommand command = *row.command;
    QObject::connect(shortcut, &QShortcut::activated, &form,
                     [&form, command] { Run(form, command); });
    keys << shortcut;
  }
  return keys;
}
