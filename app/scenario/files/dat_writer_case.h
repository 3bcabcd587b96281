// What every form of the scenario writer reads besides the records: the cells of the
// scatterer table and the steps of one case (all zero for a plain save).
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

// Cells 1 to 8 of one row of the scatterer table `grdSelect`, as the table holds them.
// The two plan offsets are X and Y for the ILS kinds, N and E for VOR and TACAN.
struct ScatGridRow {
  std::string Use;         // "X" included
  std::string Kind;        // ILS "IP" plate, "IW" wire; VOR "VP" plate, "VW" wire, else cylinder
  std::string Name;        // scatterer file base name
  std::string Description; // written by the ILS form; VOR and TACAN take the file's header
  std::string Offset1;     // X or N, display length unit
  std::string Offset2;     // Y or E, display length unit
  std::string Z;           // display length unit
  std::string Angle;       // degrees
};

// The steps of one case. A plain save passes zeros and empty texts.
struct DatFileSteps {
  float dblItX = 0;         // scatterer X (east) step, feet
  float dblItY = 0;         // scatterer Y (north) step, feet
  double dblItHeight = 0;   // scatterer height step, feet
  double dblItT = 0;        // scatterer angle step, degrees
  float dblItFacX = 0;      // facility X (east) step, display length unit
  float dblItFacY = 0;      // facility Y (north) step, display length unit
  float dblItFacT = 0;      // facility rotation step, degrees
  uint8_t bytItFacType = 0; // array catalogue number of the case; the array comes by name
  // Per table row (entry 0 unused): in a plain save 1 includes the row's scatterer; in an
  // iteration case 1 applies the case's scatterer steps to that row.
  std::vector<uint8_t> bytUse;
  std::string strScatterer; // the one scatterer file of a stepping case, else empty
  std::string strItArray;   // array name of the case, possibly in double quotes
  std::string strElemPair;  // element key ("1U") or pair key ("P3") whose currents step
  double dblItFacAmp = 0;   // element current amplitude step, dB
  double dblItFacPhs = 0;   // element current phase step, degrees
  double dblItFacAntX = 0;  // localizer element X step, feet
  uint8_t bytWritingIterative = 0;

  uint8_t UseOf(std::size_t row) const { return row < bytUse.size() ? bytUse[row] : 0; }
};

} // namespace tessaly
