#!/usr/bin/env bash
# Starts the program on the simulated camera under xvfb-run in a scratch copy
# of a staged run directory and records its resident memory every INTERVAL
# seconds for DURATION seconds: "seconds rss_kB" lines on stdout.
# usage: bench/rss_watch.sh RUN_DIR DURATION_S [INTERVAL_S]
set -euo pipefail
run_dir="$(cd "$1" && pwd)"
duration="${2:-3600}"
interval="${3:-10}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$run_dir"/. "$scratch"/
rm -rf "$scratch/logs"
cd "$scratch"
xvfb-run -a -s "-screen 0 1920x1080x24" ./thermiqa > "$scratch/out.log" 2>&1 &
runner=$!
pid=""
for _ in $(seq 1 100); do
  # the program is the thermiqa whose working directory is our scratch copy
  for p in $(pgrep -u "$(id -u)" -x thermiqa || true); do
    if [ "$(readlink -f /proc/$p/cwd 2>/dev/null)" = "$scratch" ]; then pid=$p; fi
  done
  if [ -n "$pid" ] && [ "$(readlink -f /proc/$pid/cwd 2>/dev/null)" = "$scratch" ]; then break; fi
  pid=""
  sleep 0.2
done
if [ -z "$pid" ]; then echo "program did not start" >&2; kill "$runner" 2>/dev/null; exit 1; fi
start=$(date +%s)
while kill -0 "$pid" 2>/dev/null; do
  now=$(( $(date +%s) - start ))
  echo "$now $(awk '/VmRSS/ {print $2}' /proc/$pid/status)"
  if [ "$now" -ge "$duration" ]; then break; fi
  sleep "$interval"
done
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
