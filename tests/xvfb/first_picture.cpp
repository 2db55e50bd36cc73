// Times a program from its start to its first picture: starts the command, watches the
// X server's top-level windows, and prints the milliseconds until one of them shows more
// than one colour. Then ends the program (SIGTERM) and waits for it. It asks nothing of
// the program, so any X program can be timed the same way. Start the server with a black
// root window (-br): a fresh window shows what lies beneath until it is drawn.
// Usage: first_picture TIMEOUT_MS COMMAND [ARGS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

int ignore_errors(Display*, XErrorEvent*) { return 0; }  // a window may vanish meanwhile

double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// True when a viewable top-level window of at least 64x64 shows two different pixels.
bool some_window_drawn(Display* display) {
  Window root_return = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children,
                 &count) == 0) {
    return false;
  }
  bool drawn = false;
  for (unsigned int i = 0; i < count && !drawn; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
    if (attributes.map_state != IsViewable || attributes.width < 64 || attributes.height < 64) {
      continue;
    }
    XImage* image = XGetImage(display, children[i], 0, 0,
                              static_cast<unsigned int>(attributes.width),
                              static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) continue;
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height && !drawn; y += 2) {
      for (int x = 0; x < image->width; x += 2) {
        if (XGetPixel(image, x, y) != first) {
          drawn = true;
          break;
        }
      }
    }
    XDestroyImage(image);
  }
  if (children != nullptr) XFree(children);
  return drawn;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_picture TIMEOUT_MS COMMAND [ARGS...]\n");
    return 2;
  }
  const double timeout_ms = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_picture: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::perror("first_picture: exec");
    _exit(127);
  }
  double seen_ms = -1;
  while (ms_since(start) < timeout_ms) {
    if (some_window_drawn(display)) {
      seen_ms = ms_since(start);
      break;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) break;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  if (seen_ms < 0) {
    std::fprintf(stderr, "first_picture: no picture within %.0f ms\n", timeout_ms);
    return 1;
  }
  std::printf("%.1f\n", seen_ms);
  return 0;
}
