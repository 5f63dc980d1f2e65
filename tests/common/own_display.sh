#!/usr/bin/env bash
# own_display.sh <suite> [arguments...]
#
# Runs one test suite on a virtual X server of its own. Suites run side by
# side; on a shared display another suite's window could take the pointer,
# the hover or the focus from the window a test is working, and the test
# would fail for reasons that have nothing to do with the program.
#
# Xvfb picks a free display number itself (-displayfd), so parallel starts
# never race for one. The server ends with the suite; the suite's exit
# status is returned. THERMIQA_SCREEN gives the screen another size and depth
# (default 1920x1080x24), such as a laptop's 1366x768x24.
#
# THERMIQA_WM names a window manager to run on the display first (openbox),
# so that windows get frames, placement and a work area as on a desktop;
# THERMIQA_PANEL then reserves a panel of that many pixels at the screen's
# foot, with the tool that THERMIQA_DESKPANEL names (tests/common/deskpanel.cpp).
# The suite starts once the window manager runs and its work area leaves the
# panel out.
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "own_display: Xvfb is not installed (scripts/setup installs it)" >&2
  exit 1
fi

tmp="$(mktemp -d "${TMPDIR:-/tmp}/thermiqa-display.XXXXXX")" || exit 1
mkfifo "$tmp/ready" || exit 1

xvfb_pid=""
suite_pid=""
wm_pid=""
panel_pid=""
finish() {
  [ -n "$suite_pid" ] && kill -TERM "$suite_pid" 2>/dev/null
  [ -n "$panel_pid" ] && kill -TERM "$panel_pid" 2>/dev/null && wait "$panel_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill -TERM "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

screen="${THERMIQA_SCREEN:-1920x1080x24}"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
  3>"$tmp/ready" 2>"$tmp/xvfb.log" &
xvfb_pid=$!

number=""
read -r -t 60 number <"$tmp/ready"
if [ -z "$number" ]; then
  echo "own_display: the virtual X server did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$number"
unset WAYLAND_DISPLAY

if [ -n "${THERMIQA_WM:-}" ]; then
  if ! command -v "$THERMIQA_WM" >/dev/null 2>&1; then
    echo "own_display: the window manager $THERMIQA_WM is not installed (scripts/setup installs openbox)" >&2
    exit 1
  fi
  desk="${THERMIQA_DESKPANEL:-}"
  if [ -z "$desk" ] || [ ! -x "$desk" ]; then
    echo "own_display: THERMIQA_DESKPANEL does not name the built deskpanel tool" >&2
    exit 1
  fi
  "$THERMIQA_WM" >"$tmp/wm.log" 2>&1 &
  wm_pid=$!
  mkfifo "$tmp/desk" || exit 1
  "$desk" "${THERMIQA_PANEL:-0}" >"$tmp/desk" 2>"$tmp/desk.log" &
  panel_pid=$!
  said=""
  read -r -t 60 said <"$tmp/desk"
  if [ "$said" != "ready" ]; then
    echo "own_display: the desktop did not come up:" >&2
    cat "$tmp/desk.log" "$tmp/wm.log" >&2
    exit 1
  fi
fi

"$@" &
suite_pid=$!
wait "$suite_pid"
status=$?
suite_pid=""
exit $status
