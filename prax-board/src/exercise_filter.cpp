/*
 * Translates the dialog's selections into one metadata filter. Each restriction becomes a
 * condition, and the conditions are joined under All; alternative topics or difficulties are first
 * grouped under Any, so one match per group is enough.
 */
#include "exercise_filter.h"

#include "sorvik-common/course_metadata.h"

namespace praxboard {

using sorvik::FilterOp;
using sorvik::FilterType;
using sorvik::KeyValueFilter;
using sorvik::course_metadata::DIFFICULTY_KEY;
using sorvik::course_metadata::EXTRA_KEY;
using sorvik::course_metadata::PREMIUM_KEY;
using sorvik::course_metadata::TOPIC_KEY;

std::optional<sorvik::ExerciseFilter> build_exercise_filter(
    bool include_extra, bool include_premium, const std::vector<std::string>& topics,
    const std::vector<std::string>& difficulties) {
  // Without this early return, a dialog with nothing ticked would demand "false" for both types
  // instead of leaving the library unfiltered.
  if (topics.empty() && difficulties.empty() && !include_extra && !include_premium)
    return std::nullopt;

  std::vector<KeyValueFilter> conditions;
  if (!include_extra)
    conditions.push_back({KeyValueFilter::LessonFilter{EXTRA_KEY, "false", FilterType::Include}});
  if (!include_premium)
    conditions.push_back({KeyValueFilter::LessonFilter{PREMIUM_KEY, "false", FilterType::Include}});
  if (!topics.empty()) {
    KeyValueFilter::CombinedFilter any{FilterOp::Any, {}};
    for (const std::string& topic : topics)
      any.filters.push_back({KeyValueFilter::CourseFilter{TOPIC_KEY, topic, FilterType::Include}});
    conditions.push_back({std::move(any)});
  }
  if (!difficulties.empty()) {
    KeyValueFilter::CombinedFilter any{FilterOp::Any, {}};
    for (const std::string& difficulty : difficulties)
      any.filters.push_back(
          {KeyValueFilter::LessonFilter{DIFFICULTY_KEY, difficulty, FilterType::Include}});
    conditions.push_back({std::move(any)});
  }
  // Reached with both types ticked and no topic or difficulty chosen.
  if (conditions.empty()) return std::nullopt;

  // With only premium ticked and the topics graph and tree, this gives All(extra is "false",
  // Any(topic graph, topic tree)).
  return sorvik::ExerciseFilter{
      sorvik::ExerciseFilter::UnitFilter{sorvik::UnitFilter{sorvik::UnitFilter::MetadataFilter{
          KeyValueFilter{KeyValueFilter::CombinedFilter{FilterOp::All, std::move(conditions)}}}}}};
}

}  // namespace praxboard
