#include "sorvik/records.h"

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
  return "Exercise";
}

std::string_view to_string(LiteracyLessonType type) {
  return type == LiteracyLessonType::Reading ? "Reading" : "Dictation";
}

float MasteryScore::value() const {
  static constexpr float kValues[5] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  return kValues[level < 5 ? level : 4];
}

std::string text_of(const TextAsset& asset) {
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
