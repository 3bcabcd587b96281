/*
 * Turns selected table rows into the lines of plate files and, as a separate step, writes those
 * files. Composing checks the name and the folder, then builds one file per row through RowCells,
 * which reads cells by column and throws a RowProblem for one that cannot be used; the row loop
 * catches it, so a bad row costs only itself. Place then merges each file into the plan by its
 * name in capitals. The plan is complete before WriteBreakOutFiles replaces anything on disk.
 */
#include "scatterers/scat_break_out.h"

#include <map>
#include <optional>
#include <utility>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scatterers/scat_file_format.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr const char* kExtension = ".PSC";
// Characters no file name may hold on the systems the files travel between; a name part
// with a separator would also leave the folder.
constexpr std::string_view kNotInFileNames = "/\\:*?\"<>|";
// Counts bytes of the trimmed comment: "Hangar 1" and "Hangar 2" are both cut to "Hangar" and so
// share a file.
constexpr int kShortNameLength = 6;

// Column numbers of the two plate layouts, from 1.
namespace ils {
// Columns 4 to 10 go to the card's value line in table order, so moving a column within this span
// changes the card.
constexpr int kType = 1, kUnits = 2, kMaterial = 3, kFirstValue = 4, kLastValue = 10, kComment = 11;
}
namespace vor {
// There is no units column here: the lengths are in the table's unit and are scaled by
// feet_per_table_unit.
constexpr int kType = 1, kMaterial = 2, kX1 = 3, kY1 = 4, kX2 = 5, kY2 = 6, kGroundPlane = 7,
              kGroundElevation = 8, kBaseHeight = 9, kHeight = 10, kTilt = 11, kComment = 12;
}

// A row that cannot be written: the text says which row and what to correct.
struct RowProblem {
  std::string text;
};

// Reads one row and turns unusable cells into RowProblems. It keeps a reference, so the row must
// outlive it.
class RowCells {
public:
  explicit RowCells(const BreakOutRow& row) : row_(row) {}

  // Column 12 is cells[11], and a row too short for the column reads as empty. The static string
  // lets that case return a reference too. Columns must be 1 or more.
  const std::string& Raw(int column) const {
    static const std::string kEmpty;
    return column <= static_cast<int>(row_.cells.size()) ? row_.cells[column - 1] : kEmpty;
  }
  std::string Text(int column) const { return TrimBlanks(Raw(column)); }

  // An empty cell counts as 0.
  std::optional<double> Number(int column) const {
    const std::string text = Text(column);
    if (text.empty())
      return 0.0;
    // Follows the numeric locale, so "1,5" is a number where the comma is the decimal sign. No
    // value means text that is not a number, never an empty cell.
    return TryReadLocaleNumber(text);
  }
  // An empty cell passes as 0; only text that cannot be read as a number throws.
  double RequiredNumber(int column) const {
    if (const std::optional<double> value = Number(column))
      return *value;
    throw Problem("column " + std::to_string(column) + " holds \"" + Text(column) +
                  "\", which is not a number");
  }
  int Material(int column) const {
    if (const std::optional<int> index = ScatMaterialIndex(Text(column)))
      return *index;
    throw Problem("the material \"" + Text(column) +
                  "\" is none of steel, aluminum, concrete, brick, vinyl, glass, plexiglas, "
                  "wood, trees, rock, soil");
  }
  // Builds the problem and leaves the throw to the caller. It names the row's number in the table,
  // whereas Counter uses its position in the selection.
  RowProblem Problem(const std::string& what) const {
    return {"Row " + std::to_string(row_.table_row) + ": " + what +
            "; the row was not broken out. Correct it and break the row out again."};
  }
  std::string Counter() const {
    // Pads to at least three digits: 7 gives "007", 1000 stays "1000". The size is tested first
    // because the unsigned 3 - 4 would wrap to a huge count.
    std::string counter = std::to_string(row_.position);
    return std::string(counter.size() < 3 ? 3 - counter.size() : 0, '0') + counter;
  }

private:
  const BreakOutRow& row_;
};

bool FitsInFileName(std::string_view part) {
  return part.find_first_of(kNotInFileNames) == std::string_view::npos;
}

// Runs before the part is joined to a path, and throws so that no file is planned for the row.
void CheckNamePart(const RowCells& cells, const std::string& part) {
  if (!FitsInFileName(part))
    throw cells.Problem("the name part \"" + part +
                        "\" holds one of / \\ : * ? \" < > |, which no file name may hold");
}

