// TranscriptionExercise: the embedded video of the exercise on screen (when it has a link) and
// the grade buttons "1" to "5".
//
//   component(sorvik_ui::transcription_exercise::TranscriptionExercise,
//             {.library_context = library})
//
// Its first render has the page install, once per instance, a listener that sizes the frame
// "yt-iframe" to the height its "resize" messages report.
#pragma once

#include <string_view>

#include "shell/node.h"
#include "sorvik-ui/library_signal.h"

namespace sorvik_ui::transcription_exercise {

struct TranscriptionExerciseProps {
  LibrarySignal library_context;
  friend bool operator==(const TranscriptionExerciseProps&,
                         const TranscriptionExerciseProps&) = default;
};

shell::Node TranscriptionExercise(const TranscriptionExerciseProps& props);

// The page script of the frame's resize listener.
std::string_view resize_script();

}  // namespace sorvik_ui::transcription_exercise
