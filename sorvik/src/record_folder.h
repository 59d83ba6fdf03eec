// Reading a folder of one-record JSON files (saved filters, study sessions).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "sorvik/error.h"
#include "sorvik/file_text.h"
#include "sorvik/json_record.h"

namespace sorvik {

// The failure texts of one folder; `open`, `parse` and `duplicate` are followed by a space and
// the path or the id.
struct RecordFolderMessages {
  std::string_view list;
  std::string_view entry;
  std::string_view open;
  std::string_view parse;
  std::string_view duplicate;
};

// Reads every entry of `folder`, in listing order and whatever its name or kind, as one Record
// (which has a text `id`) and returns them by id. The first failure ends the load; each carries
// the underlying error as its cause, except a repeated id.
template <class Record>
Result<std::map<std::string, Record>> load_record_folder(const std::filesystem::path& folder,
                                                         const RecordFolderMessages& messages) {
  auto os_error = [](const std::error_code& ec) { return Error(ec.message()); };
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return fail(Error(std::string(messages.list)).caused_by(os_error(ec)));
  std::map<std::string, Record> records;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::filesystem::path path = folder / it->path().filename();
    auto bytes = read_file_bytes(path);
    if (!bytes && bytes.error().at_open) {
      return fail(Error(std::string(messages.open) + " " + path.string())
                      .caused_by(std::move(bytes.error().error)));
    }
    auto record = bytes ? json::read_json<Record>(*bytes)
                        : Result<Record>(std::unexpected(std::move(bytes.error().error)));
    if (!record) {
      return fail(Error(std::string(messages.parse) + " " + path.string())
                      .caused_by(std::move(record.error())));
    }
    std::string id = record->id;
    if (!records.emplace(id, std::move(*record)).second) {
      return fail(std::string(messages.duplicate) + " " + id);
    }
  }
  if (ec) return fail(Error(std::string(messages.entry)).caused_by(os_error(ec)));
  return records;
}

}  // namespace sorvik
