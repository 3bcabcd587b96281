// What the VOR and TACAN scenario writers read besides the records: the cells of the
// scatterer table and the steps of one iteration case (all zero for a plain save).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// Bits of the iteration settings that decide which scatterers a case writes.
constexpr int16_t kItStepThroughScatterers = 1024;   // intItOptions
constexpr int16_t kItElementPairSteps = 4096 | 8192; // intItOptions: amplitude or phase
constexpr int16_t kScatterersInGroups = 1;           // intScatRefBits

// Cells 1 to 8 of one row of the scatterer table, as the table holds them.
struct ScatGridRow {
  std::string Use;         // "X" included
  std::string Kind;        // "VP" plate, "VW" wire, else cylinder
  std::string Name;        // scatterer file base name
  std::string Description; // not written: the description comes from the file
  std::string North;       // display length unit
  std::string East;        // display length unit
  std::string Z;           // display length unit
  std::string Angle;       // degrees
};

struct DatWriterCase {
  float dblItX = 0;       // east step of the scatterers, feet
  float dblItY = 0;       // north step of the scatterers, feet
  double dblItHeight = 0; // height step of every written record, feet
  double dblItT = 0;      // angle step of the scatterer groups, degrees
  float dblItFacX = 0;    // east step of the station, display length unit
  float dblItFacY = 0;    // north step of the station, display length unit
  float dblItFacT = 0;    // rotation step of the station, degrees
  // Per table row (entry 0 unused): 1 when the case's steps apply to that row.
  std::vector<uint8_t> bytUse;
  std::string strScatterer; // the one scatterer file of a stepping case, else empty
  uint8_t bytWritingIterative = 0;

  uint8_t UseOf(std::size_t row) const { return row < bytUse.size() ? bytUse[row] : 0; }
};

} // namespace tessaly
