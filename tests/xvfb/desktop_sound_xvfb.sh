# Sound with SDL left to find a real device (SDL_AUDIODRIVER unset) on a machine with
# none: the program starts without a line on stderr, and its first tone gives one line of
# its own that says tones are silent, not ALSA's; later tones add nothing.
# Usage: bash desktop_sound_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
export XVFB_AUDIODRIVER=
source "$(dirname "$0")/xvfb_lib.sh"

# Nothing to play on: no sound server to reach, and no sound card.
export PULSE_SERVER=unix:$XVFB_TMP/no-pulse PIPEWIRE_REMOTE=$XVFB_TMP/no-pipewire
if [ -e /dev/snd ]; then
  echo "desktop_sound_xvfb: skipped, this machine has a sound card"
  exit 0
fi

export XVFB_NORESET=1  # openbox must find the server as it left it
xvfb_start
xvfb_window_manager
cd "$XVFB_TMP"
xvfb_launch "$BINDIR/glyph_probe" --scale 1
xvfb_find_window
xvfb_key r
# At 1x (openbox's frame leaves no room for 2x) the key box is at 560..623 x 16..47.
xvfb_wait_pixel 590 30 '#FF5555'
[ ! -s "$XVFB_TMP/program.log" ] || xvfb_fail "lines at the start: $(cat "$XVFB_TMP/program.log")"
# 'b' beeps: the key box turns light grey once the beep has been started.
xvfb_key b
xvfb_wait_pixel 590 30 '#AAAAAA'
sleep 0.5
[ "$(wc -l <"$XVFB_TMP/program.log")" = 1 ] && grep -q "tones are silent" "$XVFB_TMP/program.log" ||
  xvfb_fail "not one line for the silent tones: $(cat "$XVFB_TMP/program.log")"
! grep -q "^ALSA lib" "$XVFB_TMP/program.log" || xvfb_fail "ALSA's lines: $(cat "$XVFB_TMP/program.log")"
xvfb_key g b g b
xvfb_wait_pixel 590 30 '#AAAAAA'
sleep 0.5
[ "$(wc -l <"$XVFB_TMP/program.log")" = 1 ] || xvfb_fail "more lines for later tones: $(cat "$XVFB_TMP/program.log")"
xvfb_key Escape
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "ESC gave exit status $XVFB_STATUS"
echo "desktop_sound_xvfb: ok"
