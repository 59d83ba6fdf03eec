// Settings: the per-library settings record and its file `.sorvik/prax_board.json`.
//
// The file holds one compact JSON object, {"show_score_labels":true}. It is read when a library
// is opened and replaced atomically when the setting changes.
#pragma once

#include <filesystem>
#include <string_view>

#include "sorvik/error.h"

namespace praxboard {

struct Settings {
  bool show_score_labels = false;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings file of a library folder.
std::filesystem::path settings_path(const std::filesystem::path& library_root);

// Reads the record from a JSON text with the strict record rules (what is expected is named
// "struct Settings"; trailing text after the value is an error).
sorvik::Result<Settings> read_settings_json(std::string_view text);

// The defaults when the file does not exist; an unreadable or malformed file is an error.
sorvik::Result<Settings> load_settings(const std::filesystem::path& library_root);

// Replaces the file with the record, so that a crash leaves either the old or the new file.
sorvik::Result<void> save_settings(const Settings& settings,
                                   const std::filesystem::path& library_root);

}  // namespace praxboard
