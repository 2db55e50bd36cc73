// Clicks into a window from one persistent X client (XTest, as a real mouse would) and
// times each click to the moment the window's pixels around the click point change.
// Before each click the pointer is moved there and left to settle, so only the click
// changes the picture. Prints one line per click: the wall-clock ns just before the
// click was sent, and the ns when the change was seen (0 when none within a second).
// Usage: click_latency WINDOW-ID COUNT X Y [STEP_X [HOLD_MS]]
//   X Y     window pixel of the first click; STEP_X moves each next click right (for a
//           paint program, where a second click on the same pixel changes nothing)
//   HOLD_MS the button is let go this long after the press (default 50, as a person's
//           click; 0 sends both at once)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

long long realtime_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

constexpr int kHalf = 8;  // the watched square is 16x16 window pixels

// The watched square's pixels, or nothing when it cannot be read.
std::vector<unsigned long> grab(Display* display, Window window, int x, int y) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, x - kHalf, y - kHalf, 2 * kHalf, 2 * kHalf, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int row = 0; row < image->height; ++row) {
    for (int column = 0; column < image->width; ++column) {
      pixels.push_back(XGetPixel(image, column, row));
    }
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 7) {
    std::fprintf(stderr, "usage: click_latency WINDOW-ID COUNT X Y [STEP_X [HOLD_MS]]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "click_latency: cannot open the display\n");
    return 1;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "click_latency: the X server has no XTest\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int count = std::atoi(argv[2]);
  const int x0 = std::atoi(argv[3]);
  const int y0 = std::atoi(argv[4]);
  const int step_x = argc >= 6 ? std::atoi(argv[5]) : 0;
  const long long hold_ns = (argc >= 7 ? std::atoll(argv[6]) : 50) * 1'000'000LL;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    std::fprintf(stderr, "click_latency: no such window\n");
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    const int x = std::clamp(x0 + i * step_x, kHalf, attributes.width - kHalf - 1);
    const int y = std::clamp(y0, kHalf, attributes.height - kHalf - 1);
    int root_x = 0, root_y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), root_x, root_y, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const std::vector<unsigned long> before = grab(display, window, x, y);
    const long long sent_ns = realtime_ns();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    bool released = false;
    const auto release = [&] {
      XTestFakeButtonEvent(display, 1, False, CurrentTime);
      XFlush(display);
      released = true;
    };
    if (hold_ns <= 0) release();
    long long seen_ns = 0;
    while (realtime_ns() - sent_ns < 1'000'000'000LL) {
      if (!released && realtime_ns() - sent_ns >= hold_ns) release();
      if (grab(display, window, x, y) != before) {
        seen_ns = realtime_ns();
        break;
      }
    }
    if (!released) {
      // Let go at the usual time, so each click is alike.
      const long long left_ns = hold_ns - (realtime_ns() - sent_ns);
      if (left_ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(left_ns));
      release();
    }
    std::printf("%lld %lld\n", sent_ns, seen_ns);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  XCloseDisplay(display);
  return 0;
}
