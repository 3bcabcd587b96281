// The printed line form of the digitizer's record files, the one form the tablet, the mouse
// and the post-processing write and read: items joined directly or at the next 14-character
// print zone, numbers with a blank or "-" before and one blank after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Numbers with a point whatever the locale: the files are the digitizer's own and its
// readers take a comma as a separator between numbers.
std::string PrintedDouble(double value); // 15 significant digits
std::string PrintedSingle(float value);  // 7 significant digits

class PrintedLine {
public:
  PrintedLine() = default;
  explicit PrintedLine(std::string_view first) : text_(first) {}
  // An item after ";": straight after what stands.
  PrintedLine& Then(std::string_view item);
  // An item after ",": at the start of the next print zone.
  PrintedLine& Zone(std::string_view item);
  const std::string& Text() const { return text_; }

private:
  std::string text_;
};

// The limit line and the point line of a raw record over numbers already printed (Double
// from the tablet, Single from the mouse): x; ","; y and for a limit ","; the quoted label.
std::string LimitLineOf(const std::string& x, const std::string& y, const std::string& label);
std::string PointLineOf(const std::string& x, const std::string& y);

constexpr double kEndMark = 999999;
// The end of a trace: 999999 in two print zones.
std::string EndLine();

// One line as a reader takes it: numbers separated by blanks or commas, and the quoted
// label as one item. A text between separators that is no number counts as 0.
struct RecordLineItems {
  std::vector<double> numbers;
  std::string label;
};
RecordLineItems ReadRecordLine(std::string_view line);

// A line whose first number is 999999.
bool IsEndLine(const RecordLineItems& items);

} // namespace tessaly
