#include "views/practice.h"

#include <filesystem>

#include "components/exercise.h"
#include "context.h"
#include "shell/component.h"
#include "sorvik-ui/open.h"

namespace praxboard::views {

using namespace shell;

Node Practice() {
  const AppContext ctx = use_context<AppContext>();
  // Open hands an error of on_open to the error boundary with its outermost message.
  const auto& on_open = use_hook([&] {
    return Callback<sorvik::Result<void>(std::filesystem::path)>(
        [ctx](std::filesystem::path folder) { return ctx.open_library(folder); });
  });
  if (ctx.library.read()->engine) return component(components::Exercise);
  return component(
      sorvik_ui::open::Open,
      sorvik_ui::open::OpenProps{.title = "Welcome to Praxboard!", .on_open = on_open});
}

}  // namespace praxboard::views
