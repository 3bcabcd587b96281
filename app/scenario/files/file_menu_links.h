// The scenario writer as a save calls it. The writer joins the program later; until it is
// connected every save fails with a message that says so, so nothing is ever reported as
// saved that was not written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace tessaly {

class frmMain;

// Writes the current scenario to the path as a plain save: every iteration step 0, the
// scenario's array code, the use flags of the scatterer table rows (index 0 unused).
// False when nothing was written; the writer has then told the user why.
using ScenarioWriterFunction =
    std::function<bool(frmMain& main, const std::filesystem::path& strdatFile, uint8_t array_code,
                       const std::vector<uint8_t>& bytUse)>;

// The program's writer; empty until it is connected.
ScenarioWriterFunction& ScenarioWriter();

// Calls the writer. Without one the user is told that scenarios cannot be saved yet,
// `bytErrorFlag` is set and the result is false.
bool WriteScenarioFile(frmMain& main, const std::filesystem::path& path, uint8_t array_code,
                       const std::vector<uint8_t>& bytUse);

} // namespace tessaly
