#!/bin/sh
# The installed game's command. The game finds its font, intro clip and music
# beside it, in the folder it runs in, so start it in the folder holding them,
# wherever the player starts it from. Both folders are found from this
# script's own place, so any install prefix works.
set -eu
prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
cd "$prefix/@TARNVALE_DATA_DIR@"
exec "$prefix/@TARNVALE_LIBEXEC_DIR@/tarnvale" "$@"
