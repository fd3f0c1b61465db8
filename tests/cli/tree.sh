#!/usr/bin/env bash
# lexora-cli tree and view on a demo installation.
# Usage: bash tree.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

make_demo "$HOME_DIR"

# Every top-level line "<caption> (<n>)" is followed by exactly n child lines of four fields.
check_shape() {
  awk -F'\t' '
    /^  / { if (NF != 4) { print "bad child line: " $0; exit 1 } ; seen++; next }
    { if (NR > 1 && seen != want) { print "wrong child count under " top; exit 1 }
      if (match($0, / \(([0-9]+)\)$/) == 0) { print "bad top line: " $0; exit 1 }
      want = substr($0, RSTART + 2, RLENGTH - 3) + 0; seen = 0; top = $0 }
    END { if (seen != want) { print "wrong child count under " top; exit 1 } }' "$1"
}

"$CLI" --home "$HOME_DIR" tree remedy >"$WORK/remedy"
"$CLI" --home "$HOME_DIR" tree title >"$WORK/title"
check_shape "$WORK/remedy" || fail "tree remedy shape"
check_shape "$WORK/title" || fail "tree title shape"

# The same texts in both views: (MMId, LibId, RemId) of every remedy text.
grep -P '^  ' "$WORK/remedy" | cut -f2- | sort >"$WORK/remedy.ids"
awk -F'\t' '/^  /' "$WORK/title" | cut -f2- | sort >"$WORK/title.all"
grep -Fxf "$WORK/remedy.ids" "$WORK/title.all" | cmp -s - "$WORK/remedy.ids" || fail "remedy texts differ between the views"

# In the view by remedy all children of a remedy carry the same RemId.
awk -F'\t' '!/^  / { id = "" ; next } { if (id != "" && $4 != id) exit 1; id = $4 }' "$WORK/remedy" \
  || fail "children of one remedy with different RemIds"

# Pick the first library of package 1 in the view by title, disable it in its package
# database, and it disappears from both views.
line="$(grep -m1 -v '^  ' "$WORK/title")"
first_child="$(sed -n 2p "$WORK/title")"
mmid="$(cut -f2 <<<"$first_child")"
libid="$(cut -f3 <<<"$first_child")"
pack="$(ls "$HOME_DIR"/mmdata"$mmid".db3)"
key="$(grep -E "^package\.$(basename "$pack")=" "$HOME_DIR/mmkeys.cfg" | cut -d= -f2-)"
[ -n "$key" ] || key="$(grep -E '^package\.\*=' "$HOME_DIR/mmkeys.cfg" | cut -d= -f2-)"
sqlcipher "$pack" "PRAGMA key='$key'; UPDATE Library SET LibEnabled=0 WHERE LibId=$libid;" >/dev/null
"$CLI" --home "$HOME_DIR" tree title >"$WORK/title2"
grep -qxF "$line" "$WORK/title2" && fail "disabled library still listed: $line"
[ "$(grep -vc '^  ' "$WORK/title2")" -eq $(( $(grep -vc '^  ' "$WORK/title") - 1 )) ] || fail "more than one library went away"
"$CLI" --home "$HOME_DIR" tree remedy >"$WORK/remedy2"
grep -qP "^  .*\t$mmid\t$libid\t" "$WORK/remedy2" && fail "texts of the disabled library still under remedies"
check_shape "$WORK/remedy2" || fail "tree remedy shape after disabling"

# view: the stored document with the paragraph rule.
child="$(grep -m1 -P '^  ' "$WORK/title2")"
read -r m l f < <(cut -f2- <<<"$child" | tr '\t' ' ')
"$CLI" --home "$HOME_DIR" view "$m" "$l" "$f" >"$WORK/doc"
grep -q 'p { font-size:11pt; margin-bottom:15px;}' "$WORK/doc" || fail "no paragraph rule in $(head -c 300 "$WORK/doc")"
grep -q '</html>' "$WORK/doc" || fail "document incomplete"

# A text stored with a byte-order mark (the demo writes some) starts with three blanks instead.
bom="$(sqlcipher "$pack" "PRAGMA key='$key'; SELECT LibId, FragId FROM LibText WHERE hex(substr(FragText, 1, 3))='EFBBBF' LIMIT 1;" | tail -1)"
[ -n "$bom" ] || fail "no text with a byte-order mark in package $mmid"
"$CLI" --home "$HOME_DIR" view "$mmid" "${bom%|*}" "${bom#*|}" >"$WORK/bomdoc"
start="$(head -c 4 "$WORK/bomdoc" | od -An -tx1 | tr -d ' \n')"
[ "$start" = "2020203c" ] || fail "byte-order mark not blanked: $start"

# A fragment without a row gives an empty document; bad arguments are usage errors.
[ -z "$("$CLI" --home "$HOME_DIR" view 1 999 999)" ] || fail "missing fragment not empty"
status=0; "$CLI" --home "$HOME_DIR" view 1 x 2 2>"$WORK/err" || status=$?
[ "$status" -eq 2 ] && grep -q 'LIBID' "$WORK/err" || fail "non-numeric LIBID: exit $status"
status=0; "$CLI" --home "$HOME_DIR" view 9 1 1 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q '^error: MM package 9 is not installed' "$WORK/err" || fail "unknown package: exit $status"
status=0; "$CLI" --home "$HOME_DIR" tree authors 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "unknown view: exit $status"
echo "tree: ok"
