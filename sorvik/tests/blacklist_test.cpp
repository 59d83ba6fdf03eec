/*
 * Tests the blacklist and review list stores on real SQLite files in temporary folders. Raw
 * connections to the same file count rows, plant rows or install triggers that refuse a statement,
 * so the tests can tell what a store answers from what the table holds. The blacklist store reads
 * its entries when opened and then answers membership from what it remembers, which has to stay in
 * step with its own writes. The review list store reads the table again for each listing.
 */
#include "sorvik/blacklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sorvik/review_list.h"
#include "sorvik/shared_lock.h"
#include "sqlite_test_support.h"

namespace sorvik {
namespace {

using testing::RawDb;
using testing::TempFolder;

// Sorted as text, so the comparisons do not depend on the order in which a store returns its
// entries.
std::vector<std::string> sorted_texts(const std::vector<UnitId>& ids) {
  std::vector<std::string> out;
  for (UnitId id : ids) out.push_back(id.str());
  std::sort(out.begin(), out.end());
  return out;
}

// Each test gets a fresh folder and an open store. A test can call reopen to start again from what
// the file holds.
class BlacklistTest : public ::testing::Test {
 protected:
  void SetUp() override { reopen(); }
  void reopen() {
    // The old store is closed first, so the new one is built from the file alone.
    store_.reset();
    auto opened = BlacklistStore::open(path_);
    ASSERT_TRUE(opened) << opened.error();
    store_.emplace(std::move(*opened));
  }
  BlacklistStore& store() { return *store_; }
  bool blacklisted(const char* id) { return store().is_blacklisted(UnitId(id)).value(); }

  // The order of these members matters: path_ is built from dir_, and store_, declared last, is
  // destroyed first, so the database is closed before the folder object goes away.
  TempFolder dir_;
  std::filesystem::path path_ = dir_ / "blacklist.db";
  std::optional<BlacklistStore> store_;
};

TEST_F(BlacklistTest, MembershipSurvivesReopeningAndFollowsAddsAndRemoves) {
  ASSERT_TRUE(store().add_to_blacklist(UnitId("a::b")));
  ASSERT_TRUE(store().add_to_blacklist(UnitId("a::c")));
  // After reopening, the answers can only come from rows that reached the file.
  reopen();
  EXPECT_TRUE(blacklisted("a::b"));
  EXPECT_FALSE(blacklisted("x::y"));
  ASSERT_TRUE(store().remove_from_blacklist(UnitId("a::b")));
  // Removing an id that was never added is a success, not an error.
  ASSERT_TRUE(store().remove_from_blacklist(UnitId("never::there")));
  EXPECT_FALSE(blacklisted("a::b"));
  ASSERT_TRUE(store().add_to_blacklist(UnitId("a::b")));  // re-added after the removal
  EXPECT_TRUE(blacklisted("a::b"));
  EXPECT_EQ(sorted_texts(*store().get_blacklist_entries()),
            (std::vector<std::string>{"a::b", "a::c"}));
  EXPECT_EQ(RawDb(path_).count("blacklist"), 2);  // asking about x::y wrote nothing
}

TEST_F(BlacklistTest, AddingAKnownIdRunsNoStatement) {
  ASSERT_TRUE(store().add_to_blacklist(UnitId("a::b")));
  RawDb raw(path_);
  // From here on each insert into the table is refused, so an add that still succeeds cannot have
  // run one.
  raw.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON blacklist BEGIN SELECT RAISE(ABORT, 'refused'); "
      "END;");
  EXPECT_TRUE(store().add_to_blacklist(UnitId("a::b")));
  auto failed = store().add_to_blacklist(UnitId("a::z"));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().display(), "cannot add unit a::z to the blacklist: refused");
  // The refused id must not be remembered as blacklisted, or the store would disagree with the
  // table.
  EXPECT_FALSE(blacklisted("a::z"));
}

// The first lookup makes the store remember a::b as absent. The planted row is therefore unknown
// to it, the add runs a real insert, and the table's UNIQUE constraint rejects it. The answer
// stays false afterwards although the row exists: the store's memory follows its own writes, not
// those of other connections.
TEST_F(BlacklistTest, RowAddedBehindTheStoresBackFailsTheInsert) {
  EXPECT_FALSE(blacklisted("a::b"));
  RawDb(path_).exec("INSERT INTO blacklist (unit_id) VALUES ('a::b');");
  auto failed = store().add_to_blacklist(UnitId("a::b"));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().variant(), BlacklistError::Variant::AddUnit);
  EXPECT_EQ(failed.error().cause().display(), "UNIQUE constraint failed: blacklist.unit_id");
  EXPECT_FALSE(blacklisted("a::b"));
}

TEST_F(BlacklistTest, UnreadableEntryFailsTheOpen) {
  store_.reset();
  // The value is a blob and not text, so it cannot be read as a unit id. The entries are read
  // while opening, so the open fails rather than a later lookup.
  RawDb(path_).exec("INSERT INTO blacklist (unit_id) VALUES (x'00ff');");
  auto opened = BlacklistStore::open(path_);
  ASSERT_FALSE(opened);
  const auto* kind = opened.error().kind<BlacklistError>();
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->variant(), BlacklistError::Variant::GetEntries);
  // Searching backwards from position 0 can only match at the start, so this checks the beginning
  // of the message and leaves the cause after it open.
  EXPECT_EQ(opened.error().display().rfind("cannot get entries from the blacklist: ", 0), 0u);
}

