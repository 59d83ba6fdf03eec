/*
 * Checks what opening an engine does to the library root on disk and when it refuses to open. The
 * config folders are prepared before the preferences are judged, and the scheduler options are
 * validated only after the stores are open, so a failure leaves behind what the earlier steps
 * made. The tests open real temporary folders, some spoiled beforehand, and compare messages,
 * files and file metadata. The last test asks an opened engine for manifests and unit relations.
 */
#include <sys/stat.h>

#include <cstring>
#include <map>

#include "engine_fixture.h"

namespace sorvik {
namespace {

using testing::LibraryBuilder;
using testing::TempFolder;
namespace fs = std::filesystem;

// Compared byte for byte with the file that a first opening writes, so spacing, key order and the
// final newline all count.
constexpr std::string_view kDefaultPreferences =
    "{\n  \"transcription\": null,\n  \"scheduler\": null,\n  \"ignored_paths\": []\n}\n";

SerializedCourseLibrary small_library() {
  return LibraryBuilder().course("c").lesson("c::a", "c").exercises("c::a", 2).build();
}

TEST(EngineOpeningTest, FreshFolderGetsTheConfigLayout) {
  TempFolder root;
  auto engine = open_from_serialized_library(root.path(), small_library());
  ASSERT_TRUE(engine.has_value()) << engine.error().full_chain();
  const fs::path config = root.path() / ".sorvik";
  EXPECT_TRUE(fs::is_directory(config / "filters"));
  EXPECT_TRUE(fs::is_directory(config / "study_sessions"));
  EXPECT_EQ(testing::read_file(config / "user_preferences.json"), kDefaultPreferences);
  for (const char* db : {"practice_stats.db", "practice_deltas.db", "practice_rewards.db",
                         "blacklist.db", "review_list.db"}) {
    EXPECT_TRUE(fs::is_regular_file(config / db)) << db;
  }
  // Nothing but the config folder is written into the root, and no temporary file is left.
  std::vector<std::string> entries;
  // Collects everything in the root, so any extra entry makes the comparison below fail.
  for (const auto& e : fs::directory_iterator(root.path())) entries.push_back(e.path().filename());
  EXPECT_EQ(entries, std::vector<std::string>{".sorvik"});
  for (const auto& e : fs::directory_iterator(config)) {
    // The finished user_preferences.json has no leading dot, so the search matches only a
    // temporary name built from it.
    EXPECT_EQ(e.path().filename().string().find(".user_preferences"), std::string::npos);
  }
}

TEST(EngineOpeningTest, FolderPreparationFailures) {
  struct Case {
    const char* name;
    // Runs after the root has been created, and can remove it or put a file or folder where the
    // opening expects the other kind. The lambdas capture nothing, as conversion to a plain
    // function pointer requires.
    void (*prepare)(const fs::path& root);
    bool use_file_as_root;
    const char* message;  // {} stands for the root
  };
  const std::vector<Case> cases = {
      {"root missing", [](const fs::path& root) { fs::remove(root); }, false,
       "library root {} is not a directory"},
      {"root is a file", [](const fs::path&) {}, true, "library root {} is not a directory"},
      {".sorvik is a file", [](const fs::path& root) { std::ofstream(root / ".sorvik") << "x"; },
       false, "config path .sorvik inside library must be a directory"},
      {"filters is a file",
       [](const fs::path& root) {
         fs::create_directory(root / ".sorvik");
         std::ofstream(root / ".sorvik" / "filters") << "x";
       },
       false, "failed to create filters directory"},
      {"study_sessions is a file",
       [](const fs::path& root) {
         fs::create_directory(root / ".sorvik");
         std::ofstream(root / ".sorvik" / "study_sessions") << "x";
       },
       false, "failed to create study_sessions directory"},
      {"preferences is a folder",
       [](const fs::path& root) {
         fs::create_directories(root / ".sorvik" / "user_preferences.json");
       },
       false, "user preferences file must be a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // A subfolder serves as root, so a row can delete it while the temporary folder itself stays
    // in place.
    fs::path root = folder.path() / "library";
    fs::create_directory(root);
    if (c.use_file_as_root) {
      root = folder.path() / "plain";
      std::ofstream(root) << "x";
    }
    c.prepare(root);
    auto engine = open_from_serialized_library(root, small_library());
    ASSERT_FALSE(engine.has_value());
    std::string expected = c.message;
    // The path is known only at run time; messages without the placeholder are left as they are.
    if (auto at = expected.find("{}"); at != std::string::npos)
      expected.replace(at, 2, root.string());
    EXPECT_EQ(engine.error().display(), expected);
    // Picks the rows that fail before a config folder is made: both names starting with root, and
    // the one where .sorvik is a file. In the other rows prepare has created the folder itself.
    if (std::string_view(c.name).starts_with("root") ||
        std::string_view(c.name) == ".sorvik is a file") {
      EXPECT_FALSE(fs::is_directory(root / ".sorvik"));  // nothing created
    }
  }
}

TEST(EngineOpeningTest, SecondOpeningChangesNoPreparedFile) {
  TempFolder root;
  const fs::path prefs = root.path() / ".sorvik" / "user_preferences.json";
  { auto engine = testing::open_engine(root.path(), small_library()); }
  // The struct keyword is needed because stat is also the name of a function.
  struct stat before {};
  ASSERT_EQ(::stat(prefs.c_str(), &before), 0);
  const std::string content = testing::read_file(prefs);
  { auto engine = testing::open_engine(root.path(), small_library()); }
  struct stat after {};
  ASSERT_EQ(::stat(prefs.c_str(), &after), 0);
  EXPECT_EQ(testing::read_file(prefs), content);
  // A replacement by rename would normally show in the inode, a rewrite in place in the
  // modification time, even with equal content. Nanoseconds are compared too, since both openings
  // can fall within the same second.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
}

TEST(EngineOpeningTest, PreferencesDecideTheOpening) {
  struct Case {
    const char* name;
    const char* file;
    const char* message;  // empty: the opening succeeds
  };
  const std::vector<Case> cases = {
      {"empty object means defaults", "{}", ""},
      {"own batch size", R"({"scheduler": {"batch_size": 30}})", ""},
      {"batch size 0", R"({"scheduler": {"batch_size": 0}})",
       "invalid scheduler options: batch_size must be greater than 0"},
      {"empty file", "", "cannot get user preferences: invalid user preferences"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    fs::create_directory(root.path() / ".sorvik");
    std::ofstream(root.path() / ".sorvik" / "user_preferences.json") << c.file;
    auto engine = open_from_serialized_library(root.path(), small_library());
    if (*c.message == '\0') {
      // gtest evaluates the streamed message only on failure, so error() is not called on an
      // engine that opened.
      EXPECT_TRUE(engine.has_value()) << engine.error().full_chain();
    } else {
      ASSERT_FALSE(engine.has_value());
      // Only the start of the chain is compared, because details from deeper causes may follow.
      EXPECT_EQ(engine.error().full_chain().substr(0, std::strlen(c.message)), c.message);
      EXPECT_TRUE(fs::is_directory(root.path() / ".sorvik" / "filters"));
    }
    // An existing file is never rewritten.
    EXPECT_EQ(testing::read_file(root.path() / ".sorvik" / "user_preferences.json"), c.file);
  }
  // Validation runs after the stores are opened: their files exist.
  TempFolder root;
  fs::create_directory(root.path() / ".sorvik");
  std::ofstream(root.path() / ".sorvik" / "user_preferences.json")
      << R"({"scheduler": {"batch_size": 0}})";
  ASSERT_FALSE(open_from_serialized_library(root.path(), small_library()).has_value());
  EXPECT_TRUE(fs::exists(root.path() / ".sorvik" / "review_list.db"));
}

TEST(EngineOpeningTest, FacadeAnswersFromLibraryAndGraph) {
  TempFolder root;
  auto engine = testing::open_engine(root.path(), small_library());
  EXPECT_EQ(engine.get_course_ids(), std::vector<UnitId>{UnitId("c")});
  EXPECT_NE(engine.get_course_manifest(UnitId("c")), nullptr);
  // A lesson ID gives null in the course lookup, although the unit exists.
  EXPECT_EQ(engine.get_course_manifest(UnitId("c::a")), nullptr);
  EXPECT_NE(engine.get_lesson_manifest(UnitId("c::a")), nullptr);
  EXPECT_EQ(engine.get_unit_type(UnitId("c::a::e0")), UnitType::Exercise);
  EXPECT_EQ(engine.get_unit_type(UnitId("nope")), std::nullopt);
  EXPECT_EQ(engine.get_lesson_course(UnitId("c::a")), UnitId("c"));
  EXPECT_EQ(engine.get_exercise_lesson(UnitId("c::a::e1")), UnitId("c::a"));
  // An ID that is not in the library is simply not blacklisted; asking about it is no error.
  EXPECT_EQ(engine.is_blacklisted(UnitId("anything")), false);
}

}  // namespace
}  // namespace sorvik
