// Puts the whole process into a point or a comma locale as the program's start-up does: the
// C library's locale (Qt calls setlocale(LC_ALL, "") from the environment) and the
// program's own numeric locale together, so a test sees what a user of that locale sees.
#pragma once

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {

class ScopedProcessLocale {
public:
  enum class Kind { Point, Comma };

  explicit ScopedProcessLocale(Kind kind)
      : numeric_(kind == Kind::Comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point()),
        previous_(std::setlocale(LC_ALL, nullptr)) {
    const char* name = kind == Kind::Comma ? "de_DE.UTF-8" : "en_US.UTF-8";
    // The test set-up generates both locales; without them the test would prove nothing.
    EXPECT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " is not generated";
  }
  ~ScopedProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  ScopedProcessLocale(const ScopedProcessLocale&) = delete;
  ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

private:
  ScopedNumericLocale numeric_;
  std::string previous_;
};

} // namespace tessaly
