// Times a program from its start to its first picture: starts the command, watches the
// X server's top-level windows, and prints the milliseconds until one of them shows more
// than one colour. Then ends the program (SIGTERM, SIGKILL after a second) and waits for it. It asks nothing
// of the program, so any X program can be timed the same way. Start the server with a black root window
// (-br): a fresh window shows what lies beneath until it is drawn. Usage: first_picture TIMEOUT_MS COMMAND
// [ARGS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

int ignore_errors(Display*, XErrorEvent*) { return 0; }  // a window may vanish meanwhile

double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The screen read back through shared memory: a whole-screen grab is one request and no
// copy through the socket, so the tool can look often and see the picture soon after it
// arrives.
class ScreenGrab {
 public:
  explicit ScreenGrab(Display* display) : display_(display) {
    const int screen = DefaultScreen(display);
    if (!XShmQueryExtension(display) || DefaultDepth(display, screen) < 24) return;
    image_ = XShmCreateImage(display, DefaultVisual(display, screen),
                             static_cast<unsigned int>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                             &info_, static_cast<unsigned int>(DisplayWidth(display, screen)),
                             static_cast<unsigned int>(DisplayHeight(display, screen)));
    if (image_ == nullptr || image_->bits_per_pixel != 32) return;
    info_.shmid =
        shmget(IPC_PRIVATE,
               static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(image_->height),
               IPC_CREAT | 0600);
    if (info_.shmid < 0) return;
    info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    info_.readOnly = False;
    attached_ = XShmAttach(display, &info_) != 0;
    XSync(display, False);
    shmctl(info_.shmid, IPC_RMID, nullptr);  // goes when both sides let go
  }
  ~ScreenGrab() {
    if (attached_) XShmDetach(display_, &info_);
    if (info_.shmaddr != nullptr) shmdt(info_.shmaddr);
    if (image_ != nullptr) {
      image_->data = nullptr;
      XDestroyImage(image_);
    }
  }
  ScreenGrab(const ScreenGrab&) = delete;
  ScreenGrab& operator=(const ScreenGrab&) = delete;

  bool usable() const { return attached_; }

  // True when the screen rectangle holds two different pixels.
  bool mixed(int x, int y, int width, int height) {
    if (XShmGetImage(display_, DefaultRootWindow(display_), image_, 0, 0, AllPlanes) == 0) {
      return false;
    }
    x = std::max(0, x);
    y = std::max(0, y);
    width = std::min(width, image_->width - x);
    height = std::min(height, image_->height - y);
    if (width <= 0 || height <= 0) return false;
    const auto row_at = [&](int row) {
      return reinterpret_cast<const std::uint32_t*>(image_->data + static_cast<std::ptrdiff_t>(row) *
                                                                       image_->bytes_per_line) +
             x;
    };
    const std::uint32_t first = row_at(y)[0] & 0xFFFFFFu;
    for (int row = y; row < y + height; ++row) {
      const std::uint32_t* pixels = row_at(row);
      for (int column = 0; column < width; ++column) {
        if ((pixels[column] & 0xFFFFFFu) != first) return true;
      }
    }
    return false;
  }

 private:
  Display* display_;
  XImage* image_ = nullptr;
  XShmSegmentInfo info_{};
  bool attached_ = false;
};

// True when a viewable top-level window of at least 64x64 shows two different pixels
// (with nothing above it: there is no window manager and the program has one window).
bool some_window_drawn(Display* display, ScreenGrab& grab) {
  Window root_return = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count) == 0) {
    return false;
  }
  bool drawn = false;
  for (unsigned int i = 0; i < count && !drawn; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
    if (attributes.map_state != IsViewable || attributes.width < 64 || attributes.height < 64) {
      continue;
    }
    drawn = grab.mixed(attributes.x, attributes.y, attributes.width, attributes.height);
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
  auto grab = std::make_unique<ScreenGrab>(display);
  if (!grab->usable()) {
    std::fprintf(stderr, "first_picture: no shared-memory screen grab on this display\n");
    return 1;
  }
  // The program gets no share of this connection.
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    // A session of its own: whatever the program does to its process group or terminal
    // leaves this tool and its caller alone.
    setsid();
    execvp(argv[2], argv + 2);
    std::perror("first_picture: exec");
    _exit(127);
  }
  double seen_ms = -1;
  while (ms_since(start) < timeout_ms) {
    if (some_window_drawn(display, *grab)) {
      seen_ms = ms_since(start);
      break;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // SIGTERM first; a program busy in a signal handler of its own gets a second to end.
  kill(child, SIGTERM);
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = waitpid(child, nullptr, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  grab.reset();  // its shared memory is detached through the display
  XCloseDisplay(display);
  if (seen_ms < 0) {
    std::fprintf(stderr, "first_picture: no picture within %.0f ms\n", timeout_ms);
    return 1;
  }
  std::printf("%.1f\n", seen_ms);
  return 0;
}
