// The engine's opening (folder preparation, assembly) and its facade.
#include <cerrno>
#include <string>
#include <system_error>

#include "scheduler/scheduler.h"
#include "sorvik/file_text.h"
#include "sorvik/practice_engine.h"

namespace sorvik {

namespace fs = std::filesystem;

// The components the engine holds for its life beside the scheduler's data, which no operation
// reads.
struct EngineComponents {
  SharedHandle<StudySessionManager> study_sessions;
  SharedHandle<PreferencesStore> preferences;
};

namespace {

// Takes an errno value such as EEXIST, which the generic category turns into text, so a refusal
// decided in this code reads like one from the operating system.
Error os_error(int code) { return Error(std::generic_category().message(code)); }

Error failure(const char* text, Error cause) { return Error(text).caused_by(std::move(cause)); }

// Creates `target` holding `bytes` as one step (create_file). An existing target is left
// untouched (reported as success when it is a regular file).
Result<void> create_preferences_file(const fs::path& target, std::string_view bytes) {
  auto created = create_file(target, bytes);
  if (!created) {
    return fail(failure(created.error().at_create ? "failed to create user_preferences.json file"
                                                  : "failed to write to user_preferences.json file",
                        std::move(created.error().error)));
  }
  std::error_code ec;
  // A false value means the target was already there. is_regular_file follows links, so a link to
  // a regular file passes, while a directory or a dangling link ends as EEXIST.
  if (!*created && !fs::is_regular_file(target, ec)) {
    return fail(failure("failed to create user_preferences.json file", os_error(EEXIST)));
  }
  return {};
}

// Accepts an existing directory, or a link to one, and otherwise creates the last path component
// only, so the parent must exist first.
Result<void> ensure_folder(const fs::path& path, const char* failure_text) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  // symlink_status looks at the entry itself, so a dangling link counts as present and is refused
  // with EEXIST, as a plain file is.
  if (fs::exists(fs::symlink_status(path, ec))) {
    return fail(failure(failure_text, os_error(EEXIST)));
  }
  // create_directory returns false with `ec` clear when a directory turned up after the checks
  // above. That is refused too, and since `ec` then has no message, EEXIST supplies the text.
  if (!fs::create_directory(path, ec) || ec) {
    return fail(failure(failure_text, Error(ec ? ec.message() : os_error(EEXIST).display())));
  }
  return {};
}

// Opens one practice store and puts it into its own shared, locked handle.
template <class Store>
Result<void> open_into(SharedHandle<Store>& handle, const fs::path& path) {
  auto store = Store::open(path);
  if (!store) return fail(std::move(store.error()));
  handle = std::make_shared<Shared<Store>>(std::move(*store));
  return {};
}

}  // namespace

// Creates what is missing under `root` and leaves existing entries as they are, so it can run at
// each opening. `.sorvik` has to come before its subfolders because ensure_folder makes one level.
// A failure returns at once and keeps the folders made so far; the next run finds them and goes on
// from there.
Result<void> init_config_folder(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    return fail("library root " + root.string() + " is not a directory");
  }
  const fs::path config = root / ".sorvik";
  // status follows links and symlink_status does not. A link to a directory is accepted, while a
  // dangling link, which status reports as not found, enters the branch below through its second
  // test and is refused.
  const fs::file_status config_status = fs::status(config, ec);
  if (fs::exists(config_status) || fs::is_symlink(fs::symlink_status(config, ec))) {
    if (!fs::is_directory(config_status)) {
      return fail("config path .sorvik inside library must be a directory");
    }
  } else if (auto made = ensure_folder(config, "failed to create config directory"); !made) {
    return made;
  }
  if (auto made = ensure_folder(config / "filters", "failed to create filters directory"); !made) {
    return made;
  }
  if (auto made =
          ensure_folder(config / "study_sessions", "failed to create study_sessions directory");
      !made) {
    return made;
  }
  const fs::path preferences = config / "user_preferences.json";
  // An entry of any kind stops the defaults from being written. A link to a regular file counts as
  // a valid preferences file; a directory or a dangling link is an error.
  const fs::file_status status = fs::symlink_status(preferences, ec);
  if (fs::exists(status)) {
    if (fs::is_regular_file(fs::status(preferences, ec))) return {};
    return fail("user preferences file must be a regular file");
  }
  auto text = to_pretty_json(UserPreferences{});
  if (!text) return fail(failure("failed to write to user_preferences.json file", text.error()));
  return create_preferences_file(preferences, *text + "\n");
}

