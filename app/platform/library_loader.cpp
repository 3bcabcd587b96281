/*
 * Finds functions in two shared libraries at run time. FindLibraryExport gets the library's Slot,
 * has Load fill it on first use, and looks the name up in the open handle. The slots last as long
 * as the process, and a failure at either step leaves its text there for LibraryLoadError.
 */
#include "platform/library_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "sarovan/navaid_exports.h"

namespace platform {
namespace {

// A null handle with tried set means that loading failed; FindLibraryExport then returns nullptr
// without trying again.
struct LoadedLibrary {
  bool tried = false;
  void* handle = nullptr;
  std::string error;
};

LoadedLibrary& Slot(NavaidLibrary library) {
  static LoadedLibrary lanvik;
  static LoadedLibrary orvest;
  return library == NavaidLibrary::Lanvik ? lanvik : orvest;
}

const char* FileName(NavaidLibrary library) {
  return library == NavaidLibrary::Lanvik ? "libLanvik.so" : "libOrvest.so";
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

void Load(NavaidLibrary library, LoadedLibrary& slot) {
  slot.tried = true;
  const std::filesystem::path beside = ProgramFolder() / FileName(library);
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error))
    slot.handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  // Reached when the file beside the program is absent or did not load. A name without a slash
  // makes dlopen search the system's library paths.
  if (slot.handle == nullptr)
    slot.handle = dlopen(FileName(library), RTLD_NOW | RTLD_LOCAL);
  if (slot.handle == nullptr) {
    // dlerror clears its message when read, so it is called once and kept.
    const char* reason = dlerror();
    slot.error = std::string("Cannot load ") + FileName(library) + ": " +
                 (reason != nullptr ? reason : "not found");
  }
}

} // namespace

void* FindLibraryExport(NavaidLibrary library, const char* name) {
  LoadedLibrary& slot = Slot(library);
  if (!slot.tried)
    Load(library, slot);
  if (slot.handle == nullptr)
    return nullptr;
  void* address = dlsym(slot.handle, name);
  if (address == nullptr)
    slot.error = std::string(FileName(library)) + " has no export " + name;
  return address;
}

std::string LibraryLoadError(NavaidLibrary library) { return Slot(library).error; }

void StopIlsRun() {
  if (const auto stop = LibraryExport<ILSCalc_Stop_fn>(NavaidLibrary::Lanvik, "ILSCalc_Stop"))
    stop();
}

} // namespace platform
