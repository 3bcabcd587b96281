// The parameter panel's own commands as the main window calls them: the choice lists behind
// the drop arrows; the launchers of the array and element editors and of the course-width
// proposal; the control keys of the window's key preview; the Parameters menu's entries.
#pragma once

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

class ChoiceLists {
public:
  virtual ~ChoiceLists() = default;
  // imgDropList(field): the list of the values field `field` takes.
  virtual void OpenChoiceList(QWidget& main, int field) = 0;
};

inline InterfaceSlot<ChoiceLists> TheChoiceLists{"panel's choice lists"};

class PanelLaunchers {
public:
  virtual ~PanelLaunchers() = default;
  virtual void imgArrayType_Click(QWidget& main) = 0;
  virtual void imgElementType_Click(QWidget& main) = 0;
  virtual void cmdCalcWidth_Click(QWidget& main) = 0;
  // The window's key preview: every character typed anywhere in it, before its control
  // gets it (the control still does).
  virtual void Form_KeyPress(QWidget& main, int key_ascii) = 0;
  virtual void mnuUnits_Click(QWidget& main) = 0;
  virtual void mnuOtherParams_Click(QWidget& main) = 0;
};

inline InterfaceSlot<PanelLaunchers> ThePanelLaunchers{"panel's launchers"};

} // namespace tessaly
