#!/usr/bin/env bash
# A new user's own book: a brand-new per-user folder, commands that need no package, then one
# `packages build ... --install` from a folder of Markdown files, searched at once; and a
# package added with its passphrase on standard input.
# Usage: bash own_book.sh <lexora-cli> <lexora-demo>
source "$(dirname "$0")/lib/common.sh"

unset LEXORA_HOME
export XDG_DATA_HOME="$WORK/xdg"
USER_DIR="$XDG_DATA_HOME/lexora"
run() { "$CLI" "$@"; }

# An empty installation is a normal state: the commands that need no package run.
run packages >"$WORK/out" || fail "packages on a new folder: exit $?"
[ ! -s "$WORK/out" ] || fail "a new folder lists packages: $(cat "$WORK/out")"
run options >/dev/null || fail "options on a new folder"
run history >/dev/null || fail "history on a new folder"
echo "<html><body><p>He was cold. Then fever.</p></body></html>" | run mark-sentences >"$WORK/out" || fail "mark-sentences"
grep -q 'cold.‡ Then fever.‡</p>' "$WORK/out" || fail "mark-sentences output: $(cat "$WORK/out")"
[ -f "$USER_DIR/base.db3" ] || fail "the per-user folder has no base.db3"
[ "$(stat -c %a "$USER_DIR/mmkeys.cfg")" = 600 ] || fail "mmkeys.cfg is not private"
RC=0
run search fever >/dev/null 2>"$WORK/err" || RC=$?
[ "$RC" -eq 1 ] || fail "search without packages: exit $RC"
grep -qx 'error: No materia medica package is installed yet. Add one with `lexora-cli packages add FILE` or `lexora-cli packages build`, or create the demo with `lexora-demo`.' "$WORK/err" \
  || fail "search without packages said: $(cat "$WORK/err")"

# A folder of Markdown files becomes a searchable book in one command.
mkdir -p "$WORK/md/more"
printf '# Notes on fevers\n\nSudden fever after a cold wind; the patient'"'"'s thirst is great.\n\nAggr. at night.\n' >"$WORK/md/fevers.md"
printf '# Mind\n\nFear of crowds, and of the dark.\n' >"$WORK/md/more/mind.md"
run packages build "$WORK/book.db3" --title "Own Book" --author "A. Reader" --year 2026 --install "$WORK/md" \
  >"$WORK/out" 2>"$WORK/err" || fail "build --install: exit $?: $(cat "$WORK/err")"
grep -q "^$WORK/book.db3	0 remedy texts	2 chapters	MMID 1	indexed$" "$WORK/out" || fail "build said: $(cat "$WORK/out")"
run search fever >"$WORK/out" || fail "search after build"
grep -q '^1 records$' "$WORK/out" || fail "search fever: $(cat "$WORK/out")"
run search --json crowds | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["count"]==1, d' \
  || fail "search crowds"
run match-view 1 1 100001 fever | grep -q '<b>fever</b></font>' || fail "match view without the highlighted word"
SALT=$(head -c 16 "$WORK/book.db3" | od -An -tx1 | tr -d ' \n')
grep -q "^package@$SALT=" "$USER_DIR/mmkeys.cfg" || fail "the generated key is not kept by the package's salt"

# The same output again is refused unless --force; --title belongs to build.
RC=0
run packages build "$WORK/book.db3" --title "Again" "$WORK/md" 2>"$WORK/err" || RC=$?
[ "$RC" -eq 1 ] && grep -q 'exists already' "$WORK/err" || fail "an existing package file: exit $RC: $(cat "$WORK/err")"
# --force does not replace an installed package: the installation still searches it.
RC=0
run packages build "$WORK/book.db3" --title "Again" --force "$WORK/md" 2>"$WORK/err" || RC=$?
[ "$RC" -eq 1 ] && grep -q "is the file of the installed MM package \"Own Book\"" "$WORK/err" \
  || fail "--force onto an installed package: exit $RC: $(cat "$WORK/err")"
run search fever | grep -q '^1 records$' || fail "search after a refused --force"
for wrong in "--title x" "add --json $WORK/book.db3"; do
  RC=0
  run packages $wrong >/dev/null 2>&1 || RC=$?
  [ "$RC" -eq 2 ] || fail "packages $wrong: exit $RC, not 2"
done

# --json lists each text with its remedy or chapter.
run packages build --json "$WORK/three.db3" --title "Three" "$WORK/md" | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert [(t["title"], t["fragid"], t["remedy"]) for t in d["texts"]] == [("Notes on fevers", 100001, False), ("Mind", 100002, False)], d
assert d["unmatched"] == ["Notes on fevers", "Mind"], d' || fail "build --json"

# A package whose passphrase only its maker knows: asked for on standard input.
echo "shared secret" | run packages build "$WORK/two.db3" --title "Two" --passphrase-stdin "$WORK/md/more" >/dev/null \
  || fail "build with a given passphrase"
RC=0
run packages add "$WORK/two.db3" 2>"$WORK/err" || RC=$?
[ "$RC" -eq 1 ] && grep -q 'give its passphrase on standard input' "$WORK/err" || fail "add without a key: $(cat "$WORK/err")"
RC=0
echo "wrong secret" | run packages add --passphrase-stdin "$WORK/two.db3" 2>"$WORK/err" || RC=$?
[ "$RC" -eq 1 ] && grep -q 'wrong passphrase' "$WORK/err" || fail "a wrong passphrase: $(cat "$WORK/err")"
SALT2=$(head -c 16 "$WORK/two.db3" | od -An -tx1 | tr -d ' \n')
! grep -q "^package@$SALT2=" "$USER_DIR/mmkeys.cfg" || fail "a wrong passphrase was stored"
echo "shared secret" | run --yes packages add --passphrase-stdin "$WORK/two.db3" >"$WORK/out" 2>/dev/null || fail "add with the passphrase"
grep -q "^2	Two	$WORK/two.db3	yes$" "$WORK/out" || fail "add said: $(cat "$WORK/out")"
run search --json dark | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["count"]==2, d' || fail "search both packages"
echo "own book: ok"
