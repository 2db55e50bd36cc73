#pragma once
// The pacing of mouse buttons between a host's events and the program's reads, for every
// host. A DOS program polls the buttons: a click that arrives as a press and a release
// together (a fast click, a tool) would be missed. So each button change is handed on at
// least kHold_s and two pumps after the one before, and pointer moves keep their order
// with the changes around them. It also lets go of held buttons when the window loses
// the focus, since the release may then go to another window.
//
// The host feeds events as they come, in its own pointer coordinates (handed back as
// they are), and takes the due ones once a pump with take_due().

#include <deque>
#include <optional>
#include <vector>

namespace platform {

class ButtonPacing {
 public:
  // The shortest time a button state is shown to the program before the next change.
  static constexpr double kHold_s = 0.025;

  struct Event {
    bool is_buttons = false;
    int x = 0, y = 0;  // a move: the host's coordinates
    int bits = 0;      // a button change: the buttons held, 1 left, 2 right, 4 middle
    bool operator==(const Event&) const = default;
  };

  // Host side, in the order the host got them. Buttons are single bits as above.
  void move(int x, int y);  // only the latest of several moves in a row is kept
  void press(int bit);
  void release(int bit);
  // The window lost the focus or was hidden: held buttons are let go now; their own
  // release, should it still come, changes nothing.
  void focus_lost();
  // The window has the focus or the pointer again. held_anywhere: the buttons down now
  // on the whole desktop; held_by_host: the buttons the host's toolkit still counts held.
  // A button let go early that is no longer down anywhere had its release taken by
  // another window; if the toolkit still counts it held, it will report its next press
  // as no change and only the release, which is then handed on as the whole click.
  void focus_returned(int held_anywhere, int held_by_host);
  // The host slept past the end it asked for (a browser defers its timers for a moment
  // after a touch starts), from due_s to woke_s. The program read nothing meanwhile, so
  // that time does not count towards the hold of the change shown last.
  void overslept(double due_s, double woke_s);
  // Buttons let go at a focus loss whose release has not come: only then does
  // focus_returned() need the desktop's buttons.
  bool awaits_release_elsewhere() const { return released_early_ != 0; }

  // Program side: called once a pump at host time now_s, gives the events due now.
  std::vector<Event> take_due(double now_s);
  // When a queued button change becomes due (it may also wait for two pumps); nothing
  // when no button change is queued.
  std::optional<double> change_due_s() const;

 private:
  void queue_buttons();

  std::deque<Event> queue_;
  int buttons_ = 0;  // as the host's events have them
  double next_change_s_ = 0;
  int pumps_since_change_ = 2;
  int released_early_ = 0;
  int press_unseen_ = 0;
};

}  // namespace platform
