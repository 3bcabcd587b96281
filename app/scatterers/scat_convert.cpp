/*
 * Turns scatterer records of one form into the other, one record at a time, between cards of three
 * lines and VOR records of two. ConvertScatLines writes the new header, then lets a RecordReader
 * hand whole records to the converter for the source kind, which appends its result to a shared
 * list of output lines. The converters split a line into blank-separated items, check each number
 * as they take it, and work in feet throughout. A fault at any depth throws ConversionStop, which
 * ConvertScatLines catches and turns into the error text, so a half-built list does not reach the
 * caller.
 */
#include "scatterers/scat_convert.h"

#include <cmath>
#include <stdexcept>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scenario/files/scatterer_centre.h"

namespace tessaly {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr int kMaterialCount = 11; // steel ... soil, numbered 0-10 on cards, 1-11 in VOR files
// Two decimals, so end points computed from a range and a bearing are rounded to 0.01 ft on the
// card.
constexpr const char* kCardNumber = "######0.00";

// A conversion that cannot go on; the text names the record and what is wrong with it.
class ConversionStop : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Ordinal(std::size_t number) { return std::to_string(number); }

// Line `line` (1-based) of scatterer record `record`, for messages.
struct RecordLine {
  std::size_t record;
  int line;
  std::string Text() const {
    return "record " + Ordinal(record) + ", line " + std::to_string(line);
  }
};

// Splits a line into its blank-separated items. A blank line gives an empty list, so the callers'
// own checks report what is absent.
std::vector<std::string> ItemsOf(const std::string& line) {
  std::string text = line;
  if (TrimBlanks(text).empty())
    return {};
  const int count = CountFields(text, " ");
  std::vector<std::string> items;
  for (int index = 1; index <= count; ++index)
    items.push_back(GetField(text, index, " "));
  return items;
}

// `index` counts from 1. Callers read their values in order, so a short line is reported at the
// first value it lacks: a card line with two values stops at the third with "holds 2 values where
// 3 are needed".
double NumberAt(const std::vector<std::string>& items, std::size_t index, const RecordLine& where) {
  if (index > items.size())
    throw ConversionStop(where.Text() + " holds " + std::to_string(items.size()) +
                         " values where " + std::to_string(index) + " are needed");
  try {
    // The number is read in the current numeric locale. Its RunTimeError is rethrown as a
    // ConversionStop because that is the one exception type ConvertScatLines catches, and because
    // the text can then name the record and line.
    return ReadLocaleNumber(items[index - 1]);
  } catch (const RunTimeError&) {
    throw ConversionStop(where.Text() + ": '" + items[index - 1] + "' is not a number");
  }
}

// A material number of the table, counted from `first` (0 on cards, 1 in VOR files).
int MaterialAt(const std::vector<std::string>& items, std::size_t index, int first,
               const RecordLine& where) {
  // The test runs on the double, before the cast, so 2.5, a NaN or a value beyond the range of int
  // is refused rather than truncated. With `first` 1 the limit is 1 + 11 = 12: 11 passes and 12
  // stops.
  const double value = NumberAt(items, index, where);
  if (value != std::floor(value) || value < first || value >= first + kMaterialCount)
    throw ConversionStop(where.Text() + ": material " + items[index - 1] + " is not one of " +
                         std::to_string(first) + " to " +
                         std::to_string(first + kMaterialCount - 1));
  return static_cast<int>(value);
}

// The value formatted and right-aligned in its field. A value that would fill the field
// (or, for the first field of a line, overflow it) would run into its neighbour.
std::string Field(double value, std::string_view pattern, int width, const char* name,
                  std::size_t record, bool first_of_line = false) {
  // The check uses the formatted text, so the sign, the decimals and any rounding count. In a
  // field of 7 after another field there is room for 6 characters: "1000.0" fits, "10000.0" stops
  // the conversion. The blank kept free is what separates the items when the line is split again.
  const std::string text = FormatWithPattern(value, pattern);
  const std::size_t room = static_cast<std::size_t>(first_of_line ? width : width - 1);
  if (text.size() > room)
    throw ConversionStop("record " + Ordinal(record) + ": the " + name + " " + text +
                         " ft is too large for the VOR file's field of " + std::to_string(width) +
                         " characters");
  return PadToWidth(text, width);
}

// Bearing in degrees from north, growing towards east: (0, 1) gives 0 and (1, 0) gives 90. North
// is passed as the first component for that reason; swapping the two would measure from east
// instead.
double BearingDeg(double east, double north) {
  return AngleOfDelta(north, east) * kDegreesPerRadian;
}

// Comment of a card's first line: the text after "SP " / "SW ".
std::string CardComment(const std::string& line) {
  // The length test keeps substr within the line, so a bare "SP" gives "(None)" as a blank comment
  // does.
  const std::string comment = line.size() < 4 ? std::string() : TrimBlanks(line.substr(3));
  return comment.empty() ? "(None)" : comment;
}

// Comment of a VOR type line: the text from column 11 on.
std::string VorComment(const std::string& line) {
  // The type lines written by the plate and wire converters spend exactly ten characters on their
  // numbers, which is what puts the comment at column 11. Changing the width of those numbers
  // would cut into the comment here.
  const std::string comment = line.size() < 11 ? std::string() : TrimBlanks(line.substr(10));
  return comment.empty() ? "(None)" : comment;
}

// Walks the source in steps of a fixed number of lines. AtEnd must be asked before NextRecord: it
// guarantees that a line is left, so the count of remaining lines in the error text cannot go
// below zero.
class RecordReader {
public:
  RecordReader(const std::vector<std::string>& lines, std::size_t lines_per_record)
      : lines_(lines), per_record_(lines_per_record) {}

