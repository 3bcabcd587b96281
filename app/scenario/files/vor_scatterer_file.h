// The VOR form of a scatterer file as the VOR and TACAN scenario writers read it: a header
// line, then a type line and a value line per record. Also the small number and text
// forms that both writers share.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "scenario/files/composed_file.h"
#include "scenario/files/dat_writer_input.h"

namespace tessaly {

enum class VorScatKind { Plate, Wire, Cylinder };

// The kind column of the scatterer table: containing "P" (any case) plates, else "W"
// wires, else cylinders.
VorScatKind VorScatKindFromCode(std::string_view kind_code);
// ".psc", ".wsc" or ".csc".
std::string VorScatExtension(VorScatKind kind);

struct VorScatRecordLines {
  std::string TypeLine;
  std::string ValueLine;
  std::size_t ValueLineNumber = 0; // 1-based, for failure texts
};

struct VorScatFile {
  std::filesystem::path Path;
  std::string Header;
  std::vector<VorScatRecordLines> Records;
};

// The file of a table row: name + extension in the scatterer folder, found ignoring case.
std::filesystem::path ScatFilePath(const std::filesystem::path& folder, const std::string& name,
                                   VorScatKind kind);
// The failure of a named row whose scatterer file does not exist.
MissingScattererFailure MissingScatFile(const std::filesystem::path& path);

// Reads the whole file. A file that cannot be read, has no header line, or whose lines
// after the header do not come in pairs raises ScenarioWriteFailure.
VorScatFile ReadVorScatFile(const std::filesystem::path& path);

// Item `index` (1-based) of a record's value line, split at runs of blanks as GetField
// splits it, as a number in the user locale's form; a text that is not one raises
// ScenarioWriteFailure naming the file and line.
double ReadValueItem(const VorScatFile& file, const VorScatRecordLines& record, int index);
// Items 1 to `count`, the same way.
std::vector<double> ReadValueItems(const VorScatFile& file, const VorScatRecordLines& record,
                                   int count);

// A table cell as a number: trimmed, empty counting as 0, else in the user locale's form.
// Raises ScenarioWriteFailure naming the row and the text.
double GridCellNumber(std::string_view cell, std::size_t row, std::string_view column);

// The description in a file's header: the second quoted text of a header with exactly four
// double quotes; else the text after the first "." and the three extension letters (after
// the first three characters when there is no "."), empty when the header ends sooner.
// Trimmed either way.
std::string VorScatDescription(const std::string& header);

// A record's type line as the scenario file carries it: one blank, then the line trimmed.
std::string ScenarioTypeLine(const std::string& type_line);

// Runs `compose` on an empty text: the composed file, or, when it raises
// ScenarioWriteFailure or a run-time error, the reason and no bytes.
ComposedFile ComposeOrExplain(const std::function<void(std::string& bytes)>& compose);

// A plate or cylinder record of a scatterer file moved to its place on the site: its end
// points from the centre's range and azimuth (feet, degrees), its length and heading,
// placed by `placement.Place`, and its centre's range and azimuth taken again.
template <typename Placement>
udtScatGeometry PlacedRecord(double range_ft, double azimuth_deg, double length_ft,
                             double heading_deg, const Placement& placement) {
  udtScatGeometry record;
  record.CentreRange = range_ft;
  record.CentreAzimuth = azimuth_deg;
  record.Length = length_ft;
  record.Heading = heading_deg;
  ScatPointsFromHeading(record);
  placement.Place(record);
  ScatCentreFromEnds(record);
  return record;
}

} // namespace tessaly
