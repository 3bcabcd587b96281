// Starting a scenario afresh: File > New (localizer, glide slope, VOR), File > Switch to,
// the "GS" button, the navaid lookup's fill-in, and the one-time reset of the main
// window's own scenario state at its first activation.
#pragma once

#include <cstdint>
#include <filesystem>

namespace tessaly {

// `preserve_values` non-zero keeps the scenario record (a looked-up facility or a switch
// of kind); `preserve_scatterers` non-zero keeps the scatterer table.
void NewLocalizerClick(uint8_t preserve_values, uint8_t preserve_scatterers);
void NewGlideSlopeClick(uint8_t preserve_values, uint8_t preserve_scatterers);
// 1 restores the looked-up reference point, ground elevation, VOR type and frequency.
void NewVORClick(uint8_t preserve_values);

// The window's own scenario state after the shell has zeroed the records and paths.
void ResetScenario();

// Copies each built-in glide-slope array's factory text over its .gdu file; a missing
// factory text is written instead and its .gdu kept this time. A file that cannot be
// written keeps its old bytes and is named in one message.
void RefreshBuiltInGsArrays(const std::filesystem::path& program_folder);
// Writes the missing factory texts; a failure is named in one message.
void WriteDefaultGSArrayFilesShown(const std::filesystem::path& program_folder);

} // namespace tessaly
