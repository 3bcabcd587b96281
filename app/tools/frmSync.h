// frmSync ("Scat File Syncronize"): asks whether to synchronise the scatterer files of an
// earlier DOS version of the model and lets the user pick that version's folder. The
// synchronisation itself is not part of this program: "Yes" does nothing.
#pragma once

#include <QDialog>

#include "common/shared_state.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class DirListBox;
class DriveListBox;
} // namespace platform

namespace tessaly {

class frmSync : public QDialog {
  Q_OBJECT

public:
  explicit frmSync(const SharedState& shared, QWidget* parent = nullptr);

  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel* lblQuestion;
  platform::DriveListBox* Drive1;
  platform::DirListBox* Dir1;
  QCheckBox* Check1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

} // namespace tessaly
