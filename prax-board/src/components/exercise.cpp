/*
 * Connects the kit's exercise view to the shared AppContext and adds a filter dialog that edits a
 * draft. Exercise passes the kit a title derived from the current exercise, along with callbacks
 * that change the library signal and then scroll up. FilterExercise copies the applied filter into
 * three pending sets when its dialog opens; the checkboxes change only those sets, and Apply hands
 * them to set_filter in one call. Each library change releases its write guard before the next
 * step starts.
 */
#include "components/exercise.h"

#include <set>
#include <string>
#include <vector>

#include "context.h"
#include "shell/component.h"
#include "sorvik-ui/exercise.h"
#include "utils.h"

namespace praxboard::components {

using namespace shell;

namespace {

using sorvik_ui::LibrarySignal;

// The handlers of the view's action buttons. Each kit call runs under its own write guard;
// every result is dropped, and a failed mark is still followed by the advance. Each shows the
// next exercise from the top of the page.
struct ExerciseHandlers {
  Callback<> on_master_course;
  Callback<> on_master_lesson;
  Callback<> on_master_exercise;
  Callback<> on_skip;
  // The argument becomes the record flag of advance: true records the grade, false moves on
  // without it, as on_skip does.
  Callback<bool> on_next;
};

// Takes the next exercise (recording the grade when `record`) and shows it from the top.
void advance_from_top(LibrarySignal library, bool record) {
  { (void)library.write()->advance(record); }
  scroll_to_top();
}

// Mark is any callable that takes a LibraryContext&. Its result is discarded, so the mark
// functions need not share a return type.
template <class Mark>
Callback<> mark_then_advance(LibrarySignal library, Mark mark) {
  // Captures by value, because the callback runs after this function has returned.
  return [library, mark] {
    { (void)mark(*library.write()); }
    // The guard taken for the mark was a temporary and is gone by now, so advance_from_top can
    // take its own.
    advance_from_top(library, false);
  };
}

// The entries fill ExerciseHandlers by position. The first four fields have the same type, so
// swapping two of them would still compile but would tie a button to the wrong action.
ExerciseHandlers make_handlers(LibrarySignal library) {
  return {
      mark_then_advance(library,
                        [](sorvik::LibraryContext& l) { return l.mark_course_mastered(); }),
      mark_then_advance(library,
                        [](sorvik::LibraryContext& l) { return l.mark_lesson_mastered(); }),
      mark_then_advance(library,
                        [](sorvik::LibraryContext& l) { return l.mark_exercise_mastered(); }),
      [library] { advance_from_top(library, false); },
      [library](bool record) { advance_from_top(library, record); },
  };
}

using TextSet = std::set<std::string>;

// erase returns how many entries it removed, so 0 means the text was absent and has to be added.
// With {"easy"}, toggling "hard" gives {"easy", "hard"}, and toggling "easy" then leaves {"hard"}.
// One guard covers both steps.
void toggle(const Signal<TextSet>& set, const std::string& text) {
  auto w = set.write();
  if (!w->erase(text)) w->insert(text);
}

// Builds one labelled checkbox per entry, in array order. The entry's text is both the visible
// label and the key stored in `pending`, so the two cannot drift apart.
template <std::size_t N>
Element rows(const char* grid_classes, const char* grid_more,
             const std::array<std::string_view, N>& entries, const Signal<TextSet>& pending) {
  // A copy taken once, so every box in this grid is drawn from the same state.
  const TextSet ticked = pending.get();
  Element grid = div().cls(grid_classes, grid_more);
  for (std::string_view entry : entries) {
    std::string text(entry);
    grid(label().cls("flex items-center gap-2 text-sorvik-900")(
        input()
            .attr("type", "checkbox")
            .cls("accent-sorvik-700")
            .flag("checked", ticked.contains(text))
            .on_click([pending, text] { toggle(pending, text); }),
        text));
  }
  return grid;
}

Node section(const char* title, Element grid) {
  return fragment({div().cls("basis-4"), h3().cls("text-xl font-bold mb-4")(title), grid});
}

}  // namespace

Node Exercise() {
  const AppContext ctx = use_context<AppContext>();
  const LibrarySignal library = ctx.library;
  Memo<sorvik::ExerciseState> exercise_state =
      use_memo([library] { return library.read()->current_exercise; });
  // Depends on the memo above rather than on the library itself, and uses only the exercise id
  // from it.
  Memo<std::string> exercise_title = use_memo(
      [exercise_state] { return exercise_display_name(exercise_state.read().exercise_id); });
  // Built at the first render and kept, so later renders pass on the same callbacks. They hold the
  // signal, not an exercise, and therefore act on whichever exercise is current when clicked.
  const ExerciseHandlers& handlers = use_hook([&] { return make_handlers(library); });
  const Node& filter_control = use_hook([] { return component(FilterExercise); });
  // The exercise appears (a library was opened, or the page was entered): from the top.
  use_effect_once([] { scroll_to_top(); });

  return component(sorvik_ui::exercise::Exercise,
                   sorvik_ui::exercise::ExerciseProps{
                       .library_context = library,
                       .title = exercise_title.get(),
                       .show_score_labels = ctx.settings.read()->show_score_labels,
                       .show_exercise_type = false,
                       .filter_control = filter_control,
                       .on_master_course = handlers.on_master_course,
                       .on_master_lesson = handlers.on_master_lesson,
                       .on_master_exercise = handlers.on_master_exercise,
                       .on_skip = handlers.on_skip,
                       .on_next = handlers.on_next,
                   });
}

Node FilterExercise() {
  const AppContext ctx = use_context<AppContext>();
  Signal<bool> dialog_visible = use_signal(false);
  Signal<TextSet> pending_types = use_signal(TextSet{});
  Signal<TextSet> pending_difficulties = use_signal(TextSet{});
  Signal<TextSet> pending_topics = use_signal(TextSet{});

  // Refilling all three sets from the applied filter discards whatever a cancelled dialog left
  // behind. If "easy" is applied and the user ticks "hard" and cancels, the next opening shows
  // only "easy" ticked.
  auto open_filter_dialog = [=] {
    TextSet types;
    // These keys must equal the texts in EXERCISE_TYPES, since rows looks up its entries in this
    // set to decide which boxes are ticked.
    if (ctx.include_extra.get()) types.insert(sorvik::course_metadata::EXTRA_KEY);
    if (ctx.include_premium.get()) types.insert(sorvik::course_metadata::PREMIUM_KEY);
    pending_types.set(std::move(types));
    const auto topics = ctx.selected_topics.get();
    pending_topics.set(TextSet(topics.begin(), topics.end()));
    const auto difficulties = ctx.selected_difficulties.get();
    pending_difficulties.set(TextSet(difficulties.begin(), difficulties.end()));
    // Comes last, so the dialog is shown only after its sets are filled.
    dialog_visible.set(true);
  };
  // Hiding is enough: the applied filter was never touched, and opening overwrites the pending
  // sets.
  auto cancel_filter_dialog = [=] { dialog_visible.set(false); };
  auto apply_filter_dialog = [=] {
    // The sets are sorted and free of duplicates, so set_filter receives topics and difficulties
    // in alphabetical order, not in the order they were ticked.
    const TextSet types = pending_types.get();
    const TextSet topics = pending_topics.get();
    const TextSet difficulties = pending_difficulties.get();
    (void)ctx.set_filter(types.contains(sorvik::course_metadata::EXTRA_KEY),
                         types.contains(sorvik::course_metadata::PREMIUM_KEY),
                         std::vector<std::string>(topics.begin(), topics.end()),
                         std::vector<std::string>(difficulties.begin(), difficulties.end()));
    dialog_visible.set(false);
    scroll_to_top();  // a new batch: its first exercise from the top
  };

  Node button_node = button()
                         .cls("m-2 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900",
                              "shadow-lg shadow-white/20")
                         .on_click(open_filter_dialog)("Filter");
  // Every hook call stands above this return, so a render makes the same hook calls whether the
  // dialog is open or closed.
  if (!dialog_visible.get()) return button_node;

  // A modal dialog: the page keeps the focus inside it, and Escape cancels.
  Node dialog =
      div().cls("fixed inset-0 bg-sorvik-500 opacity-100 flex justify-center items-center")(
          div()
              .cls("flex flex-col p-6 shadow-lg shadow-white/20 min-h-[60lvh] max-h-[90lvh]",
                   "min-w-[70lvw] max-w-[90lvw] bg-sorvik-200")
              .attr("role", "dialog")
              .attr("aria-modal", "true")
              .attr("aria-labelledby", "filter-dialog-title")
              .on_escape(cancel_filter_dialog)(
                  h2().cls("text-2xl font-bold mb-4").attr("id", "filter-dialog-title")("Filter"),
                  section("Difficulty", rows("grid grid-cols-3 gap-x-6 gap-y-3 mb-6 p-4 min-w-full",
                                             "", DIFFICULTIES, pending_difficulties)),
                  section("Type", rows("grid grid-cols-2 gap-x-6 gap-y-3 mb-6 p-4 min-w-full", "",
                                       EXERCISE_TYPES, pending_types)),
                  section("Topics",
                          rows("grid grid-cols-2 md:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5",
                               "gap-x-6 gap-y-3 mb-6 p-4 min-w-full overflow-y-auto", TOPICS,
                               pending_topics)),
                  div().cls("grow"),
                  div().cls("flex justify-end")(
                      button()
                          .cls("mr-4 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900",
                               "shadow-lg shadow-white/20")
                          .on_click(cancel_filter_dialog)("Cancel"),
                      button()
                          .cls("p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900",
                               "shadow-lg shadow-white/20")
                          .on_click(apply_filter_dialog)("Apply"))));
  return fragment({button_node, dialog});
}

}  // namespace praxboard::components
