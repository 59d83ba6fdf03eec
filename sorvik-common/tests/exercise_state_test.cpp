/*
 * Checks how an ExerciseState is built from a manifest and what is derived from it: the HTML
 * shown, the score recorded by default, the type label, the embed address and the text of an
 * asset. manifest_with() fixes the exercise and course ids, so a test varies only the asset and,
 * for labels, the lesson id. Content that cannot be shown leads to an empty state, an absent value
 * or empty text, not to an error.
 */
#include "sorvik-common/exercise_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace sorvik {
namespace {

// The lesson id need not match the exercise id; TranscriptionLabels passes lessons of other
// courses.
ExerciseManifest manifest_with(ExerciseAsset asset, std::string lesson = "c::l") {
  ExerciseManifest m;
  m.id = UnitId("c::l::e");
  m.lesson_id = UnitId(lesson);
  m.course_id = UnitId("c");
  m.asset = std::move(asset);
  return m;
}

// Shares of 0.9, 0.7, 0.5 and 0.3 give 4, 3, 2 and 1, and 0.25 gives 0. An empty list must give 0
// too, although its share would be 0 / 0.
TEST(ExerciseStateTest, LiteracyGradeFromMasteredShare) {
  struct Case {
    int mastered, total;
    std::uint8_t grade;
  } cases[] = {{9, 10, 4}, {7, 10, 3}, {5, 10, 2}, {1, 4, 0}, {3, 10, 1}, {0, 0, 0}, {10, 10, 4}};
  for (const Case& c : cases) {
    std::vector<LiteracyExampleState> examples(c.total);
    for (int i = 0; i < c.mastered; ++i) examples[i].mastered = true;
    EXPECT_EQ(literacy_score(examples), c.grade) << c.mastered << "/" << c.total;
  }
}

TEST(ExerciseStateTest, FromManifestByAssetKind) {
  ExerciseState card =
      ExerciseState::from_manifest(manifest_with(FlashcardAsset{"*front*", "back"}));
  const auto& f = std::get<ExerciseState::Flashcard>(card.content);
  EXPECT_EQ(f.front, "<p><em>front</em></p>\n");
  EXPECT_EQ(f.back, "<p>back</p>\n");
  EXPECT_FALSE(f.show_back);
  EXPECT_EQ(card.chosen_score(), 0);  // nothing chosen records level 0
  EXPECT_EQ(card.exercise_id, UnitId("c::l::e"));

  ExerciseState other = ExerciseState::from_manifest(manifest_with(OtherAsset{"x", {}, {}}));
  // Being none concerns the content alone: this state keeps its lesson id, so the exercise can
  // still be identified.
  EXPECT_TRUE(other.is_none());
  EXPECT_EQ(other.lesson_id, UnitId("c::l"));

  ExerciseState lit = ExerciseState::from_manifest(manifest_with(
      LiteracyAsset{LiteracyLessonType::Reading, {{"a", "b"}, {"c", std::nullopt}}, {{"x", {}}}}));
  const auto& l = std::get<ExerciseState::Literacy>(lit.content);
  // The entry in the asset's second list is not counted among the examples.
  ASSERT_EQ(l.examples.size(), 2u);
  EXPECT_TRUE(l.examples[0].example_hidden);
  EXPECT_EQ(l.examples[0].answer, "<p>b</p>\n");
  EXPECT_FALSE(l.examples[1].answer);
  EXPECT_EQ(exercise_type_label(lit), "Reading");

  EXPECT_TRUE(ExerciseState::none().is_none());
  EXPECT_TRUE(ExerciseState::none().exercise_id.empty());
  EXPECT_EQ(ExerciseState::none().chosen_score(), 0);
}

TEST(ExerciseStateTest, FlashcardFilesAreReadAsUtf8) {
  auto dir = std::filesystem::temp_directory_path() / ("prax-state-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "front.md") << "# Front";
  // The bytes FF and FE occur in no valid UTF-8 text.
  std::ofstream(dir / "bad.md", std::ios::binary) << "\xff\xfe";
  ExerciseState ok = ExerciseState::from_manifest(manifest_with(
      FlashcardFilesAsset{(dir / "front.md").string(), (dir / "missing.md").string()}));
  EXPECT_EQ(std::get<ExerciseState::Flashcard>(ok.content).front, "<h1>Front</h1>\n");
  // The sides fail separately: an unreadable back is absent, an unreadable front becomes an empty
  // string, and the other side is still converted.
  EXPECT_FALSE(std::get<ExerciseState::Flashcard>(ok.content).back);
  ExerciseState bad = ExerciseState::from_manifest(
      manifest_with(FlashcardFilesAsset{(dir / "bad.md").string(), (dir / "front.md").string()}));
  EXPECT_EQ(std::get<ExerciseState::Flashcard>(bad.content).front, "");
  EXPECT_EQ(std::get<ExerciseState::Flashcard>(bad.content).back, "<h1>Front</h1>\n");
  std::filesystem::remove_all(dir);
}

// The label comes from the lesson id, not from the asset. A transcription segment is joined with
// the one after it and gives no label without one, while singing stands alone. Underscores become
// spaces, as in "Advanced singing".
TEST(ExerciseStateTest, TranscriptionLabels) {
  struct Case {
    const char* lesson;
    std::optional<std::string> label;
  } cases[] = {
      {"c::transcription::blues", "Transcription - blues"},
      {"x::singing", "Singing"},
      {"a::b::singing", "Singing"},
      {"c::advanced_singing", "Advanced singing"},
      {"c::advanced_transcription::jazz", "Advanced transcription - jazz"},
      {"transcription", std::nullopt},
      {"c::other::x", std::nullopt},
  };
  for (const Case& c : cases) {
    ExerciseState s =
        ExerciseState::from_manifest(manifest_with(TranscriptionAsset{"t", {}}, c.lesson));
    EXPECT_EQ(exercise_type_label(s), c.label) << c.lesson;
  }
}

TEST(ExerciseStateTest, EmbedUrlAndAssetText) {
  EXPECT_EQ(embed_url(std::nullopt), std::nullopt);
  EXPECT_EQ(embed_url("https://v.example/watch?v=abc"), "http://localhost:0/embed/abc");
  // What follows the last "?v=" is the id. Without that marker the whole text is used, and with
  // nothing after it the id is empty.
  EXPECT_EQ(embed_url("a?v=1?v=2"), "http://localhost:0/embed/2");
  EXPECT_EQ(embed_url("plain"), "http://localhost:0/embed/plain");
  EXPECT_EQ(embed_url("x?v="), "http://localhost:0/embed/");

  EXPECT_EQ(asset_text(std::nullopt, ""), "");
  EXPECT_EQ(asset_text(TextAssetFile{"/etc/hostname"}, ""), "");
  EXPECT_EQ(asset_text(TextAssetInline{"hi"}, ""), "hi");
  EXPECT_EQ(asset_text(TextAssetInlineShared{InternedText("shared")}, ""), "shared");
}

}  // namespace
}  // namespace sorvik
