/*
 * Compares a trace with a piecewise linear upper limit and writes the stretches above it as one
 * line of text. ListOutOfToleranceRanges takes the breakpoints from ArrayToleranceMask, converts
 * their limits once to the axis unit and uses them both for the strokes and, through LimitAt, for
 * judging the samples, so the drawn and the judged mask agree. The list grows as the samples pass,
 * which makes their order the order of the ranges. WriteOutOfToleranceFile stores such a text and
 * works on its own.
 */
#include "plots/tolerance_array_masks.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

constexpr uint8_t kDbUnit = 3;
// A listed excess is above 0, so the first one replaces this start value.
constexpr float kNoExcess = -9999;
constexpr int kMaskPen = 2;
constexpr int kSolidStyle = 0; // DrawStyle solid
constexpr const char* kNoPointsText = "No Points OOT";

using Mask = std::vector<MaskBreakpoint>;

// Built at the first call and then kept, so references into it stay valid. LimitAt needs the
// azimuths of each mask in rising order.
const std::map<uint8_t, Mask>& Masks() {
  static const std::map<uint8_t, Mask> masks = {
      {5, // Medium-Ap SF, CSB
       {{-90, -40},
        {-50, -40},
        {-40, -20},
        {-10, -10},
        {-2.5f, -0.5f},
        {0, 0},
        {2.5f, -0.5f},
        {10, -10},
        {40, -20},
        {50, -40},
        {90, -40}}},
      {6, // Medium-Ap SF, SBO
       {{-90, -40},
        {-80, -40},
        {-60, -24},
        {-36, -12},
        {-11, -7},
        {-6, 0},
        {-0.5f, 0},
        {0, -60},
        {0.5f, 0},
        {6, 0},
        {11, -7},
        {36, -12},
        {60, -24},
        {80, -40},
        {90, -40}}},
      {7, // Medium-Ap DF, CSB
       {{-90, -37},
        {-35, -37},
        {-15, -35},
        {-8, -10},
        {-5, -3},
        {-2.5f, 0},
        {0, 0},
        {2.5f, 0},
        {5, -3},
        {8, -10},
        {15, -35},
        {35, -37},
        {90, -37}}},
      {8, // Medium-Ap DF, SBO
       {{-90, -35},
        {-35, -35},
        {-12.5f, -25},
        {-8, -7},
        {-5, 0},
        {-2.5f, 0},
        {-0.5f, -10},
        {0, -60},
        {0.5f, -10},
        {2.5f, 0},
        {5, 0},
        {8, -7},
        {12.5f, -25},
        {35, -35},
        {90, -35}}},
      {9, // Wide-Ap DF, CSB
       {{-90, -45},
        {-35, -45},
        {-15, -45},
        {-5, -5},
        {0, 0},
        {5, -5},
        {15, -45},
        {35, -45},
        {90, -45}}},
      {10, // Wide-Ap DF, SBO
       {{-90, -40},
        {-35, -30},
        {-7.5f, -22},
        {-5, 0},
        {-0.5f, 0},
        {0, -60},
        {0.5f, 0},
        {5, 0},
        {7.5f, -22},
        {35, -30},
        {90, -40}}},
  };
  return masks;
}

// The limit in the axis unit: dB as tabled, or the amplitude ratio.
float LimitInAxisUnit(float limit_db, bool db_axis) {
  // -40 dB becomes 0.01, -20 dB 0.1 and 0 dB 1.
  return db_axis ? limit_db : static_cast<float>(std::pow(10.0, limit_db / 20.0));
}

// An azimuth as the list writes it: "+" for 0 and above, the minus comes with the number.
std::string AzimuthText(float azimuth_deg) {
  std::string text = azimuth_deg >= 0 ? "+" : "";
  text += FormatSingleWithPattern(azimuth_deg, "###0.0");
  return text;
}

