// The scatterer file list (lstScat) of the main window: it opens over the table's file
// columns with the files of the scatterer folder, and a double-click, Enter or the right
// button writes the chosen files into the table's rows. A file of the other navaid family
// is only taken as a compatible copy the user agrees to create.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QObject>

#include "common/scat_file_scan.h"

class QListWidget;

class QWidget;

namespace tessaly {

struct ListPlacement;

class ScatFileList : public QObject {
  Q_OBJECT

public:
  explicit ScatFileList(QWidget& window);

  // Fills the list, places it over the current cell, shows and focuses it. A non-zero
  // `family_only` lists the scenario's family only; zero lists every kind while the state
  // bit "show all scatterers found" is set.
  void ShowScatFileList(uint8_t family_only);
  // The scan alone: the list, the name and comment tables and the count.
  void FillScatFileList(uint8_t family_only);

  // Event handlers, as the window system calls them; tests call them directly. Keys are Qt
  // key codes; the key handlers return true when they took the key.
  void lstScat_DblClick();
  bool lstScat_KeyDown(int qt_key);
  bool lstScat_KeyPress(int character_code);
  void lstScat_MouseUp(int qt_button);
  void lstScat_LostFocus();

  QListWidget* lstScat;
  ScatNameTable strScatListNames;
  ScatDescriptionTable strScatListComments;
  int16_t intFileItemCount = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Writes kind, name, description and the use mark "X" into `row`.
  void WriteRow(int row, const std::string& kind_code, const std::string& name,
                const std::string& description);
  // The selected entries that fit, from the table's current row on.
  void PlaceSelectedEntries();
  // Enter on one selected entry of the other family offers its compatible copy for the
  // current row, as a double-click does; false, with nothing done, for any other selection.
  bool OfferLoneOtherFamilyEntry();
  // Offers the compatible copy of the entry at `entry`; true with the copy's code, name
  // and description when one was written.
  bool CreateCompatibleCopy(int entry, std::string& kind_code, std::string& name,
                            std::string& description);
  void CloseList();

  QWidget& window_;
  std::vector<std::string> entries_; // the list's texts, Windows-1252
  std::vector<std::string> codes_;   // the kind code of each listed file
};

// The main window's file list, created on first use.
ScatFileList& ScatFileListOf();

} // namespace tessaly
