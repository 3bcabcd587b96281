// The run-and-flip symmetry test of an ILS scenario: the scenario computed as it stands and
// with its first scatterer mirrored across the runway centre line, the two approach plots
// and their sum combined into a third plot file and scenario, which is opened and plotted.
#pragma once

#include <cstdint>

class QWidget;

namespace tessaly {

// F10 and Run > "Run and Flip(Test)": the checks, then the test with the Save dialog.
void RunAndFlip(QWidget& main);

// bytFromMenu 1 saves both scenarios through the Save dialog, any other value without.
// A test that ends early leaves the scatterer table and the current path as they were.
void RunFlipTest(QWidget& main, uint8_t bytFromMenu);

} // namespace tessaly
