#!/bin/sh
# Starts the built game from its own folder, where the font, the intro clip
# and the music folder ship beside it. Without a desktop the game itself says
# how to run it on a virtual display.
set -eu
cd "$(dirname "$0")/../build"
exec ./tarnvale
