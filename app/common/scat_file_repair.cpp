/*
 * Detects a text file whose first line ends in a bare LF and, if the user agrees, rewrites it with
 * CR LF ends. RepairScatFile reads and tests the bytes and names the backup; OfferLineEndRepair
 * then asks, writes the backup and replaces the file, in that order. A step that fails is reported
 * in a message box and ends the repair, so the file is not replaced until its old bytes are
 * stored.
 */
#include "common/scat_file_repair.h"

#include <optional>
#include <system_error>

#include "common/atomic_file.h"
#include "common/platform_hooks.h"
#include "common/service_dialogs.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

bool UserAgreesToRepair(const std::string& question_first_line) {
  MessageDialogRequest request;
  request.lines = {question_first_line, std::string("by an email client. It might be fixable"),
                   std::string("Attempt to fix file?")};
  request.ok_caption = "Yes";
  request.cancel_caption = "No";
  request.hide_ok_mid = true;
  return AskThroughMessageDialog(request) == "Y";
}

void ReportRepairFailure(const std::filesystem::path& path, const std::string& file_kind,
                         const std::string& reason) {
  ShowPlatformMessageBox("Could not repair the " + file_kind + " '" + path.string() +
                             "': " + reason + ". The file was left as it was.",
                         "", MessageBoxIcon::Critical);
}

} // namespace

bool HasDamagedLineEnds(const std::string& bytes) {
  const std::size_t first_cr = bytes.find('\r');
  const std::size_t first_lf = bytes.find('\n');
  // Only the first LF and the first CR matter: in "a\nb\r\n" the LF at 1 comes before the CR at 3,
  // so the text counts as damaged. Text with no LF never does.
  return first_lf != std::string::npos && (first_cr == std::string::npos || first_lf < first_cr);
}

std::string RepairedLineEnds(const std::string& bytes) {
  std::string repaired;
  // Room for one added CR per 16 bytes and a final CR LF; shorter lines only cost a reallocation.
  repaired.reserve(bytes.size() + bytes.size() / 16 + 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
      repaired += '\r';
    repaired += bytes[i];
  }
  // The size test comes first because size() - 2 would wrap round for a shorter text. Empty input
  // gives just CR LF.
  if (repaired.size() < 2 || repaired.compare(repaired.size() - 2, 2, "\r\n") != 0)
    repaired += "\r\n";
  return repaired;
}

std::optional<std::string> OfferLineEndRepair(const std::filesystem::path& path,
                                              const std::string& bytes,
                                              const std::filesystem::path& backup,
                                              const std::string& question_first_line,
                                              const std::string& file_kind) {
  if (!UserAgreesToRepair(question_first_line))
    return std::nullopt;
  std::string reason;
  // A file the user marked read-only is refused before its backup is made; a backup marked
  // so is refused as well.
  if (IsReadOnlyFile(path)) {
    ReportRepairFailure(path, file_kind, ReadOnlyFileRefusal(path));
    return std::nullopt;
  }
  if (!WriteFileAtomically(backup, bytes, reason)) {
    ReportRepairFailure(path, file_kind, "its backup could not be written: " + reason);
    return std::nullopt;
  }
  std::string repaired = RepairedLineEnds(bytes);
  if (!WriteFileAtomically(path, repaired, reason)) {
    ReportRepairFailure(path, file_kind, reason);
    return std::nullopt;
  }
  return repaired;
}

void RepairScatFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes || !HasDamagedLineEnds(*bytes))
    return;
  // The stem drops only the last extension and += adds no separator, so a.b.psc is backed up as
  // a.b.bak.
  std::filesystem::path backup = path.parent_path() / path.stem();
  backup += ".bak";
  OfferLineEndRepair(path, *bytes, backup, "A Scat. file might have been corrupted",
                     "scatterer file");
}

} // namespace tessaly
