/*
 * Interns unit ID texts in one process-wide table, so that an ID holds a pointer to a shared entry
 * and equal texts lead to the same entry. A mutex guards the table while a text is interned;
 * comparing and printing IDs only read entries and take no lock.
 */
#include "sorvik/unit_id.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace sorvik {

namespace {
// FNV-1a, 64 bit: cheap and stable for short path-like texts.
std::size_t hash_text(std::string_view text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(h);
}
}  // namespace

struct InternTable {
  using Entry = UnitId::Entry;
  struct Hash {
    using is_transparent = void;
    // Lets find() take a plain text without building an entry first. Both overloads must agree,
    // which they do because the stored hash comes from the same function.
    std::size_t operator()(std::string_view s) const { return hash_text(s); }
    std::size_t operator()(const std::unique_ptr<Entry>& e) const { return e->hash; }
  };
  struct Eq {
    using is_transparent = void;
    static std::string_view view(std::string_view s) { return s; }
    static std::string_view view(const std::unique_ptr<Entry>& e) { return e->text; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a) == view(b);
    }
  };

  std::mutex mutex;
  // Entries are held by pointer so that their addresses survive a rehash of the set; IDs depend on
  // that.
  std::unordered_set<std::unique_ptr<Entry>, Hash, Eq> entries;

  static InternTable& instance() {
    // Never destroyed: handles stay valid until the process ends.
    static InternTable* table = new InternTable;
    return *table;
  }

  const Entry* intern(std::string_view text) {
    // Held across both search and insertion, or two threads could each create an entry for one
    // text.
    std::lock_guard lock(mutex);
    auto it = entries.find(text);
    if (it != entries.end()) return it->get();
    auto entry = std::make_unique<Entry>(Entry{std::string(text), hash_text(text)});
    const Entry* raw = entry.get();
    entries.insert(std::move(entry));
    return raw;
  }

  static const Entry* empty() {
    // Looked up once and then reused, so later default-constructed IDs skip the table search.
    static const Entry* e = instance().intern("");
    return e;
  }
};

UnitId::UnitId() noexcept : entry_(InternTable::empty()) {}
UnitId::UnitId(std::string_view text) : entry_(InternTable::instance().intern(text)) {}

std::strong_ordering operator<=>(UnitId a, UnitId b) noexcept {
  if (a.entry_ == b.entry_) return std::strong_ordering::equal;
  const std::string& x = a.entry_->text;
  const std::string& y = b.entry_->text;
  std::size_t n = std::min(x.size(), y.size());
  // Texts are compared byte by byte, and on a common prefix the shorter comes first: "a" sorts
  // before "a::l".
  int c = n == 0 ? 0 : std::memcmp(x.data(), y.data(), n);
  if (c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return x.size() <=> y.size();
}

std::ostream& operator<<(std::ostream& out, UnitId id) { return out << id.text(); }

}  // namespace sorvik
