/*
 * Reads and writes the settings record of a library folder. Loading goes from the path through the
 * file's bytes to the JSON reader, and a failed read or parse returns its error instead of a
 * partly filled record. Saving picks one of two fixed texts, as the record holds a single flag.
 */
#include "settings_file.h"

#include <system_error>

#include "sorvik/file_text.h"
#include "sorvik/json_record.h"

namespace praxboard {

namespace json = sorvik::json;

namespace {
sorvik::Result<void> read_value(json::Cursor& c, Settings& settings) {
  // This name must match the key that save_settings writes, or a saved value would not be read
  // back.
  static constexpr json::Field kFields[] = {{"show_score_labels", false}};
  return c.read_record({"struct Settings", kFields}, [&](std::size_t, json::Cursor& c) {
    return json::read_value(c, settings.show_score_labels);
  });
}
}  // namespace

std::filesystem::path settings_path(const std::filesystem::path& library_root) {
  return library_root / ".sorvik" / "prax_board.json";
}

sorvik::Result<Settings> read_settings_json(std::string_view text) {
  Settings settings;
  auto r = json::read_text(text, [&](json::Cursor& c) { return read_value(c, settings); });
  if (!r) return std::unexpected(std::move(r.error()));
  return settings;
}

sorvik::Result<Settings> load_settings(const std::filesystem::path& library_root) {
  const auto path = settings_path(library_root);
  // A missing file is reported through ec, so a library without stored settings gets the defaults.
  // An existing file goes on to the parser even when it is empty.
  std::error_code ec;
  (void)std::filesystem::status(path, ec);
  if (ec) return Settings{};  // no file: the defaults
  auto bytes = sorvik::read_file_bytes(path);
  if (!bytes) return std::unexpected(std::move(bytes.error().error));
  return read_settings_json(*bytes);
}

sorvik::Result<void> save_settings(const Settings& settings,
                                   const std::filesystem::path& library_root) {
  return sorvik::replace_file(settings_path(library_root), settings.show_score_labels
                                                               ? R"({"show_score_labels":true})"
                                                               : R"({"show_score_labels":false})");
}

}  // namespace praxboard
