/*
 * Gives the tests temporary folders, byte-exact file access, small text checks and a switch to a
 * locale with a decimal comma. The locale switch works through the process environment, which all
 * threads share: it saves LC_ALL and LOCPATH, tries names until one formats with a comma, and puts
 * both back on destruction. Overlapping switches must therefore end in reverse order. When no
 * installed locale fits, it compiles one into a scratch folder that lives as long as the switch.
 */
#include "test_support.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <locale.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace orvest_test {
namespace {

std::optional<std::string> environment_value(const char* name) {
  const char* value = std::getenv(name);
  // The value is copied because a later setenv may invalidate the pointer from getenv.
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// A variable that was absent is removed again rather than set to an empty string.
void restore_environment(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

// True when the environment's user locale formats 0.5 as "0,5".
bool user_locale_has_comma() {
  // The empty name makes newlocale take the locale from the environment, where LC_ALL outranks the
  // other variables; it returns zero when that locale is not installed.
  locale_t user = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0))
    return false;
  // uselocale affects the calling thread only. The previous locale must be back in place before
  // the new one is freed.
  const locale_t previous = uselocale(user);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  uselocale(previous);
  freelocale(user);
  return std::string(text) == "0,5";
}

// Runs localedef with an argument list, no shell.
bool run_localedef(const std::filesystem::path& output) {
  const pid_t child = fork();
  if (child < 0)
    return false;
  if (child == 0) {
    execlp("localedef", "localedef", "-i", "de_DE", "-f", "UTF-8", output.c_str(),
           static_cast<char*>(nullptr));
    // Reached only if localedef could not be started. _exit skips the exit handlers and stream
    // flushing copied from the parent, and 127 fails the check below.
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child)
    return false;
  // localedef exits with 1 when it gave warnings but still wrote the locale, so 0 and 1 both pass;
  // the caller then tests the result by formatting a number.
  return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

} // namespace

// glibc keeps the locale search path that it parses from LOCPATH in newlocale; the leak
// checker is told about this one system allocation.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvest-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so path_ is taken from the string afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::filesystem::path testdata(const std::string& name) {
  return std::filesystem::path("testdata") / name;
}

void copy_fixture(const std::string& fixture, const std::filesystem::path& folder,
                  const std::string& name) {
  write_bytes(folder / name, read_bytes(testdata(fixture)));
}

std::optional<std::string> first_non_finite_number(const std::string& text) {
  std::string item;
  // Runs one step past the end, where a blank is supplied, so that an item ending the text is
  // checked too.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const char c = at < text.size() ? text[at] : ' ';
    if (c != ' ' && c != ';' && c != '=' && c != '"' && c != '\r' && c != '\n') {
      item += c;
      continue;
    }
    if (!item.empty()) {
      char* end = nullptr;
      const double value = std::strtod(item.c_str(), &end);
      // The whole item must parse: "nano" is passed over although strtod reads its "nan", while
      // "1e999" is returned because it overflows to infinity.
      if (end != item.c_str() && *end == '\0' && !std::isfinite(value))
        return item;
      item.clear();
    }
  }
  return std::nullopt;
}

std::string substitute(std::string text, const std::string& key, const std::string& value) {
  const std::string marker = "{" + key + "}";
  // The search resumes behind the inserted value, so a value that itself contains the marker is
  // not expanded again and the loop ends.
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

CommaLocaleEnvironment::CommaLocaleEnvironment()
    : saved_lc_all_(environment_value("LC_ALL")), saved_locpath_(environment_value("LOCPATH")) {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
    setenv("LC_ALL", name, 1);
    if (user_locale_has_comma()) {
      available_ = true;
      return;
    }
  }
  compiled_locales_.emplace();
  if (run_localedef(compiled_locales_->path() / "de_DE.UTF-8")) {
    // LOCPATH points glibc at the folder that holds the compiled locale, whose directory name
    // matches the LC_ALL value set next.
    setenv("LOCPATH", compiled_locales_->path().c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    available_ = user_locale_has_comma();
  }
}

// This body runs before the members are destroyed, so LOCPATH no longer names the scratch folder
// when that folder is deleted.
CommaLocaleEnvironment::~CommaLocaleEnvironment() {
  restore_environment("LC_ALL", saved_lc_all_);
  restore_environment("LOCPATH", saved_locpath_);
}

} // namespace orvest_test
