#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server with a window manager.
# XVFB_OPTIONS adds to the server's options.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# Nothing of the user's own desktop takes part, and nothing is left in it.
unset WAYLAND_DISPLAY GDK_BACKEND GDK_SCALE GDK_DPI_SCALE
unset GTK_MODULES GTK_IM_MODULE GTK_THEME GTK_USE_PORTAL
export XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch XDG_CACHE_HOME=$scratch
export DBUS_SESSION_BUS_ADDRESS=disabled: GIO_USE_VFS=local GIO_USE_VOLUME_MONITOR=unix
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8
export LSAN_OPTIONS="suppressions='$(realpath "$(dirname "$0")")/library-leaks.txt':print_suppressions=0"

# GCC 12's leak checker can crash on the thread-local storage of libraries that are loaded late
# (google/sanitizers#1322).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0

# Each of the two writes a line to this pipe when it is ready.
mkfifo "$scratch/ready"
exec 3<>"$scratch/ready"
await() {
    read -r -t 60 -u 3 || { echo "$1 did not start" >&2 && exit 1; }
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -r -noreset -nolisten tcp ${XVFB_OPTIONS:-} &>/dev/null &
await Xvfb
export DISPLAY=:$REPLY
openbox --sm-disable --startup "sh -c 'echo >$scratch/ready'" &>/dev/null &
await openbox

"$@"