  // Blank lines after the last record end the file as its end does.
  bool AtEnd() const {
    // Scans to the very end, because a blank line with text somewhere after it still belongs to a
    // record.
    for (std::size_t i = next_; i < lines_.size(); ++i)
      if (!TrimBlanks(lines_[i]).empty())
        return false;
    return true;
  }

  std::vector<std::string> NextRecord() {
    // Counted before the check, so a record that is cut short is named by its own number, as in
    // "record 3 ends after 2 of its 3 lines".
    ++record_;
    if (next_ + per_record_ > lines_.size())
      throw ConversionStop("record " + Ordinal(record_) + " ends after " +
                           std::to_string(lines_.size() - next_) + " of its " +
                           std::to_string(per_record_) + " lines");
    std::vector<std::string> record(lines_.begin() + static_cast<std::ptrdiff_t>(next_),
                                    lines_.begin() +
                                        static_cast<std::ptrdiff_t>(next_ + per_record_));
    next_ += per_record_;
    return record;
  }

  std::size_t Record() const { return record_; }

private:
  // A reference, not a copy: the source lines must outlive the reader.
  const std::vector<std::string>& lines_;
  std::size_t per_record_;
  std::size_t next_ = 1; // line 1 is the header
  std::size_t record_ = 0;
};

// Units letter of a card's line 2, as feet per unit.
double CardFeetPerUnit(const std::vector<std::string>& items, const RecordLine& where,
                       float navaid_frequency_mhz) {
  const std::string letter = items.empty() ? std::string() : items[0];
  const std::optional<double> feet = CardUnitFeetOf(letter, navaid_frequency_mhz);
  if (!feet || !std::isfinite(*feet))
    throw ConversionStop(where.Text() + ": '" + letter +
                         "' is no units letter (f, m, i, or w with the navaid's frequency set)");
  return *feet;
}

// Reads the two end points of a card and writes the plate by its centre, length and rotation. For
// ends (0, 100) and (0, 0) in feet the centre lies at (0, 50), so the range is 50, the azimuth 0,
// the length 100 and the rotation 0.
void IlsPlateToVor(RecordReader& reader, float navaid_frequency_mhz,
                   std::vector<std::string>& out) {
  const std::vector<std::string> card = reader.NextRecord();
  const std::size_t record = reader.Record();
  const std::vector<std::string> flags = ItemsOf(card[1]);
  const RecordLine line2{record, 2};
  const double feet = CardFeetPerUnit(flags, line2, navaid_frequency_mhz);
  const double sign = NumberAt(flags, 2, line2);
  // With four items on the line the material is the last one: "f 1 1 9" gives 9. With any other
  // count it is taken from the third place, so "f 1 9" gives 9 too.
  const int material = MaterialAt(flags, flags.size() == 4 ? 4 : 3, 0, line2);
  const std::vector<std::string> values = ItemsOf(card[2]);
  const RecordLine line3{record, 3};
  const double x1 = NumberAt(values, 1, line3) * feet, y1 = NumberAt(values, 2, line3) * feet;
  const double x2 = NumberAt(values, 3, line3) * feet, y2 = NumberAt(values, 4, line3) * feet;
  const double base = NumberAt(values, 5, line3) * feet;
  const double height = NumberAt(values, 6, line3) * feet;
  // An angle, so it is not multiplied by the unit factor as the lengths before it are.
  const double tilt_deg = NumberAt(values, 7, line3);

  const double length = std::hypot(x2 - x1, y2 - y1);
  const double rotation_deg = BearingDeg(x1 - x2, y1 - y2); // end 1 seen from end 2
  const double centre_x = (x1 + x2) / 2, centre_y = (y1 + y2) / 2;
  // Any sign other than 0 becomes type 2, so a sign of 2 comes back as 1 from VorPlateToIls. The
  // material shifts by one because cards count from 0 and VOR files from 1.
  out.push_back(std::string(sign != 0 ? " 2" : " 1") + "  1" +
                PadToWidth(std::to_string(material + 1), 3) + "  " + CardComment(card[0]));
  // The order and widths are the file's layout, and VorPlateToIls reads the eight values back by
  // this order. The ground elevation has no counterpart on the card and is written as 0.
  out.push_back(Field(std::hypot(centre_x, centre_y), "######0.00", 11, "range", record, true) +
                Field(BearingDeg(centre_x, centre_y), "###0.0", 7, "azimuth", record) +
                Field(0, "###0.0", 4, "ground elevation", record) +
                Field(base, "####0.0", 8, "base height", record) +
                Field(length, "#####0.0", 9, "length", record) +
                Field(height, "###0.0", 7, "height", record) +
                Field(rotation_deg, "####0.0", 8, "rotation", record) +
                Field(tilt_deg, "###0.0", 7, "tilt", record));
}

// Converts each wire end to its own range and azimuth. Of the card's second line just the units
// letter is used.
void IlsWireToVor(RecordReader& reader, float navaid_frequency_mhz, std::vector<std::string>& out) {
  const std::vector<std::string> card = reader.NextRecord();
  const std::size_t record = reader.Record();
  const double feet = CardFeetPerUnit(ItemsOf(card[1]), {record, 2}, navaid_frequency_mhz);
  const std::vector<std::string> values = ItemsOf(card[2]);
  const RecordLine line3{record, 3};
  // Card order: x and y of end 1, x and y of end 2, height of end 1, height of end 2, diameter.
  // All seven are lengths, so all are scaled to feet.
  double value[7];
  for (std::size_t i = 0; i < 7; ++i)
    value[i] = NumberAt(values, i + 1, line3) * feet;
  out.push_back(" 6  2  1  " + CardComment(card[0]));
  // The heights move from the tail of the card to a place behind their own end, hence value[4]
  // before value[2]. The leading zero goes through the formatter so that it carries the locale's
  // decimal sign like its neighbours.
  out.push_back(PadToWidth(FormatWithPattern(0, "0.00"), 12) +
                Field(std::hypot(value[0], value[1]), "######0.00", 10, "end 1 range", record) +
                Field(BearingDeg(value[0], value[1]), "######0.00", 10, "end 1 azimuth", record) +
                Field(value[4], "####0.00", 10, "end 1 height", record) +
                Field(std::hypot(value[2], value[3]), "######0.00", 10, "end 2 range", record) +
                Field(BearingDeg(value[2], value[3]), "#####0.00", 10, "end 2 azimuth", record) +
                Field(value[5], "####0.00", 10, "end 2 height", record) +
                Field(value[6], "##0.000", 10, "diameter", record));
}

// Each value is preceded by blanks of its own, so a long number widens the line and cannot touch
// its neighbour; the width check of Field is not needed for cards.
std::string CardValues(std::initializer_list<double> values) {
  std::string line = "    ";
  for (double value : values)
    line += "    " + FormatWithPattern(value, kCardNumber);
  return line;
}

// The inverse of IlsPlateToVor. A centre at range 50, azimuth 0 with length 100 and rotation 0
// gives half_x 0 and half_y 50, hence end 1 at (0, 100) and end 2 at (0, 0).
void VorPlateToIls(RecordReader& reader, std::vector<std::string>& out) {
  const std::vector<std::string> record_lines = reader.NextRecord();
  const std::size_t record = reader.Record();
  const std::vector<std::string> type_items = ItemsOf(record_lines[0]);
  const RecordLine line1{record, 1};
  const double type = NumberAt(type_items, 1, line1);
  const int material = MaterialAt(type_items, 3, 1, line1);
  const std::vector<std::string> values = ItemsOf(record_lines[1]);
  const RecordLine line2{record, 2};
  // All eight must be present and numeric, including value[2], the ground elevation, which the
  // card has no place for.
  double value[8];
  for (std::size_t i = 0; i < 8; ++i)
    value[i] = NumberAt(values, i + 1, line2);
  const double range = value[0], azimuth_rad = value[1] * kRadiansPerDegree;
  const double base = value[3], half_length = value[4] / 2, height = value[5];
  const double rotation_rad = value[6] * kRadiansPerDegree, tilt_deg = value[7];
  // End 1 lies half the length from the centre along the rotation.
  const double centre_x = range * std::sin(azimuth_rad), centre_y = range * std::cos(azimuth_rad);
  const double half_x = half_length * std::sin(rotation_rad);
  const double half_y = half_length * std::cos(rotation_rad);
  out.push_back("SP    " + VorComment(record_lines[0]));
  // VOR lengths are in feet, hence the letter f. The line carries four items, so IlsPlateToVor
  // finds the material in the fourth place when the card is converted back.
  out.push_back(std::string("    f    ") + (type == 2 ? "1    " : "0    ") + "1    " +
                std::to_string(material - 1));
  out.push_back(CardValues({centre_x + half_x, centre_y + half_y, centre_x - half_x,
                            centre_y - half_y, base, height, tilt_deg}));
}

// The inverse of IlsWireToVor: value[1] to value[3] are range, azimuth and height of end 1,
// value[4] to value[6] those of end 2, value[7] the diameter. value[0] has to be a number but is
// not carried over.
void VorWireToIls(RecordReader& reader, std::vector<std::string>& out) {
  const std::vector<std::string> record_lines = reader.NextRecord();
  const std::vector<std::string> values = ItemsOf(record_lines[1]);
  const RecordLine line2{reader.Record(), 2};
  double value[8];
  for (std::size_t i = 0; i < 8; ++i)
    value[i] = NumberAt(values, i + 1, line2);
  auto east = [](double range, double azimuth_deg) {
    return range * std::sin(azimuth_deg * kRadiansPerDegree);
  };
  auto north = [](double range, double azimuth_deg) {
    return range * std::cos(azimuth_deg * kRadiansPerDegree);
  };
  out.push_back("SW    " + VorComment(record_lines[0]));
  out.push_back("    f    0    0    0");
  // Both heights follow the four coordinates, as the card expects. The diameter is formatted apart
  // to keep its third decimal, which the two-decimal card pattern would round away.
  out.push_back(
      CardValues({east(value[1], value[2]), north(value[1], value[2]), east(value[4], value[5]),
                  north(value[4], value[5]), value[3], value[6]}) +
      "    " + FormatWithPattern(value[7], "##0.000"));
}

bool IsVorKind(ScatSourceKind kind) {
  return kind == ScatSourceKind::VorPlate || kind == ScatSourceKind::VorWire ||
         kind == ScatSourceKind::VorCylinder;
}

bool IsPlateKind(ScatSourceKind kind) {
  return kind == ScatSourceKind::IlsPlate || kind == ScatSourceKind::VorPlate;
}

} // namespace

