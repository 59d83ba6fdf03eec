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

// Why writing a file failed: its new file could not be created (or moved into place), or
// writing or flushing it failed.
struct FileWriteFailure {
  bool at_create;
  Error error;
};

// Replaces the file's content with `bytes`: writes a new file beside it, flushes it to disk,
// renames it over the target and flushes the folder. When the new file cannot be written or
// renamed, the target is unchanged and the new file is removed; when only the folder's flush
// fails, the new content is in place but the error is reported. An existing target's permission
// bits carry over.
Result<void> replace_file(const std::filesystem::path& path, std::string_view bytes);

// Creates `path` holding `bytes` unless the name is taken: writes and flushes a new file beside
// it, moves it to the name only while the name is free (also on file systems that refuse the
// kernel's no-replace rename) and flushes the folder. False when the name was taken; nothing
// has changed then.
std::expected<bool, FileWriteFailure> create_file(const std::filesystem::path& path,
                                                  std::string_view bytes);

}  // namespace sorvik
