/*
 * Lists the scatterer files of one folder, with a name, a description and a two-character tag for
 * each. ScanScatFiles picks the file kinds, and ScanFolder takes each file through repair (plates
 * only), reading of its first two lines and a Classify function. These tell card form from
 * positional form by the first line and give a FileOutcome: listed, skipped, or invalid, which
 * leads to an offer to erase the file. The scans share one vector, so the limit holds for the
 * kinds together; the sorted vector then fills the caller's tables.
 */
#include "common/scat_file_scan.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/file_resolver.h"
#include "common/platform_hooks.h"
#include "common/scat_file_repair.h"
#include "common/service_dialogs.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

struct ScatEntry {
  FixedText<30> name;
  FixedText<50> description;
  std::string tag;
};

ScatEntry MakeEntry(const std::string& description, const std::string& tag) {
  ScatEntry entry;
  entry.description = description;
  entry.tag = tag;
  return entry;
}

// The first two lines of a file; a line ends at CR LF, LF or a lone CR.
struct LeadingLines {
  std::optional<std::string> first;
  // Unset when the file has only one line, which makes a card file invalid in CardFile.
  std::optional<std::string> second;
};

std::optional<LeadingLines> ReadLeadingLines(const fs::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes)
    return std::nullopt;
  const std::vector<std::string> all = SplitTextLines(*bytes);
  LeadingLines lines;
  if (!all.empty())
    lines.first = all[0];
  if (all.size() > 1)
    lines.second = all[1];
  return lines;
}

// Searching backwards from position 0 tests the start of the line only. The blank is part of the
// mark, so a line starting "CMX" is positional.
bool IsCardForm(const std::string& first_line) { return first_line.rfind("CM ", 0) == 0; }

std::string BlankField(const std::string& line, int index) {
  std::string copy = line;
  // GetField is handed a copy, so the caller's line stays as it was whatever happens to the
  // argument.
  return GetField(copy, index, " ");
}

// The description that follows "<name>.<ext>" in a first line: the text after the dot and
// the `extension_length` characters after it.
std::string TextAfterDot(const std::string& line, std::size_t dot, std::size_t extension_length) {
  // MidText counts from 1 while dot counts from 0. In "CM  A.PSC text" dot is 5, so with length 3
  // the text starts at character 10, the blank after PSC, which is then trimmed.
  return TrimBlanks(MidText(line, static_cast<long long>(dot + 1 + extension_length + 1)));
}

// "V" and the kind letter after the first dot, upper-cased.
std::string PositionalTag(const std::string& line, std::size_t dot) {
  std::string tag = "V";
  // dot + 2 is the character after the dot, counted from 1: "A.PSC" gives "VP".
  tag += UpperCase1252(MidText(line, static_cast<long long>(dot + 2), 1));
  return tag;
}

// Pads or cuts to two characters, which keeps the columns of the list lines aligned.
std::string TwoCharacterTag(std::string tag) {
  tag.resize(2, ' ');
  return tag;
}

std::string CardDescription(const std::string& first_line) {
  const std::size_t dot = first_line.find('.');
  return dot == std::string::npos ? BlankField(first_line, 3) : TextAfterDot(first_line, dot, 3);
}

// The kind letter of an ILS card: characters 2 and 3 of the second line, trimmed.
std::string CardTag(const std::string& second_line) {
  // A second line "SP 1 2 3" gives "P" and so the tag "IP"; "SAB" gives "AB" as it stands; two
  // blanks give "I ".
  const std::string letters = TrimBlanks(MidText(second_line, 2, 2));
  if (letters.size() == 2)
    return letters;
  std::string tag = "I";
  tag += letters;
  return TwoCharacterTag(tag);
}

ScatEntry PositionalPlate(const std::string& first_line) {
  ScatEntry entry;
  const std::size_t dot = first_line.find('.');
  // Without a dot the line names no kind letter, so the plate gets the plain tag "P " and its
  // first field as description. With a dot the description is a quoted field.
  if (dot == std::string::npos) {
    entry.description = BlankField(first_line, 1);
    entry.tag = "P ";
  } else {
    entry.description = TrimBlanks(GetQuotedField(first_line, 2));
    entry.tag = TwoCharacterTag(PositionalTag(first_line, dot));
  }
  return entry;
}