// Folder preparation comes first because it puts in place the preferences file that is read next.
// Those preferences are moved into the course library, which is why assemble_engine reads them
// again for the scheduler options.
Result<PracticeEngine> open_from_serialized_library(const fs::path& root,
                                                    SerializedCourseLibrary library) {
  SerializedCourseLibrary owned = std::move(library);
  if (auto prepared = init_config_folder(root); !prepared) return fail(std::move(prepared.error()));
  auto preferences = std::make_shared<Shared<PreferencesStore>>(
      PreferencesStore(root / ".sorvik" / "user_preferences.json"));
  UserPreferences prefs;
  {
    auto store = preferences->read();
    auto read = store->read_user_preferences();
    if (!read) return fail(Error::from_kind(std::move(read.error())));
    prefs = std::move(*read);
  }
  auto course_library = std::make_shared<Shared<CourseLibrary>>(std::move(owned), std::move(prefs));
  return assemble_engine(root, std::move(preferences), std::move(course_library));
}

// Builds the engine from a library and a preferences handle the caller already has. It prepares no
// folders, so `.sorvik` and its subfolders must be ready, as open_from_serialized_library
// arranges. An error at any step returns before a scheduler exists.
Result<PracticeEngine> assemble_engine(const fs::path& root,
                                       SharedHandle<PreferencesStore> preferences,
                                       SharedHandle<CourseLibrary> library) {
  const fs::path config = root / ".sorvik";
  UserPreferences prefs;
  {
    auto store = preferences->read();
    auto read = store->read_user_preferences();
    if (!read) return fail(Error::from_kind(std::move(read.error())));
    prefs = std::move(*read);
  }
  auto parts = std::make_shared<EngineComponents>();
  SchedulerData data;
  data.course_library = library;
  {
    auto writer = library->write();
    data.unit_graph = writer->graph();
  }
  // The file names are part of the on-disk format: under a changed name, the history a user
  // already has would no longer be found.
  if (auto opened = open_into(data.practice_stats, config / "practice_stats.db"); !opened)
    return fail(std::move(opened.error()));
  if (auto opened = open_into(data.practice_deltas, config / "practice_deltas.db"); !opened)
    return fail(std::move(opened.error()));
  if (auto opened = open_into(data.practice_rewards, config / "practice_rewards.db"); !opened)
    return fail(std::move(opened.error()));
  if (auto opened = open_into(data.blacklist, config / "blacklist.db"); !opened)
    return fail(std::move(opened.error()));
  if (auto opened = open_into(data.review_list, config / "review_list.db"); !opened)
    return fail(std::move(opened.error()));

  auto filters = load_saved_filters(config / "filters");
  if (!filters) return fail(std::move(filters.error()));
  data.filter_manager = std::make_shared<Shared<FilterManager>>(std::move(*filters));
  auto sessions = load_study_sessions(config / "study_sessions");
  if (!sessions) return fail(std::move(sessions.error()));
  parts->study_sessions = std::make_shared<Shared<StudySessionManager>>(std::move(*sessions));

  // Options come from the preferences read at the top and are validated before Scheduler::create,
  // so the scheduler is not built from rejected values.
  data.options = SchedulerOptions::from_preferences(prefs);
  if (auto valid = data.options.validate(); !valid) return fail(std::move(valid.error()));

  data.handed_out_counts = std::make_shared<Shared<HandedOutCounts>>();
  data.answer_counters = std::make_shared<Shared<AnswerCounters>>();
  parts->preferences = std::move(preferences);
  auto scheduler = Scheduler::create(data);
  return PracticeEngine(std::move(scheduler), std::move(parts));
}

// ---------------------------------------------------------------------------------------------
// The facade.

PracticeEngine::PracticeEngine(std::unique_ptr<Scheduler> scheduler,
                               std::shared_ptr<EngineComponents> parts)
    : scheduler_(std::move(scheduler)), parts_(std::move(parts)) {}
// Defined where Scheduler is a complete type, as unique_ptr needs that to destroy it. A moved-from
// engine has a null scheduler_, which the methods below dereference without a check, so it may
// only be assigned to or destroyed.
PracticeEngine::PracticeEngine(PracticeEngine&&) noexcept = default;
PracticeEngine& PracticeEngine::operator=(PracticeEngine&&) noexcept = default;
PracticeEngine::~PracticeEngine() = default;

// The access object from read() is a temporary that lives to the end of the return statement, so
// it covers the lookup and is released before the caller continues.
std::vector<UnitId> PracticeEngine::get_course_ids() const {
  return scheduler_->data().course_library->read()->get_course_ids();
}

std::shared_ptr<const CourseManifest> PracticeEngine::get_course_manifest(UnitId course) const {
  return scheduler_->data().course_library->read()->get_course_manifest(course);
}

std::shared_ptr<const LessonManifest> PracticeEngine::get_lesson_manifest(UnitId lesson) const {
  return scheduler_->data().course_library->read()->get_lesson_manifest(lesson);
}

