#!/usr/bin/env bash
# A game between two netplay_peer processes on 127.0.0.1: the host and the joining
# computer, each over a league copy of its own, play to the end and write their
# final states, which must be the same.
#   run_netplay.sh <netplay_peer> <work-dir>
set -euo pipefail
peer="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
"$peer" host "$work/port" "$work/host.dump" 240000 4101 > "$work/host.log" 2>&1 &
host=$!
status=0
"$peer" join "$work/port" "$work/client.dump" 240000 > "$work/client.log" 2>&1 || status=$?
wait "$host" || status=$?
if [ "$status" -ne 0 ]; then
  echo "a peer failed ($status)"; tail -n 5 "$work/host.log" "$work/client.log"; exit 1
fi
cmp "$work/host.dump" "$work/client.dump" || { diff "$work/host.dump" "$work/client.dump" | head -20; exit 1; }
head -3 "$work/host.dump"
