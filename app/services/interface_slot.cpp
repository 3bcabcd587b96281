/*
 * Keeps the names of the registered slots and asks each one afresh, on every call, whether it
 * holds an interface.
 */
#include "services/interface_slot.h"

#include <utility>

namespace tessaly {
namespace {

struct Entry {
  const char* name;
  std::function<bool()> installed;
};

// Made on first use, so slots that register during static initialisation find the list ready
// whatever the order of the source files.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

} // namespace

void interface_registry::Register(const char* name, std::function<bool()> installed) {
  Entries().push_back({name, std::move(installed)});
}

std::vector<std::string> MissingInterfaces() {
  std::vector<std::string> missing;
  for (const Entry& entry : Entries())
    if (!entry.installed())
      missing.emplace_back(entry.name);
  return missing;
}

} // namespace tessaly
