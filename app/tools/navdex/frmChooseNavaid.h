// The navaid chooser of the facility lookup: the rows of a list page; a click on a listed
// row answers ">>" and the row number in the mailbox and closes the chooser.
#pragma once

#include <QDialog>

class QLabel;

namespace platform {
class FlexGrid;
}

namespace tessaly {

class frmChooseNavaid : public QDialog {
  Q_OBJECT

public:
  // `vor` titles columns 3 and 4 "Location" and "State" instead of "Airport" and "Runway".
  frmChooseNavaid(QWidget* parent, bool vor);

  void grdDoc_Click();

  platform::FlexGrid* grdDoc;
  QLabel* lblNumNavaids;
  QLabel* Label1;
  QLabel* lblLat;
  QLabel* lblIdent;
};

} // namespace tessaly
