#include "app.h"

#include "assets.h"
#include "context.h"
#include "fonts.h"
#include "route.h"
#include "shell/component.h"
#include "shell/router.h"

namespace praxboard {

using namespace shell;

Node App() {
  const AppContext& ctx = use_hook([] { return AppContext::create(); });
  provide_context(ctx);
  // The application's style sheet comes after the kit's, so its rules win.
  return fragment(
      {head_link("icon", FAVICON.url()), head_link("stylesheet", UI_TAILWIND_CSS.url()),
       head_link("stylesheet", TAILWIND_CSS.url()), component(Fonts),
       div().cls("dark flex flex-col h-screen overflow-auto bg-sorvik-100 text-sorvik-950",
                 "font-[JetBrains_Mono]")(router<Route>())});
}

}  // namespace praxboard
