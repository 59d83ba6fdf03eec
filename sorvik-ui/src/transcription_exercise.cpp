/*
 * Shows the video of a transcription exercise, if it has one, above the score buttons. Memos
 * derive the embed address and the selected score from the library's current exercise. A click on
 * a score writes the level back into that same exercise, from which the memos take it again. A
 * script started once per component lets the embedded page set the height of its frame.
 */
#include "sorvik-ui/transcription_exercise.h"

#include <optional>
#include <string>
#include <variant>

#include "kit_markup.h"
#include "shell/component.h"

namespace sorvik_ui::transcription_exercise {

namespace {

using Transcription = sorvik::ExerciseState::Transcription;

void set_transcription_score(const LibrarySignal& library, std::uint8_t level) {
  auto context = library.write();
  // For another kind of exercise `get_if` gives null, and the score is dropped without an error.
  if (auto* t = std::get_if<Transcription>(&context->current_exercise.content)) {
    t->selected_score = level;
  }
}

// Only the frame's own window may size it, and only to a finite height above zero given as a
// number or a numeric text.
constexpr std::string_view kResizeScript = R"js((function () {
  window.addEventListener("message", function (event) {
    var frame = document.getElementById("yt-iframe");
    if (!frame || event.source !== frame.contentWindow) return;
    var data = event.data;
    if (data === null || typeof data !== "object" || data.type !== "resize") return;
    var raw = data.height;
    if (typeof raw !== "number" && typeof raw !== "string") return;
    if (typeof raw === "string" && raw.trim() === "") return;
    var height = Number(raw);
    if (!Number.isFinite(height) || height <= 0) return;
    frame.style.height = height + "px";
  });
})();)js";

}  // namespace

// Gives the same text that the component runs. The script looks up the frame at each message, so
// the frame may appear after the listener was added. A height of "420" becomes "420px", while "0"
// and a blank text are ignored.
std::string_view resize_script() { return kResizeScript; }

shell::Node TranscriptionExercise(const TranscriptionExerciseProps& props) {
  const LibrarySignal library = props.library_context;
  shell::use_effect_once([] { shell::eval_script(std::string(kResizeScript)); });
  shell::Memo<sorvik::ExerciseState> state =
      shell::use_memo([library] { return library.read()->current_exercise; });
  // Has no value for another kind of exercise, and then no frame is built.
  shell::Memo<std::optional<std::string>> video_embed_url = shell::use_memo([state] {
    const auto* t = std::get_if<Transcription>(&state.read().content);
    return t ? sorvik::embed_url(t->video_link) : std::optional<std::string>();
  });
  shell::Memo<std::uint8_t> selected = shell::use_memo([state] {
    const auto* t = std::get_if<Transcription>(&state.read().content);
    return t ? t->selected_score : sorvik::kNoScore;
  });

  shell::Node video;
  // The condition tests whether the optional holds a value, not whether the address is an empty
  // text.
  if (const std::optional<std::string>& url = video_embed_url.read()) {
    video = shell::div().cls("flex flex-row items-center w-full m-2 p-2")(
        shell::div().cls("grow"),
        shell::iframe()
            .attr("id", "yt-iframe")
            .cls("min-w-[70svw] max-w-[90svw]")
            .attr("allow", "autoplay")
            .attr("scrolling", "no")
            .style("overflow: hidden; overflow-y: hidden; border: none; scrollbar-width: none;")
            .attr("src", *url),
        shell::div().cls("grow"));
  }

  return shell::div().cls("flex flex-col items-center m-2 p-2 border-b-2 border-t-2 w-[90%]")(
      video, detail::score_buttons(selected.read(), [library](std::uint8_t level) {
        set_transcription_score(library, level);
      }));
}

}  // namespace sorvik_ui::transcription_exercise
