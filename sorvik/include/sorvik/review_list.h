// ReviewListStore: the unit ids the review-list filter selects, kept in review_list.db.
//
// Shared between components as Shared<ReviewListStore>: get_review_list_entries needs the read
// side, adding and removing the write side. Each operation holds the store's connection mutex for
// its whole run. Ids are stored as given; nothing checks them against the course library.
//
//   auto store = ReviewListStore::open(folder / "review_list.db");
//   auto review = std::make_shared<Shared<ReviewListStore>>(std::move(*store));
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <vector>

#include "sorvik/engine_errors.h"
#include "sorvik/error.h"
#include "sorvik/unit_id.h"

namespace sorvik {

class ReviewListStore {
 public:
  // Opens (creating when missing) and migrates the file. A failed migration displays
  // "failed to initialize review list DB".
  static Result<ReviewListStore> open(const std::filesystem::path& path);

  ReviewListStore(ReviewListStore&&) noexcept;
  ReviewListStore& operator=(ReviewListStore&&) noexcept;
  ~ReviewListStore();

  // Adds the id; one already present is no error.
  std::expected<void, ReviewListError> add_to_review_list(UnitId unit_id);
  // Removes the id; one not present is no error.
  std::expected<void, ReviewListError> remove_from_review_list(UnitId unit_id);
  // The stored ids, in SQLite's order.
  std::expected<std::vector<UnitId>, ReviewListError> get_review_list_entries() const;

 private:
  struct Impl;
  explicit ReviewListStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sorvik
