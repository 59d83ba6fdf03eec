// The score legend lists the seven labels in the order of their meaning.
#include "sorvik-ui/score_legend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/component.h"
#include "shell/testing.h"

namespace sorvik_ui::score_legend {
namespace {

// Renders the legend component headlessly and checks its outer box, the bordered heading row and
// the label row against exact class strings, so a styling change needs a matching edit here.
TEST(ScoreLegend, ShowsTheHeadingAndTheSevenLabelsInOrder) {
  shell::test::Headless h(shell::component(ScoreLegend));
  EXPECT_EQ(h.get("div").classes(), "flex flex-col items-left text-l mx-8 mt-5 p-2");
  EXPECT_EQ(h.get("div.border-b-2").classes(), "flex flex-row m-2 p-2 text-xl border-b-2");
  EXPECT_EQ(h.get("div.border-b-2").text, "Legend");
  EXPECT_EQ(h.get("div.text-sm").classes(), "flex flex-row m-2 p-2 text-sm");
  std::vector<std::string> labels;
  for (const auto& entry : h.find_all("div.text-sm div")) {
    EXPECT_EQ(entry.classes(), "ml-3 mr-3");
    // Labels are gathered in the order found and compared as one list, so a missing, extra or
    // moved entry fails.
    labels.push_back(entry.text);
  }
  EXPECT_EQ(labels,
            (std::vector<std::string>{"⭐ Not started", "🔵🔒 Marked as mastered", "🔵 Mastered",
                                      "🟢 Good", "🟡 Ok", "🟠 Bad", "🔴 Very bad"}));
}

}  // namespace
}  // namespace sorvik_ui::score_legend
