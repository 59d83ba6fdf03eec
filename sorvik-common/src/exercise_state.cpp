/*
 * Converts an ExerciseManifest into the state that is displayed, and derives scores, labels and
 * embed links for it. from_manifest renders the asset's Markdown to HTML and so fixes which
 * variant content holds; chosen_score and exercise_type_label then branch on that variant.
 * Literacy is scored from the mastered mark on each example, flashcards and transcriptions from a
 * selected score. embed_url stands apart from the state and reads the shared embed_server_port,
 * which must be set before a link is built.
 */
#include "sorvik-common/exercise_state.h"

#include "sorvik-common/markdown.h"
#include "sorvik/file_text.h"

namespace sorvik {

// Atomic, so one thread may store the port while another builds a link. Links built while it is
// still 0 carry port 0.
std::atomic<std::uint16_t> embed_server_port{0};

namespace {

// The whole file as UTF-8 text, or nothing when it cannot be read or is not UTF-8.
std::optional<std::string> read_utf8_file(const std::string& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes || !is_utf8(*bytes)) return std::nullopt;
  return std::move(*bytes);
}

}  // namespace

ExerciseState ExerciseState::none() { return ExerciseState{None{}, UnitId(), UnitId(), UnitId()}; }

ExerciseState ExerciseState::from_manifest(const ExerciseManifest& manifest) {
  ExerciseState state{None{}, manifest.id, manifest.lesson_id, manifest.course_id};
  std::visit(
      [&state](const auto& asset) {
        using A = std::decay_t<decltype(asset)>;
        if constexpr (std::is_same_v<A, FlashcardFilesAsset>) {
          Flashcard card;
          // A front that cannot be read is rendered as empty text and the card is still made. An
          // unreadable back leaves card.back untouched, just as if no back path were given.
          card.front = markdown_to_html(read_utf8_file(asset.front_path).value_or(""));
          if (asset.back_path) {
            if (auto back = read_utf8_file(*asset.back_path)) card.back = markdown_to_html(*back);
          }
          state.content = std::move(card);
        } else if constexpr (std::is_same_v<A, FlashcardAsset>) {
          Flashcard card;
          card.front = markdown_to_html(asset.front);
          if (asset.back) card.back = markdown_to_html(*asset.back);
          state.content = std::move(card);
        } else if constexpr (std::is_same_v<A, LiteracyAsset>) {
          state.content = Literacy{literacy_example_states(asset.examples),
                                   literacy_example_states(asset.exceptions), asset.lesson_type};
        } else if constexpr (std::is_same_v<A, TranscriptionAsset>) {
          Transcription t;
          t.content = markdown_to_html(asset.content);
          if (asset.link) t.video_link = asset.link->url;
          state.content = std::move(t);
        }
        // Basic and Other have no view: variant None with the manifest's ids.
      },
      manifest.asset);
  return state;
}

// Returns 0 when nothing is selected and when the content has no score at all, so 0 alone does not
// prove that a choice was made. For literacy the exceptions do not count.
std::uint8_t ExerciseState::chosen_score() const {
  if (const auto* lit = std::get_if<Literacy>(&content)) return literacy_score(lit->examples);
  std::uint8_t selected = kNoScore;
  if (const auto* card = std::get_if<Flashcard>(&content)) selected = card->selected_score;
  if (const auto* tr = std::get_if<Transcription>(&content)) selected = tr->selected_score;
  return selected == kNoScore ? 0 : selected;
}

// Grades the mastered share from 0 to 4, testing the highest threshold first because the first
// match returns. With 3 of 4 mastered the share is 0.75, giving 3; with 2 of 3 it is about 0.67,
// giving 2. An empty list returns early to avoid dividing by zero.
std::uint8_t literacy_score(const std::vector<LiteracyExampleState>& examples) {
  if (examples.empty()) return 0;
  std::size_t mastered = 0;
  for (const auto& e : examples) mastered += e.mastered ? 1 : 0;
  const float share = static_cast<float>(mastered) / static_cast<float>(examples.size());
  if (share >= 0.9f) return 4;
  if (share >= 0.7f) return 3;
  if (share >= 0.5f) return 2;
  if (share >= 0.3f) return 1;
  return 0;
}

std::vector<LiteracyExampleState> literacy_example_states(const std::vector<LiteracyItem>& items) {
  std::vector<LiteracyExampleState> states;
  states.reserve(items.size());
  // The binding takes the members of LiteracyItem by position, so it depends on their declared
  // order.
  for (const auto& [text, answer] : items) {
    LiteracyExampleState s;
    s.text = markdown_to_html(text);
    if (answer) s.answer = markdown_to_html(*answer);
    states.push_back(std::move(s));
  }
  return states;
}

std::optional<std::string> exercise_type_label(const ExerciseState& state) {
  if (const auto* lit = std::get_if<ExerciseState::Literacy>(&state.content)) {
    return std::string(to_string(lit->lesson_type));
  }
  if (!std::holds_alternative<ExerciseState::Transcription>(state.content)) return std::nullopt;
  // Splits off the last two "::" parts of the lesson id: "music::transcription::bass" gives last
  // "bass" and previous "transcription", hence "Transcription - bass". Without a separator
  // previous stays empty, and only the two singing names can match.
  std::string_view id = state.lesson_id.text();
  std::size_t sep = id.rfind("::");
  std::string_view last = sep == std::string_view::npos ? id : id.substr(sep + 2);
  std::optional<std::string_view> previous;
  if (sep != std::string_view::npos) {
    std::string_view head = id.substr(0, sep);
    std::size_t sep2 = head.rfind("::");
    previous = sep2 == std::string_view::npos ? head : head.substr(sep2 + 2);
  }
  // These names are tested before the parent part, so "transcription::singing" is labelled
  // "Singing".
  if (last == "singing") return std::string("Singing");
  if (last == "advanced_singing") return std::string("Advanced singing");
  if (previous == "transcription") return "Transcription - " + std::string(last);
  if (previous == "advanced_transcription") return "Advanced transcription - " + std::string(last);
  return std::nullopt;
}

std::string asset_text(std::optional<TextAsset> asset, std::string fallback) {
  // The fallback stands in only for an absent asset; a present asset whose text is empty does not
  // trigger it.
  if (!asset) return fallback;
  return text_of(*asset);
}

std::optional<std::string> embed_url(const std::optional<std::string>& link) {
  if (!link) return std::nullopt;
  // Takes everything after the last "?v=", skipping its three characters, so "watch?v=abc" gives
  // "abc". A link without that marker is used whole as the id.
  std::size_t at = link->rfind("?v=");
  std::string id = at == std::string::npos ? *link : link->substr(at + 3);
  return "http://localhost:" + std::to_string(embed_server_port.load()) + "/embed/" + id;
}

}  // namespace sorvik
