// The editor table's crash backup and the marker that tells a crashed opening from a
// clean one. The backup holds one line per scatterer row: every data column's text in
// double quotes, TAB between fields, CR LF; nothing is escaped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

// VScatGridBak.txt for the VOR and TACAN kinds (their tables have the VOR layouts),
// ScatGridBak.txt for the ILS kinds.
std::filesystem::path ScatGridBackupPath(const std::filesystem::path& scratch, uint8_t NavaidType);

// The backup lines of the rows down to the first one whose column 1 is empty.
std::vector<std::string> ComposeScatGridBackup(const GridCellAccess& cells, int data_columns);

// Replaces the backup with the table's rows, whole or not at all. An empty list leaves the
// last backup in place. Returns an empty text, or what went wrong.
std::string SaveScatGridBackup(const std::filesystem::path& scratch, uint8_t NavaidType,
                               const GridCellAccess& cells, int data_columns);

// Line k into row k (at most 100 rows). A field that is empty, or missing from a short
// line, leaves its cell as it is; lines of any length restore every cell.
void RestoreScatGridBackup(const std::vector<std::string>& lines, const GridCellAccess& cells,
                           int data_columns);

// Restores from the kind's backup; a missing backup changes nothing.
void LoadScatGridBackup(const std::filesystem::path& scratch, uint8_t NavaidType,
                        const GridCellAccess& cells, int data_columns);

// The marker that exists while an editor is open.
std::filesystem::path CrashMarkerPath(const std::filesystem::path& scratch);
// Creates the marker with its line "CrashCheck"; false when it could not be written.
bool CreateCrashMarker(const std::filesystem::path& scratch);
void RemoveCrashMarker(const std::filesystem::path& scratch);

} // namespace tessaly