// The limit of the first mask segment holding x (ends included), interpolated in the
// axis unit; the left limit on a segment of zero width.
std::optional<float> LimitAt(const Mask& mask, const std::vector<float>& limits, float x) {
  // On a ratio axis the line runs between converted limits: at -45 degrees mask 5 gives 0.055,
  // halfway from 0.01 to 0.1, not the 0.032 of -30 dB. An empty mask has no segment and so no
  // limit.
  for (std::size_t j = 1; j < mask.size(); ++j) {
    const float x0 = mask[j - 1].sngAzimuthDeg, x1 = mask[j].sngAzimuthDeg;
    if (x0 <= x && x <= x1)
      return x1 == x0 ? limits[j - 1]
                      : limits[j - 1] + (limits[j] - limits[j - 1]) * (x - x0) / (x1 - x0);
  }
  return std::nullopt;
}

} // namespace

const std::vector<MaskBreakpoint>& ArrayToleranceMask(uint8_t bytAnalysisCat) {
  static const Mask none;
  const auto found = Masks().find(bytAnalysisCat);
  return found == Masks().end() ? none : found->second;
}

OutOfToleranceList ListOutOfToleranceRanges(const std::vector<float>& X,
                                            const std::vector<float>& Y, int32_t count,
                                            const SharedState& state, uint8_t bytAxis) {
  OutOfToleranceList out;
  const PlotSettings& plot = state.udtPlotSettings;
  // Has to come first, as bytAxis indexes the axis ranges below.
  if (bytAxis != 1 && bytAxis != 2)
    return out;
  const bool db_axis = (bytAxis == 1 ? plot.bytY1Units : plot.bytY2Units) == kDbUnit;
  const Mask& mask = ArrayToleranceMask(state.udtRunSettings.bytAnalysisCat);
  std::vector<float> limits;
  for (const MaskBreakpoint& b : mask)
    limits.push_back(LimitInAxisUnit(b.sngLimitDb, db_axis));

  const ClipWindow axis{plot.dblXLeft, plot.dblXRight, plot.dblYTop[bytAxis],
                        plot.dblYBottom[bytAxis]};
  for (std::size_t j = 1; j < mask.size(); ++j)
    AddClippedStroke(out.udtStrokes, mask[j - 1].sngAzimuthDeg, limits[j - 1],
                     mask[j].sngAzimuthDeg, limits[j], axis, 0, kMarkGrey, kMaskPen, kSolidStyle);

  // The word closes the bracket and adds the comma, so a finished range ends in one and the next
  // range just puts a space before itself.
  const std::string unit_word = db_axis ? "dB)," : "Norm),";
  std::string& list = out.strList;
  bool open = false;
  float worst = kNoExcess;
  // A count larger than either array is cut to the shorter one; a negative count judges nothing.
  const int32_t n =
      std::min<int64_t>({count, static_cast<int64_t>(X.size()), static_cast<int64_t>(Y.size())});
  for (int32_t i = 0; i < n; ++i) {
    const float x = X[i], y = Y[i];
    const std::optional<float> limit_at_x = LimitAt(mask, limits, x);
    // An open range stays open across such samples.
    if (!limit_at_x)
      continue; // no limit outside the mask's azimuths
    const float limit = *limit_at_x;
    if (y > limit) {
      if (!open) {
        if (!list.empty())
          list += ' ';
        list += AzimuthText(x);
        list += "\xB0...";
        open = true;
      }
      worst = std::max(worst, y - limit);
    } else if (open) {
      // The range ends at the first sample back within the limit, not at the last one above it.
      list += AzimuthText(x);
      list += "\xB0(";
      list += FormatSingleWithPattern(worst, "#####0.0");
      list += unit_word;
      open = false;
      worst = kNoExcess;
    }
  }
  // A range still open at the end keeps its bare dots, without end or excess; the comma is removed
  // only after a closed one.
  if (list.empty())
    list = kNoPointsText;
  else if (list.back() == ',')
    list.pop_back();
  out.blnCompleted = true;
  return out;
}

std::string WriteOutOfToleranceFile(const std::string& strPtsFile, const std::string& strList) {
  // Building the path can throw as well, so that failure is turned into a returned text like any
  // other.
  try {
    const std::filesystem::path folder = std::filesystem::path(strPtsFile).parent_path();
    return WriteTextLines(folder / (FileNameFromPath(strPtsFile, 0) + ".oot"), {strList});
  } catch (const std::exception& error) {
    return error.what(); // a name too long for the program's path routines
  }
}

} // namespace tessaly
