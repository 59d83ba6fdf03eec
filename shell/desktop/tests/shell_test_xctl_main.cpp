// Plays the user and the window manager on an X display for the window tests under Xvfb, which
// run without a window manager.
//   close <window id>   asks the window to close (WM_DELETE_WINDOW), as a close button does
//   click <x> <y>       moves the pointer there and clicks the first button (XTest)
//   key <keys>...       presses each key (XTest), a keysym name with optional "ctrl+" and
//                       "shift+" in front: key Tab shift+Tab Return ctrl+l
//   type <text>         types the text: letters, digits, space, "/", ".", "-" and "_"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int close_window(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  return XSendEvent(display, window, False, NoEventMask, &event) ? 0 : 1;
}

int click(Display* display, int x, int y) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, 50);
  return 0;
}

void tap(Display* display, KeySym sym, bool ctrl, bool shift) {
  const KeyCode ctrl_code = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode shift_code = XKeysymToKeycode(display, XK_Shift_L);
  const KeyCode code = XKeysymToKeycode(display, sym);
  if (ctrl) XTestFakeKeyEvent(display, ctrl_code, True, CurrentTime);
  if (shift) XTestFakeKeyEvent(display, shift_code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, 20);
  if (shift) XTestFakeKeyEvent(display, shift_code, False, CurrentTime);
  if (ctrl) XTestFakeKeyEvent(display, ctrl_code, False, CurrentTime);
  XSync(display, False);
}

// One key as "ctrl+shift+Tab"; 0 when the name is not a keysym.
int press(Display* display, std::string_view spec) {
  bool ctrl = false;
  bool shift = false;
  for (;;) {
    if (spec.starts_with("ctrl+")) {
      ctrl = true;
      spec.remove_prefix(5);
    } else if (spec.starts_with("shift+")) {
      shift = true;
      spec.remove_prefix(6);
    } else {
      break;
    }
  }
  const KeySym sym = XStringToKeysym(std::string(spec).c_str());
  if (sym == NoSymbol) {
    std::fprintf(stderr, "unknown key %.*s\n", static_cast<int>(spec.size()), spec.data());
    return 1;
  }
  tap(display, sym, ctrl, shift);
  return 0;
}

int type(Display* display, std::string_view text) {
  for (char c : text) {
    // Latin-1 keysyms equal the character codes; capitals and "_" are shifted keys.
    const bool upper = c >= 'A' && c <= 'Z';
    KeySym sym = static_cast<unsigned char>(upper ? c - 'A' + 'a' : c);
    if (c == '_') sym = XK_minus;
    tap(display, sym, false, upper || c == '_');
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view verb = argc > 1 ? argv[1] : "";
  const bool known = (verb == "close" && argc == 3) || (verb == "click" && argc == 4) ||
                     (verb == "key" && argc >= 3) || (verb == "type" && argc == 3);
  if (!known) {
    std::fprintf(stderr, "usage: %s close WINDOW_ID | click X Y | key KEY... | type TEXT\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  int status = 0;
  if (verb == "close") {
    status = close_window(display, std::strtoul(argv[2], nullptr, 0));
  } else if (verb == "click") {
    status = click(display, std::atoi(argv[2]), std::atoi(argv[3]));
  } else if (verb == "key") {
    for (int i = 2; i < argc && status == 0; ++i) status = press(display, argv[i]);
  } else {
    status = type(display, argv[2]);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}
