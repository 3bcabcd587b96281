/*
 * Turns the dimension scaler's state into the lines of a .dpr file and back. The layout goes by
 * position: 24 fixed lines, then a count and one line for each reference line, so DprLines and
 * ReadDprLines must change together. Fields are separated by commas and numbers carry a decimal
 * point. Reading fills a copy of the current state and gives that copy back only when every line
 * it checks has passed, so a refused file changes nothing.
 */
#include "tools/scaler/dpr_file.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "tools/scaler/measure_report.h"

namespace tessaly::scaler {

namespace {

constexpr const char* kReal = "####0.0000000";

std::string Real(double value) { return FormatPointPattern(value, kReal); }

// The comma is added only once the line has text, so an empty first field would vanish without its
// separator. The callers here start with a number.
std::string Join(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty())
      line += ',';
    line += field;
  }
  return line;
}

std::string Reals(std::initializer_list<double> values) {
  std::string line;
  for (double value : values) {
    if (!line.empty())
      line += ',';
    line += Real(value);
  }
  return line;
}

// The scale length as typed; a comma in it (grouping, or a comma decimal sign) would split
// the field, so such a text is written as its number with a point.
std::string FeetField(const DprControls& controls) {
  const std::string typed = TrimBlanks(controls.feetText);
  if (typed.empty())
    return "1";
  if (typed.find(',') == std::string::npos)
    return typed;
  try {
    std::string point = WritePointSingle(ReadLocaleSingle(typed));
    return TrimBlanks(point);
  } catch (...) {
    // A text that cannot be read is saved as 1, like an empty one, so the line keeps its five
    // fields and a readable length.
    return "1";
  }
}

// The fields of one line, checked for number and count.
class LineReader {
public:
  explicit LineReader(std::string line) : line_(std::move(line)) {
    // Counting works on a copy, so line_ stays whole whatever the call does to its argument;
    // Number() copies for the same reason.
    std::string counted = line_;
    count_ = CountFields(counted, ",");
  }

  // A line of another field count is not ours (a comma decimal sign splits numbers).
  bool Holds(int fields) const { return count_ == fields; }

  // Fields count from 1. An index past the last field and a text that is no number both give
  // nothing.
  std::optional<double> Number(int index) {
    if (index > count_)
      return std::nullopt;
    std::string text = line_;
    return ReadPointNumber(TrimBlanks(GetField(text, index, ",")));
  }

private:
  std::string line_;
  int count_ = 0;
};

bool ReadFloat(LineReader& line, int index, float& into) {
  const std::optional<double> value = line.Number(index);
  // The range is checked before the cast, because a double beyond float's range has no defined
  // result there. `into` is written only on success.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
    return false;
  into = static_cast<float>(*value);
  return true;
}

bool ReadWhole(LineReader& line, int index, std::int32_t& into) {
  const std::optional<double> value = line.Number(index);
  // The limit is tested before rounding, so 2147483647.4 is refused and the cast cannot overflow.
  // The bound is the same on both sides, which also refuses -2147483648. Halves round to the even
  // number in the default mode: 2.5 gives 2.
  if (!value || std::fabs(*value) > 2147483647.0)
    return false;
  into = static_cast<std::int32_t>(std::nearbyint(*value));
  return true;
}

bool ReadByte(LineReader& line, int index, std::uint8_t& into) {
  std::int32_t value = 0;
  // The range applies to the rounded value, so 255.4 is taken as 255 while 256 is refused.
  if (!ReadWhole(line, index, value) || value < 0 || value > 255)
    return false;
  into = static_cast<std::uint8_t>(value);
  return true;
}

// A colour is blue, green and red in the low three bytes. A negative number, kept unsigned,
// would be saved as one above the whole-number range that no reader takes back.
bool ReadColour(LineReader& line, int index, std::uint32_t& into) {
  std::int32_t value = 0;
  if (!ReadWhole(line, index, value) || value < 0 || value > 0xFFFFFF)
    return false;
  into = static_cast<std::uint32_t>(value);
  return true;
}

