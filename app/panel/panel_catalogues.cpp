/*
 * Fills the array and element name lists of a navaid kind from the files in the "para" folder, and
 * tries to refill that folder from a backup below it when a needed set is empty. RebuildCatalogues
 * writes the lists straight into the shared state and passes on the message block of an empty set,
 * from which MissingSetMessage builds the text to show. That step also does the copying, through
 * RestoreParaFiles. The lists are not scanned again after a copy, so the text asks for a restart.
 */
#include "panel/panel_catalogues.h"

#include <string_view>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

fs::path ParaFolder(const fs::path& program_folder) {
  return ResolveInFolder(program_folder, "para");
}

// The catalogue name of a file is its name without the dot and the three-letter extension.
void ScanInto(NameCatalogue& catalogue, uint8_t& count, uint8_t first_count, const fs::path& para,
              std::string_view pattern) {
  // Starting at first_count keeps that many fixed names at the head of the list and lets a rescan
  // replace the rest. The length test below matters because the subtraction is unsigned: a file
  // name under four characters would wrap around, and gives an empty name instead.
  count = first_count;
  for (const std::string& file : ListFolderFiles(para, pattern))
    AppendCatalogueName(catalogue, count,
                        std::string_view(file).substr(0, file.size() >= 4 ? file.size() - 4 : 0));
}

struct SetMessages {
  const char* extension; // as the backup set is searched for it
  const char* missing;
  const char* copied;
  const char* missing_from_backup; // nullptr: the same as `missing`
};

constexpr SetMessages kLocArrays{"ldu", "Localizer Array Files Missing",
                                 "Element and Array Files Were Copied From Backup", nullptr};
constexpr SetMessages kLocElements{"lel", "Localizer Element Files Missing",
                                   "Element and Array Files Were Copied From Backup", nullptr};
constexpr SetMessages kGsArrays{"gdu", "Glideslope Array Files Missing",
                                "Element and Array Files Were Copied From Backup", nullptr};
constexpr SetMessages kTacanArrays{"tdu", "TACAN Array Files Missing",
                                   "TACAN Array Files Were Copied From Backup",
                                   "Element and Array Files Missing"};
constexpr SetMessages kTacanElements{"tel", "TACAN Element Files Missing",
                                     "Element and Array Files Were Copied From Backup", nullptr};

// The references let a scan write directly into the shared state's list and count.
struct CatalogueSet {
  NameCatalogue& names;
  uint8_t& count;
  const char* pattern;
  const SetMessages& messages;
};

// Scans the elements, then the arrays; the first empty set tested is the arrays'.
const SetMessages* ScanElementsAndArrays(const CatalogueSet& elements, const CatalogueSet& arrays,
                                         const fs::path& para) {
  // Both sets are scanned before either is tested, so the elements are listed even when the arrays
  // turn out to be empty.
  ScanInto(elements.names, elements.count, 0, para, elements.pattern);
  ScanInto(arrays.names, arrays.count, 0, para, arrays.pattern);
  if (arrays.count == 0)
    return &arrays.messages;
  // The returned pointer leads to one of the constants above, not into the temporary CatalogueSet,
  // so it stays valid after the call.
  if (elements.count == 0)
    return &elements.messages;
  return nullptr;
}

std::string MissingSetMessage(const SetMessages& set, const fs::path& program_folder,
                              bool decimal_is_point) {
  const fs::path backup = ResolveInFolder(ParaFolder(program_folder), "Normal");
  const std::string pattern = std::string("*.") + set.extension;
  if (ListFolderFiles(backup, pattern).empty())
    return std::string(set.missing_from_backup ? set.missing_from_backup : set.missing) +
           "\r\nPlease Reinstall Software";
  std::vector<std::string> failures;
  // A single copied file is enough for the "copied" text. A result of 0 means that nothing could
  // be copied or that the folder still held other files.
  std::string message = RestoreParaFiles(program_folder, decimal_is_point, failures) > 0
                            ? std::string(set.copied) + "\r\nDirectory. Please Restart Software"
                            : std::string(set.missing) + "\r\nPlease Reinstall Software";
  // Failures are added to either text, so a partial copy reports both the success and the files
  // left out.
  if (!failures.empty()) {
    message += "\r\n\r\nThese files could not be copied:";
    for (const std::string& failure : failures)
      message += "\r\n" + failure;
  }
  return message;
}

} // namespace

