// The transcription view's page script, run under node with a stand-in window and frame: only
// "resize" messages of the frame's own window with a finite height above zero size the frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sorvik-ui/transcription_exercise.h"

namespace sorvik_ui::transcription_exercise {
namespace {

struct Message {
  const char* name;
  const char* source;  // "frame", "other" or "frame-missing" (no element "yt-iframe")
  const char* data;    // a JavaScript expression
  const char* height;  // the frame's style height afterwards; "" when untouched
};

// Runs the script once, delivers each message to a frame of no height, and returns the heights.
std::vector<std::string> deliver(const std::vector<Message>& messages) {
  std::ostringstream js;
  js << "const frameWindow = {}, otherWindow = {};\n"
        "const frame = { contentWindow: frameWindow, style: {} };\n"
        "let present = true;\n"
        "const listeners = [];\n"
        "globalThis.window = { addEventListener(type, fn) { if (type === 'message') "
        "listeners.push(fn); } };\n"
        "globalThis.document = { getElementById(id) { return present && id === 'yt-iframe' ? "
        "frame : null; } };\n"
     << resize_script() << "\nconst messages = [\n";
  for (const Message& m : messages) {
    // The data is pasted in as an expression, so Infinity and null arrive as JavaScript values and
    // not as text. The source goes between quotes and so must not contain one.
    js << "  { source: '" << m.source << "', data: (" << m.data << ") },\n";
  }
  // Each message gets a fresh style object, so a height set by an earlier one cannot carry over.
  // For "frame-missing" the source is still the frame's window, which leaves the absent element as
  // the sole reason to ignore it. One line is printed per message, with nothing after "height="
  // when the height was not set.
  js << "];\n"
        "for (const m of messages) {\n"
        "  frame.style = {};\n"
        "  present = m.source !== 'frame-missing';\n"
        "  const source = m.source === 'other' ? otherWindow : frameWindow;\n"
        "  for (const l of listeners) l({ source, data: m.data });\n"
        "  console.log('height=' + (frame.style.height ?? ''));\n"
        "}\n";
  // The process id keeps test processes that run at the same time from sharing a file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("praxboard-resize-" + std::to_string(::getpid()) + ".js");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before node reads it.
  std::ofstream(file) << js.str();
  std::vector<std::string> heights;
  // Error output joins the same pipe, so an exception in the script turns up below as an
  // unexpected line and fails the test with its text.
  FILE* out = ::popen((std::string(PRAXBOARD_NODE) + " " + file.string() + " 2>&1").c_str(), "r");
  EXPECT_NE(out, nullptr);
  std::array<char, 512> line{};
  while (out != nullptr && std::fgets(line.data(), line.size(), out) != nullptr) {
    std::string text(line.data());
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // The prefix has seven characters: "height=240px" gives "240px", and a bare "height=" gives
    // the empty string.
    if (text.rfind("height=", 0) == 0) {
      heights.push_back(text.substr(7));
    } else {
      ADD_FAILURE() << "node: " << text;
    }
  }
  if (out != nullptr) {
    // pclose waits for node to end and returns its status, so a crash or a missing program fails
    // here. The script file is removed after that.
    EXPECT_EQ(::pclose(out), 0);
  }
  std::filesystem::remove(file);
  return heights;
}

TEST(ResizeScript, OnlyTheFramesOwnResizeMessagesWithAPositiveHeight) {
  // Some rejected values rest on JavaScript's conversion to a number: empty text becomes 0 and
  // falls to the above-zero rule, while "tall" and a missing height become NaN. Null data checks
  // that the script does not read a property of null, which would throw. The fraction in 312.5 has
  // to survive unrounded.
  const std::vector<Message> messages = {
      {"height as text", "frame", "{ type: 'resize', height: '240' }", "240px"},
      {"height as number", "frame", "{ type: 'resize', height: 312.5 }", "312.5px"},
      {"zero", "frame", "{ type: 'resize', height: '0' }", ""},
      {"negative", "frame", "{ type: 'resize', height: -40 }", ""},
      {"not a number", "frame", "{ type: 'resize', height: 'tall' }", ""},
      {"empty text", "frame", "{ type: 'resize', height: '' }", ""},
      {"infinite", "frame", "{ type: 'resize', height: Infinity }", ""},
      {"no height", "frame", "{ type: 'resize' }", ""},
      {"another type", "frame", "{ type: 'scroll', height: 240 }", ""},
      {"not an object", "frame", "'resize'", ""},
      {"no data", "frame", "null", ""},
      {"another window", "other", "{ type: 'resize', height: 240 }", ""},
      {"no frame on the page", "frame-missing", "{ type: 'resize', height: 240 }", ""},
  };
  const std::vector<std::string> heights = deliver(messages);
  // Stops before the loop indexes heights, which would be too short if the script had ended early.
  ASSERT_EQ(heights.size(), messages.size());
  for (std::size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(heights[i], messages[i].height) << messages[i].name;
  }
}

}  // namespace
}  // namespace sorvik_ui::transcription_exercise
