#!/usr/bin/env bash
# Plays the real program in a real window: clicks through the comic and into the hall, and listens to it.
# Also tries the starts that must be refused. Run under xvfb-run, with the program as the argument.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; cat "$work/log" >&2; exit 1; }
eventually() { for _ in $(seq 300); do "$@" && return; sleep 0.2; done; return 1; }

export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
"$game" --data "$work/data" --size 375x667 2>"$work/log" &
player=$!

window() { xdotool search --onlyvisible --pid $player 2>/dev/null | tail -n 1 | grep .; }
eventually window >/dev/null || fail "No window opened."
xdotool getwindowgeometry "$(window)" | grep -q 375x667 || fail "The window is not the size asked for."

# The comic takes these clicks first, then the enter button.
click_until_entered() {
  xdotool mousemove --window "$(window)" 187 558 click 1
  grep -q 进入武馆 "$work/log"
}
eventually click_until_entered || fail "Clicks did not lead into the hall."
[[ $(tr -d '\0' <"$work/sound.raw" | wc -c) -gt 10000 ]] || fail "Nothing was played."

refused() { # what the message must say, then the arguments
  local said
  ! said=$(SDL_AUDIODRIVER=dummy timeout 60 "$game" "${@:2}" 2>&1) && [[ $said == *"$1"* ]] || fail "Not refused for \"$1\": $said"
}
refused "already running" --data "$work/data"
sed 's/^codec_key.*/codec_key = short/' "$(dirname "$game")/settings.ini" >"$work/bad.ini"
refused "codec_key" --data "$work/other" --settings "$work/bad.ini"
kill -0 $player || fail "The game stopped."
