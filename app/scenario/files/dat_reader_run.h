// The working state of one scenario-file reading, shared by the frame and the readers of
// the three forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_reader_lines.h"

namespace tessaly {

// The main window shows 150 scatterer rows below its header row.
constexpr int kLastScatterRow = 150;

struct ReaderRun {
  SharedState& state;
  DatReadOutcome& out;
  const DatReaderContext& context;
  std::string file_copy; // the caller's path, restored after each navaid initialiser

  // Panel and table writes are skipped while the validation window is loaded.
  void Box(tessaly::Box box, std::string text);
  void Disable(tessaly::Box box);
  // `always` marks the few cells written even while the validation window is loaded.
  void Cell(int row, int col, std::string text, bool always = false);

  double FeetPerUnit() const { return state.udtRunSettings.dblFeetPerUnit; }
  double ToDisplay(double value_ft) const { return FeetToDisplay(value_ft, FeetPerUnit()); }

  // The initialiser of the navaid word of the system line ("loc", "gs", "tcn"), run with
  // strCurrentDatFile empty and followed by its restoration; other words change nothing.
  void InitialiseNavaidFromWord(const std::string& word_lower_case);
  void RestoreCurrentFile(std::string& strFile);
  // The next grid row for a scatterer entry; the subscript error past the last row.
  int NextScatterRow(int& row) const;
};

// "#####0.00": the form of the scatterer table's offsets and angles.
std::string TableNumber(double value);

// ILS form: from the system block to the end of the file.
void ReadIlsForm(ReaderRun& run, DatLines& file);
// VOR positional form and TACAN command form, each followed by the plot-parameter file.
void ReadVorForm(ReaderRun& run, DatLines& file);
void ReadTacanForm(ReaderRun& run, DatLines& file);

} // namespace tessaly
