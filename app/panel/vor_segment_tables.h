// The VOR and TACAN flight segments the panel's flight list shows: row k describes list
// entry k. The scenario writer copies the flight lines whose numbers the checked entries
// carry; run control converts and plots those segments.
#pragma once

#include <array>
#include <cstdint>

namespace tessaly {

struct VorSegmentTables {
  static constexpr int kRows = 50;
  std::array<double, kRows> dblSegStartRadial{}; // degrees
  std::array<double, kRows> dblSegStartRange{};  // nmi, or km under a metric length unit
  std::array<double, kRows> dblSegStartAlt{};    // feet
  std::array<double, kRows> dblSegEndRadial{};
  std::array<double, kRows> dblSegEndRange{};
  std::array<double, kRows> dblSegEndAlt{};
  std::array<double, kRows> dblSegStep{};    // degrees for orbits, else the range unit
  std::array<uint8_t, kRows> bytSegType{};   // 1 orbital, 2 radial, 3 RNAV, 4 fix
  std::array<uint8_t, kRows> bytSegNumber{}; // the segment's line among the flight's, from 1
};

} // namespace tessaly
