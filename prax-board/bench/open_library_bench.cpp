// The C++ side of opening a library: the click on "Select folder" on the Practice page (the
// scripted picker answers at once) until the page state message with the first exercise is
// written, on the built-in library. Once on a fresh folder (the databases are created) and once
// on a folder that holds 200 graded exercises. AppContext::open_library alone is measured too,
// to show the share of the engine against rendering.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <variant>

#include "app.h"
#include "base/temp_folder.h"
#include "context.h"
#include "shell/app_session.h"
#include "shell/folder_picker.h"
#include "shell/page_protocol.h"

namespace {

namespace fs = std::filesystem;

using base::TempFolder;

[[noreturn]] void die(const std::string& message) {
  std::fprintf(stderr, "open_library_bench: %s\n", message.c_str());
  std::exit(1);
}

// The handler id of the button whose text is `label`, read from the markup.
std::string button_handler(const std::string& html, const std::string& label) {
  std::smatch match;
  const std::regex pattern("<button[^>]*data-on-click=\"([^\"]+)\"[^>]*>" + label + "</button>");
  if (!std::regex_search(html, match, pattern)) return {};
  return match[1];
}

// Grades every exercise on screen with a score of 4 (flashcards and transcriptions) or as seen
// (literacy) and advances, `count` times.
void grade_exercises(const fs::path& folder, int count) {
  const praxboard::AppContext ctx = praxboard::AppContext::create();
  if (auto opened = ctx.open_library(folder); !opened) die(opened.error().display());
  for (int i = 0; i < count; ++i) {
    auto library = ctx.library.write();
    std::visit(
        [](auto& content) {
          if constexpr (requires { content.selected_score; }) content.selected_score = 4;
        },
        library->current_exercise.content);
    if (auto advanced = library->advance(true); !advanced) die(advanced.error().display());
  }
}

// One session on the Practice page with the picker answering `folder`; the handler of
// "Select folder".
struct PracticePage {
  std::unique_ptr<shell::AppSession> session;
  std::string select_folder;
};

PracticePage practice_page(const fs::path& folder) {
  auto picker = std::make_shared<shell::ScriptedFolderPicker>();
  picker->answers.push_back(folder);
  shell::install_folder_picker(picker);
  PracticePage page{shell::AppSession::create(praxboard::App), {}};
  page.session->set_on_change([] {});
  page.session->navigate("/practice");
  page.select_folder = button_handler(page.session->render().body_html, "Select folder");
  if (page.select_folder.empty()) die("no \"Select folder\" button on the Practice page");
  return page;
}

// Click, render, write the message; checks the first exercise is on screen.
double open_through_page(const fs::path& folder) {
  PracticePage page = practice_page(folder);
  const auto start = std::chrono::steady_clock::now();
  page.session->dispatch_event(page.select_folder, "{}");
  std::string message = shell::encode_render(page.session->render());
  const auto end = std::chrono::steady_clock::now();
  if (message.find("Next exercise") == std::string::npos) die("no exercise after opening");
  benchmark::DoNotOptimize(message);
  return std::chrono::duration<double>(end - start).count();
}

double open_context(const fs::path& folder) {
  const praxboard::AppContext ctx = praxboard::AppContext::create();
  const auto start = std::chrono::steady_clock::now();
  auto opened = ctx.open_library(folder);
  const auto end = std::chrono::steady_clock::now();
  if (!opened) die(opened.error().display());
  return std::chrono::duration<double>(end - start).count();
}

using Open = double (*)(const fs::path&);

// `open` on a new empty folder each time.
void BM_OpenFreshFolder(benchmark::State& state, Open open) {
  for (auto _ : state) {
    TempFolder folder;
    state.SetIterationTime(open(folder.path()));
  }
}

// `open` on one folder that holds 200 graded exercises.
void BM_OpenGradedFolder(benchmark::State& state, Open open) {
  TempFolder folder;
  grade_exercises(folder.path(), 200);
  for (auto _ : state) state.SetIterationTime(open(folder.path()));
}

BENCHMARK_CAPTURE(BM_OpenFreshFolder, Page, open_through_page)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenGradedFolder, Page, open_through_page)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFreshFolder, Context, open_context)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenGradedFolder, Context, open_context)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
