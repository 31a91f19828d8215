#!/bin/sh
# A lint over the source tree: every fixed text (tests/data/fixed_texts.txt)
# still appears word for word in the game's code or layouts, so rewording the
# lines we write never touches them.
#   tests/lint/fixed_texts.sh SOURCE_DIR
set -eu
root=$1
cd "$root"
folders="app state windows locations dialogues kit assets/layouts"
checked=0
missing=0
while IFS= read -r text; do
  case $text in ''|'#'*) continue ;; esac
  checked=$((checked + 1))
  if ! grep -rqF --include='*.cpp' --include='*.h' --include='*.json' -e "$text" $folders; then
    echo "missing: $text"
    missing=$((missing + 1))
  fi
done < tests/data/fixed_texts.txt
if [ "$checked" -lt 100 ]; then
  echo "the list of fixed texts was not read ($checked lines)"
  exit 1
fi
[ "$missing" -eq 0 ]
