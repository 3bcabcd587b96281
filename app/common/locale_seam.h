// The one place that says how the user writes numbers: the decimal separator and the
// digit-grouping separator of the user's numeric locale. It asks the system anew at every
// call, so a change of the locale takes effect at once. Tests put a point or a comma
// locale in place with ScopedNumericLocale.
#pragma once

#include <optional>
#include <string>

namespace tessaly {

struct NumericLocale {
  std::string DecimalSeparator;
  std::string GroupSeparator;
};

// The user's numeric locale (LC_ALL, LC_NUMERIC, LANG), or nothing when the system
// cannot say (an unknown locale name in the environment).
std::optional<NumericLocale> QueryUserNumericLocale();

// The locale as a number routine should use it: the system's, or "." and "," when the
// system cannot say.
NumericLocale UserNumericLocale();

// Replaces the system's answer while it lives; an empty optional plays a system that
// cannot say. Not thread-safe: the program asks from its user-interface thread only.
class ScopedNumericLocale {
public:
  explicit ScopedNumericLocale(std::optional<NumericLocale> locale);
  ~ScopedNumericLocale();
  ScopedNumericLocale(const ScopedNumericLocale&) = delete;
  ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

  static NumericLocale Point() { return {".", ","}; }
  static NumericLocale Comma() { return {",", "."}; }

private:
  bool had_previous_;
  std::optional<NumericLocale> previous_;
};

} // namespace tessaly