std::string ScatFileExtension(ScatSourceKind kind) {
  if (kind == ScatSourceKind::VorCylinder)
    return ".CSC";
  return IsPlateKind(kind) ? ".PSC" : ".WSC";
}

// Codes are compared with their trailing blank, so "P" without it is no match. Both plate codes "P
// " and "IP" become "VP", while the way back yields "P ".
std::optional<ScatConversion> ScatConversionOf(std::string_view source_code) {
  auto Conversion = [](ScatSourceKind kind, const char* target_code, const char* suffix) {
    return ScatConversion{kind, target_code, suffix, ScatFileExtension(kind)};
  };
  if (source_code == "P " || source_code == "IP")
    return Conversion(ScatSourceKind::IlsPlate, "VP", "_VOR");
  if (source_code == "W ")
    return Conversion(ScatSourceKind::IlsWire, "VW", "_VOR");
  if (source_code == "VP")
    return Conversion(ScatSourceKind::VorPlate, "P ", "_ILS");
  if (source_code == "VC")
    return Conversion(ScatSourceKind::VorCylinder, "P ", "_ILS");
  if (source_code == "VW")
    return Conversion(ScatSourceKind::VorWire, "W ", "_ILS");
  return std::nullopt;
}

std::string DescriptionOfFirstLine(ScatSourceKind kind, const std::string& first_line) {
  // Four quotes make two quoted texts, file name and description; with another number of quotes
  // the line is read by its first dot.
  if (IsVorKind(kind) && CountOccurrences(first_line, "\"", true) == 4)
    return GetQuotedField(first_line, 2);
  const std::string text =
      IsVorKind(kind) ? first_line
                      : TrimBlanks(first_line.size() > 3 ? first_line.substr(3) : std::string());
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos)
    return "(None)";
  // Keeps the substr below within the text. "ROOF.PSCx" has four characters after the dot and
  // gives "(none)"; "ROOF.PSC x" has five and gives " x", the blank included.
  if (text.size() - dot - 1 < 5)
    return "(none)";
  return text.substr(dot + 4);
}

