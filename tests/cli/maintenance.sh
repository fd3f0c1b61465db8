#!/usr/bin/env bash
# lexora-cli import-html, reprocess and misspellings on a demo installation.
# Usage: bash maintenance.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

make_demo "$HOME_DIR"
mkdir "$HOME_DIR/Export"
printf '<html><body>\n<p>Fear of death. Restless.</p>\n</body></html>\n' >"$HOME_DIR/Export/Mind#Aconitum_4242_1203.html"
"$CLI" --home "$HOME_DIR" import-html >"$WORK/out" 2>/dev/null || fail "import exit status $?"
[ "$(cat "$WORK/out")" = "Mind#Aconitum_4242_1203.html"$'\t'"4242"$'\t'"1203"$'\t'"Aconitum" ] || fail "import: $(cat "$WORK/out")"
grep -q '<!--^s2-->Restless' <<<"$("$CLI" --home "$HOME_DIR" view 1 4242 1203 2>/dev/null)" || fail "imported text not marked"

# A file name without LibId and FragId ends the import with an error.
printf '<html><body><p>x</p></body></html>' >"$HOME_DIR/Export/notes.htm"
set +e
"$CLI" --home "$HOME_DIR" import-html >"$WORK/out" 2>"$WORK/err"
status=$?
set -e
[ "$status" = 1 ] || fail "bad name: exit $status"
grep -q '^error: The import file name "notes.htm"' "$WORK/err" || fail "bad name: $(cat "$WORK/err")"
rm "$HOME_DIR/Export/notes.htm"

[ "$("$CLI" --home "$HOME_DIR" reprocess 4242 2>/dev/null)" = "1 texts processed" ] || fail "reprocess 4242"
[ "$("$CLI" --home "$HOME_DIR" reprocess 9999 2>/dev/null)" = "0 texts processed" ] || fail "reprocess 9999"
set +e
"$CLI" --home "$HOME_DIR" reprocess seven >/dev/null 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "reprocess seven: exit $status"

"$CLI" --home "$HOME_DIR" --yes index 1 >/dev/null 2>&1 || fail "index"
[ "$("$CLI" --home "$HOME_DIR" misspellings 2>/dev/null)" = "$HOME_DIR/werrors.txt" ] || fail "misspellings path"
[ -f "$HOME_DIR/werrors.txt" ] || fail "no werrors.txt"
echo "maintenance: ok"
