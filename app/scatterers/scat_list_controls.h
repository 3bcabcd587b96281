// The scatterer list's controls around the main window's table: the folder button and its
// label, the new-scatterer buttons, the reference-point label and the hidden test button.
#pragma once

#include <QObject>

class QToolButton;
class QPushButton;

class QWidget;

namespace tessaly {

class ScatListControls : public QObject {
  Q_OBJECT

public:
  explicit ScatListControls(QWidget& window);

  // Chooses a new scatterer folder; a cancelled choice keeps the old one.
  void imgChangeScatDir_Click();
  // Steps the reference point and redraws the plan view with it.
  void lblScatRefPoint_Click();

  QToolButton* imgChangeScatDir;
  QToolButton* imgPlateScatCreate;
  QToolButton* imgWireScatCreate;
  QPushButton* Command1; // never shown

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& window_;
};

// The main window's controls, created on first use.
ScatListControls& ScatListControlsOf();

// Joins the controls and the file list to the main window's table when the start-up lays it
// out.
void JoinScatFileList();
class ScatFileListLink;
// The file list as the table's cell editor refills it.
ScatFileListLink& MainWindowScatFileListLink();

} // namespace tessaly
