// The welcome panel: its texts, and what a folder choice leads to.
#include "sorvik-ui/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "shell/component.h"
#include "shell/folder_picker.h"
#include "shell/testing.h"

namespace sorvik_ui::open {
namespace {

// Puts a scripted picker in place of a real folder dialog, so that a click gets its answer at once
// and without a user. The fixture keeps its own pointer to the picker, through which a test can
// set the answers after it has been installed.
class OpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picker = std::make_shared<shell::ScriptedFolderPicker>();
    shell::install_folder_picker(picker);
  }
  // The installed picker is shared beyond this object, so it is taken out again to keep it from
  // reaching later tests.
  void TearDown() override { shell::install_folder_picker(nullptr); }

  std::shared_ptr<shell::ScriptedFolderPicker> picker;
};

TEST_F(OpenTest, ShowsTheTitleStepsAndButton) {
  shell::test::Headless h(
      shell::component(Open, OpenProps{.title = "Welcome to Praxboard!",
                                       .on_open = [](auto) { return sorvik::Result<void>(); }}));
  auto panel = h.get("div");
  EXPECT_EQ(panel.classes(), "flex flex-col items-center h-full m-10 p-4");
  EXPECT_EQ(h.get("div.text-2xl i").text, "Welcome to Praxboard!");
  EXPECT_EQ(h.get("ol").classes(), "text-l m-4 p-2 text-center list-decimal list-inside");
  std::vector<std::string> steps;
  // Gathers the items in document order, so the comparison below fixes the sequence of the steps
  // as well as their words.
  for (const auto& item : h.find_all("ol li.p-1")) steps.push_back(item.text);
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "Select the folder where you would like to store your progress.",
                       "If you have used the app before, select your existing folder.",
                       "Otherwise, create a folder in your preferred location beforehand.",
                   }));
  EXPECT_EQ(h.get("button", "Select folder").classes(),
            "m-2 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30");
}

TEST_F(OpenTest, AFolderChoiceReachesOnOpenAndItsErrorTheBoundary) {
  struct Case {
    const char* name;
    // What the picker returns: nullopt stands for a cancelled dialog. An empty path is a separate
    // case, and it too must not reach on_open.
    std::optional<std::filesystem::path> answer;
    bool open_fails;
    // The folders expected to reach on_open, in order, so a second call for one click would show
    // as an extra entry.
    std::vector<std::filesystem::path> opened;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, false, {}, std::nullopt},
      {"empty path", std::filesystem::path(), false, {}, std::nullopt},
      {"chosen", "/home/user/library", false, {"/home/user/library"}, std::nullopt},
      {"open fails", "/home/user/file", true, {"/home/user/file"}, "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilled for each case, because the click in the previous one used up its answer.
    picker->answers = {c.answer};
    // Declared before the component, so it outlives the callback that refers to it, and inside the
    // loop, so each case starts with an empty record.
    std::vector<std::filesystem::path> opened;
    shell::Callback<sorvik::Result<void>(std::filesystem::path)> on_open =
        [&opened, fails = c.open_fails](std::filesystem::path folder) -> sorvik::Result<void> {
      // Recorded before the failure is returned, so a failing open still counts as a call.
      opened.push_back(folder);
      if (fails) return sorvik::fail("Not a directory");
      return {};
    };
    shell::test::Headless h(shell::component(Open, OpenProps{.title = "t", .on_open = on_open}));
    h.click("button", "Select folder");
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(h.error(), c.error);
    // Proves that the click asked the picker. In the cancelled and empty cases the two checks
    // above would also pass for a button that did nothing.
    EXPECT_TRUE(picker->answers.empty());
  }
}

}  // namespace
}  // namespace sorvik_ui::open
