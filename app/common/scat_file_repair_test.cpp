/*
 * Checks the line-end repair from its two byte functions up to whole files in temporary folders. A
 * ServiceDialogScript stands in for the user: a test queues the answers before it calls
 * RepairScatFile, then looks at the recorded dialog requests and message boxes. File contents are
 * compared byte for byte, since the line ends are what is being tested. Each file test starts from
 * an emptied folder, so a backup found there comes from that test alone.
 */
#include "common/scat_file_repair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/service_dialog_script.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ServiceDialogScript;

// Binary mode keeps CR LF from being translated on Windows, which would hide the difference under
// test. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("scat_repair_" + name);
  // Clears what an earlier run left behind; a stale bent.bak would spoil the checks on whether a
  // backup was made.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The last two texts hold no LF at all, so there is nothing to repair in them, although neither
// ends in CR LF.
TEST(HasDamagedLineEnds, LooksAtTheFirstLineAsTheProgramReadsIt) {
  EXPECT_TRUE(HasDamagedLineEnds("CM  A.PSC\nSP\n"));
  EXPECT_TRUE(HasDamagedLineEnds("one\ntwo\r\n")); // a LF before the first CR
  EXPECT_FALSE(HasDamagedLineEnds("CM  A.PSC\r\nSP\r\n"));
  EXPECT_FALSE(HasDamagedLineEnds("one\r\ntwo\n")); // damage after the first line is not seen
  EXPECT_FALSE(HasDamagedLineEnds("one line only"));
  EXPECT_FALSE(HasDamagedLineEnds(""));
}

TEST(RepairedLineEnds, KeepsEveryByteAndEndsInOneCrLf) {
  EXPECT_EQ(RepairedLineEnds("a\nb\n"), "a\r\nb\r\n");
  // A missing last line end is added: 3 bytes become 6, one CR for the inner LF and a CR LF at the
  // end.
  EXPECT_EQ(RepairedLineEnds("a\nb"), "a\r\nb\r\n");
  EXPECT_EQ(RepairedLineEnds("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n"); // text after a CR is kept
  EXPECT_EQ(RepairedLineEnds("\n"), "\r\n");
}

TEST(RepairScatFile, OnYesKeepsTheOldBytesInABackupAndWritesCrLf) {
  ServiceDialogScript script;
  script.answers = {"Y"};
  const fs::path folder = FreshFolder("yes");
  const fs::path file = folder / "bent.psc";
  const std::string old_bytes = ReadBytes("testdata/damaged/bent.psc");
  // The sample is found relative to the working directory; started elsewhere, the test stops here
  // and does not go on with an empty file.
  ASSERT_FALSE(old_bytes.empty());
  WriteBytes(file, old_bytes);
  // An existing backup must be replaced by the new old bytes, not kept or added to.
  WriteBytes(folder / "bent.bak", "an older backup");

  RepairScatFile(file);

  // ASSERT rather than EXPECT, because the next line indexes the first request.
  ASSERT_EQ(script.requests.size(), 1u);
  const MessageDialogRequest& asked = script.requests[0];
  EXPECT_EQ(asked.lines[0], "A Scat. file might have been corrupted");
  EXPECT_EQ(asked.lines[1], "by an email client. It might be fixable");
  EXPECT_EQ(asked.lines[2], "Attempt to fix file?");
  EXPECT_EQ(asked.ok_caption, "Yes");
  EXPECT_EQ(asked.cancel_caption, "No");
  EXPECT_TRUE(asked.hide_ok_mid);
  EXPECT_EQ(asked.mailbox, ""); // no earlier answer can stand for this one

  EXPECT_EQ(ReadBytes(folder / "bent.bak"), old_bytes);
  EXPECT_EQ(ReadBytes(file), "CM  BENT.PSC       Bent plate\r\nSP 1 2 3\r\n");
  EXPECT_TRUE(script.boxes.empty());
}

// A read-only file or backup is refused by name, like every save: the file, and the backup
// when there is one, stay as they were.
TEST(RepairScatFile, AReadOnlyFileOrBackupIsRefusedByName) {
  struct Case {
    const char* name;
    bool file_read_only;
    const char* reason; // % stands for the refused file
  };
  const Case cases[] = {
      {"read-only file", true, "cannot replace \"%\": the file is read-only"},
      {"read-only backup", false,
       "its backup could not be written: cannot replace \"%\": the file is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceDialogScript script;
    script.answers = {"Y"};
    const fs::path folder = FreshFolder("read_only");
    const fs::path file = folder / "bent.psc";
    const fs::path backup = folder / "bent.bak";
    WriteBytes(file, "a\nb\n");
    if (!c.file_read_only)
      WriteBytes(backup, "an older backup");
    // The permission is taken away only after the contents are written, as WriteBytes could not
    // open a read-only file.
    fs::permissions(c.file_read_only ? file : backup, fs::perms::owner_read);
    RepairScatFile(file);
    std::string reason = c.reason;
    // Puts the full path of the refused file in place of the %. Each reason needs one %, since
    // replace throws when find gives npos.
    reason.replace(reason.find('%'), 1, (c.file_read_only ? file : backup).string());
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].first, "Could not repair the scatterer file '" + file.string() +
                                         "': " + reason + ". The file was left as it was.");
    EXPECT_EQ(ReadBytes(file), "a\nb\n");
    // A read-only file is refused before the backup step, so no backup may exist in that case.
    EXPECT_EQ(fs::exists(backup), !c.file_read_only);
    if (!c.file_read_only) {
      EXPECT_EQ(ReadBytes(backup), "an older backup");
    }
    // Both cases use the same folder, and Windows does not delete read-only files, so the next
    // FreshFolder needs the permission back.
    fs::permissions(c.file_read_only ? file : backup, fs::perms::owner_all);
  }
}

TEST(RepairScatFile, ChangesNothingUnlessTheAnswerIsYes) {
  // The lower-case "y" shows that the answer is compared exactly; an empty answer counts as a
  // refusal too.
  for (const char* answer : {"N", "", "y", "C"}) {
    SCOPED_TRACE(answer);
    ServiceDialogScript script;
    script.answers = {answer};
    const fs::path folder = FreshFolder("no");
    WriteBytes(folder / "bent.psc", "CM  BENT.PSC x\nSP\n");
    RepairScatFile(folder / "bent.psc");
    EXPECT_EQ(script.requests.size(), 1u);
    EXPECT_EQ(ReadBytes(folder / "bent.psc"), "CM  BENT.PSC x\nSP\n");
    EXPECT_FALSE(fs::exists(folder / "bent.bak"));
  }
}

TEST(RepairScatFile, AsksNothingForSoundOrMissingFiles) {
  ServiceDialogScript script;
  const fs::path folder = FreshFolder("sound");
  WriteBytes(folder / "fine.psc", "CM  FINE.PSC x\r\nSP\r\n");
  RepairScatFile(folder / "fine.psc");
  // A file that cannot be read is passed over in silence, with no dialog.
  RepairScatFile(folder / "missing.psc");
  EXPECT_TRUE(script.requests.empty());
}

// No script is created here, so no "Y" can come back and the damaged file must keep its bytes.
TEST(RepairScatFile, WithoutAnInstalledDialogNothingIsRepaired) {
  const fs::path folder = FreshFolder("no_dialog");
  WriteBytes(folder / "bent.psc", "a\nb\n");
  RepairScatFile(folder / "bent.psc");
  EXPECT_EQ(ReadBytes(folder / "bent.psc"), "a\nb\n");
}

} // namespace
} // namespace tessaly