// The units letter of a card, in capitals as Break Out writes it.
std::string CardUnitsCapital(const RowCells& cells) {
  const std::string letter = CardUnitsLetter(cells.Text(ils::kUnits));
  if (letter.empty())
    throw cells.Problem("the units \"" + cells.Text(ils::kUnits) + "\" are none of ft, m, in, wvl");
  return UpperCase1252(letter);
}

// The plate card of one row: comment, parameters, and the values as the user typed them.
std::vector<std::string> IlsPlateCard(const RowCells& cells) {
  const std::string sign = cells.Text(ils::kType) == "add" ? "0    " : "1    ";
  const std::string units = CardUnitsCapital(cells);
  const int material = cells.Material(ils::kMaterial);
  std::string values = "    ";
  for (int column = ils::kFirstValue; column <= ils::kLastValue; ++column) {
    // Called for its check alone: the card takes the cell as typed, not the number read from it.
    cells.RequiredNumber(column);
    const std::string text = cells.Text(column);
    // An empty cell still has to fill its place, or the values after it would each move up by one.
    values += "    " + (text.empty() ? FormatWithPattern(0, "0.00") : text);
  }
  // The middle line of an "add" row in inches and glass is "    I    0    1    5": units, type, a
  // constant 1 and the material's index.
  return {"SP    " + cells.Text(ils::kComment),
          "    " + units + "    " + sign + "1    " + std::to_string(material), values};
}

BreakOutFile IlsFile(const BreakOutRequest& request, const RowCells& cells) {
  const std::string& comment = cells.Raw(ils::kComment);
  // A comment of blanks only falls back to the counter, as in "Plate003".
  const std::string part = TrimBlanks(comment).empty() ? "Plate" + cells.Counter() : comment;
  CheckNamePart(cells, part);
  BreakOutFile file{request.folder / (request.name + "_" + part + kExtension),
                    {CardHeaderLine(request.name, kExtension, request.description)}};
  // A type of blanks only passes the raw test in Run but is empty once trimmed, so its file keeps
  // just the header line.
  if (!cells.Text(1).empty())
    for (std::string& line : IlsPlateCard(cells))
      file.lines.push_back(std::move(line));
  return file;
}

// A value right-aligned in its field, always with a blank before it so that readers that
// split at blanks keep the values apart; a value wider than its field widens it.
std::string ValueField(double value, int width) {
  const std::string text = FormatWithPattern(value, "####0.0");
  // The test is strict because a text exactly as wide as its field would touch the value before
  // it. In a field of 7, "10.0" is padded, while "-123456.0" becomes ten characters with its
  // blank.
  if (static_cast<int>(text.size()) < width)
    return PadToWidth(text, width);
  std::string widened(" ");
  return widened.append(text);
}

std::vector<std::string> VorPlateRecord(const RowCells& cells, const std::string& short_name,
                                        double feet) {
  const std::string type = LowerCase1252(cells.Text(vor::kType)) == "sub" ? " 2" : " 1";
  const std::string ground_plane = cells.Text(vor::kGroundPlane) == "yes" ? "  1" : "  2";
  const std::string material = VorMaterialCode(cells.Material(vor::kMaterial));
  udtScatGeometry plate;
  plate.End1X = cells.RequiredNumber(vor::kX1) * feet;
  plate.End1Y = cells.RequiredNumber(vor::kY1) * feet;
  plate.End2X = cells.RequiredNumber(vor::kX2) * feet;
  plate.End2Y = cells.RequiredNumber(vor::kY2) * feet;
  const double ground_elevation = cells.RequiredNumber(vor::kGroundElevation) * feet;
  const double base_height = cells.RequiredNumber(vor::kBaseHeight) * feet;
  const double height = cells.RequiredNumber(vor::kHeight) * feet;
  // Only checked here: the tilt is an angle, so it is not scaled, and the record ends with the
  // cell as typed.
  cells.RequiredNumber(vor::kTilt);
  // Needs both ends set, already in feet. The record holds what this derives, the centre's range
  // and azimuth, the length and the heading, in place of the end points.
  ScatCentreFromEnds(plate);
  // Turns the heading by half a circle: 270 gives 90, while 90 gives -90, which is raised to 270.
  double rotation_deg = plate.Heading - 180;
  if (rotation_deg < 0)
    rotation_deg += 360;
  std::string values = " ";
  for (const auto& [value, width] : {std::pair{plate.CentreRange, 10},
                                     {plate.CentreAzimuth, 7},
                                     {ground_elevation, 7},
                                     {base_height, 8},
                                     {plate.Length, 9},
                                     {height, 7},
                                     {rotation_deg, 8}})
    values += ValueField(value, width);
  values += "   ";
  values += cells.Raw(vor::kTilt);
  return {type + ground_plane + material + "  " + short_name, values};
}