// Positional wire or cylinder; without a dot the file names no kind and cannot be listed.
std::optional<ScatEntry> PositionalLine(const std::string& first_line) {
  const std::size_t dot = first_line.find('.');
  if (dot == std::string::npos)
    return std::nullopt;
  // Skips four characters after the dot, one more than a card description does.
  return MakeEntry(TextAfterDot(first_line, dot, 4),
                   TwoCharacterTag(PositionalTag(first_line, dot)));
}

// What one file gives: an entry, nothing (not of the kinds asked for), or a report.
struct FileOutcome {
  enum { Listed, Skipped, Invalid } kind;
  // Filled only for Listed, and without its name: ScanFolder adds that from the file name.
  ScatEntry entry;
};

FileOutcome Listed(ScatEntry entry) { return {FileOutcome::Listed, std::move(entry)}; }
FileOutcome Skipped() { return {FileOutcome::Skipped, {}}; }
FileOutcome Invalid() { return {FileOutcome::Invalid, {}}; }

FileOutcome CardFile(const LeadingLines& lines, std::optional<std::string> fixed_tag) {
  // The second line is required even when a fixed tag means that it is not read.
  if (!lines.second)
    return Invalid();
  return Listed(
      MakeEntry(CardDescription(*lines.first), fixed_tag ? *fixed_tag : CardTag(*lines.second)));
}

FileOutcome ClassifyPlate(const LeadingLines& lines, uint8_t kind, uint8_t all) {
  const bool card = IsCardForm(*lines.first);
  // Kinds 1 and 6 ask for card plates, tagged from their second line; positional plates join them
  // only when all is 1.
  if (kind == 1 || kind == 6) {
    if (card)
      return CardFile(lines, std::nullopt);
    return all == 1 ? Listed(PositionalPlate(*lines.first)) : Skipped();
  }
  // Kinds 3 and 7 are the reverse: positional plates are listed, and card plates only when all is
  // 1, then under the fixed tag "P ".
  if (kind == 3 || kind == 7) {
    if (!card)
      return Listed(PositionalPlate(*lines.first));
    return all == 1 ? CardFile(lines, std::string("P ")) : Skipped();
  }
  return Skipped();
}

FileOutcome ClassifyWire(const LeadingLines& lines, uint8_t navaid_type, uint8_t all) {
  // The navaid type decides which form belongs: positional wires for VOR, card wires otherwise.
  // With all at 1 both forms are listed. A file of the other form is skipped before its contents
  // are checked, so it is not reported as invalid.
  const bool vor = navaid_type == kNavaidVor;
  if (IsCardForm(*lines.first))
    return (vor && all != 1) ? Skipped() : CardFile(lines, std::string("W "));
  if (!vor && all != 1)
    return Skipped();
  auto entry = PositionalLine(*lines.first);
  return entry ? Listed(*entry) : Invalid();
}

FileOutcome ClassifyCylinder(const LeadingLines& lines) {
  auto entry = PositionalLine(*lines.first);
  return entry ? Listed(*entry) : Invalid();
}

// Names the file on the message dialog and erases exactly this file on "Y".
void ReportInvalidFile(const fs::path& path, const std::string& name) {
  MessageDialogRequest request;
  request.mailbox = "Not a valid scat file... Ignoring";
  request.lay_out_for_mailbox = true;
  request.title = "Scatterer File Error";
  request.lines[0] = UpperCase1252(TrimBlanks(name)) + LowerCase1252(path.extension().string());
  request.lines[2] = "Erase the invalid file?";
  request.ok_caption = "Yes";
  request.cancel_caption = "No";
  if (AskThroughMessageDialog(request) != "Y")
    return;
  std::error_code error;
  // remove returns false without an error code when the file is already gone; that is reported
  // too, but without a reason.
  if (!fs::remove(path, error) || error)
    ShowPlatformMessageBox("Could not erase '" + path.string() + "'" +
                               (error ? ": " + error.message() : std::string()) + ".",
                           "", MessageBoxIcon::Critical);
}

enum class ScatFileKind { Plate, Wire, Cylinder };

