// The desktop UI shell's component framework: signals and memos, markup, components with hooks
// and context, the error boundary, the router, document head, scripts and assets.
#pragma once

#include "shell/app_session.h"
#include "shell/assets.h"
#include "shell/callback.h"
#include "shell/component.h"
#include "shell/node.h"
#include "shell/router.h"
#include "shell/signal.h"
