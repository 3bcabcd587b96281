#include "views/outline_reader.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <time.h>
#include <utility>

#include "common/geometry.h"
#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/scat_file_repair.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/scat_cards.h"
#include "scenario/files/scatterer_centre.h"

namespace tessaly {

namespace {

// A number the reader cannot take: the conversion's failure, with the line and the text that
// the user must correct.
class UnreadableNumber : public std::runtime_error {
public:
  UnreadableNumber(std::size_t line, const std::string& item)
      : std::runtime_error("Type mismatch"), line_(line), item_(item) {}
  std::size_t Line() const { return line_; }
  const std::string& Item() const { return item_; }

private:
  std::size_t line_;
  std::string item_;
};

// The file's numbers are written with the separator of the locale they were saved under; a
// file from a colleague's other locale holds points, which read as well.
double FileNumber(const std::string& item, std::size_t line) {
  const std::optional<double> value = ReadPointOrLocaleNumber(item);
  if (!value)
    throw UnreadableNumber(line, item);
  return *value;
}

// The lines of the file, handed out one at a time; asking past the last one fails as
// reading past the end of a file does.
class LineCursor {
public:
  explicit LineCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string Next() {
    if (AtEnd())
      throw std::runtime_error("Input past end of file");
    return lines_[next_++];
  }
  // The number, from 1, of the line Next gave last.
  std::size_t LineNumber() const { return next_; }

private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Item n (from 1) of line `line_number`, whose items are separated by one or more blanks; a
// missing item does not convert.
double Item(const std::string& line, std::size_t line_number, int n) {
  std::string text = line;
  const int16_t count = CountFields(text, " ");
  return FileNumber(n <= count ? GetField(text, n, " ") : std::string(), line_number);
}

int UnitsCodeOf(const std::string& letter) {
  const std::string lower = LowerCase1252(letter);
  const std::string_view codes[] = {"f", "m", "i", "w"};
  for (int i = 0; i < 4; ++i)
    if (lower == codes[i])
      return i + 1;
  return 0;
}

// An item of a card's values line (its third); a missing item does not convert.
double CardValue(const ScatCard& card, std::size_t n) {
  return FileNumber(n <= card.values.size() ? card.values[n - 1] : std::string(), card.line + 2);
}

// The cards as the scenario writer takes them, so that the plan draws what a run computes.
// A card of another kind than asked for is passed over.
void ReadCards(const std::vector<std::string>& lines, bool wires, OutlineReadResult& result,
               const OutlineUnits& units) {
  const ScatCardList list = ReadScatCards(lines);
  for (const ScatCard& card : list.cards) {
    if (wires && !card.wire)
      continue;
    udtScatOutline& record = result.records.emplace_back();
    record.dblUnitsCode = UnitsCodeOf(card.Units());
    record.dblSignCode = FileNumber(card.SignCode(), card.line + 1);
    record.dblMaterial = FileNumber(card.Material(), card.line + 1);
    // The same factor the scenario writer and the centre reader use.
    const double k = CardUnitFeetOf(card.Units(), units.navaid_frequency_mhz)
                         .value_or(WavelengthFeet(units.navaid_frequency_mhz));
    record.dblX1 = CardValue(card, 1) * k;
    record.dblY1 = CardValue(card, 2) * k;
    record.dblX2 = CardValue(card, 3) * k;
    record.dblY2 = CardValue(card, 4) * k;
    if (wires) {
      record.dblHeight = CardValue(card, 5) * k;
      record.dblHeight2 = CardValue(card, 6) * k;
    } else {
      record.dblBaseElev = CardValue(card, 5) * k;
      record.dblHeight = CardValue(card, 6) * k;
      record.dblTilt = CardValue(card, 7);
    }
  }
  if (!list.problems.empty()) {
    const ScatCardProblem& problem = list.problems.front();
    throw std::runtime_error(problem.cut
                                 ? std::string("Input past end of file")
                                 : "line " + std::to_string(problem.line) + " " + problem.what);
  }
}

bool StartsWith(const std::string& text, std::string_view head) {
  return text.compare(0, head.size(), head) == 0;
}

// A position given by range (display units) and azimuth (degrees from north) on the plan.
void PlacePolar(double range, double azimuth_deg, double& x, double& y) {
  udtScatGeometry geometry;
  geometry.CentreRange = range;
  geometry.CentreAzimuth = azimuth_deg;
  ScatPointsFromHeading(geometry);
  x = geometry.End1X;
  y = geometry.End1Y;
}

void ReadVorValues(const std::string& line, std::size_t line_number, uint8_t kind, double k,
                   udtScatOutline& record) {
  auto item = [&](int n) { return Item(line, line_number, n); };
  switch (kind) {
  case kOutlineVorPlate: {
    udtScatGeometry geometry;
    geometry.CentreRange = item(1) * k;
    geometry.CentreAzimuth = item(2);
    record.dblBaseElev = (item(3) + item(4)) * k;
    geometry.Length = item(5) * k;
    record.dblHeight = item(6) * k;
    geometry.Heading = item(7);
    record.dblTilt = item(8);
    ScatPointsFromHeading(geometry);
    record.dblX1 = geometry.End2X;
    record.dblY1 = geometry.End2Y;
    record.dblX2 = geometry.End1X;
    record.dblY2 = geometry.End1Y;
    break;
  }
  case kOutlineVorCylinder:
    PlacePolar(item(1) * k, item(2), record.dblX1, record.dblY1);
    record.dblBaseElev = item(3) * k + item(4) * k;
    record.dblRadius = item(5) / 2 * k;
    record.dblHeight = item(6) * k;
    record.dblRotation = item(7);
    record.dblSectorStart = item(9);
    record.dblSectorEnd = item(10);
    break;
  default: // VOR wire: ground elevation, then range, azimuth and height of each end
    PlacePolar(item(2) * k, item(3), record.dblX1, record.dblY1);
    PlacePolar(item(5) * k, item(6), record.dblX2, record.dblY2);
    record.dblHeight = (item(4) + item(1)) * k;
    record.dblHeight2 = (item(7) + item(1)) * k;
    break;
  }
}

// Records of two lines after the header: the type line (its third item the material, 1 to
// 11) and the value line. A plate file must not be in the card form.
void ReadVorRecords(LineCursor& lines, uint8_t kind, OutlineReadResult& result,
                    const OutlineUnits& units) {
  const double k = 1 / units.feet_per_display_unit;
  const std::string header = lines.Next();
  if (kind == kOutlineVorPlate && StartsWith(header, "CM")) {
    result.not_vor_form = true;
    return;
  }
  while (!lines.AtEnd()) {
    const std::string type_line = lines.Next();
    result.records.emplace_back();
    udtScatOutline& record = result.records.back();
    record.dblMaterial = Item(type_line, lines.LineNumber(), 3) - 1;
    const std::string value_line = lines.Next();
    ReadVorValues(value_line, lines.LineNumber(), kind, k, record);
  }
}

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// What tells one state of a file from the next: any write changes its size, modification or
// change time, and a save through a temporary file renamed over it changes its inode too.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// The plan gathers its outlines on every redraw the table or a view change asks for; a site
// of hundreds of rows names a handful of files many times over. A file is read again only
// when it changed since it was read, or when asked for as another kind, in other units or
// under another numeric locale (its numbers are read in the user's).
struct ReadOutlines {
  FileStamp stamp;
  uint8_t kind = 0;
  OutlineUnits units;
  NumericLocale locale;
  OutlineReadResult result;
};

// A file changed within the last moments may change again within the filesystem's timestamp
// granularity, unseen: only a file whose change time lies this far back is kept (as version
// control tools treat "racily clean" files). Any later write then gives a later change time.
constexpr time_t kSettledSeconds = 2;

bool Settled(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return stamp.changed.tv_sec + kSettledSeconds < now.tv_sec;
}

std::map<std::string, ReadOutlines>& OutlinesRead() {
  static std::map<std::string, ReadOutlines> read;
  return read;
}

const OutlineReadResult* OutlinesReadBefore(const std::string& path, const FileStamp& stamp,
                                            uint8_t kind, const OutlineUnits& units,
                                            const NumericLocale& locale) {
  const auto found = OutlinesRead().find(path);
  if (found == OutlinesRead().end())
    return nullptr;
  const ReadOutlines& read = found->second;
  const bool same = read.stamp == stamp && read.kind == kind &&
                    read.units.feet_per_display_unit == units.feet_per_display_unit &&
                    read.units.navaid_frequency_mhz == units.navaid_frequency_mhz &&
                    read.locale.DecimalSeparator == locale.DecimalSeparator &&
                    read.locale.GroupSeparator == locale.GroupSeparator;
  return same ? &read.result : nullptr;
}

// Which file, which line and what to do: the plan goes on with the records read before it.
std::string UnreadableNumberMessage(const std::string& path, const UnreadableNumber& failure) {
  const std::string separator = UserNumericLocale().DecimalSeparator;
  const std::string decimal_signs =
      separator == "." ? "a point" : "a point or \"" + separator + "\"";
  return "'" + std::string(failure.what()) + "' in GetScttererPositions\n\n" + path + ", line " +
         std::to_string(failure.Line()) + ": \"" + failure.Item() +
         "\" is not a number. Numbers in this file must be written with " + decimal_signs +
         " as the decimal sign. The plan shows the scatterers read before that line; correct the "
         "file in the scatterer editor or a text editor.";
}

// The state of the file when each message about it was given.
std::map<std::pair<std::string, std::string>, FileStamp>& ReportsAboutFiles() {
  static std::map<std::pair<std::string, std::string>, FileStamp> reports;
  return reports;
}

} // namespace

bool FirstReportAboutFile(const std::string& path, const std::string& message) {
  const std::optional<FileStamp> stamp = StampOf(path);
  if (!stamp)
    return true;
  const auto [at, added] = ReportsAboutFiles().try_emplace({path, message}, *stamp);
  if (added || !(at->second == *stamp)) {
    at->second = *stamp;
    return true;
  }
  return false;
}

OutlineReadResult GetScttererPositions(const std::string& strPath, uint8_t bytScatKind,
                                       const OutlineUnits& units) {
  OutlineReadResult result;
  std::error_code ignored;
  if (strPath.empty() || EndsWithSeparator(strPath) ||
      !std::filesystem::is_regular_file(strPath, ignored))
    return result;
  const std::optional<FileStamp> stamp = StampOf(strPath);
  const NumericLocale locale = UserNumericLocale();
  if (stamp)
    if (const OutlineReadResult* read =
            OutlinesReadBefore(strPath, *stamp, bytScatKind, units, locale))
      return *read;
  OutlinesRead().erase(strPath);
  RepairScatFile(strPath);
  // Kept only when read whole from a settled file that did not change meanwhile and whose
  // line ends need no repair, so that a repair declined is offered again at the next reading.
  const std::optional<FileStamp> read_stamp = StampOf(strPath);
  bool keep = false;
  try {
    const std::optional<std::string> bytes = ReadWholeFile(strPath);
    if (!bytes)
      throw std::runtime_error("File not found");
    keep = !HasDamagedLineEnds(*bytes);
    std::vector<std::string> file_lines = SplitTextLines(*bytes);
    switch (bytScatKind) {
    case kOutlineIlsPlate:
    case kOutlineIlsWire:
      ReadCards(file_lines, bytScatKind == kOutlineIlsWire, result, units);
      break;
    case kOutlineVorPlate:
    case kOutlineVorCylinder:
    case kOutlineVorWire: {
      LineCursor lines(std::move(file_lines));
      ReadVorRecords(lines, bytScatKind, result, units);
      break;
    }
    default:
      break;
    }
  } catch (const UnreadableNumber& failure) {
    ProgramError().Clear();
    result.error = UnreadableNumberMessage(strPath, failure);
    keep = false;
  } catch (const std::exception& failure) {
    ProgramError().Clear();
    result.error = "'" + std::string(failure.what()) + "' in GetScttererPositions";
    keep = false;
  }
  if (keep && read_stamp && Settled(*read_stamp) && StampOf(strPath) == read_stamp)
    OutlinesRead()[strPath] = ReadOutlines{*read_stamp, bytScatKind, units, locale, result};
  return result;
}

} // namespace tessaly
