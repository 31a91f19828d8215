#!/bin/sh
# Makes the README's screenshots, docs/screenshots/*.png, with the built
# scenario runner (run `make build` first): the steps and the shots are in
# docs/screenshots/screenshots.scn.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
exec "$root/build/tarnvale-scenario" "$root/docs/screenshots/screenshots.scn"
