// FilterManager: the saved filters of a library, read once from `.sorvik/filters` when the
// library is opened and never changed afterwards.
//
//   auto filters = load_saved_filters(config / "filters");
//   if (auto f = filters->get_filter("easy_graphs")) use(f->filter);
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sorvik/data/filter.h"
#include "sorvik/error.h"

namespace sorvik {

class FilterManager {
 public:
  FilterManager() = default;
  explicit FilterManager(
      std::map<std::string, std::shared_ptr<const SavedFilter>, std::less<>> filters)
      : filters_(std::move(filters)) {}

  // The saved filter whose id equals `id` exactly, or null. The filter stays valid after the
  // manager's lock is released.
  std::shared_ptr<const SavedFilter> get_filter(std::string_view id) const;
  // (id, description) of every saved filter, ascending by the bytes of the ids.
  std::vector<std::pair<std::string, std::string>> list_filters() const;

 private:
  std::map<std::string, std::shared_ptr<const SavedFilter>, std::less<>> filters_;
};

// Reads every entry of the folder as one SavedFilter. Fails with "Failed to read filter
// directory", "Failed to read saved filter entry", "Failed to open saved filter file <path>",
// "Failed to parse named filter from <path>" (the cause beneath each) or "Found multiple filters
// with ID <id>".
Result<FilterManager> load_saved_filters(const std::filesystem::path& folder);

}  // namespace sorvik
