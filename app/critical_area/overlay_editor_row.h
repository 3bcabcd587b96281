// The overlay editor's current row as the message dialog's aircraft request ("18") reads
// and writes it: the plot window lays the dialog out with one of these, so the angle box and
// the size slider turn and size the aircraft in the editor's grid.
#pragma once

#include <QPointer>

#include <string>

#include "services/aircraft_outline.h"

namespace tessaly {

class frmDrawOverlayCA;

class OverlayEditorRow final : public OverlayRow {
public:
  explicit OverlayEditorRow(frmDrawOverlayCA& editor);
  // The cell of the row that is current at the time of asking; an editor that was closed
  // in the meantime reads empty and takes no writes.
  std::string Cell(int column) const override;
  void SetCell(int column, const std::string& text) override;

private:
  QPointer<frmDrawOverlayCA> editor_;
};

} // namespace tessaly
