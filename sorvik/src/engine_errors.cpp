/*
 * Builds the typed errors of the stores, the scheduler and the unit graph, and turns them into
 * text. Each error class has a table with one row per variant, holding a name and a message
 * template. A named factory picks the variant and supplies the details its template needs; the
 * constructor finds the row through info_of and passes it to EngineErrorBase. From there display
 * fills the template, and debug prints the name with the details in parentheses.
 */
#include "sorvik/engine_errors.h"

#include <array>
#include <utility>
#include <vector>

#include "base/check.h"

namespace sorvik {

namespace detail {
namespace {

// Fills the "{}" placeholders of `text` with `args` in order.
std::string fill(std::string_view text, const std::vector<std::string_view>& args) {
  std::string out;
  std::size_t next = 0;
  std::size_t pos = 0;
  // Ends when either the placeholders or the arguments run out. Surplus placeholders stay in the
  // output as "{}", and surplus arguments are dropped without notice, so a template and its
  // details must agree in number.
  while (true) {
    std::size_t at = text.find("{}", pos);
    if (at == std::string_view::npos || next == args.size()) {
      out.append(text.substr(pos));
      return out;
    }
    out.append(text.substr(pos, at - pos));
    out.append(args[next++]);
    // Moves past the two characters of the placeholder in the template. Inserted arguments are
    // never searched, so a unit id or cause that itself contains "{}" is printed as it is.
    pos = at + 2;
  }
}

// Escapes only double quotes and backslashes, so a"b becomes "a\"b"; other characters, line breaks
// included, pass through unchanged.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Finds the row for an enum value. The size comes from the table itself, and a negative value
// would turn into a huge index, so the one comparison covers both ends. It returns a reference
// into the table, which the error then keeps.
template <std::size_t N>
const ErrorVariantInfo& info_of(const std::array<ErrorVariantInfo, N>& table, auto variant) {
  auto i = static_cast<std::size_t>(variant);
  PRAX_CHECK(i < N, "an error kind outside its table");
  return table[i];
}

// Rows are found by the numeric value of the variant, so they must follow the order of the
// enumerators; a swapped pair would compile and give wrong messages. The first string is printed
// by debug, the second is the template for display.
constexpr std::array<ErrorVariantInfo, 4> kBlacklist{{
    {"AddUnit", "cannot add unit {} to the blacklist: {}"},
    {"GetEntries", "cannot get entries from the blacklist: {}"},
    {"RemovePrefix", "cannot remove entries with prefix {} from the blacklist: {}"},
    {"RemoveUnit", "cannot remove unit {} from the blacklist: {}"},
}};

constexpr std::array<ErrorVariantInfo, 3> kReviewList{{
    {"AddUnit", "cannot add unit {} to the review list: {}"},
    {"GetEntries", "cannot retrieve the entries from the review list: {}"},
    {"RemoveUnit", "cannot remove unit {} from the review list: {}"},
}};

// Recording and trimming have a single placeholder, for the cause, so their factories pass neither
// unit nor prefix.
constexpr std::array<ErrorVariantInfo, 4> kPracticeStats{{
    {"GetScores", "cannot get scores for unit {}: {}"},
    {"RecordScore", "cannot record scores: {}"},
    {"TrimScores", "cannot trim scores: {}"},
    {"RemovePrefix", "cannot remove scores from units matching prefix {}: {}"},
}};

constexpr std::array<ErrorVariantInfo, 4> kPracticeDeltas{{
    {"GetDeltas", "cannot get deltas for unit {}: {}"},
    {"RecordDelta", "cannot record deltas: {}"},
    {"TrimDeltas", "cannot trim deltas: {}"},
    {"RemovePrefix", "cannot remove deltas from units matching prefix {}: {}"},
}};

constexpr std::array<ErrorVariantInfo, 4> kPracticeRewards{{
    {"GetRewards", "cannot get rewards for unit {}: {}"},
    {"RecordRewards", "cannot record rewards: {}"},
    {"TrimReward", "cannot trim rewards: {}"},
    {"RemovePrefix", "cannot remove rewards from units matching prefix {}: {}"},
}};

constexpr std::array<ErrorVariantInfo, 3> kScheduler{{
    {"GetExerciseBatch", "cannot retrieve exercise batch: {}"},
    {"ScoreExercise", "cannot score exercise: {}"},
    {"GetUnitScore", "cannot get score for unit {}: {}"},
}};

constexpr std::array<ErrorVariantInfo, 2> kPreferencesStore{{
    {"GetUserPreferences", "cannot get user preferences: {}"},
    {"SetUserPreferences", "cannot set user preferences: {}"},
}};

// Two of these templates name the kind of unit before its id, matching the order in which display
// adds its arguments.
constexpr std::array<ErrorVariantInfo, 4> kUnitGraph{{
    {"AddDependencies", "cannot add dependencies of {} unit {}: {}"},
    {"AddEncompassed", "cannot add encompassed units of unit {}: {}"},
    {"AddGraphUnit", "cannot add {} unit {} to the unit graph: {}"},
    {"CheckCycles", "cannot verify the unit graph: {}"},
}};

}  // namespace

// Keeps the address of the row rather than a copy, so info must live as long as the error; the
// tables above are static and do.
EngineErrorBase::EngineErrorBase(const ErrorVariantInfo& info, std::optional<UnitType> type,
                                 std::optional<UnitId> unit, std::optional<std::string> prefix,
                                 Error cause)
    : info_(&info),
      type_(type),
      unit_(unit),
      prefix_(std::move(prefix)),
      cause_(std::move(cause)) {}

std::string EngineErrorBase::display() const {
  // The arguments below are views, so the text of the cause needs a named local that lives until
  // fill returns.
  std::string cause = cause_.display();
  std::vector<std::string_view> args;
  // This fixed order, type, unit, prefix, cause, is the one the templates must follow. Adding unit
  // "math::algebra" to the blacklist with a cause shown as "disk full" gives "cannot add unit
  // math::algebra to the blacklist: disk full".
  if (type_) args.push_back(to_string(*type_));
  if (unit_) args.push_back(unit_->text());
  if (prefix_) args.push_back(*prefix_);
  args.push_back(cause);
  return fill(info_->text, args);
}

// Does not use the template. The same error gives AddUnit("math::algebra", ...) with the debug
// text of the cause in place of the dots. Each optional detail brings its own comma, which works
// because the cause is always printed last.
std::string EngineErrorBase::debug() const {
  std::string out(info_->name);
  out += '(';
  if (type_) out += std::string(to_string(*type_)) + ", ";
  if (unit_) out += quoted(unit_->text()) + ", ";
  if (prefix_) out += quoted(*prefix_) + ", ";
  out += cause_.debug();
  out += ')';
  return out;
}

}  // namespace detail

using detail::EngineErrorBase;
using detail::info_of;

// The base gets the row for the text, while variant_ keeps the kind of failure itself. No
// blacklist message names a type, so that detail stays empty.
BlacklistError::BlacklistError(Variant v, std::optional<UnitId> unit,
                               std::optional<std::string> prefix, Error cause)
    : EngineErrorBase(info_of(detail::kBlacklist, v), std::nullopt, unit, std::move(prefix),
                      std::move(cause)),
      variant_(v) {}
// The unit has to be passed because the template expects it first. Without it, the cause would
// land in the place of the unit and the last "{}" would remain in the message.
BlacklistError BlacklistError::add_unit(UnitId unit, Error cause) {
  return {Variant::AddUnit, unit, std::nullopt, std::move(cause)};
}
BlacklistError BlacklistError::get_entries(Error cause) {
  return {Variant::GetEntries, std::nullopt, std::nullopt, std::move(cause)};
}
// The prefix is owned by the error, so the caller's text need not outlive it.
BlacklistError BlacklistError::remove_prefix(std::string prefix, Error cause) {
  return {Variant::RemovePrefix, std::nullopt, std::move(prefix), std::move(cause)};
}
BlacklistError BlacklistError::remove_unit(UnitId unit, Error cause) {
  return {Variant::RemoveUnit, unit, std::nullopt, std::move(cause)};
}

// Takes no prefix, since none of the review list templates has a place for one.
ReviewListError::ReviewListError(Variant v, std::optional<UnitId> unit, Error cause)
    : EngineErrorBase(info_of(detail::kReviewList, v), std::nullopt, unit, std::nullopt,
                      std::move(cause)),
      variant_(v) {}
ReviewListError ReviewListError::add_unit(UnitId unit, Error cause) {
  return {Variant::AddUnit, unit, std::move(cause)};
}
ReviewListError ReviewListError::get_entries(Error cause) {
  return {Variant::GetEntries, std::nullopt, std::move(cause)};
}
ReviewListError ReviewListError::remove_unit(UnitId unit, Error cause) {
  return {Variant::RemoveUnit, unit, std::move(cause)};
}

PracticeStatsError::PracticeStatsError(Variant v, std::optional<UnitId> unit,
                                       std::optional<std::string> prefix, Error cause)
    : EngineErrorBase(info_of(detail::kPracticeStats, v), std::nullopt, unit, std::move(prefix),
                      std::move(cause)),
      variant_(v) {}
PracticeStatsError PracticeStatsError::get_scores(UnitId unit, Error cause) {
  return {Variant::GetScores, unit, std::nullopt, std::move(cause)};
}
// Carries no unit, so the message names only the cause; the same goes for trim_scores.
PracticeStatsError PracticeStatsError::record_score(Error cause) {
  return {Variant::RecordScore, std::nullopt, std::nullopt, std::move(cause)};
}
PracticeStatsError PracticeStatsError::trim_scores(Error cause) {
  return {Variant::TrimScores, std::nullopt, std::nullopt, std::move(cause)};
}
PracticeStatsError PracticeStatsError::remove_prefix(std::string prefix, Error cause) {
  return {Variant::RemovePrefix, std::nullopt, std::move(prefix), std::move(cause)};
}

PracticeDeltasError::PracticeDeltasError(Variant v, std::optional<UnitId> unit,
                                         std::optional<std::string> prefix, Error cause)
    : EngineErrorBase(info_of(detail::kPracticeDeltas, v), std::nullopt, unit, std::move(prefix),
                      std::move(cause)),
      variant_(v) {}
PracticeDeltasError PracticeDeltasError::get_deltas(UnitId unit, Error cause) {
  return {Variant::GetDeltas, unit, std::nullopt, std::move(cause)};
}
PracticeDeltasError PracticeDeltasError::record_delta(Error cause) {
  return {Variant::RecordDelta, std::nullopt, std::nullopt, std::move(cause)};
}
PracticeDeltasError PracticeDeltasError::trim_deltas(Error cause) {
  return {Variant::TrimDeltas, std::nullopt, std::nullopt, std::move(cause)};
}
// The prefix takes the first placeholder here, which the unit fills in get_deltas; no factory of
// this class sets both.
PracticeDeltasError PracticeDeltasError::remove_prefix(std::string prefix, Error cause) {
  return {Variant::RemovePrefix, std::nullopt, std::move(prefix), std::move(cause)};
}

PracticeRewardsError::PracticeRewardsError(Variant v, std::optional<UnitId> unit,
                                           std::optional<std::string> prefix, Error cause)
    : EngineErrorBase(info_of(detail::kPracticeRewards, v), std::nullopt, unit, std::move(prefix),
                      std::move(cause)),
      variant_(v) {}
PracticeRewardsError PracticeRewardsError::get_rewards(UnitId unit, Error cause) {
  return {Variant::GetRewards, unit, std::nullopt, std::move(cause)};
}
PracticeRewardsError PracticeRewardsError::record_rewards(Error cause) {
  return {Variant::RecordRewards, std::nullopt, std::nullopt, std::move(cause)};
}
PracticeRewardsError PracticeRewardsError::trim_reward(Error cause) {
  return {Variant::TrimReward, std::nullopt, std::nullopt, std::move(cause)};
}
PracticeRewardsError PracticeRewardsError::remove_prefix(std::string prefix, Error cause) {
  return {Variant::RemovePrefix, std::nullopt, std::move(prefix), std::move(cause)};
}

// Only get_unit_score passes a unit; the other two factories leave it empty because their
// templates hold just the cause.
SchedulerError::SchedulerError(Variant v, std::optional<UnitId> unit, Error cause)
    : EngineErrorBase(info_of(detail::kScheduler, v), std::nullopt, unit, std::nullopt,
                      std::move(cause)),
      variant_(v) {}
SchedulerError SchedulerError::get_exercise_batch(Error cause) {
  return {Variant::GetExerciseBatch, std::nullopt, std::move(cause)};
}
SchedulerError SchedulerError::score_exercise(Error cause) {
  return {Variant::ScoreExercise, std::nullopt, std::move(cause)};
}
SchedulerError SchedulerError::get_unit_score(UnitId unit, Error cause) {
  return {Variant::GetUnitScore, unit, std::move(cause)};
}

// Both variants have a single placeholder, so the cause is the only detail to take.
PreferencesStoreError::PreferencesStoreError(Variant v, Error cause)
    : EngineErrorBase(info_of(detail::kPreferencesStore, v), std::nullopt, std::nullopt,
                      std::nullopt, std::move(cause)),
      variant_(v) {}
PreferencesStoreError PreferencesStoreError::get_user_preferences(Error cause) {
  return {Variant::GetUserPreferences, std::move(cause)};
}
PreferencesStoreError PreferencesStoreError::set_user_preferences(Error cause) {
  return {Variant::SetUserPreferences, std::move(cause)};
}

// The one error class that passes a type to the base. Type and unit are optional because
// check_cycles concerns the whole graph and gives neither.
UnitGraphError::UnitGraphError(Variant v, std::optional<UnitType> type, std::optional<UnitId> unit,
                               Error cause)
    : EngineErrorBase(info_of(detail::kUnitGraph, v), type, unit, std::nullopt, std::move(cause)),
      variant_(v) {}
UnitGraphError UnitGraphError::add_dependencies(UnitType type, UnitId unit, Error cause) {
  return {Variant::AddDependencies, type, unit, std::move(cause)};
}
// Leaves the type empty, as this template has places for the unit and the cause only; a type would
// push the cause out of the message.
UnitGraphError UnitGraphError::add_encompassed(UnitId unit, Error cause) {
  return {Variant::AddEncompassed, std::nullopt, unit, std::move(cause)};
}
UnitGraphError UnitGraphError::add_graph_unit(UnitType type, UnitId unit, Error cause) {
  return {Variant::AddGraphUnit, type, unit, std::move(cause)};
}
UnitGraphError UnitGraphError::check_cycles(Error cause) {
  return {Variant::CheckCycles, std::nullopt, std::nullopt, std::move(cause)};
}

}  // namespace sorvik
