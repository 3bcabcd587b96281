// Clearing the files that runs and iteration studies leave behind: scenario files (.dat),
// plot points (.pts), field files (.fld) and run listings (.out), in one folder and
// optionally its subfolders, either every file of the chosen types or only the files of
// iteration cases, whose names carry "_" (optionally after a look at their first line).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly {

// The types in the order a run visits them: .DAT, .PTS, .FLD, .OUT.
constexpr int kMaintenanceTypes = 4;
// At most this many folders, the start folder included, take part in one run.
constexpr std::size_t kMaintenanceFolderLimit = 100;

struct MaintenanceChoice {
  std::filesystem::path base; // the folder the run clears
  bool recurse = true;        // its subfolders too, one level deep
  bool iterative_only = true; // only names that carry "_"
  bool double_check = true;   // iterative files: judged by their first line as well
  std::array<bool, kMaintenanceTypes> types{true, true, true, true};
  bool ask_first = false; // every file of a type in a folder the user chose: ask once
};

// What the run asks of the window that shows it.
class MaintenanceView {
public:
  virtual ~MaintenanceView() = default;
  virtual void ShowStatus(const std::string& text) = 0;
  // Lets window events run; true once the user asked the run to stop.
  virtual bool StopRequested() = 0;
  // The question before every file of the chosen types goes; true for Yes.
  virtual bool ConfirmErase(const std::string& question) = 0;
};

struct MaintenanceResult {
  int32_t erased = 0;
  int32_t failed = 0; // files that could not be erased
  bool stopped = false;
  bool refused = false; // the user answered No to the question
};

// The start folder and, with `recurse`, every folder in it in name order ignoring case,
// each path ending in a separator; at most kMaintenanceFolderLimit.
std::vector<std::filesystem::path> MaintenanceFolders(const std::filesystem::path& base,
                                                      bool recurse);

// The pattern of type `type` (0 .DAT to 3 .OUT): "*.dat", "*.pts", "*.fld", "*.out".
const char* MaintenancePattern(int type);

// Whether an iteration case's file goes: its name carries "_"; with `double_check` a .dat
// must begin "SY  SY" and a .pts "   DATA F" (any letter case), a .fld or .out always goes,
// and a file whose first line cannot be read stays.
bool IterativeFileGoes(const std::filesystem::path& folder, const std::string& name,
                       bool double_check);

// The run: erases the files the choice names and reports on `view`. A stop request ends
// the whole run.
MaintenanceResult RunFileMaintenance(const MaintenanceChoice& choice, MaintenanceView& view);

// The last status of a run: "Status: Done", and how many files could not be erased.
std::string MaintenanceDoneText(const MaintenanceResult& result);

} // namespace tessaly
