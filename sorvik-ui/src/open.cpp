/*
 * Shows a start page with a title, short instructions and a button that picks a folder and passes
 * its path to `on_open`. A picker closed without a choice leaves the page as it is, while an error
 * from `on_open` is raised through the shell.
 */
#include "sorvik-ui/open.h"

#include <utility>

#include "kit_markup.h"
#include "shell/component.h"
#include "shell/folder_picker.h"

namespace sorvik_ui::open {

namespace {

// The modal picker blocks this handler until it closes.
void select_folder(const OpenProps& props) {
  std::optional<std::filesystem::path> folder = shell::pick_folder();
  // No choice and an empty path count the same: `on_open` is not called and no error is raised.
  if (!folder || folder->empty()) return;
  sorvik::Result<void> opened = props.on_open(std::move(*folder));
  if (!opened) shell::throw_error(shell::Error{opened.error().display()});
}

}  // namespace

shell::Node Open(const OpenProps& props) {
  return shell::div().cls("flex flex-col items-center h-full m-10 p-4")(
      shell::div().cls("grow"), shell::div().cls("text-2xl m-2 p-2")(shell::i()(props.title)),
      shell::ol().cls("text-l m-4 p-2 text-center list-decimal list-inside")(
          shell::li().cls("p-1")("Select the folder where you would like to store your progress."),
          shell::li().cls("p-1")("If you have used the app before, select your existing folder."),
          shell::li().cls("p-1")(
              "Otherwise, create a folder in your preferred location beforehand.")),
      shell::button().cls(detail::kActionButton).on_click([props] {
        // Works on a copy of the props, since the click comes after `Open` has returned.
        select_folder(props);
      })("Select folder"),
      shell::div().cls("grow"));
}

}  // namespace sorvik_ui::open
