// ExerciseState: the display state of the one exercise on screen, built from an exercise
// manifest with every Markdown text already converted to HTML; plus the small text helpers the
// views use beside it.
//
//   ExerciseState state = ExerciseState::from_manifest(manifest);
//   std::get<ExerciseState::Flashcard>(state.content).selected_score = 3;
//   engine.score_exercise(state.exercise_id, state.chosen_score(), now);
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sorvik/records.h"
#include "sorvik/unit_id.h"

namespace sorvik {

// No grade chosen yet.
inline constexpr std::uint8_t kNoScore = 255;

struct LiteracyExampleState {
  std::string text;                   // HTML
  std::optional<std::string> answer;  // HTML
  bool mastered = false;
  bool example_hidden = true;
  bool answer_revealed = false;
  friend bool operator==(const LiteracyExampleState&, const LiteracyExampleState&) = default;
};

struct ExerciseState {
  // Nothing shown: no exercise, or content without a view.
  struct None {
    friend bool operator==(const None&, const None&) = default;
  };
  struct Literacy {
    std::vector<LiteracyExampleState> examples;    // shown and graded
    std::vector<LiteracyExampleState> exceptions;  // neither shown nor graded
    LiteracyLessonType lesson_type = LiteracyLessonType::Reading;
    friend bool operator==(const Literacy&, const Literacy&) = default;
  };
  struct Flashcard {
    std::string front;                // HTML
    std::optional<std::string> back;  // HTML
    bool show_back = false;
    std::uint8_t selected_score = kNoScore;  // level 0..4, or kNoScore
    friend bool operator==(const Flashcard&, const Flashcard&) = default;
  };
  struct Transcription {
    std::string content;                    // HTML
    std::optional<std::string> video_link;  // the raw link, input of embed_url
    std::uint8_t selected_score = kNoScore;
    friend bool operator==(const Transcription&, const Transcription&) = default;
  };

  std::variant<None, Literacy, Flashcard, Transcription> content;
  UnitId exercise_id;
  UnitId lesson_id;
  UnitId course_id;

  static ExerciseState from_manifest(const ExerciseManifest& manifest);
  // Variant None with the empty id everywhere.
  static ExerciseState none();
  // The grade to record: level 0..4; 0 when none was chosen.
  std::uint8_t chosen_score() const;

  bool is_none() const { return std::holds_alternative<None>(content); }
  friend bool operator==(const ExerciseState&, const ExerciseState&) = default;
};

// Grade of a literacy exercise from the share of examples marked as mastered.
std::uint8_t literacy_score(const std::vector<LiteracyExampleState>& examples);
std::vector<LiteracyExampleState> literacy_example_states(const std::vector<LiteracyItem>& items);

// The text shown after "type: " in the exercise view, if any.
std::optional<std::string> exercise_type_label(const ExerciseState& state);

// The text a text asset yields; `fallback` when there is no asset. Files are never read.
std::string asset_text(std::optional<TextAsset> asset, std::string fallback);

// Port of the local embed server; nothing in the program sets it.
extern std::atomic<std::uint16_t> embed_server_port;
// "http://localhost:<port>/embed/<id>" with the id after the link's last "?v=".
std::optional<std::string> embed_url(const std::optional<std::string>& link);

}  // namespace sorvik
