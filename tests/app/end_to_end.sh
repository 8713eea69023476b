#!/usr/bin/env bash
# Works the real program from outside, with real keys and the real choosers: opens a motion, exports
# and records it, and quits. Arguments: the program and the sample motion.
set -euo pipefail
program=$1
sample=$2

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
motions="$scratch/my motions"
mkdir "$motions" "$scratch/pictures"
cp "$sample" "$motions/walk.bvh"

wait_until() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting until: $*" && cat "$scratch/output" && exit 1
        fi
        sleep 0.1
    done
}

is_active() {
    [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]
}

# A chooser ignores Return while it is still reading a folder; the main window always does.
confirmed() {
    xdotool key Return
    is_active "WX Saltaro"
}

# Arguments: the shortcut, the chooser's title and the path to type.
choose() {
    xdotool key "$1"
    wait_until is_active "$2"
    xdotool key ctrl+l
    xdotool type "$3"
    wait_until confirmed
}

cd /
"$program" &>"$scratch/output" &
pid=$!
wait_until is_active "WX Saltaro"

choose o "Open a motion file" "$motions/walk.bvh"
xdotool key s ctrl+Right

choose e "Choose output directory" "$motions/"
wait_until test -s "$motions/walk35.inc"
grep -q '^cylinder' "$motions/walk00.inc"

choose d "Choose output directory" "$scratch/pictures/"
wait_until test -s "$scratch/pictures/walk35.png"

xdotool key ctrl+Left alt+x
wait "$pid"

if [[ -s $scratch/output ]]; then
    echo "The program printed:" && cat "$scratch/output" && exit 1
fi
