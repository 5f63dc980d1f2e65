#!/usr/bin/env bash
# Takes the screenshot tour: builds the program, copies the staged run
# directory to a temporary folder, and runs the tour there under xvfb-run.
#   tools/screenshots/take.sh [output dir] [--all [codes...]]   (default: docs/screenshots)
# --all walks every page, menu, tool tip, dialog and window in five languages
# (en de ru ja zh_CN, or the codes given) at two window sizes and on screens
# of 96 and 100 dpi, one folder each (<code>_<size>_<dpi>dpi), for a person
# to look at (not for the README). The two resolutions run side by side.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
shift || true
build="${THERMIQA_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMIQA_TESTS=OFF
fi
cmake --build "$build" --target thermiqa thermiqa_screenshots thermiqa_dual_samples
mkdir -p "$out"
tour="$(find "$build/tools/screenshots" -name thermiqa_screenshots -type f | head -1)"
works=()
trap 'rm -rf "${works[@]}"' EXIT

# One run of the tour in a fresh copy of the run directory on a virtual
# screen of the resolution given.
#   run_tour <dpi> <tour arguments...>
run_tour() {
  local dpi="$1" work="$2"
  shift 2
  cp -a "$build/run/." "$work/"
  rm -f "$work/ui_settings.ini" "$work"/qm310_asic_384_640/Settings.ini
  (cd "$work" && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi $dpi" "$tour" "$out" "$@")
}

if [ "${1:-}" = --all ]; then
  pids=()
  for dpi in 96 100; do
    work="$(mktemp -d)"
    works+=("$work")
    run_tour "$dpi" "$work" "$@" > "$out/tour_${dpi}dpi.log" 2>&1 &
    pids+=($!)
    # xvfb-run picks its display once the first server holds its own.
    sleep 5
  done
  status=0
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  grep -h -E '^(screenshots|FAILED)' "$out"/tour_*dpi.log >&2 || true
  exit $status
fi
work="$(mktemp -d)"
works+=("$work")
run_tour 96 "$work" "$@"
# Smaller files where the Debian optimiser is installed.
if command -v optipng >/dev/null; then
  optipng -quiet -o2 "$out"/*.png
fi