// The number of targets is also the number of fields the line must have. Targets are filled one
// after another, so a bad third field leaves the first two already changed; that is harmless only
// while the caller discards its copy on failure.
bool ReadFloats(const std::string& text, std::initializer_list<float*> into) {
  LineReader line(text);
  if (!line.Holds(static_cast<int>(into.size())))
    return false;
  int index = 1;
  for (float* value : into)
    if (!ReadFloat(line, index++, *value))
      return false;
  return true;
}

} // namespace

std::string DprFileName(std::string_view picturePath) {
  // Without a picture there is no name, and not a bare "/.dpr".
  if (picturePath.empty())
    return {};
  std::string name = FolderFromPath(picturePath);
  name += '/';
  name += FileNameFromPath(picturePath, 0);
  name += ".dpr";
  return name;
}

// The order of these lines is the file format, as the reader finds each by its index: this first
// one is lines[0], the picture path lines[23] and the count lines[24]. A line added or moved here
// shifts everything the reader takes after it.
std::vector<std::string> DprLines(const DimensionScalerState& s, const DprControls& controls) {
  const auto whole = [](std::int32_t value) { return std::to_string(value); };
  std::vector<std::string> lines;
  // The fourth field is a fixed 0; the reader checks that it is a byte and then drops it.
  lines.push_back(Join({whole(s.bytPickFlags), whole(s.bytScaleStep), whole(s.bytAxesStep), "0",
                        whole(s.bytCircleStep), whole(controls.axesOption)}));
  lines.push_back(Join({whole(s.lngLastHeight), whole(s.lngLastWidth), whole(s.lngCaptionHeight)}));
  lines.push_back(Reals({s.sngDistX1, s.sngDistY1}));
  lines.push_back(Reals({s.sngDistX2, s.sngDistY2}));
  lines.push_back(Reals({s.sngScaleX1, s.sngScaleY1}));
  lines.push_back(Reals({s.sngScaleX2, s.sngScaleY2}));
  lines.push_back(Reals({s.sngAxisX, s.sngAxisY}));
  lines.push_back(Reals({s.sngOriginX, s.sngOriginY}));
  lines.push_back(Reals({s.sngOriginScrX, s.sngOriginScrY}));
  lines.push_back(Reals({s.sngAxisScrX, s.sngAxisScrY}));
  lines.push_back(Reals({s.sngPanViewX, s.sngPanViewY}));
  // Slots 1 to 4 are used and slot 0 is not written. The same holds for slots 1 to 3 of the circle
  // points.
  lines.push_back(Reals({s.sngAxisEndX[1], s.sngAxisEndX[2], s.sngAxisEndX[3], s.sngAxisEndX[4]}));
  lines.push_back(Reals({s.sngAxisEndY[1], s.sngAxisEndY[2], s.sngAxisEndY[3], s.sngAxisEndY[4]}));
  lines.push_back(Reals({s.sngCircleX[1], s.sngCircleY[1], s.sngCircleX[2], s.sngCircleY[2],
                         s.sngCircleX[3], s.sngCircleY[3]}));
  // The whole numbers are cast because a braced list of doubles does not accept an integer
  // variable, which would be a narrowing conversion.
  lines.push_back(Reals({static_cast<double>(s.lngViewWidth), static_cast<double>(s.lngViewHeight),
                         static_cast<double>(s.sngDistPixels)}));
  lines.push_back(
      Reals({static_cast<double>(s.lngPlotterPixW), static_cast<double>(s.lngPlotterPixH),
             static_cast<double>(s.sngScalePixels)}));
  // The previous view has its y before its x, unlike the other pairs. The reader takes them in the
  // same order; swapping them on one side would exchange the two values.
  lines.push_back(Reals({s.sngViewX, s.sngViewY, s.sngPrevViewY, s.sngPrevViewX}));
  lines.push_back(Reals({s.sngDownX, s.sngDownY}));
  lines.push_back(Reals({s.sngDragX, s.sngDragY}));
  lines.push_back(Reals({s.sngMouseX, s.sngMouseY}));
  lines.push_back(Reals({s.sngZoom, s.sngPrevZoom}));
  lines.push_back(Reals({s.sngPlotterTwipW, s.sngPlotterTwipH}));
  lines.push_back(Join({Real(s.sngAspect), Real(s.sngAxisAngle), FeetField(controls),
                        FormatPointPattern(controls.axesColour, "#######0"),
                        FormatPointPattern(controls.scaleColour, "#######0")}));
  // The path has a line to itself and is never split into fields, so commas in it do no harm.
  std::string quoted(1, '"');
  quoted += s.strPicturePath;
  quoted += '"';
  lines.push_back(quoted);
  const auto count = static_cast<std::int64_t>(std::nearbyint(s.dblRefCount));
  std::string countLine(1, ' ');
  countLine += std::to_string(count);
  countLine += ' ';
  lines.push_back(countLine);
  // Reference lines start at slot 1. Only sngRefX1 is measured to stop at the end of the arrays,
  // so the other three must be at least as long.
  for (std::int64_t i = 1; i <= count && i < static_cast<std::int64_t>(s.sngRefX1.size()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    lines.push_back(Reals({s.sngRefX1[at], s.sngRefY1[at], s.sngRefX2[at], s.sngRefY2[at]}));
  }
  return lines;
}

std::optional<DprContent> ReadDprLines(const std::vector<std::string>& lines,
                                       const DimensionScalerState& current) {
  // The count line is optional, so 24 lines are enough.
  if (lines.size() < 24)
    return std::nullopt;
  // Work starts from a copy of the current state, so a field the file does not set keeps its
  // present value.
  DprContent content{current, {}, false};
  DimensionScalerState& s = content.state;
  std::uint8_t reserved = 0, option = 0;
  // The first field, the pick flags, is counted but not read: a loaded file starts with no flags
  // set.
  LineReader first(lines[0]);
  if (!first.Holds(6) || !ReadByte(first, 2, s.bytScaleStep) ||
      !ReadByte(first, 3, s.bytAxesStep) || !ReadByte(first, 4, reserved) ||
      !ReadByte(first, 5, s.bytCircleStep) || !ReadByte(first, 6, option))
    return std::nullopt;
  s.bytPickFlags = 0;
  content.controls.axesOption = option;
  // Of the three sizes only the caption height is taken over; the saved window height and width
  // are left unread.
  LineReader second(lines[1]);
  if (!second.Holds(3) || !ReadWhole(second, 3, s.lngCaptionHeight))
    return std::nullopt;
  // The next Resize lays the window out again.
  s.lngLastHeight = 0;
  s.lngLastWidth = 0;
  // Read as floats because they were written with decimals, and held here until their range has
  // been checked.
  float viewWidth = 0, viewHeight = 0, distPixels = 0, pixW = 0, pixH = 0, scalePixels = 0;
  // The chain stops at the first line that fails, so the later ones are not read at all.
  const bool numbers =
      ReadFloats(lines[2], {&s.sngDistX1, &s.sngDistY1}) &&
      ReadFloats(lines[3], {&s.sngDistX2, &s.sngDistY2}) &&
      ReadFloats(lines[4], {&s.sngScaleX1, &s.sngScaleY1}) &&
      ReadFloats(lines[5], {&s.sngScaleX2, &s.sngScaleY2}) &&
      ReadFloats(lines[6], {&s.sngAxisX, &s.sngAxisY}) &&
      ReadFloats(lines[7], {&s.sngOriginX, &s.sngOriginY}) &&
      ReadFloats(lines[8], {&s.sngOriginScrX, &s.sngOriginScrY}) &&
      ReadFloats(lines[9], {&s.sngAxisScrX, &s.sngAxisScrY}) &&
      ReadFloats(lines[10], {&s.sngPanViewX, &s.sngPanViewY}) &&
      ReadFloats(lines[11],
                 {&s.sngAxisEndX[1], &s.sngAxisEndX[2], &s.sngAxisEndX[3], &s.sngAxisEndX[4]}) &&
      ReadFloats(lines[12],
                 {&s.sngAxisEndY[1], &s.sngAxisEndY[2], &s.sngAxisEndY[3], &s.sngAxisEndY[4]}) &&
      ReadFloats(lines[13], {&s.sngCircleX[1], &s.sngCircleY[1], &s.sngCircleX[2], &s.sngCircleY[2],
                             &s.sngCircleX[3], &s.sngCircleY[3]}) &&
      ReadFloats(lines[14], {&viewWidth, &viewHeight, &distPixels}) &&
      ReadFloats(lines[15], {&pixW, &pixH, &scalePixels}) &&
      ReadFloats(lines[16], {&s.sngViewX, &s.sngViewY, &s.sngPrevViewY, &s.sngPrevViewX}) &&
      ReadFloats(lines[17], {&s.sngDownX, &s.sngDownY}) &&
      ReadFloats(lines[18], {&s.sngDragX, &s.sngDragY}) &&
      ReadFloats(lines[19], {&s.sngMouseX, &s.sngMouseY}) &&
      ReadFloats(lines[20], {&s.sngZoom, &s.sngPrevZoom}) &&
      ReadFloats(lines[21], {&s.sngPlotterTwipW, &s.sngPlotterTwipH});
  // The view and pixel sizes are whole numbers written as reals; one beyond a whole number's
  // range is no size.
  const auto fits = [](float value) { return std::fabs(value) <= 2147483520.0f; };
  // 2147483520 is the largest float below 2^31, where floats lie 128 apart. The limit 2147483647
  // would itself round up to 2147483648 as a float and let through a value that overflows the cast
  // below.
  if (!numbers || !fits(viewWidth) || !fits(viewHeight) || !fits(distPixels) || !fits(pixW) ||
      !fits(pixH) || !fits(scalePixels))
    return std::nullopt;
  auto whole = [](float value) { return static_cast<std::int32_t>(std::nearbyint(value)); };
  s.lngViewWidth = whole(viewWidth);
  s.lngViewHeight = whole(viewHeight);
  s.sngDistPixels = distPixels;
  s.lngPlotterPixW = whole(pixW);
  s.lngPlotterPixH = whole(pixH);
  // A set scale is the length between its two stored points: a file that counted the line
  // inclusively, one pixel long or short, measures true again. Points farther apart than a
  // size can be are no scale; the next save would write a length no reader takes back.
  s.sngScalePixels = s.bytScaleStep == 4
                         ? PixelDistance(s.sngScaleX1, s.sngScaleY1, s.sngScaleX2, s.sngScaleY2)
                         : scalePixels;
  if (!fits(s.sngScalePixels))
    return std::nullopt;
  // The scale length arrives here as a number in controls.feet; the typed text is not restored.
  LineReader scale(lines[22]);
  if (!scale.Holds(5) || !ReadFloat(scale, 1, s.sngAspect) ||
      !ReadFloat(scale, 2, s.sngAxisAngle) || !ReadFloat(scale, 3, content.controls.feet) ||
      !ReadColour(scale, 4, content.controls.axesColour) ||
      !ReadColour(scale, 5, content.controls.scaleColour))
    return std::nullopt;
  std::string path = lines[23];
  s.strPicturePath = TrimBlanks(StripQuotes(path));
  // A file that ends after the path has no reference lines. hasRefLineCount stays false, which
  // tells the caller this case from a written count of 0. The arrays keep their current contents;
  // only the count is reset.
  if (lines.size() == 24) {
    s.dblRefCount = 0;
    return content;
  }
  content.hasRefLineCount = true;
  // The count is checked before anything is sized by it. With 27 lines, 27 - 25 leaves room for
  // two reference lines, so a count of 3 is refused. The subtraction cannot wrap, as at least 25
  // lines are present here. Lines beyond the count are ignored.
  const double count = std::nearbyint(ReadLeadingNumber(lines[24]));
  if (count < 0 || count > static_cast<double>(lines.size() - 25))
    return std::nullopt;
  s.dblRefCount = count;
  const auto n = static_cast<std::size_t>(count);
  // One slot more than the count, as slot 0 stays zero and reference line i sits at index i.
  s.sngRefX1.assign(n + 1, 0);
  s.sngRefY1.assign(n + 1, 0);
  s.sngRefX2.assign(n + 1, 0);
  s.sngRefY2.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i)
    if (!ReadFloats(lines[24 + i],
                    {&s.sngRefX1[i], &s.sngRefY1[i], &s.sngRefX2[i], &s.sngRefY2[i]}))
      return std::nullopt;
  return content;
}

} // namespace tessaly::scaler
