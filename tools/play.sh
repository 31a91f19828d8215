#!/bin/sh
# Starts the built game from its own folder, where the font, the intro clip
# and the music folder ship beside it.
set -eu
cd "$(dirname "$0")/../build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Tarnvale needs a graphical desktop, and none was found (DISPLAY is not set).
Start it from a desktop session, or play it on a virtual display, for example:
    xvfb-run -a -s '-screen 0 1024x768x24' make play
and look at it with a VNC viewer or take screenshots with `import -window root`.
MSG
  exit 1
fi
exec ./tarnvale
