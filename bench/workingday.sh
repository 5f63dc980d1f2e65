#!/usr/bin/env bash
# The memory of an inspector's working day: bench_workingday runs the real
# window and hub on the simulated camera through CYCLES cycles (camera
# picked again, palette, point, line, rectangle and circle, a curve saved as
# a workbook every other cycle, a snapshot, a recording played to its end in
# the album's player, the snapshot opened and its PDF report written) and
# prints "cycle seconds rss_mib anon_mib heap_in_use_mib heap_free_mib" after
# each report, then the slopes over the last 20 cycles. A bounded program
# rises by at most 0.1 MiB a cycle there, its heap in use level.
#   bench/workingday.sh [cycles] [recording seconds...]   (default 40 cycles of 5..8 s recordings)
# THERMIQA_BUILD_DIR picks the build (default build-bench: an optimised
# build with -DTHERMIQA_BENCH=ON -DTHERMIQA_TESTS=ON); the program's own
# log lines go to workingday.log in the current directory; WORKINGDAY_WRAPPER
# runs the driver under a tool ("heaptrack -o day").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${THERMIQA_BUILD_DIR:-$root/build-bench}"
cmake --build "$build" --target bench_workingday >/dev/null
driver="$build/bench/workingday/bench_workingday"
QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="qt.qpa.*=false" LP_NUM_THREADS="${LP_NUM_THREADS:-2}" \
  xvfb-run -a -s "-screen 0 1920x1080x24" ${WORKINGDAY_WRAPPER:-} "$driver" "$@" 2> workingday.log \
  | grep --line-buffered -E "^([0-9]|cycle |slopes |rss )"
