// The desktop UI shell's component framework: signals and memos, markup, components with hooks
// and context, the error boundary, the router, document head, one-shot scripts and assets.
//
//   struct AppState { Signal<int> clicks{0}; };
//
//   struct ClickerProps {
//     Signal<int> clicks;
//     Callback<> on_done;
//     bool operator==(const ClickerProps&) const = default;
//   };
//   Node Clicker(const ClickerProps& p) {
//     Memo<bool> many = use_memo([c = p.clicks] { return c.get() > 3; });
//     return div().cls("flex flex-row", many.get() ? "text-xl" : "")(
//         button().on_click([c = p.clicks] { *c.write() += 1; })("Click"),
//         button().on_click([cb = p.on_done] { cb(); })("Done"));
//   }
//
//   Node App() {
//     AppState& state = use_hook([] { return AppState{}; });  // created at the first render
//     provide_context(state);                                // use_context<AppState>() below
//     return fragment({head_link("stylesheet", asset("tailwind.css")),
//                      component(Clicker, ClickerProps{state.clicks, [] {
//                                  throw_error(Error{"not yet"});  // to the error boundary
//                                }}),
//                      router<Route>()});
//   }
//
//   auto session = AppSession::create(App);  // what the host shows
//
// Tests render the same components with shell/testing.h (test::Headless).
#pragma once

#include "shell/app_session.h"
#include "shell/assets.h"
#include "shell/callback.h"
#include "shell/component.h"
#include "shell/node.h"
#include "shell/router.h"
#include "shell/signal.h"
