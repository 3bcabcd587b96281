// The picture tutorials the flight preview window shows: which window offers which, and
// where their pages lie beside the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

struct TutorialBook {
  std::uint8_t kind;        // 1 complex face, 2 bind/cycle
  const char* caller_title; // upper-cased title of the window that offers it
  const char* folder;       // under HelpData/Tutorials
  const char* caption;      // followed by the page number
  std::uint8_t pages;
};

// The tutorial offered by the window with this title (compared upper-cased); null for any
// other title, which shows the flight preview.
const TutorialBook* TutorialBookOfCaller(std::string_view title);
const TutorialBook* TutorialBookOfKind(std::uint8_t kind);

// "<caption><page>", the window caption while the page is shown.
std::string TutorialCaption(const TutorialBook& book, int page);

// <program folder>/HelpData/Tutorials/<folder>/Frame<page>.gif, each part found ignoring
// letter case.
std::filesystem::path TutorialPagePath(const std::filesystem::path& program_folder,
                                       const TutorialBook& book, int page);

// The page after a "<" (back) or ">" (forward), kept within 1 and the page count.
std::uint8_t TurnTutorialPage(const TutorialBook& book, std::uint8_t page, int direction);

inline constexpr const char* kTutorialNotFound = "Tutorial Not Found.";

} // namespace tessaly