// Appends to entries, which may already hold files from an earlier scan.
void ScanFolder(std::vector<ScatEntry>& entries, const SharedState& state, ScatFileKind file_kind,
                uint8_t kind, uint8_t all) {
  // Indexed by the value of ScatFileKind, so the patterns must stay in the order of that enum.
  static constexpr const char* kPatterns[] = {"*.PSC", "*.WSC", "*.CSC"};
  const fs::path folder = state.strScatDir;
  for (const std::string& file_name :
       ListFolderFiles(folder, kPatterns[static_cast<int>(file_kind)])) {
    // Tested before each file, so once the list is full no further file is repaired, read or
    // offered for erasing.
    if (entries.size() >= static_cast<std::size_t>(kScatListLimit))
      return;
    const fs::path path = folder / file_name;
    // Drops the dot and the three-letter extension that the patterns ask for: "bent.psc" becomes
    // "bent".
    const std::string name = file_name.substr(0, file_name.size() - 4);
    // Must come before the read, so that the lines come from the repaired file. If the user
    // declines, the file is still read, as a bare LF also ends a line here.
    if (file_kind == ScatFileKind::Plate)
      RepairScatFile(path);
    const auto lines = ReadLeadingLines(path);
    // Stays Invalid when the file cannot be read or has no first line, so such a file is reported
    // as well.
    FileOutcome outcome = Invalid();
    if (lines && lines->first) {
      switch (file_kind) {
      case ScatFileKind::Plate:
        outcome = ClassifyPlate(*lines, kind, all);
        break;
      case ScatFileKind::Wire:
        outcome = ClassifyWire(*lines, state.udtScenario.NavaidType, all);
        break;
      case ScatFileKind::Cylinder:
        outcome = ClassifyCylinder(*lines);
        break;
      }
    }
    if (outcome.kind == FileOutcome::Invalid) {
      ReportInvalidFile(path, name);
    } else if (outcome.kind == FileOutcome::Listed) {
      outcome.entry.name = name;
      entries.push_back(std::move(outcome.entry));
    }
  }
}

// Exchange sort by the upper-cased, trimmed name; ascending.
void SortByName(std::vector<ScatEntry>& entries) {
  auto key = [](const ScatEntry& entry) { return UpperCase1252(entry.name.Trimmed()); };
  // The inner loop runs over the whole vector, and that is what makes the > test sort upwards:
  // each pass leaves the first i + 1 entries in order. B, C, A becomes C, B, A, then B, C, A, then
  // A, B, C.
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = 0; j < entries.size(); ++j)
      if (key(entries[j]) > key(entries[i]))
        std::swap(entries[i], entries[j]);
}

} // namespace

void ScanScatFiles(std::vector<std::string>& list_lines, ScatNameTable& names,
                   ScatDescriptionTable& descriptions, int16_t& count, uint8_t kind, uint8_t all,
                   const SharedState& state) {
  list_lines.clear();
  count = 0;
  std::vector<ScatEntry> entries;
  // With all at 0, kinds 1 and 6 scan plates and wires, 2 and 5 wires, 3 plates, 4 cylinders, and
  // 7 all three. With all at 1 each folder pattern is scanned.
  if (kind == 1 || kind == 3 || kind > 5 || all == 1)
    ScanFolder(entries, state, ScatFileKind::Plate, kind, all);
  if (kind == 1 || kind == 2 || kind > 4 || all == 1)
    ScanFolder(entries, state, ScatFileKind::Wire, kind, all);
  if (all == 1 || kind == 4 || kind == 7)
    ScanFolder(entries, state, ScatFileKind::Cylinder, kind, all);
  // Sorting comes before numbering, so that list lines and table entries share one order.
  SortByName(entries);

  for (const ScatEntry& entry : entries) {
    // Raised before use, so the tables are filled from index 1. Entries beyond count are not
    // cleared and may hold earlier names.
    ++count;
    names[count] = entry.name;
    descriptions[count] = entry.description;
    // Two tag characters and a blank put the name at column 4; its 30 characters and two blanks
    // put the description at column 36.
    list_lines.push_back(entry.tag + " " + entry.name.Padded() + "  " + entry.description.Padded());
  }
  // The list then holds one line although count is 0, so count tells whether there are scatterers.
  if (count == 0)
    list_lines.push_back("[none found in directory]");
  // The scan stops at the limit without looking for more files, so a folder with exactly that many
  // also gets the message.
  if (count >= kScatListLimit)
    ShowPlatformMessageBox(
        "Scatterer Limit of 200 Reached!\nSome Scatterers May Not Appear in List", "",
        MessageBoxIcon::Critical);
}

} // namespace tessaly
