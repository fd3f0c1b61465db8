#!/usr/bin/env bash
# lexora-cli options (and the command-line framework) on a fresh demo installation.
# Usage: bash options.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

# Runs one SQL statement on config.db3 (it has no key).
sql() {
  if command -v sqlcipher >/dev/null; then
    sqlcipher "$HOME_DIR/config.db3" "$1"
  else
    python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); r=c.execute(sys.argv[2]).fetchall(); c.commit(); [print("|".join(map(str,x))) for x in r]' \
      "$HOME_DIR/config.db3" "$1"
  fi
}

make_demo "$HOME_DIR"

# The demo refuses to overwrite an installation.
if "$DEMO" "$HOME_DIR" 2>"$WORK/err"; then fail "demo overwrote an installation"; fi
grep -q '^error: .*config.db3' "$WORK/err" || fail "no clear error on overwrite: $(cat "$WORK/err")"

# --scale multiplies every package's books; a scale out of range is refused, naming the option.
"$DEMO" "$WORK/scaled" --scale 2 >"$WORK/scaled.txt"
books() { sed -n 's/.*packages: [0-9]*, books: \([0-9]*\),.*/\1/p' "$1"; }
"$DEMO" "$WORK/plain" >"$WORK/plain.txt"
[ -n "$(books "$WORK/plain.txt")" ] && [ "$(books "$WORK/scaled.txt")" -eq $(($(books "$WORK/plain.txt") * 2)) ] \
  || fail "--scale 2: $(books "$WORK/scaled.txt") books against $(books "$WORK/plain.txt")"
for bad in 0 17 x +2; do
  if "$DEMO" "$WORK/bad" --scale "$bad" 2>"$WORK/err"; then fail "--scale $bad accepted"; fi
  grep -q -- '--scale must be a number from 1 to 16' "$WORK/err" || fail "--scale $bad: $(cat "$WORK/err")"
done
[ ! -e "$WORK/bad/config.db3" ] || fail "a refused --scale left an installation"
rm -rf "$WORK/scaled" "$WORK/plain"

# Options in save order with the installation's values.
"$CLI" --home "$HOME_DIR" options >"$WORK/out"
[ "$(wc -l <"$WORK/out")" -eq 31 ] || fail "expected 31 options, got $(wc -l <"$WORK/out")"
[ "$(sed -n 1p "$WORK/out")" = "RunMaximized=FALSE" ] || fail "first line: $(sed -n 1p "$WORK/out")"
[ "$(sed -n 7,10p "$WORK/out" | cut -d= -f1 | tr '\n' ' ')" = "MMListFontSize MMHeadingFontSize MMNormalFontSize MMTabSheetFontSize " ] \
  || fail "font sizes out of save order"
grep -qx 'MMSearchSentences=0' "$WORK/out" || fail "MMSearchSentences not 0"
grep -qx 'MMNormalFontName=DejaVu Serif' "$WORK/out" || fail "normal font"
grep -qx 'MMDisplayZoomValue=100' "$WORK/out" || fail "zoom"
grep -qx 'InterfaceLanguage=' "$WORK/out" || fail "the window's language is not the system's"

# LEXORA_HOME works like --home.
LEXORA_HOME="$HOME_DIR" "$CLI" options | cmp -s - "$WORK/out" || fail "LEXORA_HOME gives other output"

# A changed row shows; the older Boolean text of the search type reads as its number.
sql "UPDATE Options SET ValueStr='Caf''e Sans' WHERE PropertyName='MMListFontName'"
sql "UPDATE Options SET ValueStr='FALSE' WHERE PropertyName='MMSearchSentences'"
"$CLI" --home "$HOME_DIR" options >"$WORK/out"
grep -qx "MMListFontName=Caf'e Sans" "$WORK/out" || fail "changed font not shown"
grep -qx 'MMSearchSentences=1' "$WORK/out" || fail "FALSE should read as 1"

# A missing AutoSuggest row comes back as TRUE, in the table too.
sql "DELETE FROM Options WHERE PropertyName='AutoSuggest'"
sql "UPDATE Options SET ValueStr='true' WHERE PropertyName='RunMaximized'"
"$CLI" --home "$HOME_DIR" options >"$WORK/out"
grep -qx 'AutoSuggest=TRUE' "$WORK/out" || fail "AutoSuggest not TRUE"
grep -qx 'RunMaximized=FALSE' "$WORK/out" || fail "lower-case true must read as FALSE"
[ "$(sql "SELECT ValueStr FROM Options WHERE PropertyName='AutoSuggest'")" = "TRUE" ] || fail "AutoSuggest row not inserted"

# A bad integer is an error naming value and key: exit 1, nothing on stdout.
sql "UPDATE Options SET ValueStr='12a' WHERE PropertyName='MMNormalFontSize'"
status=0
"$CLI" --home "$HOME_DIR" options >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] || fail "bad integer: exit $status"
grep -q "^error: '12a' is not a valid integer value.*MMNormalFontSize" "$WORK/err" || fail "bad integer message: $(cat "$WORK/err")"

# Framework: usage errors exit 2, a missing installation exits 1 naming config.db3.
status=0; "$CLI" 2>"$WORK/err" || status=$?
[ "$status" -eq 2 ] && grep -q '^usage: lexora-cli' "$WORK/err" || fail "no command: exit $status"
status=0; "$CLI" --home "$HOME_DIR" no-such-command 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "unknown command: exit $status"
status=0; "$CLI" --bogus options 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "unknown option: exit $status"
status=0; "$CLI" --home "$HOME_DIR" options extra 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "extra argument: exit $status"
status=0; "$CLI" --home "$WORK/nothing" options 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q "^error: .*$WORK/nothing/config.db3" "$WORK/err" || fail "missing installation: exit $status"
grep -q '^  options' <<<"$("$CLI" --help)" || fail "--help does not list options"
"$CLI" --version | grep -Eq '^lexora-cli [0-9]+\.[0-9]+' || fail "--version"
echo "options: ok"
