#!/usr/bin/env bash
# lexora-cli libraries, packages add|delete and synonyms update on a demo installation; the
# update downloads from a python3 web server on 127.0.0.1 started here.
# Usage: bash options_commands.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"
SERVER_PID=""
trap '[ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null; rm -rf "$WORK"' EXIT

make_demo "$HOME_DIR"
H="$(cd "$HOME_DIR" && pwd -P)"
run() { "$CLI" --home "$H" "$@"; }
# status_of CMD...: runs CMD with stdout in $WORK/out and stderr in $WORK/err, prints the exit status.
status_of() { set +e; "$@" >"$WORK/out" 2>"$WORK/err"; echo $? >"$WORK/status"; set -e; cat "$WORK/status"; }
stored() {
  python3 -c 'import sqlite3,sys; print("\n".join("|".join(map(str,r)) for r in sqlite3.connect(sys.argv[1]).execute(sys.argv[2])))' \
    "$H/config.db3" "$1"
}

# --- libraries ---------------------------------------------------------------------------
run libraries >"$WORK/libs" 2>/dev/null
count=$(wc -l <"$WORK/libs")
[ "$count" -gt 5 ] || fail "libraries: $(cat "$WORK/libs")"
awk -F'\t' 'NF != 8 || ($2 != 0 && $2 != 1) { print "bad line: " $0; exit 1 }' "$WORK/libs" || fail "libraries shape"

first="$(head -1 "$WORK/libs" | cut -f3,4 --output-delimiter=:)"
second="$(sed -n 2p "$WORK/libs" | cut -f3,4 --output-delimiter=:)"
run libraries --move "$first" bottom >"$WORK/moved" 2>/dev/null
[ "$(tail -1 "$WORK/moved" | cut -f3,4 --output-delimiter=:)" = "$first" ] || fail "move to bottom: $(cat "$WORK/moved")"
[ "$(head -1 "$WORK/moved" | cut -f3,4 --output-delimiter=:)" = "$second" ] || fail "move to bottom shifted: $(head -2 "$WORK/moved")"
[ "$(cut -f1 "$WORK/moved" | paste -sd,)" = "$(seq -s, 1 "$count")" ] || fail "orders after the move: $(cut -f1 "$WORK/moved" | paste -sd,)"
# The last row down and the first row up change nothing; the order is kept across runs.
run libraries --move "$first" down >"$WORK/again" 2>/dev/null
cmp -s "$WORK/moved" "$WORK/again" || fail "last row down changed the list"
run libraries --move="$second" up >"$WORK/again" 2>/dev/null
cmp -s "$WORK/moved" "$WORK/again" || fail "first row up changed the list"
run libraries --move "$first" top >"$WORK/back" 2>/dev/null
[ "$(head -1 "$WORK/back" | cut -f3,4 --output-delimiter=:)" = "$first" ] || fail "move to top: $(head -2 "$WORK/back")"

# Disabling a library takes it out of the tree; enabling brings it back.
caption="$(head -1 "$WORK/back" | awk -F'\t' '{ print ($5 == "" ? $6 : $5 ": " $6) }')"
run tree title >"$WORK/tree" 2>/dev/null
grep -qF "$caption (" "$WORK/tree" || fail "\"$caption\" not in the tree"
run libraries --disable "$first" >"$WORK/off" 2>/dev/null
[ "$(head -1 "$WORK/off" | cut -f2)" = 0 ] || fail "disable: $(head -1 "$WORK/off")"
run tree title >"$WORK/tree" 2>/dev/null
grep -qF "$caption (" "$WORK/tree" && fail "a disabled library is still in the tree"
run libraries --json --enable "$first" >"$WORK/json" 2>/dev/null
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d[0]["enabled"] is True and d[0]["order"] == 1, d[0]' "$WORK/json" \
  || fail "json: $(head -c 300 "$WORK/json")"

for args in "--move 1:x up" "--move $first sideways" "--move $first" "--enable" "--bogus"; do
  # shellcheck disable=SC2086
  [ "$(status_of run libraries $args)" = 2 ] || fail "libraries $args: status $(cat "$WORK/status")"
