// Tools > "Extract from Data File" > "Array": the array blocks of the current scenario
// file become an array file of the para folder, so the array can be chosen from the
// catalogue.
#pragma once

class QWidget;

namespace tessaly {

void mnuExtractArray_Click(QWidget& main);

} // namespace tessaly
