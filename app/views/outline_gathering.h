// Gathering the scatterers of the table into the plan's outline store: which file a row
// names, where its reference point lies, and how its records are moved and turned onto
// the plan by the row's offsets and angle.
#pragma once

#include <cstdint>
#include <string>

#include "common/records_scenario.h"
#include "scenario/files/scatterer_centre.h"
#include "views/plan_view_state.h"
#include "views/outline_reader.h"

namespace tessaly {

// The ILS family (localizer, glide slope, offset localizer) has x along the runway axis;
// VOR and TACAN have x east and y north.
bool IsVorFamily(uint8_t navaid_type);

struct ScatKindChoice {
  uint8_t kind = 0;
  std::string extension;
};
// Kind and file extension of a table row's trimmed "ST" code; an unknown code is looked up
// with the code itself as the extension and keeps the kind of the row before it.
ScatKindChoice ScatKindOfCode(const std::string& code, uint8_t previous_kind);

// The scatterer file a row names: its name in the folder, with the extension added unless
// the name already ends with it (ignoring case); found ignoring case.
std::string ScatFilePathOf(const std::string& folder, const std::string& name,
                           const std::string& extension);

// The cells of one table row that place its scatterer.
struct ScatRowCells {
  std::string use;    // "X"
  std::string kind;   // "ST"
  std::string name;   // "Scatterer"
  std::string first;  // ILS: X offset; VOR: N offset
  std::string second; // ILS: Y offset; VOR: E offset
  std::string z_offset;
  std::string angle;
};

struct RowPlacement {
  uint8_t use = 0;
  double x = 0, y = 0, z = 0; // display units
  double angle_deg = 0;       // counter-clockwise
};
// Reads the placement cells in the user's locale (an empty cell is 0); a cell that does
// not convert raises the type-mismatch error.
RowPlacement ReadRowPlacement(const ScatRowCells& cells, bool vor_family);

// Places one record read from a row's file: its points move by the row's offsets and turn
// about the reference point (display units) by the row's angle, so that the reference
// point lands on the offsets. Card-form points are divided by feet_per_unit.
void PlaceOutline(udtScatOutline& record, uint8_t kind, const RowPlacement& row,
                  const PlanPoint& reference, bool vor_family, double feet_per_unit);

// Widens the store's box by the record's points (a cylinder by its circle).
void GrowOutlineBox(udtOutlineStore& store, const udtScatOutline& record);

// The store emptied for a rebuild; its box starts inside out.
void StartOutlineRebuild(udtOutlineStore& store);
// The store of a table listing no file: the x box from the course array to 0 (or -100 to
// 100 when the array stands at or past the threshold); the y box stays.
void EmptyOutlineStore(udtOutlineStore& store, double course_array_x);

// Reference-point code 0 to 15 of intScatRefBits.
int ReferenceCodeOf(int16_t scat_ref_bits);

struct GatherSettings {
  std::string scat_dir;
  ScenarioRecord scenario;
  int reference_code = 0;
  double feet_per_unit = 1;
};

struct RowGathering {
  bool found = false; // the row's file exists
  std::string path;
  uint8_t kind = 0;
  PlanPoint reference;      // display units
  std::string centre_error; // the VOR centre reader could not read the file
  OutlineReadResult read;
};

// Reads the file that table row's cells name. `previous_kind` carries the kind from row
// to row.
RowGathering ReadScatRow(const GatherSettings& settings, const ScatRowCells& cells,
                         uint8_t& previous_kind);

// Appends the row's records to the store, placed by its cells, and widens the box. A
// placement cell that does not convert raises the type-mismatch error with the records
// already in the store.
void StoreRowOutlines(const GatherSettings& settings, int16_t row, const ScatRowCells& cells,
                      const RowGathering& gathered, udtOutlineStore& store);

} // namespace tessaly
