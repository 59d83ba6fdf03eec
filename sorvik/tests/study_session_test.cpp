/*
 * Checks how study sessions and saved filters get from JSON text to the managers that serve them,
 * and how a running session picks its active part. The JSON tests parse strings directly with
 * read_json, while the loader tests write files into a temporary folder and load the whole folder,
 * so a parse error there becomes the cause of an error naming the file. Tests share no state: each
 * builds its own sessions or folders. Messages are compared in whole or in part, so rewording one
 * in the parser or the loaders can break tests here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sorvik/filter_manager.h"
#include "sorvik/study_session_manager.h"
#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

// The temporary stream is flushed and closed at the end of the statement, so the bytes are written
// out before a loader reads them. Binary mode keeps line ends as given.
void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Both arguments are pasted in unescaped, so they must hold no quotes or backslashes.
std::string saved_filter_json(const std::string& id, const std::string& description = "d") {
  return R"({"id": ")" + id + R"(", "description": ")" + description +
         R"(", "filter": "ReviewListFilter"})";
}

// The message of the error and of each cause beneath it, joined by " / ".
std::string chain(const Error& e) {
  std::string out = e.display();
  for (const Error* c = e.cause(); c != nullptr; c = c->cause()) out += " / " + c->display();
  return out;
}

SessionPart no_filter(std::uint32_t duration) { return {SessionPart::NoFilter{duration}}; }
SessionPart saved(std::string id, std::uint32_t duration) {
  return {SessionPart::SavedFilter{std::move(id), duration}};
}

TEST(StudySessionJsonTest, ReadsSessionsAndParts) {
  StudySession full{"s1", "morning", {}};
  full.parts = {
      {SessionPart::UnitFilter{{UnitFilter::Dependencies{{UnitId("a")}, 2}}, 10}},
      saved("nowhere", 4294967295u),
      no_filter(0),
  };
  struct Case {
    std::string text;
    StudySession expected;
  };
  // A session may come as an object or as an array in member order, and only the id is required: a
  // missing description or parts list becomes empty. Object members may stand in any order,
  // unknown ones are skipped, and blank lines may follow. 4294967295 is the largest duration a u32
  // holds.
  const std::vector<Case> cases = {
      {R"({"id": "only"})", {"only", "", {}}},
      {R"(["only"])", {"only", "", {}}},
      {R"(["only", "desc"])", {"only", "desc", {}}},
      {R"({"parts": [
           {"UnitFilter": {"duration": 10, "filter": {"Dependencies": [["a"], 2]}}},
           {"SavedFilter": ["nowhere", 4294967295]},
           {"NoFilter": {"duration": 0, "x": 1}}],
         "description": "morning", "id": "s1", "extra": null})",
       full},
      {"{\"id\": \"blank\"}\n\n  \n", {"blank", "", {}}},
  };
  for (const auto& c : cases) {
    auto got = json::read_json<StudySession>(c.text);
    ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error().display();
    EXPECT_EQ(*got, c.expected) << c.text;
  }

  struct Bad {
    std::string text;
    std::string words;
  };
  // Each text breaks one rule, and `words` is only the part of the message that must appear. A
  // description may be left out but not be null, and 4294967296 is one more than a u32 can hold.
  const std::vector<Bad> bad = {
      {"[]", "invalid length 0, expected struct StudySession with 3 elements"},
      {R"({"description": "x"})", "missing field `id`"},
      {R"({"id": "a", "description": null})", "invalid type: null, expected a string"},
      {R"({"id": "a", "parts": [{"NoFilter": {"duration": -1}}]})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"id": "a", "parts": [{"NoFilter": {"duration": 4294967296}}]})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id": "a", "parts": [{"NoFilter": {"duration": 1.5}}]})",
       "invalid type: floating point `1.5`, expected u32"},
      {R"({"id": "a", "parts": [{"NoFilter": {}}]})", "missing field `duration`"},
      {R"({"id": "a", "parts": ["NoFilter"]})",
       "invalid type: unit variant, expected struct variant"},
      {R"({"id": "a", "parts": [{"SavedFilter": ["f"]}]})",
       "invalid length 1, expected struct variant SessionPart::SavedFilter with 2 elements"},
      {R"({"id": "a", "parts": [{"UnitFilter": {"duration": 1}}]})", "missing field `filter`"},
      {R"({"id": "a", "parts": [{"Filter": {"duration": 1}}]})",
       "unknown variant `Filter`, expected one of `UnitFilter`, `SavedFilter`, `NoFilter`"},
      {R"({"id": "a"} {"id": "b"})", "trailing characters"},
      {"5", "expected struct StudySession"},
  };
  for (const auto& c : bad) {
    auto got = json::read_json<StudySession>(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_NE(got.error().display().find(c.words), std::string::npos)
        << c.text << ": " << got.error().display();
  }
}

// Unlike a session, a saved filter has no defaults, so the two-element array fails here while a
// session accepts even one element.
TEST(SavedFilterJsonTest, NeedsEveryMember) {
  auto ok = json::read_json<SavedFilter>(R"(["f", "d", {"LessonFilter": {"lesson_ids": ["l"]}}])");
  ASSERT_TRUE(ok.has_value()) << ok.error().display();
  // The extra parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(*ok, (SavedFilter{"f", "d", {UnitFilter::LessonFilter{{UnitId("l")}}}}));
  struct Bad {
    std::string text;
    std::string words;
  };
  for (const auto& c : std::vector<Bad>{
           {R"({"id": "f", "filter": "ReviewListFilter"})", "missing field `description`"},
           {R"({"id": "f", "description": "d"})", "missing field `filter`"},
           {R"(["f", "d"])", "invalid length 2, expected struct SavedFilter with 3 elements"},
           {"null", "expected struct SavedFilter"},
       }) {
    auto got = json::read_json<SavedFilter>(c.text);
    ASSERT_FALSE(got.has_value()) << c.text;
    EXPECT_NE(got.error().display().find(c.words), std::string::npos)
        << c.text << ": " << got.error().display();
  }
}

// Offsets count in whole minutes, cut toward zero. In ten_twenty, minutes 0 to 9 belong to the
// first part and 10 to 29 to the second, which also stays active after the end; negative minutes
// give the first part.
TEST(ActiveSessionPartTest, PicksThePartByWholeMinutes) {
  const UtcTime start{std::chrono::sys_days{std::chrono::year{2026} / 3 / 14}};
  const StudySession ten_twenty{"s", "", {no_filter(10), saved("second", 20)}};
  // A part of zero minutes is passed over at minute 0, since 0 is not below its end of 0. Minute
  // -1 is below it, so at -60s the first part is chosen, while -59.999999999s still cuts to minute
  // 0 and gives the second.
  const StudySession zero_five{"z", "", {no_filter(0), saved("five", 5)}};
  struct Case {
    const StudySession* session;
    std::chrono::nanoseconds offset;  // present time minus start time
    std::size_t part;
  };
  const std::vector<Case> cases = {
      {&ten_twenty, 0s, 0},
      {&ten_twenty, 9min + 59s + 999999999ns, 0},
      {&ten_twenty, 10min, 1},
      {&ten_twenty, 29min + 59s, 1},
      {&ten_twenty, 30min, 1},
      {&ten_twenty, std::chrono::hours(24 * 365), 1},
      {&ten_twenty, -30s, 0},
      {&ten_twenty, -60s, 0},
      {&ten_twenty, -59min, 0},
      {&zero_five, 0s, 1},
      {&zero_five, -59s - 999999999ns, 1},  // still minute 0
      {&zero_five, -60s, 0},
      {&zero_five, -2min, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(active_session_part(*c.session, start, start + c.offset), c.session->parts[c.part])
        << c.session->id << " at " << c.offset.count() << "ns";
  }
  // Times that far apart do not overflow the difference.
  EXPECT_EQ(active_session_part(ten_twenty, UtcTime::min(), UtcTime::max()), ten_twenty.parts[1]);
  EXPECT_EQ(active_session_part(ten_twenty, UtcTime::max(), UtcTime::min()), ten_twenty.parts[0]);

  // With no parts to choose from, the answer is a NoFilter part of duration 0, whether the offset
  // is negative, zero or positive.
  const StudySession empty{"e", "", {}};
  for (auto offset : {-5min, 0min, 5min}) {
    EXPECT_EQ(active_session_part(empty, start, start + offset), no_filter(0));
  }
}

TEST(SavedFilterLoaderTest, LoadsAFolderAndListsByByteOrder) {
  TempFolder folder;
  EXPECT_TRUE(load_saved_filters(folder.path()).value().list_filters().empty());

  for (const std::string id : {"b", "B", "a::x", "a2", "a"}) {
    // The id's length is part of the name because three ids begin with "a": they become
    // file-1a.json, file-2a.json and file-4a.json instead of overwriting one another.
    write_file(folder / ("file-" + std::to_string(id.size()) + id[0] + ".json"),
               saved_filter_json(id, "about " + id));
  }
  // This name has no extension, yet the file must load: entries are not chosen by suffix.
  write_file(folder / "with_blank_lines", saved_filter_json("blank") + "\n\n\n");
  auto manager = load_saved_filters(folder.path());
  ASSERT_TRUE(manager.has_value()) << chain(manager.error());
  std::vector<std::string> ids;
  for (const auto& [id, description] : manager->list_filters()) {
    ids.push_back(id);
    EXPECT_EQ(description, id == "blank" ? "d" : "about " + id);
  }
  // Byte order puts "B" (0x42) before "a" (0x61), and "a2" before "a::x" because the digit 2 is
  // 0x32 and the colon 0x3a.
  EXPECT_EQ(ids, (std::vector<std::string>{"B", "a", "a2", "a::x", "b", "blank"}));
  auto found = manager->get_filter("a2");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->filter, UnitFilter{UnitFilter::ReviewListFilter{}});
  EXPECT_EQ(manager->get_filter("A2"), nullptr);
  EXPECT_EQ(manager->get_filter("a2 "), nullptr);
}

TEST(SavedFilterLoaderTest, FailuresNameTheEntry) {
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;  // "{path}" stands for the folder joined with the bad entry
    std::string bad_entry;
    std::string cause_words;
  };
  // No entry is skipped for its name: notes and hidden files go through the parser too, and an
  // empty file fails at column 0. The duplicate message names only the id, so it holds whichever
  // of the two files is read first.
  const std::vector<Case> cases = {
      {"same id twice",
       {{"one.json", saved_filter_json("dup")}, {"two.json", saved_filter_json("dup")}},
       "Found multiple filters with ID dup",
       "",
       ""},
      {"notes",
       {{"notes.txt", "remember to practise"}},
       "Failed to parse named filter from {path}",
       "notes.txt",
       "line 1 column"},
      {"hidden file",
       {{".hidden", ""}},
       "Failed to parse named filter from {path}",
       ".hidden",
       "line 1 column 0"},
      {"no description",
       {{"f.json", R"({"id": "f", "filter": "ReviewListFilter"})"}},
       "Failed to parse named filter from {path}",
       "f.json",
       "missing field `description`"},
      {"two records",
       {{"f.json", saved_filter_json("f") + saved_filter_json("g")}},
       "Failed to parse named filter from {path}",
       "f.json",
       "trailing characters"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    for (const auto& [name, bytes] : c.files) write_file(folder / name, bytes);
    auto got = load_saved_filters(folder.path());
    ASSERT_FALSE(got.has_value()) << c.what;
    std::string message = c.message;
    if (auto at = message.find("{path}"); at != std::string::npos) {
      message.replace(at, 6, (folder.path() / c.bad_entry).string());
    }
    EXPECT_EQ(got.error().display(), message) << c.what;
    if (c.cause_words.empty()) {
      EXPECT_EQ(got.error().cause(), nullptr) << c.what;
    } else {
      ASSERT_NE(got.error().cause(), nullptr) << c.what;
      EXPECT_NE(got.error().cause()->display().find(c.cause_words), std::string::npos)
          << c.what << ": " << chain(got.error());
    }
  }

  TempFolder folder;
  auto missing = load_saved_filters(folder / "absent");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().display(), "Failed to read filter directory");
  EXPECT_NE(missing.error().cause(), nullptr);

  // A subfolder is neither skipped nor searched: it fails the load. Only the end of the message is
  // checked, which must be a space and the subfolder's path.
  std::filesystem::create_directory(folder / "sub");
  auto sub = load_saved_filters(folder.path());
  ASSERT_FALSE(sub.has_value());
  EXPECT_TRUE(sub.error().display().ends_with(" " + (folder / "sub").string()))
      << sub.error().display();
}

TEST(StudySessionLoaderTest, LoadsAFolderAndReportsFailures) {
  TempFolder library;
  const auto filters = library / "filters";
  const auto sessions = library / "study_sessions";
  std::filesystem::create_directory(filters);
  std::filesystem::create_directory(sessions);
  // The filter and the session share an id, and the session's part names a filter that is not in
  // the folder. Both folders still load, so ids are separate for the two kinds and loading does
  // not resolve references.
  write_file(filters / "shared.json", saved_filter_json("shared"));
  write_file(sessions / "shared.json",
             R"({"id": "shared", "parts": [{"SavedFilter": ["missing", 5]}]})");
  write_file(sessions / "b.json", R"(["Beta", "second"])");
  ASSERT_TRUE(load_saved_filters(filters).has_value());
  auto manager = load_study_sessions(sessions);
  ASSERT_TRUE(manager.has_value()) << chain(manager.error());
  EXPECT_EQ(manager->list_study_sessions(),
            (std::vector<std::pair<std::string, std::string>>{{"Beta", "second"}, {"shared", ""}}));
  auto shared = manager->get_study_session("shared");
  ASSERT_TRUE(shared.has_value());
  EXPECT_EQ(shared->parts, std::vector<SessionPart>{saved("missing", 5)});
  EXPECT_FALSE(manager->get_study_session("beta").has_value());

  // One file that fails to parse fails the whole load, even beside two valid ones. It is removed
  // again below so that the next load gets as far as the duplicate id.
  write_file(sessions / "notes.md", "# plan\n");
  auto notes = load_study_sessions(sessions);
  ASSERT_FALSE(notes.has_value());
  EXPECT_EQ(notes.error().display(),
            "Failed to parse study session from " + (sessions / "notes.md").string());
  std::filesystem::remove(sessions / "notes.md");

  // This record has no description, unlike the other Beta, so equal ids alone are enough to clash.
  write_file(sessions / "copy.json", R"({"id": "Beta"})");
  auto dup = load_study_sessions(sessions);
  ASSERT_FALSE(dup.has_value());
  EXPECT_EQ(dup.error().display(), "Found multiple study sessions with ID Beta");

  auto missing = load_study_sessions(library / "absent");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().display(), "Failed to read study session directory");
}

}  // namespace
}  // namespace sorvik
