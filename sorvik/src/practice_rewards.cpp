/*
 * Stores the rewards units receive in SQLite, capping a unit at 20 rows on each write, and skips
 * near duplicates. record_rewards compares each candidate with a short in-memory queue of the
 * unit's recent writes, then inserts it and deletes the unit's oldest surplus, all in one
 * transaction. The queues are replaced after the commit, so a failed call leaves them as they
 * were. Its result lists the units written, which tells a caller whose rewards have changed.
 * Reading, trimming and prefix removal go to the database alone.
 */
#include "sorvik/practice_rewards.h"

#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>

#include "sqlite/rows.h"
#include "sqlite/store_connection.h"

namespace sorvik {

namespace {

constexpr sqlite::MigrationStep kSteps[] = {
    {"CREATE TABLE uids(unit_uid INTEGER PRIMARY KEY, unit_id TEXT NOT NULL UNIQUE);",
     "DROP TABLE uids;"},
    {"CREATE TABLE practice_rewards(\n"
     "                id INTEGER PRIMARY KEY,\n"
     "                unit_uid INTEGER NOT NULL REFERENCES uids(unit_uid),\n"
     "                reward REAL,\n"
     "                weight REAL,\n"
     "                timestamp INTEGER);",
     "DROP TABLE practice_rewards"},
    {"CREATE INDEX unit_ids ON uids (unit_id);", "DROP INDEX unit_ids"},
    {"CREATE INDEX rewards ON practice_rewards (unit_uid, timestamp);", "DROP INDEX rewards"},
};

constexpr std::string_view kSelectRewards =
    "SELECT reward, weight, timestamp from practice_rewards WHERE unit_uid = (\n"
    "                SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
    "                ORDER BY timestamp DESC LIMIT ?2;";
// An id already present keeps its row and key. Must run before kInsertReward, whose key lookup
// would otherwise give NULL and fail the NOT NULL column.
constexpr std::string_view kInsertUid = "INSERT OR IGNORE INTO uids(unit_id) VALUES ($1);";
constexpr std::string_view kInsertReward =
    "INSERT INTO practice_rewards (unit_uid, reward, weight, timestamp) VALUES (\n"
    "                        (SELECT unit_uid FROM uids WHERE unit_id = $1), $2, $3, $4);";
// OFFSET 20 skips the unit's newest 20 rows and LIMIT -1 takes all the rest: with 23 rows the 3
// oldest go, with 20 or fewer none.
constexpr std::string_view kDeleteBeyondCap =
    "DELETE FROM practice_rewards WHERE id IN (\n"
    "                        SELECT id FROM practice_rewards WHERE unit_uid = (\n"
    "                            SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
    "                        ORDER BY timestamp DESC LIMIT -1 OFFSET 20\n"
    "                    );";
constexpr std::string_view kSelectUids = "SELECT unit_uid FROM uids";
// The same shape with the number of rows to keep in ?2; 0 removes all of the unit's rows.
constexpr std::string_view kTrimUnit =
    "DELETE FROM practice_rewards WHERE id IN (\n"
    "                    SELECT id FROM practice_rewards WHERE unit_uid = ?1\n"
    "                    ORDER BY timestamp DESC LIMIT -1 OFFSET ?2\n"
    "                )";
// Matches the prefix literally and case-exactly (LIKE would treat "_" and "%" as wildcards and
// fold ASCII case).
constexpr std::string_view kSelectPrefixUids =
    "SELECT unit_uid FROM uids WHERE substr(unit_id, 1, length(?1)) = ?1";
constexpr std::string_view kDeleteUnit = "DELETE FROM practice_rewards WHERE unit_uid = ?1;";

// Bounds both the memory and the comparisons per unit. An older match has left the queue and no
// longer blocks a reward.
constexpr std::size_t kRememberedPerUnit = 10;
// One second short of a day, and the comparison is inclusive: rewards 86,399 seconds apart can be
// duplicates, those a full 86,400 apart cannot.
constexpr std::int64_t kDuplicateWindowSeconds = 86'399;
constexpr float kDuplicateWeightGap = 0.1f;

using RewardQueues = std::unordered_map<UnitId, std::deque<UnitReward>>;

// Steps through `keys` (a fresh, bound query of unit keys) and runs `remove` with each key and
// `extra...`. The first failure stops it.
template <class... Extra>
Result<void> delete_per_key(sqlite::Statement& keys, sqlite::Statement& remove,
                            const Extra&... extra) {
  // The deletes touch practice_rewards while the open query walks `uids`, so they do not disturb
  // it. The callers open no transaction, so units handled before a failure keep their deletions.
  for (;;) {
    auto more = keys.step();
    if (!more) return fail(std::move(more.error()));
    if (!*more) break;
    auto key = keys.read_i64(0);
    if (!key) return fail(std::move(key.error()));
    if (auto ok = remove.execute(*key, extra...); !ok) return ok;
  }
  keys.reset();
  return {};
}

}  // namespace

// All three tests must hold, and the unit ids are not compared, so the caller must pass rewards of
// one unit. Equal rewards an hour apart with weights 0.80 and 0.85 match; weights 0.80 and 0.95 do
// not.
bool is_near_duplicate_reward(const UnitReward& remembered, const UnitReward& candidate) {
  // Subtracting as unsigned, larger minus smaller, gives the exact distance even where the signed
  // difference would overflow. For -5 and 10 the wrapped subtraction yields 15.
  const auto a = static_cast<std::uint64_t>(remembered.timestamp);
  const auto b = static_cast<std::uint64_t>(candidate.timestamp);
  const std::uint64_t apart = remembered.timestamp > candidate.timestamp ? a - b : b - a;
  return remembered.reward == candidate.reward &&
         apart <= static_cast<std::uint64_t>(kDuplicateWindowSeconds) &&
         std::fabs(remembered.weight - candidate.weight) < kDuplicateWeightGap;
}

struct PracticeRewardsStore::Impl {
  RewardQueues recent_rewards;  // per unit, oldest first, at most kRememberedPerUnit
  std::unique_ptr<sqlite::StoreConnection> conn;
};

PracticeRewardsStore::PracticeRewardsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PracticeRewardsStore::PracticeRewardsStore(PracticeRewardsStore&&) noexcept = default;
PracticeRewardsStore& PracticeRewardsStore::operator=(PracticeRewardsStore&&) noexcept = default;
PracticeRewardsStore::~PracticeRewardsStore() = default;

Result<PracticeRewardsStore> PracticeRewardsStore::open(const std::filesystem::path& path) {
  auto conn = sqlite::open_store(path, kSteps, "failed to initialize practice rewards DB");
  if (!conn) return fail(std::move(conn.error()));
  // The queues start empty and are not filled from the table, so rewards stored before this
  // opening are not compared.
  return PracticeRewardsStore(std::make_unique<Impl>(Impl{{}, std::move(*conn)}));
}

std::expected<std::vector<UnitReward>, PracticeRewardsError> PracticeRewardsStore::get_rewards(
    UnitId unit_id, std::uint32_t count) const {
  auto failed = [unit_id](Error cause) {
    return std::unexpected(PracticeRewardsError::get_rewards(unit_id, std::move(cause)));
  };
  auto conn = impl_->conn->lock();
  auto query = conn->prepare_cached(kSelectRewards);
  if (!query) return failed(std::move(query.error()));
  if (auto bound = (*query)->bind(unit_id.text(), count); !bound) {
    return failed(std::move(bound.error()));
  }
  auto rows = sqlite::collect_rows(
      **query,
      [unit_id](sqlite::Statement& row) -> Result<UnitReward> {
        auto reward = row.read_f32(0);
        if (!reward) return fail(std::move(reward.error()));
        auto weight = row.read_f32(1);
        if (!weight) return fail(std::move(weight.error()));
        auto timestamp = row.read_i64(2);
        if (!timestamp) return fail(std::move(timestamp.error()));
        return UnitReward{unit_id, *reward, *weight, *timestamp};
      },
      "failed to retrieve rewards from practice rewards DB");
  if (!rows) return failed(std::move(rows.error()));
  return std::move(*rows);
}

std::expected<std::vector<UnitId>, PracticeRewardsError> PracticeRewardsStore::record_rewards(
    std::span<const UnitReward> rewards) {
  auto failed = [](Error cause) {
    return std::unexpected(PracticeRewardsError::record_rewards(std::move(cause)));
  };
  auto conn = impl_->conn->lock();
  // Declared after `conn`, so on each return the transaction object is destroyed before the lock
  // is released.
  auto tx = conn->begin();
  if (!tx) return failed(std::move(tx.error()));

  // The queues of the units this call writes, as they will be once it commits.
  RewardQueues staged;
  std::vector<UnitId> written;
  for (const UnitReward& reward : rewards) {
    // The first reward for a unit copies its remembered queue; later ones in the same call find
    // the staged copy, so duplicates inside one batch are caught too.
    auto it = staged.find(reward.unit_id);
    if (it == staged.end()) {
      auto remembered = impl_->recent_rewards.find(reward.unit_id);
      const bool known = remembered != impl_->recent_rewards.end();
      it = staged.emplace(reward.unit_id, known ? remembered->second : std::deque<UnitReward>{})
               .first;
    }
    std::deque<UnitReward>& queue = it->second;
    bool duplicate = false;
    for (const UnitReward& entry : queue)
      duplicate = duplicate || is_near_duplicate_reward(entry, reward);
    // A skipped reward is not queued and so does not extend the window. After one stored at 0, a
    // match at 50,000 is skipped, but one at 100,000 is compared with 0 and stored.
    if (duplicate) continue;

    auto insert_uid = conn->prepare_cached(kInsertUid);
    if (!insert_uid) return failed(std::move(insert_uid.error()));
    if (auto ok = (*insert_uid)->execute(reward.unit_id.text()); !ok) {
      return failed(std::move(ok.error()));
    }
    auto insert = conn->prepare_cached(kInsertReward);
    if (!insert) return failed(std::move(insert.error()));
    if (auto ok = (*insert)->execute(reward.unit_id.text(), static_cast<double>(reward.reward),
                                     static_cast<double>(reward.weight), reward.timestamp);
        !ok) {
      return failed(std::move(ok.error()));
    }
    auto cap = conn->prepare_cached(kDeleteBeyondCap);
    if (!cap) return failed(std::move(cap.error()));
    if (auto ok = (*cap)->execute(reward.unit_id.text()); !ok) return failed(std::move(ok.error()));

    // Drops the entry written longest ago, which keeps the queue at ten; the order is that of
    // writing, not of timestamps.
    if (queue.size() == kRememberedPerUnit) queue.pop_front();
    queue.push_back(reward);
    written.push_back(reward.unit_id);
  }
  if (auto ok = tx->commit(); !ok) return failed(std::move(ok.error()));

  // Runs after the commit, so a reward whose transaction failed cannot block a later attempt.
  for (auto& [unit, queue] : staged) impl_->recent_rewards[unit] = std::move(queue);
  return written;
}

std::expected<void, PracticeRewardsError> PracticeRewardsStore::trim_rewards(std::uint32_t count) {
  auto failed = [](Error cause) {
    return std::unexpected(PracticeRewardsError::trim_reward(std::move(cause)));
  };
  auto conn = impl_->conn->lock();
  auto keys = conn->prepare(kSelectUids);
  if (!keys) return failed(std::move(keys.error()));
  auto remove = conn->prepare(kTrimUnit);
  if (!remove) return failed(std::move(remove.error()));
  if (auto ok = delete_per_key(*keys, *remove, count); !ok) return failed(std::move(ok.error()));
  return {};
}

std::expected<void, PracticeRewardsError> PracticeRewardsStore::remove_rewards_with_prefix(
    std::string_view prefix) {
  auto failed = [prefix](Error cause) {
    return std::unexpected(
        PracticeRewardsError::remove_prefix(std::string(prefix), std::move(cause)));
  };
  auto conn = impl_->conn->lock();
  auto keys = conn->prepare(kSelectPrefixUids);
  if (!keys) return failed(std::move(keys.error()));
  if (auto bound = keys->bind(prefix); !bound) return failed(std::move(bound.error()));
  auto remove = conn->prepare(kDeleteUnit);
  if (!remove) return failed(std::move(remove.error()));
  if (auto ok = delete_per_key(*keys, *remove); !ok) return failed(std::move(ok.error()));
  // Rebuilds the file to give up the freed space. SQLite refuses VACUUM inside a transaction, so
  // none may be open at this point; if it fails, the error is reported though the rows are already
  // gone.
  if (auto ok = conn->execute_batch("VACUUM;"); !ok) return failed(std::move(ok.error()));
  return {};
}

}  // namespace sorvik
