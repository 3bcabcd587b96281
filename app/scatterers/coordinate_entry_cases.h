// Scatterers typed by centre, length and angle: a row's X1, Y1 and X2 with "<angle"
// committed into Y2, and the four cells that must result. Any way of committing the angle
// (Enter, Tab, a click on the table) has to give these cells.
#pragma once

#include <cstdint>

namespace tessaly::testing {

struct EntryMethodCase {
  const char* name;
  uint8_t mode; // 1 ILS plate, 2 ILS wire, 3 VOR plate
  uint8_t navaid_type;
  const char* magnetic_variation;
  const char* x1;
  const char* y1;
  const char* x2;
  const char* typed;   // into Y2, which holds "" before
  const char* want[4]; // X1, Y1, X2, Y2 afterwards
};

inline constexpr EntryMethodCase kEntryMethodCases[] = {
    // Centre (0, 0), length 100, angle 0: each table's own direction of the angle.
    {"VOR plate, VOR navaid",
     3,
     2,
     "0",
     "0",
     "0",
     "100",
     "<0",
     {"0.00", "50.00", "0.00", "-50.00"}},
    {"VOR plate, ILS navaid",
     3,
     0,
     "0",
     "0",
     "0",
     "100",
     "<0",
     {"50.00", "0.00", "-50.00", "0.00"}},
    {"ILS plate", 1, 0, "0", "0", "0", "100", "<0", {"-50.00", "0.00", "50.00", "0.00"}},
    {"ILS wire", 2, 0, "0", "0", "0", "100", "<0", {"0.00", "50.00", "0.00", "-50.00"}},
    {"ILS plate turned 90",
     1,
     0,
     "0",
     "10",
     "20",
     "40",
     "<90",
     {"10.00", "0.00", "10.00", "40.00"}},
    // A length that is missing or 0 leaves the row as it is.
    {"no length", 3, 2, "0", "0", "0", "", "<0", {"0", "0", "", ""}},
    {"length 0", 1, 0, "0", "0", "0", "0", "<0", {"0", "0", "0", ""}},
    {"no centre Y", 1, 0, "0", "5", "", "100", "<0", {"5", "", "100", ""}},
    // Centre by range and bearing ("<bearing" in Y1).
    {"VOR range and bearing",
     3,
     2,
     "0",
     "1000",
     "<90",
     "0",
     "<0",
     {"1000.00", "0.00", "1000.00", "0.00"}},
    {"bearing less the variation",
     3,
     2,
     "10",
     "1000",
     "<90",
     "0",
     "<0",
     {"984.81", "173.65", "984.81", "173.65"}},
    {"VOR negative angle",
     3,
     2,
     "0",
     "100",
     "<0",
     "10",
     "<-90",
     {"-5.00", "100.00", "5.00", "100.00"}},
    {"ILS plate range and bearing",
     1,
     0,
     "0",
     "100",
     "<0",
     "20",
     "<90",
     {"100.00", "-10.00", "100.00", "10.00"}},
    {"ILS wire takes the plate's angle",
     2,
     0,
     "0",
     "100",
     "<0",
     "20",
     "<90",
     {"100.00", "-10.00", "100.00", "10.00"}},
    {"length 0 on the centre",
     1,
     0,
     "0",
     "100",
     "<90",
     "0",
     "<0",
     {"0.00", "100.00", "0.00", "100.00"}},
    {"no range", 3, 2, "0", "", "<90", "10", "<0", {"", "<90", "10", ""}},
};

} // namespace tessaly::testing
