// Whole-file reading and atomic replacement for the engine's small JSON files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "sorvik/error.h"

namespace sorvik {

// Why a whole-file read failed: the file could not be opened, or reading it failed.
struct FileReadFailure {
  bool at_open;
  Error error;
};

// Reads the file's bytes through an 8 KiB buffer.
std::expected<std::string, FileReadFailure> read_file_bytes(const std::filesystem::path& path);

// True when `bytes` is well-formed UTF-8.
bool is_utf8(std::string_view bytes);

// Replaces the file's content with `bytes`: writes a new file beside it, flushes it to disk and
// renames it over the target. On failure the target is unchanged and the new file is removed.
// An existing target's permission bits carry over.
Result<void> replace_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sorvik
