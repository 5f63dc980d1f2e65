#!/usr/bin/env bash
# The memory of a long working session: the screenshot tour's walker repeats
# a user's cycle (camera, snapshot, 3 s recording, album, snapshot opened
# with its heat map, the four newest recordings played one after the other,
# the dual-light picture fused, camera again) in one run of the program
# and prints "cycle seconds rss_mib" after each (all, anonymous, mapped from
# files). A bounded program levels
# off after the first cycles.
#   bench/memory_walk.sh [cycles] (default 20; THERMIQA_BUILD_DIR picks the build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cycles="${1:-20}"
build="${THERMIQA_BUILD_DIR:-$root/build}"
cmake --build "$build" --target thermiqa thermiqa_screenshots thermiqa_dual_samples >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -a "$build/run/." "$work/"
rm -f "$work/ui_settings.ini" "$work"/qm310_asic_384_640/Settings.ini
tour="$(find "$build/tools/screenshots" -name thermiqa_screenshots -type f | head -1)"
cd "$work"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$tour" "$work" --walk "$cycles" \
  2> "$work/walk.log" | grep --line-buffered -E "^[0-9c]" || { tail -20 "$work/walk.log" >&2; exit 1; }
