#!/bin/sh
# The table of screens as the build reads it (tarnvale-layout-members
# --screens): a faulty line stops the build, naming the table's file and line.
#   tests/tools/screen_table.sh MEMBERS_TOOL SOURCE_DIR
set -u
tool=$1
root=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# case: the table's lines (\n between), then what the tool must say
check() {
  printf "$1\n" > "$dir/screens.table"
  message=$("$tool" --screens "$dir/screens.table" "$root" "$root/assets/layouts" "$dir/screen_table.h" 2>&1)
  status=$?
  case $message in
    *"$2"*) [ $status -ne 0 ] && return ;;
  esac
  echo "for the table \"$1\": expected a failure saying \"$2\"; got status $status, \"$message\""
  failures=$((failures + 1))
}

check 'Form1 TForm1 app/title_screen.h\nForm2 TForm9 locations/restaurant_hall.h' \
      'screens.table:2: the layout '"$root"'/assets/layouts/Form2.json is for class TForm2, not TForm9'
check '# a comment\nForm1 TForm1 app/missing_screen.h' 'screens.table:2: the header app/missing_screen.h does not exist'
check 'Form99 TForm99 app/title_screen.h' 'screens.table:1: the layout '"$root"'/assets/layouts/Form99.json does not exist'
check 'Form1 TForm1 app/title_screen.h\nForm1 TForm1 app/title_screen.h' 'screens.table:2: Form1 (TForm1) is in the table twice'
check 'Form1 TForm1' 'screens.table:1: a screen needs three columns'
check '# only a comment' 'names no screen'

# The game's own table: every line a screen, in its order.
"$tool" --screens "$root/app/screens.table" "$root" "$root/assets/layouts" "$dir/screen_table.h" || failures=$((failures + 1))
expected=$(sed 's/#.*//' "$root/app/screens.table" | awk 'NF { printf "X(%s, %s)\n", $1, $2 }')
made=$(sed -n 's/^    \(X(.*)\) \\$/\1/p' "$dir/screen_table.h")
[ "$made" = "$expected" ] || { echo "the screens made are not the table's, in its order"; failures=$((failures + 1)); }
[ $failures -eq 0 ]
