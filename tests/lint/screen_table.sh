#!/bin/sh
# A lint: the table of screens that docs/architecture.md shows is the one in
# app/screens.table, line for line, in its order.
#   tests/lint/screen_table.sh SOURCE_DIR
set -eu
root=$1
table=$(sed 's/#.*//' "$root/app/screens.table" | awk 'NF { print $1, $2, $3 }')
shown=$(grep -E '^\| [0-9]+ \| `' "$root/docs/architecture.md" | tr -d '`' | awk -F' *\\| *' '{ print $3, $4, $5 }')
if [ "$table" != "$shown" ]; then
  echo "docs/architecture.md shows another table of screens than app/screens.table:"
  printf '%s\n' "$table" > /tmp/screen_table.$$ ; printf '%s\n' "$shown" | diff /tmp/screen_table.$$ - || true
  rm -f /tmp/screen_table.$$
  exit 1
fi
