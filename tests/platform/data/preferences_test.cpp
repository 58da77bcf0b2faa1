/*
 * Checks that Preferences, one set of values shared by the whole process, keeps its file in step
 * with changes and copes with files that are damaged, unreadable or unwritable. The tests work in
 * a temporary folder and compare values, files on disk and the Problem text; opening the same path
 * again stands for a restart.
 */
#include "platform/data/preferences.h"

#include <gmock/gmock.h>

#include "platform/data/files.h"
#include "platform/temporary_folder.h"

namespace kv {
namespace {

class PreferencesTest : public testing::Test {
protected:
  // The values outlive a test's fixture, so they are closed here, while the folder still exists.
  void TearDown() override { Preferences::Close(); }

  // folder must stay declared above file, whose initialiser uses it.
  TemporaryFolder folder;
  std::filesystem::path file = folder / "prefs";
};

TEST_F(PreferencesTest, ChangesSurviveARestartAndKeepTheirType) {
  Preferences::Open(file);
  Preferences::SetInt("sound", 1);
  Preferences::SetString("seen", "7");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");

  Preferences::Open(file);

  EXPECT_EQ(Preferences::GetInt("sound"), 1);
  EXPECT_EQ(Preferences::GetString("seen"), "7");
  EXPECT_EQ(Preferences::GetInt("seen", -1), -1);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideAndNamedInOneLine) {
  // The first text does not parse; the second does, but holds a list as its value, and counts as
  // damaged all the same.
  for (const char* damaged : {R"({"sound":)", R"({"sound":[]})"}) {
    WriteFileAtomically(file, damaged);
    Preferences::Open(file);
    Preferences::SetInt("sound", 1);
  }

  EXPECT_EQ(ReadFile(folder / "prefs.damaged"), R"({"sound":)");
  EXPECT_EQ(ReadFile(folder / "prefs.damaged2"), R"({"sound":[]})");
  EXPECT_EQ(ReadFile(file), "{\"sound\":1}\n");
  EXPECT_THAT(Preferences::Problem(), testing::HasSubstr((folder / "prefs.damaged2").string()));
  EXPECT_EQ(std::ranges::count(Preferences::Problem(), '\n'), 0);

  Preferences::Open(file);
  EXPECT_EQ(Preferences::Problem(), "");
}

// What stands at the path may hold good values that this process merely cannot read.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsReportedAndLeftWhereItIs) {
  std::filesystem::create_directory(file);
  Preferences::Open(file);
  Preferences::SetInt("sound", 1);

  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.damaged"));
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.new"));
  EXPECT_THAT(Preferences::Problem(), testing::HasSubstr("cannot be read"));
  EXPECT_EQ(Preferences::GetInt("sound"), 1);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
  Preferences::Open(file);
  Preferences::SetInt("keeper", 1);
  // A directory at prefs.new blocks the write of the new file, so the 2 set next stays in memory
  // alone until the directory is gone and Save runs.
  std::filesystem::create_directory(folder / "prefs.new");

  Preferences::SetInt("keeper", 2);
  EXPECT_EQ(ReadFile(file), "{\"keeper\":1}\n");

  std::filesystem::remove(folder / "prefs.new");
  Preferences::Save();
  EXPECT_EQ(ReadFile(file), "{\"keeper\":2}\n");
}

}  // namespace
}  // namespace kv
