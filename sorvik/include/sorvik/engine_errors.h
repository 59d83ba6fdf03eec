// The engine's error kinds: one per component, one variant per fallible operation.
//
// Each kind carries the lower-level failure as its cause (a general Error) and, where the
// operation concerns one unit or one id prefix, that unit or prefix. A kind is built by a named
// constructor per variant; wrap it with Error::from_kind to pass it on as a general Error. Its
// display is the variant's text with the cause's outermost message in the last placeholder; its
// source is the cause, so the deeper chain stays reachable without being repeated.
//
//   std::expected<void, PracticeStatsError> record(...) {
//     if (!ok) return std::unexpected(PracticeStatsError::record_score(Error("disk full")));
//   }
//   // a caller returning Result<T>:
//   if (!r) return fail(Error::from_kind(SchedulerError::score_exercise(
//                        Error::from_kind(std::move(r.error())))));
//   // a kind inside a general error is found again with e.kind<PracticeStatsError>().
//
// Fields are read through variant(), unit_id() (the unit, for variants about one unit),
// prefix() (for prefix variants), unit_type() (UnitGraphError) and cause().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sorvik/error.h"
#include "sorvik/records.h"
#include "sorvik/unit_id.h"

namespace sorvik {

namespace detail {

// Static description of one variant: its name and its display text, whose "{}" placeholders
// take the unit type, the unit or the prefix (those the variant has), then the cause.
struct ErrorVariantInfo {
  std::string_view name;
  std::string_view text;
};

// Storage and behaviour shared by every engine kind.
class EngineErrorBase : public ErrorKind {
 public:
  std::string display() const override;
  std::string debug() const override;
  const Error* source() const override { return &cause_; }

  const Error& cause() const { return cause_; }
  // The unit the operation was about, for unit variants.
  const std::optional<UnitId>& unit_id() const { return unit_; }
  // The id prefix, for prefix variants.
  const std::optional<std::string>& prefix() const { return prefix_; }

 protected:
  EngineErrorBase(const ErrorVariantInfo& info, std::optional<UnitType> type,
                  std::optional<UnitId> unit, std::optional<std::string> prefix, Error cause);

  const ErrorVariantInfo* info_;
  std::optional<UnitType> type_;
  std::optional<UnitId> unit_;
  std::optional<std::string> prefix_;
  Error cause_;
};

}  // namespace detail

class BlacklistError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { AddUnit, GetEntries, RemovePrefix, RemoveUnit };
  static BlacklistError add_unit(UnitId unit, Error cause);
  static BlacklistError get_entries(Error cause);
  static BlacklistError remove_prefix(std::string prefix, Error cause);
  static BlacklistError remove_unit(UnitId unit, Error cause);
  Variant variant() const { return variant_; }

 private:
  BlacklistError(Variant v, std::optional<UnitId> unit, std::optional<std::string> prefix,
                 Error cause);
  Variant variant_;
};

class ReviewListError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { AddUnit, GetEntries, RemoveUnit };
  static ReviewListError add_unit(UnitId unit, Error cause);
  static ReviewListError get_entries(Error cause);
  static ReviewListError remove_unit(UnitId unit, Error cause);
  Variant variant() const { return variant_; }

 private:
  ReviewListError(Variant v, std::optional<UnitId> unit, Error cause);
  Variant variant_;
};

class PracticeStatsError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { GetScores, RecordScore, TrimScores, RemovePrefix };
  static PracticeStatsError get_scores(UnitId unit, Error cause);
  static PracticeStatsError record_score(Error cause);
  static PracticeStatsError trim_scores(Error cause);
  static PracticeStatsError remove_prefix(std::string prefix, Error cause);
  Variant variant() const { return variant_; }

 private:
  PracticeStatsError(Variant v, std::optional<UnitId> unit, std::optional<std::string> prefix,
                     Error cause);
  Variant variant_;
};

class PracticeDeltasError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { GetDeltas, RecordDelta, TrimDeltas, RemovePrefix };
  static PracticeDeltasError get_deltas(UnitId unit, Error cause);
  static PracticeDeltasError record_delta(Error cause);
  static PracticeDeltasError trim_deltas(Error cause);
  static PracticeDeltasError remove_prefix(std::string prefix, Error cause);
  Variant variant() const { return variant_; }

 private:
  PracticeDeltasError(Variant v, std::optional<UnitId> unit, std::optional<std::string> prefix,
                      Error cause);
  Variant variant_;
};

class PracticeRewardsError final : public detail::EngineErrorBase {
 public:
  // TrimReward is singular although its text says "rewards".
  enum class Variant : std::uint8_t { GetRewards, RecordRewards, TrimReward, RemovePrefix };
  static PracticeRewardsError get_rewards(UnitId unit, Error cause);
  static PracticeRewardsError record_rewards(Error cause);
  static PracticeRewardsError trim_reward(Error cause);
  static PracticeRewardsError remove_prefix(std::string prefix, Error cause);
  Variant variant() const { return variant_; }

 private:
  PracticeRewardsError(Variant v, std::optional<UnitId> unit, std::optional<std::string> prefix,
                       Error cause);
  Variant variant_;
};

class SchedulerError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { GetExerciseBatch, ScoreExercise, GetUnitScore };
  static SchedulerError get_exercise_batch(Error cause);
  static SchedulerError score_exercise(Error cause);
  static SchedulerError get_unit_score(UnitId unit, Error cause);
  Variant variant() const { return variant_; }

 private:
  SchedulerError(Variant v, std::optional<UnitId> unit, Error cause);
  Variant variant_;
};

class PreferencesStoreError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { GetUserPreferences, SetUserPreferences };
  static PreferencesStoreError get_user_preferences(Error cause);
  static PreferencesStoreError set_user_preferences(Error cause);
  Variant variant() const { return variant_; }

 private:
  PreferencesStoreError(Variant v, Error cause);
  Variant variant_;
};

// Failures of the unit graph's changing and checking operations; the message is in the cause.
class UnitGraphError final : public detail::EngineErrorBase {
 public:
  enum class Variant : std::uint8_t { AddDependencies, AddEncompassed, AddGraphUnit, CheckCycles };
  // `type` is the type the caller gave, `unit` the unit being given dependencies.
  static UnitGraphError add_dependencies(UnitType type, UnitId unit, Error cause);
  static UnitGraphError add_encompassed(UnitId unit, Error cause);
  // `type` is the type of the unit being added.
  static UnitGraphError add_graph_unit(UnitType type, UnitId unit, Error cause);
  static UnitGraphError check_cycles(Error cause);
  Variant variant() const { return variant_; }
  const std::optional<UnitType>& unit_type() const { return type_; }

 private:
  UnitGraphError(Variant v, std::optional<UnitType> type, std::optional<UnitId> unit, Error cause);
  Variant variant_;
};

}  // namespace sorvik
