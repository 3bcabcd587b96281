#include "studies/case_file_owners.h"

#include <gtest/gtest.h>

#include "studies/study_results_test_support.h"

namespace tessaly {
namespace {

using testing::StudyFolder;

// A second study saved in the folder of a first names the same eight-character case files:
// only files that exist and that another list names are the other study's.
TEST(CaseFileOwners, TheCaseFilesAnotherStudysListNames) {
  StudyFolder folder;
  folder.Write("critic_1.dat", {"x"});
  folder.Write("critic_2.dat", {"x"});
  folder.Write("critical_a.itl",
               {"\"" + folder.Path("critical_a.dat") + "\"", "Filename,ILS_Cat",
                "\"" + folder.Path("critic_1.dat") + "\",\"ILS3\"",
                // a list made on Windows, another delimiter, the name in other letters
                "\"C:\\Studies\\CRITIC_2.DAT\"/\\\"ILS3\"", ""});
  // A batch list names its cases without quotes.
  folder.Write("batch.itl", {"Filename", "ILSCALC /old/critic_3.dat /old/critic_3.out",
                             "ILSPOST SCRATCH\\ILSPOST.TMP"});
  // The new study's own earlier list is no other study.
  folder.Write("critical_b.itl", {"Filename", "\"" + folder.Path("critic_1.dat") + "\""});
  folder.Write("critic_3.dat", {"x"});
  const std::vector<std::string> cases = {folder.Path("critic_1.dat"), folder.Path("critic_2.dat"),
                                          folder.Path("critic_3.dat"), folder.Path("critic_4.dat")};
  const CaseFileOwners owners = FindCaseFileOwners(cases, folder.Path("critical_b.itl"));
  EXPECT_EQ(owners.lists, (std::vector<std::string>{"batch.itl", "critical_a.itl"}));
  EXPECT_EQ(owners.cases,
            (std::vector<std::string>{"critic_1.dat", "critic_2.dat", "critic_3.dat"}));
  const std::string question = CaseFileOwnersQuestion(owners, folder.Path("critical_b.itl"));
  EXPECT_NE(question.find("critical_a.itl"), std::string::npos);
  EXPECT_NE(question.find("critic_1.dat ... critic_3.dat"), std::string::npos);

  // Seen from the first study, the second one's list is the other study.
  EXPECT_EQ(FindCaseFileOwners(cases, folder.Path("critical_a.itl")).lists,
            (std::vector<std::string>{"batch.itl", "critical_b.itl"}));
  // Lists that name none of the files ask nothing.
  folder.Write("critical_a.itl", {"Filename"});
  folder.Write("batch.itl", {"Filename"});
  EXPECT_TRUE(FindCaseFileOwners(cases, folder.Path("critical_b.itl")).cases.empty());

  const std::string summary = WrittenSetSummary(cases, folder.Path("critical_b.itl"));
  EXPECT_NE(summary.find("4 case files, critic_1.dat to critic_4.dat"), std::string::npos);
  EXPECT_NE(WrittenSetSummary({}, "s.itl").find("with no case"), std::string::npos);
}

} // namespace
} // namespace tessaly