// Rebuilds only the lists of the given kind and leaves those of the others alone. Returns nothing
// when each set it tests has an entry, otherwise the message for the user.
std::optional<std::string> RebuildCatalogues(SharedState& state, uint8_t navaid_type,
                                             const fs::path& program_folder,
                                             bool decimal_is_point) {
  const fs::path para = ParaFolder(program_folder);
  const SetMessages* empty_set = nullptr;
  switch (navaid_type) {
  case kNavaidLocalizer:
  case kNavaidOffsetLocalizer:
    empty_set = ScanElementsAndArrays(
        {state.strLocElementList, state.bytLocElementCount, "*.LEL", kLocElements},
        {state.strLocArrayList, state.bytLocArrayCount, "*.LDU", kLocArrays}, para);
    break;
  case kNavaidGlideSlope:
    // The two built-in elements come first and are always present. The 2 passed to the scan below
    // must equal their number, or the scan would overwrite one or leave a gap.
    state.bytGsElementCount = 0;
    AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, "DIPOLE");
    AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, "GRN-27");
    ScanInto(state.strGsElementList, state.bytGsElementCount, 2, para, "*.GEL");
    ScanInto(state.strGsArrayList, state.bytGsArrayCount, 0, para, "*.GDU");
    // Only the arrays can be empty here, because the built-in names keep the element count at 2 or
    // more.
    if (state.bytGsArrayCount == 0)
      empty_set = &kGsArrays;
    break;
  case kNavaidVor:
    // The VOR types share the localizer array list, so a switch back to a localizer needs a
    // rebuild before that list holds array names again.
    state.bytLocArrayCount = 0;
    for (const char* type : {"Conventional", "Doppler", "Mountain-Top"})
      AppendCatalogueName(state.strLocArrayList, state.bytLocArrayCount, type);
    break;
  case kNavaidTacan:
    empty_set = ScanElementsAndArrays(
        {state.strTacanElementList, state.bytTacanElementCount, "*.TEL", kTacanElements},
        {state.strTacanArrayList, state.bytTacanArrayCount, "*.TDU", kTacanArrays}, para);
    break;
  default:
    break;
  }
  if (empty_set == nullptr)
    return std::nullopt;
  return MissingSetMessage(*empty_set, program_folder, decimal_is_point);
}

namespace {

bool IsFactoryText(const std::string& file) {
  constexpr std::string_view kSuffix = "_DEFAULT.txt";
  // The length test keeps the subtraction from wrapping. A name such as "X_default.TXT" matches,
  // since letter case is ignored.
  return file.size() >= kSuffix.size() &&
         EqualsIgnoringCase(std::string_view(file).substr(file.size() - kSuffix.size()), kSuffix);
}

} // namespace

// Copies only into a folder without user files: one file that is no factory text ends the call
// with 0 and nothing overwritten. Otherwise returns the number of files copied.
int RestoreParaFiles(const fs::path& program_folder, bool decimal_is_point,
                     std::vector<std::string>& failures) {
  const fs::path para = ParaFolder(program_folder);
  // The glide-slope factory texts the window writes when it loads are no user files: a
  // folder holding only them still counts as empty.
  for (const std::string& file : ListFolderFiles(para, "*"))
    if (!IsFactoryText(file))
      return 0;
  // The backup set is chosen by the decimal sign in use.
  const fs::path backup = ResolveInFolder(para, decimal_is_point ? "Normal" : "Regional");
  int copied = 0;
  for (const std::string& file : ListFolderFiles(backup, "*")) {
    // A failed copy is noted and the loop goes on, so one bad file does not hold back the rest.
    std::string failure;
    if (CopyFileAtomically(backup / file, para / file, failure))
      ++copied;
    else
      failures.push_back(failure);
  }
  return copied;
}

} // namespace tessaly
