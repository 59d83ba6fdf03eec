/*
 * Draws a titled section whose table of course scores is opened and closed by a button. The open
 * state is a signal local to the component and starts as closed. The course rows are built during
 * a render with the section open, and they all get the same library signal.
 */
#include "sorvik-ui/section_scores.h"

#include <vector>

#include "shell/component.h"
#include "sorvik-ui/course_score.h"

namespace sorvik_ui::section_scores {

namespace {

std::vector<shell::Node> course_score_rows(const SectionScoresProps& props) {
  std::vector<shell::Node> rows;
  rows.reserve(props.courses.size());
  for (std::size_t i = 0; i < props.courses.size(); ++i) {
    // In a course pair the id comes first and the name second. The loop index doubles as the row
    // number, so the first course has row 0.
    rows.push_back(shell::component(course_score::CourseScore,
                                    course_score::CourseScoreProps{
                                        .name = props.courses[i].second,
                                        .course_id = props.courses[i].first,
                                        .library_context = props.library_context,
                                        .row_index = i,
                                        .show_score_labels = props.show_score_labels,
                                    }));
  }
  return rows;
}

}  // namespace

shell::Node SectionScores(const SectionScoresProps& props) {
  shell::Signal<bool> expanded = shell::use_signal(false);
  // Reads the signal at the time of the click rather than using `open`, which is fixed for one
  // render.
  auto toggle_section = [expanded] { expanded.set(!expanded.get()); };
  const bool open = expanded.get();

  // Stays a default node while the section is closed, so no `CourseScore` component is created for
  // it.
  shell::Node table;
  if (open) {
    table = shell::div().cls("mx-6")(
        shell::div().cls("flex flex-row m-2 p-2 text-xl border-b-1")(
            "Course", shell::div().cls("grow"), "Score", shell::div().cls("w-6")),
        course_score_rows(props));
  }
  return shell::div().cls("flex flex-col items-left")(
      shell::div().cls("mx-2 my-4 p-2 text-xl border-b-2")(
          shell::div().cls("flex flex-row items-left")(
              props.title, shell::div().cls("grow"),
              shell::button()
                  .cls("flex items-center justify-center w-8 h-8 p-2 bg-sorvik-600",
                       "text-sorvik-50 hover:bg-sorvik-900 shadow-md/30")
                  .on_click(toggle_section)(open ? "-" : "+"),
              shell::div().cls("w-6"))),
      table);
}

}  // namespace sorvik_ui::section_scores
