// frmCASResults ("Tabulate CAS Results"): the user gathers critical-area tables of VOR
// studies from the folders into a list, then tabulates them into the program's results file
// for a spreadsheet or regroups their rows into one table per scatterer and rotation.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "studies/cas_tabulation.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class DriveListBox;
class DirListBox;
class FileListBox;
} // namespace platform

namespace tessaly {

class frmCASResults : public QWidget {
  Q_OBJECT

public:
  explicit frmCASResults(QWidget* parent = nullptr);

  platform::DriveListBox* Drive1;
  platform::DirListBox* Dir1;
  platform::FileListBox* File1;
  QPushButton* cmdAdd;   // Add --->
  QPushButton* Command2; // Add All--->
  QPushButton* Command1; // <---Remove
  QListWidget* lstCasFiles;
  QLabel* lblStatus;
  QPushButton* cmdGo; // Tabulate
  QPushButton* cmdCombine;

  // Event handlers, as a user's click calls them.
  void cmdAdd_Click();
  void Command2_Click();
  void Command1_Click();
  void cmdGo_Click();
  void cmdCombine_Click();

  // The chosen tables, in list order.
  std::vector<std::string> ChosenTables() const;

private:
  void BuildControls();
  void AddFile(const QString& name);
  void ShowProgress(int percent);
  void ShowOutcome(const CasTabulationResult& result, bool any_table);
};

// Shows the window modeless, loading it when it is not loaded.
void ShowCasResults();

} // namespace tessaly
