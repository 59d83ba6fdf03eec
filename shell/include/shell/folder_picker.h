// FolderPicker: asks the user for a folder, modally.
//
// Components call `shell::pick_folder()`; which picker answers is decided by whoever runs the
// application: the desktop window installs the native dialog, the server-only test runner and
// component tests install a `ScriptedFolderPicker`. Main thread only. The call blocks the
// calling handler until the picker closes; an empty result means it was cancelled.
//
//   if (auto folder = shell::pick_folder()) open_library(*folder);
//
//   auto scripted = std::make_shared<shell::ScriptedFolderPicker>();
//   scripted->answers.push_back("/tmp/library");
//   shell::install_folder_picker(scripted);
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "base/check.h"

namespace shell {

class FolderPicker {
 public:
  virtual ~FolderPicker() = default;
  // Shows the picker and waits for it to close: the chosen folder, or nothing when cancelled.
  virtual std::optional<std::filesystem::path> pick_folder() = 0;
};

// Answers from a list, in order; an answer of nothing, or an exhausted list, is a cancel.
class ScriptedFolderPicker final : public FolderPicker {
 public:
  std::deque<std::optional<std::filesystem::path>> answers;
  int calls = 0;

  std::optional<std::filesystem::path> pick_folder() override {
    ++calls;
    if (answers.empty()) return std::nullopt;
    auto answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

namespace detail {
inline std::shared_ptr<FolderPicker>& installed_folder_picker() {
  static std::shared_ptr<FolderPicker> picker;
  return picker;
}
}  // namespace detail

// Replaces the picker that `pick_folder` uses (nullptr removes it).
inline void install_folder_picker(std::shared_ptr<FolderPicker> picker) {
  detail::installed_folder_picker() = std::move(picker);
}

// Shows the installed picker. Calling it with none installed is a broken invariant.
inline std::optional<std::filesystem::path> pick_folder() {
  // Keeps the picker alive while its dialog runs, even if a handler replaces it meanwhile.
  std::shared_ptr<FolderPicker> picker = detail::installed_folder_picker();
  PRAX_CHECK(picker != nullptr, "pick_folder: no folder picker installed");
  return picker->pick_folder();
}

}  // namespace shell