TEST_F(BlacklistTest, FailedPrefixRemovalKeepsEarlierDeletions) {
  for (const char* id : {"a::b::1", "a::b::2", "a::b::3"}) {
    ASSERT_TRUE(store().add_to_blacklist(UnitId(id)));
  }
  // The trigger refuses only the second id. The removal deletes a::b::1, fails at a::b::2 and
  // stops before a::b::3. The finished deletion is not rolled back, and the store's memory has to
  // show the same split as the table.
  RawDb(path_).exec(
      "CREATE TRIGGER keep BEFORE DELETE ON blacklist WHEN OLD.unit_id = 'a::b::2' "
      "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  auto failed = store().remove_prefix_from_blacklist("a::b");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().prefix(), "a::b");
  EXPECT_EQ(failed.error().display(),
            "cannot remove entries with prefix a::b from the blacklist: kept");
  EXPECT_FALSE(blacklisted("a::b::1"));
  EXPECT_TRUE(blacklisted("a::b::2"));
  EXPECT_TRUE(blacklisted("a::b::3"));
  EXPECT_EQ(RawDb(path_).rows("SELECT unit_id FROM blacklist ORDER BY unit_id"),
            (std::vector<std::string>{"a::b::2", "a::b::3"}));  // committed, seen from outside
}

// The removal acts on the ids that match when it starts, however many there are and whatever the
// deletes change in the table: here a trigger adds a matching row at the first delete, which a
// query stepped between the deletes would go on to visit.
TEST_F(BlacklistTest, PrefixRemovalActsOnTheIdsMatchingAtItsStart) {
  std::vector<std::string> matching, other;
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    matching.push_back("a::" + n + "::with-a-name-long-enough-to-fill-pages");
    other.push_back("b::" + n);
    ASSERT_TRUE(store().add_to_blacklist(UnitId(matching.back())));
    ASSERT_TRUE(store().add_to_blacklist(UnitId(other.back())));
  }
  // Deleting the first matching id, a::0 with its long suffix, inserts a::late. That row has the
  // prefix a:: too, but it was not there when the removal began.
  RawDb(path_).exec("CREATE TRIGGER late AFTER DELETE ON blacklist WHEN OLD.unit_id = '" +
                    matching.front() +
                    "' BEGIN INSERT INTO blacklist (unit_id) VALUES ('a::late'); END;");
  ASSERT_TRUE(store().remove_prefix_from_blacklist("a::"));
  // What remains is the 3000 ids under b:: plus a::late, 3001 rows, sorted to line up with the
  // query's ORDER BY.
  std::vector<std::string> expected = other;
  expected.push_back("a::late");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(RawDb(path_).rows("SELECT unit_id FROM blacklist ORDER BY unit_id"), expected);
  // The store's memory must agree with the table for each removed and each kept id.
  for (const auto& id : matching) ASSERT_FALSE(blacklisted(id.c_str())) << id;
  for (const auto& id : other) ASSERT_TRUE(blacklisted(id.c_str())) << id;
}

TEST_F(BlacklistTest, ReadersShareTheStoreWhileLookupsRecordNewIds) {
  // The store is moved out of the fixture, so store() and blacklisted() must not be used after
  // this.
  Shared<BlacklistStore> shared(std::move(*store_));
  auto outer = shared.read();
  auto inner = shared.read();  // the same thread nests read holds
  // The id is new to the store, so this lookup records it while two read holds are open. It must
  // not need the write hold, which could never be granted here. Recording an absent id does not
  // make it an entry, so the list stays empty.
  EXPECT_FALSE(*inner->is_blacklisted(UnitId("new::id")));
  EXPECT_TRUE(outer->get_blacklist_entries()->empty());
}

// The review list does not check ids against any course, and both a repeated add and the removal
// of an unknown id succeed.
TEST(ReviewListTest, AddsRemovesAndListsIdsAsGiven) {
  TempFolder dir;
  auto opened = ReviewListStore::open(dir / "review_list.db");
  ASSERT_TRUE(opened) << opened.error();
  ReviewListStore& store = *opened;
  ASSERT_TRUE(store.add_to_review_list(UnitId("a::b")));
  ASSERT_TRUE(store.add_to_review_list(UnitId("a::b")));  // already there: no error
  ASSERT_TRUE(store.add_to_review_list(UnitId("not::in::any::course")));
  ASSERT_TRUE(store.remove_from_review_list(UnitId("missing")));
  EXPECT_EQ(sorted_texts(*store.get_review_list_entries()),
            (std::vector<std::string>{"a::b", "not::in::any::course"}));
  ASSERT_TRUE(store.remove_from_review_list(UnitId("a::b")));
  EXPECT_EQ(sorted_texts(*store.get_review_list_entries()),
            (std::vector<std::string>{"not::in::any::course"}));

  // The blob is planted while the store is open, and the very next listing fails on it. The
  // blacklist store would meet such a row when opening.
  RawDb(dir / "review_list.db").exec("INSERT INTO review_list (unit_id) VALUES (x'01');");
  auto failed = store.get_review_list_entries();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().variant(), ReviewListError::Variant::GetEntries);
}

}  // namespace
}  // namespace sorvik