std::optional<UnitType> PracticeEngine::get_unit_type(UnitId unit) const {
  return scheduler_->data().unit_graph->read()->get_unit_type(unit);
}

std::optional<UnitId> PracticeEngine::get_lesson_course(UnitId lesson) const {
  return scheduler_->data().unit_graph->read()->get_lesson_course(lesson);
}

std::optional<UnitId> PracticeEngine::get_exercise_lesson(UnitId exercise) const {
  return scheduler_->data().unit_graph->read()->get_exercise_lesson(exercise);
}

std::expected<bool, BlacklistError> PracticeEngine::is_blacklisted(UnitId unit) const {
  return scheduler_->data().blacklist->read()->is_blacklisted(unit);
}

std::expected<void, BlacklistError> PracticeEngine::add_to_blacklist(UnitId unit) const {
  scheduler_->unit_scorer().invalidate_cached_scores(unit);
  return scheduler_->data().blacklist->write()->add_to_blacklist(unit);
}

std::expected<std::vector<UnitId>, BlacklistError> PracticeEngine::get_blacklist_entries() const {
  return scheduler_->data().blacklist->read()->get_blacklist_entries();
}

std::expected<void, BlacklistError> PracticeEngine::remove_from_blacklist(UnitId unit) const {
  scheduler_->unit_scorer().invalidate_cached_scores(unit);
  return scheduler_->data().blacklist->write()->remove_from_blacklist(unit);
}

std::expected<std::vector<ExerciseManifest>, SchedulerError> PracticeEngine::get_exercise_batch(
    const std::optional<ExerciseFilter>& filter) const {
  // The scheduler takes a nullable pointer: null means no filter, otherwise it points at the
  // caller's own object.
  auto batch = scheduler_->get_exercise_batch(filter ? &*filter : nullptr);
  if (!batch) return std::unexpected(SchedulerError::get_exercise_batch(std::move(batch.error())));
  return std::move(*batch);
}

// Records one answer and carries its effects onward. The order matters: the old score must be read
// before the trial is stored, and the cache cleared after it. A failed write returns at once and
// skips the later steps, while what earlier steps wrote to their separate databases stays.
std::expected<void, SchedulerError> PracticeEngine::score_exercise(UnitId exercise,
                                                                   MasteryScore grade,
                                                                   std::int64_t timestamp) const {
  Scheduler& scheduler = *scheduler_;
  UnitScorer& scorer = scheduler.unit_scorer();
  const SchedulerData& data = scheduler.data();
  auto wrap = [](auto error) {
    return std::unexpected(SchedulerError::score_exercise(Error::from_kind(std::move(error))));
  };
  const float value = grade.value();

  auto previous_score = scorer.get_unit_score(exercise);
  // A failed lookup and a missing score both count as 0 instead of ending the call.
  const float previous = previous_score && *previous_score ? **previous_score : 0.0f;
  auto trials = scorer.num_trials(exercise);
  // A delta needs an earlier trial to compare with, so a first answer records none, nor does one
  // whose trial count is unavailable. With a previous score of 3.25, a grade value of 4 gives 0.75
  // and one of 2 gives -1.25.
  if (trials && *trials && **trials != 0) {
    const ScoreDelta delta{exercise, value - previous, timestamp};
    auto written = data.practice_deltas->write()->record_deltas(std::span(&delta, 1));
    if (!written) return wrap(std::move(written.error()));
  }
  {
    const ExerciseTrial trial{exercise, value, timestamp};
    auto written = data.practice_stats->write()->record_exercise_score(std::span(&trial, 1));
    if (!written) return wrap(std::move(written.error()));
  }
  // Done after the trial is stored, so the next score computed for the exercise can take it in.
  scorer.invalidate_cached_scores(exercise);
  scheduler.update_relearn_set(exercise, grade);
  scheduler.record_answer(grade);
  const std::vector<UnitReward> rewards = scheduler.propagate_rewards(exercise, grade, timestamp);
  std::vector<UnitId> rewarded;
  {
    // record_rewards returns the units it wrote for. Rewards it skipped as near duplicates are not
    // listed, so they cause no cache clearing below.
    auto written = data.practice_rewards->write()->record_rewards(rewards);
    if (!written) return wrap(std::move(written.error()));
    rewarded = std::move(*written);
  }
  for (UnitId unit : rewarded) scorer.invalidate_cached_scores(unit);
  return {};
}

std::expected<std::optional<float>, SchedulerError> PracticeEngine::get_unit_score(
    UnitId unit) const {
  // Success may still carry an empty optional, so callers have two things to check.
  auto score = scheduler_->unit_scorer().get_unit_score(unit);
  if (!score)
    return std::unexpected(SchedulerError::get_unit_score(unit, std::move(score.error())));
  return *score;
}

}  // namespace sorvik
