#include "test_app.h"

#include <glib.h>

#include <expected>
#include <string>
#include <vector>

#include "shell/folder_picker.h"
#include "shell/shell.h"

namespace shell_test {
namespace {

using namespace shell;

// Shared by the pages: kept in the root so that routes can change without losing it.
struct AppState {
  Signal<int> count{0};
  Signal<std::string> draft{std::string()};
  Signal<std::vector<std::string>> items{std::vector<std::string>{}};
  Signal<std::vector<std::string>> log{std::vector<std::string>{}};
  Signal<std::string> picked{std::string()};
  Signal<bool> extra_style{false};
  std::vector<Signal<int>> bench;
};

void note(const AppState& state, std::string entry) {
  state.log.write()->push_back(std::move(entry));
}

struct Route {
  enum Kind { Home, Other, Bench } kind = Home;

  static std::expected<Route, std::string> from_str(std::string_view path) {
    if (path == "/") return Route{Home};
    if (path == "/other") return Route{Other};
    if (path == "/bench") return Route{Bench};
    return std::unexpected("no page at " + std::string(path));
  }
  std::string path() const {
    switch (kind) {
      case Other:
        return "/other";
      case Bench:
        return "/bench";
      case Home:
        break;
    }
    return "/";
  }
  Node render(int level) const;
  friend bool operator==(const Route&, const Route&) = default;
};

Node Layout() {
  return fragment({
      el("nav")(link_to(Route{Route::Home}).attr("id", "to-home")("Home"), " ",
                link_to(Route{Route::Other}).attr("id", "to-other")("Other"), " ",
                link_to(Route{Route::Bench}).attr("id", "to-bench")("Bench"), " ",
                a().attr("id", "outside").attr("href", "https://example.com/")("Outside")),
      el("main").attr("id", "outlet")(outlet<Route>()),
  });
}

Node Counter() {
  auto state = use_context<AppState>();
  return p()(button().attr("id", "inc").on_click([state] {
    note(state, "inc");
    *state.count.write() += 1;
  })("+1"),
             " ", span().attr("id", "count")(std::to_string(state.count.get())));
}

Node List() {
  auto state = use_context<AppState>();
  std::vector<Node> rows;
  const auto items = state.items.get();
  for (std::size_t i = 0; i < items.size(); ++i) {
    rows.push_back(li()(items[i], " ", button().cls("remove").on_click([state, i] {
      note(state, "remove");
      auto w = state.items.write();
      if (i < w->size()) w->erase(w->begin() + static_cast<long>(i));
    })("Remove")));
  }
  return fragment({
      p()(input()
              .attr("id", "draft")
              .attr("value", state.draft.get())
              .on_input([state](const Event& e) {
                note(state, "draft");
                state.draft.set(e.value);
              }),
          " ", button().attr("id", "add").on_click([state] {
            note(state, "add");
            std::string text = state.draft.get();
            state.items.write()->push_back(text.empty() ? "item" : text);
            state.draft.set(std::string());
          })("Add")),
      ul().attr("id", "items")(rows),
  });
}

// Stands for a modal dialog: a nested main loop that lasts a while.
void run_nested_loop() {
  GMainLoop* loop = g_main_loop_new(g_main_context_get_thread_default(), FALSE);
  g_timeout_add(
      400,
      [](gpointer l) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(l));
        return G_SOURCE_REMOVE;
      },
      loop);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
}

Node Tools() {
  auto state = use_context<AppState>();
  std::vector<Node> log;
  for (const auto& entry : state.log.get()) log.push_back(li()(entry));
  return fragment({
      p()(button().attr("id", "script").on_click([state] {
        note(state, "script");
        eval_script("window.scriptRuns = (window.scriptRuns || 0) + 1;");
        eval_script("document.getElementById('count').dataset.touched = 'yes';");
      })("Script"),
          button().attr("id", "go-other").on_click([state] {
            note(state, "go-other");
            navigate_to(Route{Route::Other});
          })("Go other"),
          button().attr("id", "style").on_click([state] {
            note(state, "style");
            state.extra_style.set(!state.extra_style.get());
          })("Style"),
          button().attr("id", "slow").on_click([state] {
            note(state, "slow-start");
            run_nested_loop();
            note(state, "slow-end");
          })("Slow"),
          // At a fixed place, so that the window test can click it.
          button()
              .attr("id", "pick")
              .style("position: fixed; left: 600px; top: 400px; "
                     "width: 200px; height: 100px;")
              .on_click([state] {
                note(state, "pick");
                auto folder = pick_folder();
                state.picked.set(folder ? "picked " + folder->string() : "cancelled");
              })("Pick"),
          span().attr("id", "picked")(state.picked.get())),
      ol().attr("id", "log")(log),
  });
}

Node HomePage() {
  return fragment({
      h1().attr("id", "title")("Home"),
      component(Counter),
      component(List),
      component(Tools),
      div().attr("id", "tall").style("height", "3000px"),
      p().attr("id", "bottom")("bottom"),
  });
}

Node OtherPage() {
  return fragment({
      h1().attr("id", "title")("Other"),
      button().attr("id", "fail").on_click([] { throw_error(Error{"Handler failed"}); })("Fail"),
  });
}

struct BenchRowProps {
  int index;
  Signal<int> value;
  friend bool operator==(const BenchRowProps&, const BenchRowProps&) = default;
};

// Four elements a row; only the row whose value changed renders again.
Node BenchRow(const BenchRowProps& p) {
  const std::string n = std::to_string(p.index);
  return div().cls("row")(
      span().cls("label")("row " + n),
      span().attr("id", "bench-value-" + n)(std::to_string(p.value.get())),
      button().attr("id", "bench-" + n).on_click([v = p.value] { *v.write() += 1; })("+"));
}

Node BenchPage() {
  auto state = use_context<AppState>();
  std::vector<Node> rows;
  for (std::size_t i = 0; i < state.bench.size(); ++i) {
    rows.push_back(component(BenchRow, BenchRowProps{static_cast<int>(i), state.bench[i]}));
  }
  return div().attr("id", "bench")(rows);
}

Node Route::render(int level) const {
  if (level == 0) return component(Layout);
  switch (kind) {
    case Other:
      return component(OtherPage);
    case Bench:
      return component(BenchPage);
    case Home:
      break;
  }
  return component(HomePage);
}

}  // namespace

Node TestApp() {
  AppState& state = use_hook([] {
    AppState s;
    for (int i = 0; i < kBenchRows; ++i) s.bench.emplace_back(0);
    return s;
  });
  provide_context(state);
  return fragment({
      head_link("stylesheet", asset("test.css")),
      head_style("#count { font-weight: 700; }"),
      when(state.extra_style.get(), head_style("#count { color: rgb(1, 2, 3); }")),
      // Seen on the screen by the window test.
      when(state.picked.get() == "cancelled", head_style("body { background: rgb(0, 160, 0); }")),
      router<Route>(),
  });
}

}  // namespace shell_test