// Serves one request: it refers to the request without copying it, and Run moves the plan out at
// its end, so each Composer runs once.
class Composer {
public:
  explicit Composer(const BreakOutRequest& request) : request_(request) {}

  BreakOutPlan Run() {
    if (!FitsInFileName(request_.name)) {
      plan_.problems.push_back("The name \"" + request_.name +
                               "\" holds one of / \\ : * ? \" < > |, which no file name may "
                               "hold; nothing was broken out. Correct the name and try again.");
      return plan_;
    }
    if (request_.folder.empty()) {
      plan_.problems.push_back(
          request_.form == BreakOutForm::IlsCard
              ? "Break Out writes the plate files beside the scenario file, and the scenario "
                "has no file yet; nothing was broken out. Save the scenario and try again."
              : "Break Out writes the plate files into the scatterer folder, and none is "
                "chosen; nothing was broken out. Choose the scatterer folder and try again.");
      return plan_;
    }
    for (const BreakOutRow& row : request_.rows) {
      // Positions come with the rows, so a row passed over leaves a gap in the counters: rows 1
      // and 3 give 001 and 003.
      if (row.cells.empty() || row.cells[0].empty())
        continue;
      const RowCells cells(row);
      // A row's problems are thrown before Place is reached, so a failing row leaves neither a
      // file nor half a record in the plan.
      try {
        if (request_.form == BreakOutForm::IlsCard)
          Place(IlsFile(request_, cells), false);
        else
          AddVorRow(cells);
      } catch (const RowProblem& problem) {
        plan_.problems.push_back(problem.text);
      }
    }
    return std::move(plan_);
  }

private:
  void AddVorRow(const RowCells& cells) {
    const std::string comment = cells.Text(vor::kComment);
    const std::string short_name =
        comment.empty() ? cells.Counter() : comment.substr(0, kShortNameLength);
    // Only the shortened name is checked: in "Hangar/2" the slash is cut off and does not stop the
    // row.
    CheckNamePart(cells, short_name);
    const std::string file_name = request_.name + "_" + short_name + kExtension;
    BreakOutFile file{request_.folder / file_name,
                      {VorFixedHeader(file_name, request_.description)}};
    if (!cells.Text(1).empty())
      for (std::string& line : VorPlateRecord(cells, short_name, request_.feet_per_table_unit))
        file.lines.push_back(std::move(line));
    Place(std::move(file), true);
  }

  static std::string VorFixedHeader(const std::string& file_name, const std::string& description) {
    return file_name + "       " + description;
  }

  // A file of a name written earlier in this click replaces it (ILS) or takes its records
  // after the earlier ones (VOR); names differing in case only name one file on the
  // systems the files are shared with.
  void Place(BreakOutFile file, bool append) {
    const std::string key = UpperCase1252(file.path.filename().string());
    const auto earlier = index_.find(key);
    if (earlier == index_.end()) {
      // Taken before push_back, size() is the position the new file will have. A position stays
      // valid when the vector grows, which a pointer would not.
      index_.emplace(key, plan_.files.size());
      plan_.files.push_back(std::move(file));
      return;
    }
    BreakOutFile& target = plan_.files[earlier->second];
    // Skips the newcomer's header, since the target has its own; the builders always put one
    // first. The target also keeps its path, so the first row's spelling names the file.
    if (append)
      target.lines.insert(target.lines.end(), file.lines.begin() + 1, file.lines.end());
    else
      target.lines = std::move(file.lines);
  }

  const BreakOutRequest& request_;
  BreakOutPlan plan_;
  // File name in capitals to position in plan_.files. Files are only ever added, so the positions
  // hold.
  std::map<std::string, std::size_t> index_;
};

} // namespace

BreakOutPlan ComposeBreakOut(const BreakOutRequest& request) { return Composer(request).Run(); }

// A failure does not end the loop, so each file gets its attempt. An empty text from
// WriteTextLines means success, and an empty result means that all files were written.
std::vector<std::string> WriteBreakOutFiles(const std::vector<BreakOutFile>& files) {
  std::vector<std::string> problems;
  for (const BreakOutFile& file : files)
    if (const std::string failure = WriteTextLines(file.path, file.lines); !failure.empty())
      problems.push_back("The file " + file.path.string() + " could not be written: " + failure +
                         ".");
  return problems;
}

} // namespace tessaly
