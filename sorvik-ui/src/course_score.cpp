/*
 * Looks up a course's score and mastered flag in the library, turns both into one label and sets
 * name and label in a striped row.
 */
#include "sorvik-ui/course_score.h"

#include "kit_markup.h"
#include "sorvik-common/score_label.h"

namespace sorvik_ui::course_score {

shell::Node CourseScore(const CourseScoreProps& props) {
  std::string label;
  {
    // The block ends this read access before the markup is built.
    auto context = props.library_context.read();
    label = sorvik::score_label(context->unit_score(props.course_id), props.show_score_labels,
                                context->is_marked_mastered(props.course_id));
  }
  return shell::div().cls("flex flex-row", detail::row_colour(props.row_index))(
      shell::div().cls("text-l m-2 p-2")(props.name), shell::div().cls("grow"),
      shell::div().cls("text-l m-2 p-2")(label), shell::div().cls("w-8"));
}

}  // namespace sorvik_ui::course_score
