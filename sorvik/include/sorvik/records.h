// The course library's immutable records: unit types, mastery scores, text assets, exercise
// content and the course, lesson and exercise manifests.
//
// Records are plain data, created once when the built-in course data is decoded and shared
// read-only afterwards. Copying a record copies it deeply.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sorvik/unit_id.h"

namespace sorvik {

enum class UnitType : std::uint8_t { Exercise = 0, Lesson = 1, Course = 2 };
std::string_view to_string(UnitType type);

// The grade of one answer: levels 0 to 4 (shown "1" to "5"), valued 1.0 to 5.0. Every grade
// that exists has one of those levels: building one with another level stops the process.
class MasteryScore {
 public:
  static constexpr std::uint8_t kLevels = 5;

  constexpr MasteryScore() = default;
  explicit MasteryScore(std::uint8_t level);

  std::uint8_t level() const { return level_; }
  float value() const { return 1.0f + static_cast<float>(level_); }
  friend bool operator==(MasteryScore, MasteryScore) = default;

 private:
  std::uint8_t level_ = 0;
};

enum class LiteracyLessonType : std::uint8_t { Reading = 0, Dictation = 1 };
std::string_view to_string(LiteracyLessonType type);

// Chooses the exercise scorer's forgetting curve.
enum class ExerciseKind : std::uint8_t { Kind0 = 0, Kind1 = 1 };

struct TextAssetFile {
  std::string path;
  friend bool operator==(const TextAssetFile&, const TextAssetFile&) = default;
};
struct TextAssetInline {
  std::string text;
  friend bool operator==(const TextAssetInline&, const TextAssetInline&) = default;
};
struct TextAssetInlineShared {
  InternedText text;
  friend bool operator==(const TextAssetInlineShared&, const TextAssetInlineShared&) = default;
};
// Variant index = stored index: File 0, Inline 1, InlineShared 2.
using TextAsset = std::variant<TextAssetFile, TextAssetInline, TextAssetInlineShared>;

// The text a TextAsset yields: File gives the empty text (the file is never read).
std::string text_of(const TextAsset& asset);

struct TranscriptionLink {  // the one variant Link (index 0)
  std::string url;
  friend bool operator==(const TranscriptionLink&, const TranscriptionLink&) = default;
};

// Key -> list of values, keys unique and ascending.
using Metadata = std::map<std::string, std::vector<std::string>>;

using LiteracyItem = std::pair<std::string, std::optional<std::string>>;

struct BasicAsset {
  TextAsset content;
  friend bool operator==(const BasicAsset&, const BasicAsset&) = default;
};
struct FlashcardFilesAsset {
  std::string front_path;
  std::optional<std::string> back_path;
  friend bool operator==(const FlashcardFilesAsset&, const FlashcardFilesAsset&) = default;
};
struct FlashcardAsset {
  std::string front;
  std::optional<std::string> back;
  friend bool operator==(const FlashcardAsset&, const FlashcardAsset&) = default;
};
struct LiteracyAsset {
  LiteracyLessonType lesson_type = LiteracyLessonType::Reading;
  std::vector<LiteracyItem> examples;
  std::vector<LiteracyItem> exceptions;
  friend bool operator==(const LiteracyAsset&, const LiteracyAsset&) = default;
};
struct OtherAsset {
  std::string text;
  std::optional<std::string> extra_text;
  std::optional<std::string> second_extra_text;
  friend bool operator==(const OtherAsset&, const OtherAsset&) = default;
};
struct TranscriptionAsset {
  std::string content;
  std::optional<TranscriptionLink> link;
  friend bool operator==(const TranscriptionAsset&, const TranscriptionAsset&) = default;
};
// Variant index = stored index 0..5.
using ExerciseAsset = std::variant<BasicAsset, FlashcardFilesAsset, FlashcardAsset, LiteracyAsset,
                                   OtherAsset, TranscriptionAsset>;

// Course settings: held as decoded, read by nothing.
struct SettingsTextA {
  std::string text;
  friend bool operator==(const SettingsTextA&, const SettingsTextA&) = default;
};
struct SettingsTextB {
  std::string text;
  friend bool operator==(const SettingsTextB&, const SettingsTextB&) = default;
};
using SettingsText = std::variant<SettingsTextA, SettingsTextB>;

struct SettingsNode {
  std::string first_text;
  std::string second_text;
  std::map<std::uint64_t, SettingsNode> children;
  friend bool operator==(const SettingsNode&, const SettingsNode&) = default;
};

struct SettingsRecord {  // the one variant (index 0)
  std::string first_text;
  std::string second_text;
  std::optional<std::string> optional_a;
  std::optional<std::string> optional_b;
  std::optional<std::string> optional_c;
  std::optional<TranscriptionLink> link;
  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

struct SettingsItem {
  SettingsRecord record;
  std::map<std::uint64_t, std::pair<std::string, std::string>> pairs;
  friend bool operator==(const SettingsItem&, const SettingsItem&) = default;
};

struct CourseSettingsFlagOnly {
  bool flag = false;
  friend bool operator==(const CourseSettingsFlagOnly&, const CourseSettingsFlagOnly&) = default;
};
struct CourseSettingsFlagAndChoice {
  bool flag = false;
  std::uint8_t choice = 0;  // 0 or 1
  friend bool operator==(const CourseSettingsFlagAndChoice&,
                         const CourseSettingsFlagAndChoice&) = default;
};
struct CourseSettingsTextTree {
  SettingsText root;
  SettingsNode tree;
  friend bool operator==(const CourseSettingsTextTree&, const CourseSettingsTextTree&) = default;
};
struct CourseSettingsItemList {
  std::vector<UnitId> unit_ids;
  std::string text;
  std::vector<SettingsItem> items;
  bool first_flag = false;
  bool second_flag = false;
  friend bool operator==(const CourseSettingsItemList&, const CourseSettingsItemList&) = default;
};
using CourseSettings = std::variant<CourseSettingsFlagOnly, CourseSettingsFlagAndChoice,
                                    CourseSettingsTextTree, CourseSettingsItemList>;

using WeightedId = std::pair<UnitId, float>;

struct CourseManifest {
  UnitId id;
  std::string name;
  std::vector<UnitId> dependencies;
  std::vector<WeightedId> encompassed;
  std::vector<UnitId> superseded;
  std::optional<std::string> description;
  std::optional<std::vector<std::string>> extra_texts;
  std::optional<Metadata> metadata;
  std::optional<TextAsset> extra_asset;
  std::optional<TextAsset> instructions;
  std::optional<CourseSettings> settings;
  friend bool operator==(const CourseManifest&, const CourseManifest&) = default;
};

struct LessonManifest {
  UnitId id;
  std::vector<UnitId> dependencies;
  std::vector<WeightedId> encompassed;
  std::vector<UnitId> superseded;
  UnitId course_id;
  std::string name;
  std::optional<std::string> description;
  std::optional<Metadata> metadata;
  std::optional<TextAsset> extra_asset;
  std::optional<TextAsset> instructions;
  friend bool operator==(const LessonManifest&, const LessonManifest&) = default;
};

struct ExerciseManifest {
  UnitId id;
  UnitId lesson_id;
  UnitId course_id;
  std::string name;
  std::optional<std::string> description;
  ExerciseKind kind = ExerciseKind::Kind0;
  ExerciseAsset asset;
  friend bool operator==(const ExerciseManifest&, const ExerciseManifest&) = default;
};

}  // namespace sorvik
