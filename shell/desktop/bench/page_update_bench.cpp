// The C++ side of one page update on the benchmark page of the test application (about 500
// elements, one handler changes one text): dispatching the click, rendering what changed and
// writing the page state message that goes to the page.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>

#include "shell/app_session.h"
#include "shell/page_protocol.h"
#include "test_app.h"

namespace {

// The handler id of the element with this id, read from the markup.
std::string handler_of(const std::string& html, const std::string& element_id) {
  std::smatch match;
  std::regex pattern("id=\"" + element_id + "\" data-on-click=\"([^\"]+)\"");
  if (!std::regex_search(html, match, pattern)) return {};
  return match[1];
}

void BM_ClickRenderWrite(benchmark::State& state) {
  auto session = shell::AppSession::create(shell_test::TestApp);
  session->set_on_change([] {});
  session->navigate("/bench");
  const std::string first = session->render().body_html;
  const std::string handler = handler_of(first, "bench-60");
  if (handler.empty()) {
    state.SkipWithError("no handler for bench-60 in the markup");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    session->dispatch_event(handler, "{}");
    std::string message = shell::encode_render(session->render());
    bytes = message.size();
    benchmark::DoNotOptimize(message);
  }
  state.counters["message_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ClickRenderWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
