/*
 * Looks up a picture tutorial by window title or by kind in a fixed table, and derives the
 * caption, the picture's path and the page number from the entry found.
 */
#include "navaid/frmTutorialPages.h"

#include <array>

#include "common/file_resolver.h"
#include "common/text_basics.h"

namespace tessaly {

namespace {

// The caller titles must be upper case here, since the lookup compares them with an upper-cased
// title.
constexpr std::array<TutorialBook, 2> kBooks = {{
    {1, "CREATE PLATE SCATTERER", "ComplexFace", "Complex Face Tutorial - Page ", 7},
    {2, "SCATTERER ITERATION", "BindCycle", "Bind/Cycle Tutorial - Page ", 5},
}};

} // namespace

const TutorialBook* TutorialBookOfCaller(std::string_view title) {
  const std::string upper = UpperCase1252(title);
  for (const TutorialBook& book : kBooks) {
    if (upper == book.caller_title)
      return &book;
  }
  return nullptr;
}

const TutorialBook* TutorialBookOfKind(std::uint8_t kind) {
  for (const TutorialBook& book : kBooks) {
    if (book.kind == kind)
      return &book;
  }
  return nullptr;
}

std::string TutorialCaption(const TutorialBook& book, int page) {
  return book.caption + std::to_string(page);
}

std::filesystem::path TutorialPagePath(const std::filesystem::path& program_folder,
                                       const TutorialBook& book, int page) {
  const std::filesystem::path page_path = program_folder / "HelpData" / "Tutorials" / book.folder /
                                          ("Frame" + std::to_string(page) + ".gif");
  return ResolveCaseInsensitive(page_path.string());
}

std::uint8_t TurnTutorialPage(const TutorialBook& book, std::uint8_t page, int direction) {
  // The sum is an int, so going back from page 1 gives 0 and is raised to 1 instead of wrapping
  // round; going forward from page 7 of 7 gives 8 and is cut to 7.
  const int turned = page + direction;
  if (turned < 1)
    return 1;
  return static_cast<std::uint8_t>(turned > book.pages ? book.pages : turned);
}

} // namespace tessaly
