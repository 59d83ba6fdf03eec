// UnitId: the id of a course, lesson or exercise, an interned text.
//
// The process keeps one immutable copy of every distinct text ever made into a UnitId; a UnitId is
// a one-word handle to it. Equality is identity, the hash is computed once at interning, and ids
// sort by the bytes of their texts. Interning is thread-safe; handles are freely copyable.
//
//   UnitId a("math::algebra");
//   assert(a == UnitId("math::algebra"));
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace sorvik {

class UnitId {
 public:
  // The empty id "".
  UnitId() noexcept;
  explicit UnitId(std::string_view text);

  std::string_view text() const noexcept { return entry_->text; }
  std::size_t size() const noexcept { return entry_->text.size(); }
  bool empty() const noexcept { return entry_->text.empty(); }
  std::size_t hash() const noexcept { return entry_->hash; }
  std::string str() const { return entry_->text; }

  friend bool operator==(UnitId a, UnitId b) noexcept { return a.entry_ == b.entry_; }
  // Byte order of the texts; the shorter of a prefix pair sorts first.
  friend std::strong_ordering operator<=>(UnitId a, UnitId b) noexcept;

 private:
  struct Entry {
    std::string text;
    std::size_t hash;
  };
  friend struct InternTable;
  const Entry* entry_;
};

std::ostream& operator<<(std::ostream& out, UnitId id);

// Interned text that is not a unit id (TextAsset::InlineShared); same table, same rules.
using InternedText = UnitId;

}  // namespace sorvik

template <>
struct std::hash<sorvik::UnitId> {
  std::size_t operator()(sorvik::UnitId id) const noexcept { return id.hash(); }
};
