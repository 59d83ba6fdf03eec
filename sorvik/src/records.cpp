/*
 * Names the record enums, bounds a mastery level on construction and flattens a text asset variant
 * to one string.
 */
#include "sorvik/records.h"

#include <string>

#include "base/check.h"

namespace sorvik {

std::string_view to_string(UnitType type) {
  switch (type) {
    case UnitType::Exercise:
      return "Exercise";
    case UnitType::Lesson:
      return "Lesson";
    case UnitType::Course:
      return "Course";
  }
  // Reached only by a value outside the enumerators.
  return "Exercise";
}

std::string_view to_string(LiteracyLessonType type) {
  return type == LiteracyLessonType::Reading ? "Reading" : "Dictation";
}

MasteryScore::MasteryScore(std::uint8_t level) : level_(level) {
  PRAX_CHECK(level < kLevels,
             "MasteryScore: level " + std::to_string(level) + " is not one of the five grades");
}

std::string text_of(const TextAsset& asset) {
  // The case numbers follow the order of the variant's alternatives; index 0 and a valueless
  // variant both give empty text.
  switch (asset.index()) {
    case 1:
      return std::get<TextAssetInline>(asset).text;
    case 2:
      return std::get<TextAssetInlineShared>(asset).text.str();
    default:
      return {};
  }
}

}  // namespace sorvik
