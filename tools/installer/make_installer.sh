#!/usr/bin/env bash
# Builds "setup.run", a self-contained installer of a staged run directory,
# and, given the release key, its detached Ed25519 signature "setup.run.sig"
# that the program checks before it starts a downloaded installer.
#
#   make_installer.sh <run dir> <output setup.run> [private key .pem]
#
# The installer unpacks into $THERMIQA_PREFIX (default
# ~/.local/share/thermiqa) and keeps the user's own files there
# (ui_settings.ini, Common.ini, the album and records).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 <run dir> <output setup.run> [private key .pem]" >&2
  exit 2
fi
run_dir="$1"
out="$2"
key="${3:-}"
[ -d "$run_dir" ] || { echo "make_installer: no folder $run_dir" >&2; exit 1; }

payload="$(mktemp)"
trap 'rm -f "$payload"' EXIT
tar -C "$run_dir" --exclude='./ui_settings.ini' --exclude='./Common.ini' --exclude='./logs' \
    --exclude='./record' --exclude='./capture' -czf "$payload" .

cat > "$out" <<'HEADER'
#!/bin/sh
# Thermiqa installer: unpacks the program into $THERMIQA_PREFIX
# (default ~/.local/share/thermiqa).
set -e
prefix="${THERMIQA_PREFIX:-$HOME/.local/share/thermiqa}"
mkdir -p "$prefix"
line=$(awk '/^__THERMIQA_PAYLOAD__$/ { print NR + 1; exit 0 }' "$0")
tail -n +"$line" "$0" | tar -xzf - -C "$prefix"
echo "Thermiqa installed in $prefix"
exit 0
__THERMIQA_PAYLOAD__
HEADER
cat "$payload" >> "$out"
chmod 755 "$out"

if [ -n "$key" ]; then
  openssl pkeyutl -sign -rawin -inkey "$key" -in "$out" -out "$out.sig"
  echo "make_installer: wrote $out and $out.sig"
else
  echo "make_installer: wrote $out (unsigned: the program will not run it)"
fi
