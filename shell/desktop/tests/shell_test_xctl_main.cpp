// Plays the user and the window manager on an X display for the window test under Xvfb, which
// runs without a window manager.
//   close <window id>   asks the window to close (WM_DELETE_WINDOW), as a close button does
//   click <x> <y>       moves the pointer there and clicks the first button (XTest)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  const std::string_view verb = argc > 1 ? argv[1] : "";
  if (!((verb == "close" && argc == 3) || (verb == "click" && argc == 4))) {
    std::fprintf(stderr, "usage: %s close WINDOW_ID | click X Y\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const int status = verb == "close" ? close_window(display, std::strtoul(argv[2], nullptr, 0))
                                     : click(display, std::atoi(argv[2]), std::atoi(argv[3]));
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}
