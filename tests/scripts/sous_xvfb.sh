#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb), with the platform
# xcb: the focus and the windows in front then move as on a screen.
# Usage: sous_xvfb.sh <program> [arguments...]
set -u
fichier=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$fichier" 2>/dev/null &
serveur=$!
# It writes its display number once it takes clients: waited for as long as
# it runs, however loaded the machine (two minutes at most, for a stuck one).
for _ in $(seq 2400); do
  [ -s "$fichier" ] && break
  kill -0 "$serveur" 2>/dev/null || break
  sleep 0.05
done
ecran=$(head -n 1 "$fichier")
rm -f "$fichier"
if [ -z "$ecran" ]; then
  echo "Xvfb did not start" >&2
  kill "$serveur" 2>/dev/null
  exit 1
fi
DISPLAY=":$ecran" QT_QPA_PLATFORM=xcb "$@"
code=$?
kill "$serveur" 2>/dev/null
wait "$serveur" 2>/dev/null
exit $code
