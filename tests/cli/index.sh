#!/usr/bin/env bash
# lexora-cli index, dump-index, words and excluded on a demo installation, which the
# generator has indexed already.
# Usage: bash index.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"
H="$HOME_DIR"
run() { "$CLI" --home "$H" "$@"; }
quiet() { run "$@" 2>/dev/null; }  # after "index 1" every connection asks about packages 2 and 3
status_of() { set +e; "$@" >"$WORK/out" 2>"$WORK/err"; echo $? >"$WORK/status"; set -e; cat "$WORK/status"; }

make_demo "$H"
[ "$(run packages | cut -f4 | sort -u)" = "yes" ] || fail "demo packages not all indexed: $(run packages)"

# Indexing package 2 again: quiet on a stderr that is no terminal; --progress shows the task
# and its percentage ending at 100%; the six-line log on stdout.
run index 2 >"$WORK/log" 2>"$WORK/progress"
[ ! -s "$WORK/progress" ] || fail "progress without a terminal: $(head -3 "$WORK/progress")"
run index 2 --progress >"$WORK/log" 2>"$WORK/progress"
[ "$(head -1 "$WORK/progress")" = "MM package indexing progress 0%" ] || fail "progress: $(head -3 "$WORK/progress")"
[ "$(grep -c '^MM package indexing progress [0-9]*%$' "$WORK/progress")" -gt 50 ] || fail "progress lines: $(cat "$WORK/progress")"
[ "$(tail -1 "$WORK/progress")" = "MM package indexing progress 100%" ] || fail "progress end: $(tail -2 "$WORK/progress")"
[ "$(wc -l <"$WORK/log")" = 6 ] || fail "log lines: $(cat "$WORK/log")"
grep -q '^Unique words:[0-9][0-9]*$' "$WORK/log" || fail "unique words line: $(cat "$WORK/log")"
records=$(sed -n 's/^Record count: //p' "$WORK/log")
[ "$records" -gt 0 ] || fail "record count: $(cat "$WORK/log")"
run dump-index "$H/mmsindex2.idx" >"$WORK/dump"
[ "$(grep -c '^[0-9-]* [0-9-]* [0-9]*$' "$WORK/dump")" = "$records" ] || fail "dump-index records differ from the log"
grep -q '^  [0-9]*: [0-9]*@1 ' "$WORK/dump" || fail "dump-index units: $(head -5 "$WORK/dump")"

# Every word of the dump is in the word list, with a count.
run words fever >"$WORK/words"
grep -qP '^fever\t[0-9]+\t[0-9]+$' "$WORK/words" || fail "words fever: $(cat "$WORK/words")"
[ "$(cut -c1-5 "$WORK/words" | sort -u)" = "fever" ] || fail "prefix filter: $(cat "$WORK/words")"
[ "$(run words | wc -l)" = "$(run words --nodc | wc -l)" ] || fail "DC and NODC lists differ in length"

# Package 1 starts the word list anew: the others are no longer indexed, which one info: line
# says.
run index 1 >/dev/null 2>"$WORK/err"
[ "$(grep -c '^info: ' "$WORK/err")" = 1 ] \
  && grep -qx 'info: Package(s) 2, 3 marked not indexed: the word list was made anew; index them again.' "$WORK/err" \
  || fail "index 1 messages: $(cat "$WORK/err")"
[ "$(quiet packages | cut -f1,4 | tr '\t\n' ' ')" = "1 yes 2 no 3 no " ] || fail "after index 1: $(quiet packages)"

# Excluded words, replaced as the exclusion dialog's OK does.
[ "$(quiet excluded 1 | tr '\n' ' ')" = "an and of the to " ] || fail "excluded 1: $(quiet excluded 1)"
printf 'The\nfever \n\nan\r\nand\nof\nto\no'"'"'clock\nFever\n' >"$WORK/set"
quiet excluded 1 --set "$WORK/set"
[ "$(quiet excluded 1 | tr '\n' ' ')" = "an and fever o'clock of the to " ] || fail "after --set: $(quiet excluded 1)"
printf 'an\nand\nof\nthe\nto\n' >"$WORK/set"
quiet excluded 1 --set "$WORK/set"
[ "$(quiet excluded 1 | tr '\n' ' ')" = "an and of the to " ] || fail "after removing: $(quiet excluded 1)"

# Errors and wrong usage.
[ "$(status_of run index x)" = 2 ] || fail "index x: $(cat "$WORK/err")"
[ "$(status_of run index 9)" = 1 ] || fail "index 9: $(cat "$WORK/err")"
grep -q '^error: MM package 9 is not installed.' "$WORK/err" || fail "index 9 message: $(cat "$WORK/err")"
printf 'short' >"$WORK/bad.idx"
[ "$(status_of run dump-index "$WORK/bad.idx")" = 1 ] || fail "damaged index accepted"
grep -q 'bad.idx' "$WORK/err" || fail "damaged index message: $(cat "$WORK/err")"
[ "$(status_of run excluded 1 --set "$WORK/missing")" = 1 ] || fail "missing --set file"
echo "index: ok"
