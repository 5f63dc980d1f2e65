#!/bin/sh
# Offered by the video player when a file cannot be played: installs the
# GStreamer plugins it plays H.264/MP4 and AVI with, or, where that cannot be
# done here, tells the user which Debian packages to install.
PACKAGES="gstreamer1.0-plugins-good gstreamer1.0-libav libqt5multimedia5-plugins"
TITLE="Thermiqa video codecs"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

tell() {
    if command -v zenity >/dev/null 2>&1; then
        zenity --info --title="$TITLE" --text="$1" >/dev/null 2>&1 && return
    fi
    if command -v kdialog >/dev/null 2>&1; then
        kdialog --title "$TITLE" --msgbox "$1" >/dev/null 2>&1 && return
    fi
    if command -v notify-send >/dev/null 2>&1; then
        notify-send "$TITLE" "$1" >/dev/null 2>&1 && return
    fi
    if command -v xmessage >/dev/null 2>&1; then
        xmessage -center "$1" >/dev/null 2>&1 && return
    fi
    echo "$1"
}

if [ -z "$missing" ]; then
    tell "The video codecs are installed:$(printf ' %s' $PACKAGES). A file that still does not play is damaged or in a format they do not read."
    exit 0
fi

# The package names come from the list above only, never from outside.
if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing && exit 0
elif command -v pkexec >/dev/null 2>&1; then
    pkexec apt-get install -y --no-install-recommends $missing && exit 0
fi
tell "Thermiqa could not install the video codecs. Install these packages, for example with: sudo apt-get install$missing"
exit 1
