#!/bin/sh
# The installed game's command. The game finds its font, intro clip and music
# beside it, in the folder it runs in, so start it in the folder holding them,
# wherever the player starts it from. Both folders are found from this
# script's own place, so any install prefix works.
#   tarnvale                 plays the game
#   tarnvale --record FILE   plays it while writing what the player does to
#                            FILE, for a fault report (the scenario recorder)
set -eu
prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
data="$prefix/@TARNVALE_DATA_DIR@"
programs="$prefix/@TARNVALE_LIBEXEC_DIR@"
if [ "${1:-}" = --record ]; then
    [ $# -eq 2 ] || { echo "usage: tarnvale --record FILE" >&2; exit 2; }
    [ -x "$programs/tarnvale-scenario" ] || { echo "tarnvale: this build has no recorder" >&2; exit 2; }
    # The recording is named from where the player started the command.
    exec "$programs/tarnvale-scenario" --record "$2" --workdir "$data"
fi
cd "$data"
exec "$programs/tarnvale" "$@"
