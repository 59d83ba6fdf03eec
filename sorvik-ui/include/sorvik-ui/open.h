// Open: the welcome panel whose "Select folder" button asks the user for a library folder with
// the shell's folder picker and hands the choice to `on_open`.
//
//   component(sorvik_ui::open::Open,
//             {.title = "Welcome", .on_open = [](std::filesystem::path folder) { ... }})
//
// A cancelled picker or an empty path does nothing; an error returned by `on_open` goes to the
// nearest error boundary.
#pragma once

#include <filesystem>
#include <string>

#include "shell/callback.h"
#include "shell/node.h"
#include "sorvik/error.h"

namespace sorvik_ui::open {

struct OpenProps {
  std::string title{};
  shell::Callback<sorvik::Result<void>(std::filesystem::path)> on_open{};
  friend bool operator==(const OpenProps&, const OpenProps&) = default;
};

shell::Node Open(const OpenProps& props);

}  // namespace sorvik_ui::open
