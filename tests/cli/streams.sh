#!/usr/bin/env bash
# Standard streams of lexora-cli: a failed write of standard output (a full disk, a closed
# stream) is an error (exit 1), "-" reads standard input where a command reads a file, and
# progress on a terminal is redrawn in place unless TERM says the terminal cannot (dumb or
# unset: one line per step).
# Usage: bash streams.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"
make_demo "$HOME_DIR"
H="$HOME_DIR"
run() { "$CLI" --home "$H" "$@"; }
status_of() { set +e; "$@" >"$WORK/out" 2>"$WORK/err"; echo $? >"$WORK/status"; set -e; cat "$WORK/status"; }

# A full disk under standard output: exit 1 and the reason, for small and large outputs.
for args in "options" "search fever" "search --json fever" "tree --json remedy" "tree title" "--help" "words"; do
  set +e
  # shellcheck disable=SC2086
  run $args >/dev/full 2>"$WORK/err"
  status=$?
  set -e
  [ "$status" = 1 ] && [ "$(tail -1 "$WORK/err")" = "error: cannot write output: No space left on device" ] \
    || fail "$args > /dev/full: exit $status, $(cat "$WORK/err")"
done

# A closed standard output is the same error; no file the command opens takes its place.
cp "$H/config.db3" "$WORK/config.before"
set +e
run options >&- 2>"$WORK/err"
status=$?
set -e
[ "$status" = 1 ] && [ "$(cat "$WORK/err")" = "error: cannot write output: Bad file descriptor" ] \
  || fail "options >&-: exit $status, $(cat "$WORK/err")"
cmp -s "$H/config.db3" "$WORK/config.before" || fail "options >&- changed config.db3"

# "-" is standard input: the same result as the file.
run results save "$WORK/saved.mms" fever chill 2>/dev/null
run results show "$WORK/saved.mms" >"$WORK/from-file"
run results show - <"$WORK/saved.mms" >"$WORK/from-stdin"
[ -s "$WORK/from-file" ] && cmp -s "$WORK/from-file" "$WORK/from-stdin" || fail "results show -: $(head -3 "$WORK/from-stdin")"
run dump-index "$H/mmsindex2.idx" >"$WORK/from-file"
cat "$H/mmsindex2.idx" | run dump-index - >"$WORK/from-stdin"
[ -s "$WORK/from-file" ] && cmp -s "$WORK/from-file" "$WORK/from-stdin" || fail "dump-index -"
[ "$(status_of run dump-index - </dev/null)" = 0 ] && [ ! -s "$WORK/out" ] || fail "dump-index of empty input: $(cat "$WORK/err")"
printf 'short' | status_of run dump-index - >/dev/null
grep -q '^error: .*standard input' "$WORK/err" || fail "damaged index on stdin: $(cat "$WORK/err")"
printf 'an\nand\nfever\nof\nthe\nto\n' | run excluded 1 --set -
[ "$(run excluded 1 | tr '\n' ' ')" = "an and fever of the to " ] || fail "excluded --set -: $(run excluded 1)"
run excluded 1 --set=- </dev/null
[ -z "$(run excluded 1)" ] || fail "excluded --set=- of empty input: $(run excluded 1)"

# Progress on a terminal (script(1) gives the command one): redrawn with "\r" and an erase
# sequence, or one plain line per step where TERM is dumb or unset.
command -v script >/dev/null || fail "script(1) is missing (util-linux)"
on_terminal() { script -qec "$1" /dev/null </dev/null | tr -d '\r'; }
on_terminal "TERM=xterm '$CLI' --home '$H' index 2 2>&1 >/dev/null" >"$WORK/xterm"
grep -q $'\e\\[K' "$WORK/xterm" && [ "$(wc -l <"$WORK/xterm")" = 1 ] || fail "TERM=xterm: $(head -c 200 "$WORK/xterm" | od -c | head -3)"
for term in "TERM=dumb" "env -u TERM"; do
  on_terminal "$term '$CLI' --home '$H' index 2 2>&1 >/dev/null" >"$WORK/dumb"
  ! grep -q $'\e' "$WORK/dumb" || fail "$term: escape sequences: $(head -c 200 "$WORK/dumb" | od -c | head -3)"
  [ "$(head -1 "$WORK/dumb")" = "MM package indexing progress 0%" ] && [ "$(tail -1 "$WORK/dumb")" = "MM package indexing progress 100%" ] \
    && [ "$(grep -c '^MM package indexing progress [0-9]*%$' "$WORK/dumb")" -gt 50 ] || fail "$term: $(head -3 "$WORK/dumb")"
done
echo "streams: ok"
