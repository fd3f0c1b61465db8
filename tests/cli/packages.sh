#!/usr/bin/env bash
# lexora-cli packages on a demo installation: one line per MMPacks row.
# Usage: bash packages.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

make_demo "$HOME_DIR"
HOME_DIR="$(cd "$HOME_DIR" && pwd -P)"
TAB=$'\t'
# The generator indexes every package.
{
  echo "1${TAB}Classic Materia Medica${TAB}$HOME_DIR/mmdata1.db3${TAB}yes${TAB}present"
  echo "2${TAB}European Texts & Lectures${TAB}$HOME_DIR/mmdata2.db3${TAB}yes${TAB}present"
  echo "3${TAB}Clinical Notes${TAB}$HOME_DIR/mmdata3.db3${TAB}yes${TAB}present"
} >"$WORK/expected"
"$CLI" --home "$HOME_DIR" packages >"$WORK/out" || fail "exit status $?"
cmp -s "$WORK/out" "$WORK/expected" || fail "fresh installation: $(cat "$WORK/out")"

# An indexed package, a missing file and a package outside the folder.
sql "UPDATE MMPacks SET MMCompiled=(MMID=3)"
rm "$HOME_DIR/mmdata2.db3"
sql "INSERT INTO MMPacks VALUES (5, 'Elsewhere', '/nonexistent/x.db3', 0)"
{
  echo "1${TAB}Classic Materia Medica${TAB}$HOME_DIR/mmdata1.db3${TAB}no${TAB}present"
  echo "2${TAB}European Texts & Lectures${TAB}$HOME_DIR/mmdata2.db3${TAB}no${TAB}missing"
  echo "3${TAB}Clinical Notes${TAB}$HOME_DIR/mmdata3.db3${TAB}yes${TAB}present"
  echo "5${TAB}Elsewhere${TAB}/nonexistent/x.db3${TAB}no${TAB}missing"
} >"$WORK/expected"
"$CLI" --home "$HOME_DIR" packages >"$WORK/out" || fail "exit status $?"
cmp -s "$WORK/out" "$WORK/expected" || fail "changed installation: $(cat "$WORK/out")"

RC=0
"$CLI" --home "$HOME_DIR" packages extra 2>/dev/null || RC=$?
[ "$RC" -eq 2 ] || fail "an argument gave exit status $RC, not 2"
echo "packages: ok"
