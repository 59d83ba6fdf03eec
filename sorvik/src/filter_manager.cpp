/*
 * Loads saved filters from a folder and serves them by id. load_saved_filters turns the loaded
 * records into shared, immutable filters and gives the finished map to a FilterManager; a load
 * failure is passed on and no manager is built.
 */
#include "sorvik/filter_manager.h"

#include "record_folder.h"

namespace sorvik {

std::shared_ptr<const SavedFilter> FilterManager::get_filter(std::string_view id) const {
  auto it = filters_.find(id);
  return it == filters_.end() ? nullptr : it->second;
}

std::vector<std::pair<std::string, std::string>> FilterManager::list_filters() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [id, filter] : filters_) out.emplace_back(id, filter->description);
  return out;
}

Result<FilterManager> load_saved_filters(const std::filesystem::path& folder) {
  auto records = load_record_folder<SavedFilter>(
      folder, {"Failed to read filter directory", "Failed to read saved filter entry",
               "Failed to open saved filter file", "Failed to parse named filter from",
               "Found multiple filters with ID"});
  if (!records) return fail(std::move(records.error()));
  // The transparent std::less<> allows lookup by string_view without building a std::string.
  std::map<std::string, std::shared_ptr<const SavedFilter>, std::less<>> filters;
  for (auto& [id, filter] : *records) {
    filters.emplace(id, std::make_shared<const SavedFilter>(std::move(filter)));
  }
  return FilterManager(std::move(filters));
}

}  // namespace sorvik
