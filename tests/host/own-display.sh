#!/usr/bin/env bash
# Runs a command on an X server of its own: a screen of the given size, no window manager and no
# other program's windows or pointer moves. The server picks a free display number itself and says
# which, so runs started side by side never race for one.
set -euo pipefail

screen="$1"
shift

number_file="$(mktemp)"
# -noreset, as on every display the tests start: a server that resets when its last client leaves
# drops any client that connected in that moment.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3> "$number_file" 2> /dev/null &
server=$!
trap 'kill "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; rm -f "$number_file"' EXIT

for _ in $(seq 200); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2> /dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$number_file" ] || { echo "Xvfb gave no display number" >&2; exit 1; }

status=0
DISPLAY=":$(head -n 1 "$number_file")" "$@" || status=$?
exit "$status"
