#!/usr/bin/env bash
# Takes the screenshot tour: builds the program, copies the staged run
# directory to a temporary folder, and runs the tour there under xvfb-run.
#   tools/screenshots/take.sh [output dir] [--all [codes...]]   (default: docs/screenshots)
# --all walks every page in five languages (en de ru ja zh_CN, or the codes
# given) at two window sizes, one folder each, for a person to look at (not
# for the README).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
shift || true
build="${THERMIQA_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMIQA_TESTS=OFF
fi
cmake --build "$build" --target thermiqa thermiqa_screenshots thermiqa_dual_samples
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -a "$build/run/." "$work/"
rm -f "$work/ui_settings.ini" "$work"/qm310_asic_384_640/Settings.ini
mkdir -p "$out"
tour="$(find "$build/tools/screenshots" -name thermiqa_screenshots -type f | head -1)"
cd "$work"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$tour" "$out" "$@"
# Smaller files where the Debian optimiser is installed.
if command -v optipng >/dev/null; then
  optipng -quiet -o2 "$out"/*.png
fi
