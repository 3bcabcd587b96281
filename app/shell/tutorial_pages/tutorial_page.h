// One page of a picture tutorial: a step's title, a grab of the program's own window with
// the controls of the step marked, and a few lines saying what to do; written as the GIF
// picture the tutorial viewer shows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>
#include <QString>

namespace tessaly {

// The picture area of the tutorial viewer, in pixels.
inline constexpr int kTutorialPageWidth = 759;
inline constexpr int kTutorialPageHeight = 715;

struct TutorialStep {
  QString title;              // "Load the photograph"
  QImage grab;                // the window as the user sees it at this step
  std::vector<QRect> marks;   // controls of the step, in the grab's pixels
  std::vector<QString> lines; // what to do and what it gives, one paragraph each
  QRect crop = QRect();       // the part of the grab shown; empty for all of it
};

// The page of step `page` of `pages`: navy frame, the title, the grab (or its crop) fitted
// into the room left, enlarged by half at most, with its marks ringed in red, and the text
// under it.
QImage ComposeTutorialPage(const TutorialStep& step, int page, int pages);

// Writes the page as a GIF picture through the program's own GIF writer; false with
// errorText when nothing was written.
bool WriteTutorialPage(const std::filesystem::path& path, const QImage& page,
                       std::string& errorText);

} // namespace tessaly
