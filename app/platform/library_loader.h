// The computation libraries Lanvik (ILS) and Orvest (VOR/TACAN), loaded by name at the
// first call of one of their exports, from the program's own folder first.
#pragma once

#include <string>

namespace platform {

enum class NavaidLibrary { Lanvik, Orvest };

// The address of an export, loading its library at the first call; nullptr when the
// library or the export cannot be found (LibraryLoadError then says why).
void* FindLibraryExport(NavaidLibrary library, const char* name);
std::string LibraryLoadError(NavaidLibrary library);

template <typename Function> Function LibraryExport(NavaidLibrary library, const char* name) {
  return reinterpret_cast<Function>(FindLibraryExport(library, name));
}

// ILSCalc_Stop: asks a running ILS computation to stop. Without the library no run can
// be going, so nothing happens.
void StopIlsRun();

} // namespace platform