ConvertedScatFile ConvertScatLines(ScatSourceKind kind, const std::vector<std::string>& source,
                                   const std::string& target_base, float navaid_frequency_mhz) {
  ConvertedScatFile converted;
  if (source.empty()) {
    converted.error = "the source file is empty: it holds not even its header line";
    return converted;
  }
  const std::string description = DescriptionOfFirstLine(kind, source[0]);
  const std::string extension = ScatFileExtension(kind) + "       ";
  std::vector<std::string> out;
  // Card files get the description as read; VOR files, whose readers split at the
  // extension, the trimmed one.
  out.push_back(IsVorKind(kind) ? "CM  " + target_base + extension + description
                                : target_base + extension + TrimBlanks(description));
  try {
    // The record length belongs to the source form: two lines for VOR files, three for cards. Each
    // converter takes exactly one record, which is what moves the loop on.
    RecordReader reader(source, IsVorKind(kind) ? 2 : 3);
    while (!reader.AtEnd()) {
      switch (kind) {
      case ScatSourceKind::IlsPlate:
        IlsPlateToVor(reader, navaid_frequency_mhz, out);
        break;
      case ScatSourceKind::IlsWire:
        IlsWireToVor(reader, navaid_frequency_mhz, out);
        break;
      case ScatSourceKind::VorPlate:
        VorPlateToIls(reader, out);
        break;
      case ScatSourceKind::VorWire:
        VorWireToIls(reader, out);
        break;
      case ScatSourceKind::VorCylinder:
        throw ConversionStop("Conversion Feature Not Available..");
      }
    }
  } catch (const ConversionStop& stop) {
    converted.error = stop.what();
    return converted;
  }
  // The lines are handed over after the last record has succeeded; on the error paths
  // `converted.lines` is still empty.
  converted.lines = std::move(out);
  converted.description = TrimBlanks(description);
  return converted;
}

} // namespace tessaly