done
[ "$(status_of run libraries --disable 9:999)" = 1 ] || fail "unknown library: status $(cat "$WORK/status")"
grep -qx 'error: MM package 9 has no library 999.' "$WORK/err" || fail "unknown library: $(cat "$WORK/err")"

# --- packages add / delete ---------------------------------------------------------------
[ "$(status_of run packages delete 1)" = 1 ] || fail "deleting package 1: status $(cat "$WORK/status")"
grep -qx 'error: Main MM package cannot be deleted.' "$WORK/err" || fail "deleting package 1: $(cat "$WORK/err")"
[ "$(status_of run packages delete 3)" = 0 ] || fail "packages delete 3: $(cat "$WORK/err")"
[ "$(stored 'SELECT MMID FROM MMPacks ORDER BY MMID' | paste -sd,)" = "1,2" ] || fail "after delete: $(stored 'SELECT * FROM MMPacks')"
[ -f "$H/mmdata3.db3" ] && [ -f "$H/mmsindex3.idx" ] || fail "deleting removed files"

[ "$(status_of run --no packages add "$H/mmdata3.db3")" = 0 ] || fail "packages add: $(cat "$WORK/err")"
[ "$(cat "$WORK/out")" = "3	Clinical Notes	$H/mmdata3.db3	no" ] || fail "packages add output: $(cat "$WORK/out")"
grep -q '^question: MM package file "Clinical Notes" is not indexed\.' "$WORK/err" || fail "indexing question: $(cat "$WORK/err")"
grep -q '^question: Do you wish to start indexing the MM package now?.* -> no$' "$WORK/err" || fail "indexing answer: $(cat "$WORK/err")"
[ "$(stored 'SELECT MMPath, MMCompiled FROM MMPacks WHERE MMID=3')" = "mmdata3.db3|0" ] || fail "stored path: $(stored 'SELECT * FROM MMPacks')"

[ "$(status_of run packages add "$H/mmdata3.db3")" = 1 ] || fail "adding twice: status $(cat "$WORK/status")"
grep -qxF "error: MM package $H/mmdata3.db3 is already in use." "$WORK/err" || fail "adding twice: $(cat "$WORK/err")"
# A relative name is taken from the current folder.
CLI_PATH="$(cd "$(dirname "$CLI")" && pwd)/$(basename "$CLI")"
(cd "$H" && [ "$(status_of "$CLI_PATH" --home "$H" packages add ./mmdata2.db3)" = 1 ]) || fail "relative name: status"
grep -qxF "error: MM package $H/mmdata2.db3 is already in use." "$WORK/err" || fail "relative name: $(cat "$WORK/err")"
printf 'not a database at all, just some text of more than a few bytes\n' >"$WORK/notes.db3"
[ "$(status_of run packages add "$WORK/notes.db3")" = 1 ] || fail "text file: status $(cat "$WORK/status")"
grep -qxF "error: $WORK/notes.db3 is not a valid MM package." "$WORK/err" || fail "text file: $(cat "$WORK/err")"
[ "$(stored 'SELECT COUNT(*) FROM MMPacks')" = 3 ] || fail "bad adds changed MMPacks"

# --- synonyms update ---------------------------------------------------------------------
mkdir -p "$WORK/www/download"
cp "$H/mmsynonyms.cfg" "$WORK/original.cfg"
cp "$H/config.db3" "$WORK/config.copy"
python3 - "$WORK/www/download" <<'PY'
import sys, zipfile
folder = sys.argv[1]
with zipfile.ZipFile(folder + "/mms_en.zip", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("mmsynonyms.cfg", "|Fear; [1] Dread; [1] Fright\n|Thirst; [1] Durst\n")
with zipfile.ZipFile(folder + "/evil.zip", "w") as z:
    z.writestr("../../evil.txt", "x")
    z.writestr("../mmsynonyms.cfg", "|Evil; [1] Bad\n")
    z.writestr("config.db3", "overwritten")
with open(folder + "/page.zip", "w") as f:
    f.write("<html><body>Please sign in</body></html>")
PY
python3 -c '
import http.server, socketserver, sys, os
os.chdir(sys.argv[1])
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args): pass
server = socketserver.TCPServer(("127.0.0.1", 0), Quiet)
print(server.server_address[1], flush=True)
server.serve_forever()' "$WORK/www" >"$WORK/port" &
SERVER_PID=$!
for _ in $(seq 50); do [ -s "$WORK/port" ] && break; sleep 0.1; done
PORT="$(cat "$WORK/port")"
[ -n "$PORT" ] || fail "the web server did not start"
URL="http://127.0.0.1:$PORT/download"

