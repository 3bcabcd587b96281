// The parameter files the scenario writer copies from (array and element files of the para
// folder), read line by line, and the failure that stops a write. A failure names the file,
// the line and the text, so the user can mend the file that broke the save.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class ScenarioWriteFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A save refused for something the user can mend; the text is the message the user sees,
// shown as it stands rather than as a description of a fault.
class UserMessageFailure : public ScenarioWriteFailure {
public:
  using ScenarioWriteFailure::ScenarioWriteFailure;
};

// A named row of the scatterer table whose scatterer file does not exist.
class MissingScattererFailure : public UserMessageFailure {
public:
  using UserMessageFailure::UserMessageFailure;
};

// The file `file_name` of the para folder of the program folder, both found ignoring case
// (the catalogues list "*.GEL" while the editors may have written "lpd.gel").
std::filesystem::path ParameterFilePath(const std::filesystem::path& program_folder,
                                        std::string_view file_name);

class ParameterFile {
public:
  // The file `file_name` ("LPD.lel") of the para folder; named "para/LPD.lel" in failures.
  ParameterFile(const std::filesystem::path& program_folder, const std::string& file_name);

  bool AtEnd() const { return next_ >= lines_.size(); }
  // The next line; `what` says what was expected when the file has ended.
  std::string Next(std::string_view what);
  // Field `index` of a line, as GetField splits it at blanks.
  static std::string Item(std::string line, int index);

  // Numbers of the last line read, in the user locale's form.
  double Number(std::string_view text) const;
  // A whole number (halves to the even neighbour) within [lowest, highest].
  long WholeNumber(std::string_view text, long lowest, long highest) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  const std::string& Name() const { return name_; }

private:
  std::string name_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

} // namespace tessaly
