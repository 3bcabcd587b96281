// The scatterer editor's pick list (lstScat): the scatterer files of one kind dropped over
// the table at the current row; a choice appends the chosen files' scatterers to the table.
// The editor's mode names the kind only while the list is open: every way of closing it
// leaves the editor in the mode it was opened in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QObject>

#include "common/scat_file_scan.h"

namespace tessaly {

class frmPlateScatCreate;

// How a listed file opens: its extension and the editor mode that reads it. Both come from
// the kind code the scan gave the entry, so a wire file listed among plates opens as the
// wire file it is.
struct ListedFileKind {
  std::string extension;
  uint8_t read_mode = 0;
};
ListedFileKind KindOfListedFile(const std::string& kind_code);

class ScatPickList : public QObject {
  Q_OBJECT

public:
  explicit ScatPickList(frmPlateScatCreate& editor);

  // Fills, places, shows and focuses the list for `mode` (99: the editor's current mode).
  void Show(uint8_t mode);

  // Event handlers as the window system calls them; tests call them directly. Keys are Qt
  // key codes; the key handlers return true when they took the key.
  void lstScat_DblClick();
  bool lstScat_KeyDown(int qt_key, bool keypad);
  bool lstScat_KeyPress(int character_code);
  void lstScat_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void lstScat_GotFocus();
  void lstScat_LostFocus();

  // While the list has the focus the editor's own key handler sees no keys.
  bool KeyPreview() const { return key_preview_; }

  ScatNameTable ListFileNames;
  ScatDescriptionTable ListFileDescs;
  int16_t ListFileCount = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void OpenEntry(int entry);
  void CloseWithoutChoice();

  frmPlateScatCreate& editor_;
  std::vector<std::string> entries_; // the list's lines, Windows-1252
  bool key_preview_ = true;
};

// The editor's pick list, created on first use.
ScatPickList& ScatPickListOf(frmPlateScatCreate& editor);

} // namespace tessaly