[ "$(status_of run synonyms update --url "$URL/mms_en.zip")" = 0 ] || fail "declined update: $(cat "$WORK/err")"
grep -qx 'question: Would you like to continue with the update? -> no' "$WORK/err" || fail "question: $(cat "$WORK/err")"
cmp -s "$H/mmsynonyms.cfg" "$WORK/original.cfg" || fail "declined update changed the file"

[ "$(status_of run --yes synonyms update --url "$URL/mms_en.zip")" = 0 ] || fail "update: $(cat "$WORK/err")"
grep -qx 'info: Synonyms file successfully updated.' "$WORK/err" || fail "update: $(cat "$WORK/err")"
[ "$(cat "$H/mmsynonyms.cfg")" = "$(printf '|Fear; [1] Dread; [1] Fright\n|Thirst; [1] Durst')" ] || fail "new file: $(cat "$H/mmsynonyms.cfg")"
cmp -s "$H/mmsynonyms.cfg.bak" "$WORK/original.cfg" || fail "no backup of the previous file"
[ ! -e "$H/mmsynonyms_temp.zip" ] || fail "the archive was left behind"
run synonyms --levels 1 thirst >"$WORK/lookup"
grep -qx Durst "$WORK/lookup" || fail "lookup after the update: $(cat "$WORK/lookup")"

status_of env LEXORA_SYNONYMS_URL="$URL/mms_en.zip" "$CLI" --home "$H" --yes synonyms update >/dev/null
grep -qx 'info: Synonyms file appears to be up to date.' "$WORK/err" || fail "second update: $(cat "$WORK/err")"

cp "$H/mmsynonyms.cfg" "$WORK/current.cfg"
[ "$(status_of env LEXORA_SYNONYMS_URL="$URL/missing.zip" "$CLI" --home "$H" --yes synonyms update)" = 1 ] || fail "404: status $(cat "$WORK/status")"
grep -qx 'error: Could not download the latest synonyms file.' "$WORK/err" || fail "404: $(cat "$WORK/err")"
# The message says what is wrong with the archive (not the folder's permissions).
for case in 'evil:entry "../mmsynonyms.cfg" is refused: its name leads out of the folder' \
            'page:the downloaded file is no readable zip archive (Not a zip archive)'; do
  archive="${case%%:*}"
  [ "$(status_of run --yes synonyms update --url "$URL/$archive.zip")" = 1 ] || fail "$archive: status $(cat "$WORK/status")"
  grep -qx 'error: Could not extract the latest synonyms file.' "$WORK/err" || fail "$archive: $(cat "$WORK/err")"
  grep -qF "${case#*:}" "$WORK/err" || fail "$archive: $(cat "$WORK/err")"
  ! grep -qi permission "$WORK/err" || fail "$archive: $(cat "$WORK/err")"
done
cmp -s "$H/mmsynonyms.cfg" "$WORK/current.cfg" || fail "a failed update changed the file"
cmp -s "$H/config.db3" "$WORK/config.copy" || fail "config.db3 was changed"
[ ! -e "$WORK/evil.txt" ] && [ ! -e "$(dirname "$H")/evil.txt" ] && [ ! -e "$(dirname "$H")/mmsynonyms.cfg" ] \
  || fail "the archive wrote outside the folder"
[ "$(status_of run synonyms update --bogus)" = 2 ] || fail "synonyms update --bogus: status $(cat "$WORK/status")"
echo "options commands: ok"
