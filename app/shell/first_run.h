// The first start of a new installation: copying the parameter and validation file sets
// that match the locale's decimal separator into `para` and `Validation`, and the program
// folder itself, which a read-only installation moves to the user's data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A file of a set that could not be copied.
struct FailedCopy {
  std::string name;   // as in the set
  std::string reason; // names the file that failed and gives the system's reason
};

// One file set copied into a target folder.
struct FileSetCopy {
  bool attempted = false;              // false: the target already held a file
  int copied = 0;                      // files copied whole
  std::vector<FailedCopy> failed;      // the files that could not be copied
  std::filesystem::path source_folder; // the set chosen by the decimal separator
};

// Copies every file of `<installed folder>/<set>/Normal` (point locales) or `.../Regional`
// into `<program folder>/<target>`, only when the target holds no file (subfolders do not
// count). The installed sets lie beside the program; in a program folder of its own the
// installed folder is the executable's, else (empty) the program folder itself. The target
// folder is created when missing. A missing or empty source copies 0. A file the user made
// read-only is not replaced; the others are still copied.
FileSetCopy CopyFileSet(const std::filesystem::path& program_folder, const std::string& set,
                        const std::string& target, bool decimal_is_point,
                        const std::filesystem::path& installed_folder = {});

// "  3 Para Files copied from\n<source>" (kind "Para" or "Validation"), followed by the
// files that could not be copied, each with the reason.
std::string FileSetCopyMessage(const FileSetCopy& copy, const std::string& kind);

// The sets of an installation: para/Normal, para/Regional, Validation/Normal,
// Validation/Regional, Examples/Normal and Examples/Regional.
inline constexpr const char* kParameterSet = "para";
inline constexpr const char* kValidationSet = "Validation";
// The example scenarios and their scatterer files, copied into `Examples` the same way.
inline constexpr const char* kExampleSet = "Examples";
// The picture tutorials installed beside the program; only read.
inline constexpr const char* kTutorialPages = "HelpData/Tutorials";
// The 3-D view's steering pointers installed beside the program; only read.
inline constexpr const char* kCursorImages = "Graphics";
// The 3-D view's runway texture installed beside the program; only read.
inline constexpr const char* kTextureImages = "textures";

// Where the program keeps its folders and settings: `override_folder` when given (the
// TESSALY_PROGRAM_FOLDER variable), else the executable's folder when it is writable,
// else `$XDG_DATA_HOME/sarovan` (`~/.local/share/sarovan` without it).
std::filesystem::path ChooseProgramFolder(const std::filesystem::path& executable_folder,
                                          const std::string& override_folder,
                                          const std::string& xdg_data_home,
                                          const std::string& home);

// Fills a program folder that is not the executable's folder from the installed set
// beside the executable: each of the parameter and validation sets (the readers fall back on
// them), the tutorial pages, the cursor images and the textures that is missing there is
// copied whole. The example sets stay beside the program: the first start copies the
// locale's examples straight into `Examples`. Returns what could not be copied, one line each.
std::vector<std::string> FillProgramFolder(const std::filesystem::path& program_folder,
                                           const std::filesystem::path& executable_folder);

// The working folders the main window creates under the program folder, in this order.
// Returns the folders that could not be made, one message line each.
std::vector<std::string> CreateWorkingFolders(const std::filesystem::path& program_folder);

// Free megabytes of the file system that holds the folder; nothing when it cannot be asked.
std::optional<double> FreeSpaceMB(const std::filesystem::path& folder);
// Below 20 MB the splash warns on closing.
bool DiskSpaceIsLow(double free_mb);
inline constexpr const char* kLowDiskText = "Current hard drive has less than 20MB of space left!";
inline constexpr const char* kLowDiskTitle = "Drive Capacity Warning";

} // namespace tessaly
