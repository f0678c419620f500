#pragma once

#include <QDialog>
#include <QList>

class QShortcut;
class QTableWidget;
class TForm1;

// The key guide on the desktop: every key of the window and the teaching aids (kKeyGuide) in a
// table, with a button that closes it; Esc closes it too. It blocks the window while open but
// runs no event loop of its own, so a running animation goes on beneath it.
class KeyGuideDialog : public QDialog {
 public:
  explicit KeyGuideDialog(QWidget* window);
  QTableWidget* Table;
};

// Shows the window's key guide, made at its first showing.
void ShowKeyGuide(TForm1& form);

// Binds the key guide's command keys to the window: each runs its command wherever the focus
// is in the window (Alt+L the aids switch, F1 the key guide). Given another window of the
// program (the aids panel's own), binds them there too, and returns those keys.
QList<QShortcut*> BindCommandKeys(TForm1& form, QWidget* window = nullptr);
