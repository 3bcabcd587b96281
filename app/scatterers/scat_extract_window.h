// Tools > Extract from Data File > Scatterers: one scatterer file in the scatterer folder
// for each scatterer block of the current scenario file, then the scenario opened again so
// that its table finds them.
#pragma once

namespace tessaly {

void mnuPullScats_Click();

// Puts the extraction behind its menu item.
void InstallScatFileCommands();

} // namespace tessaly
