// frmMenu: a popup menu of up to five text items; the clicked item's index goes to the
// shared byte bytMenuChoice.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QDialog>

#include "common/shared_state.h"

class QLabel;

namespace tessaly {

class frmMenu : public QDialog {
  Q_OBJECT

public:
  explicit frmMenu(SharedState& shared, QWidget* parent = nullptr);

  int Highlighted() const { return highlighted_; }
  void lblMenu_MouseMove(int index);
  void lblMenu_Click(int index);

  std::array<QLabel*, 5> lblMenu;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Paint(int index, bool inverted);

  SharedState& shared_;
  int highlighted_ = 0;
};

// Shows the menu with `items` (up to five) at the screen point `at`, as tall as its items,
// and waits for the click; the index clicked, also left in bytMenuChoice.
uint8_t ShowMenuAt(SharedState& shared, QWidget& owner, QPoint at,
                   const std::vector<QString>& items);

} // namespace tessaly
