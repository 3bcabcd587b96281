// The event filter that gives the boxes of an ILS flight dialog their entry rules: blue while
// focused, only number characters, unit letters converting by box kind, Enter ending the
// entry and moving on, the locale's separator on leaving.
#pragma once

#include <vector>

#include <QObject>

#include "navaid/ils_flight_tables.h"

class QLineEdit;
class QWidget;

namespace tessaly {

class FlightBoxEntry : public QObject {
  Q_OBJECT

public:
  // `after_last` takes the focus where the layout's focus order says -1 (the OK button).
  FlightBoxEntry(const FlightDialogLayout& layout, std::vector<QLineEdit*> boxes,
                 QWidget* after_last, QObject* parent);

  // Ends the entry of the box: number rewritten, rules applied, focus moved on.
  void EndEntry(int box);

  static void Paint(QLineEdit* box, bool focused);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int BoxIndex(const QObject* watched) const;
  bool KeyDown(int box, int key, Qt::KeyboardModifiers modifiers, const QString& text);
  void FocusIn(int box);
  void FocusOut(int box);

  const FlightDialogLayout& layout_;
  std::vector<QLineEdit*> boxes_;
  QWidget* after_last_;
};

} // namespace tessaly
