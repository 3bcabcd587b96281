// The program's version text: shown as "v062310a" on the splash, in the main window's
// caption and in the about box, and stored in RecentUpdates.tmp.
#pragma once

namespace tessaly {

inline constexpr const char* kProgramVersion = "062310a";

} // namespace tessaly
