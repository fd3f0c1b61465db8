#!/usr/bin/env bash
# Questions of lexora-cli: a command asks only its own (packages add asks to index the new
# package; connecting the packages asks nothing, so --yes indexes nothing behind a command's
# back), the answer is obeyed, every line of a question has the "question:" prefix, and index
# N indexes without asking.
# Usage: bash questions.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"
make_demo "$HOME_DIR"
H="$(cd "$HOME_DIR" && pwd -P)"
run() { "$CLI" --home "$H" "$@"; }
status_of() { set +e; "$@" >"$WORK/out" 2>"$WORK/err"; echo $? >"$WORK/status"; set -e; cat "$WORK/status"; }
indexed() { run packages | cut -f1,4 | tr '\t\n' ' '; }

# A new word list: packages 2 and 3 are no longer indexed.
run index 1 >/dev/null 2>&1
[ "$(indexed)" = "1 yes 2 no 3 no " ] || fail "after index 1: $(indexed)"

# --yes answers the questions of the command alone: a search, the options and the tree index
# nothing and ask nothing; the search says which packages it leaves out.
for args in "search fever" "options" "tree remedy" "libraries"; do
  # shellcheck disable=SC2086
  [ "$(status_of run --yes $args)" = 0 ] || fail "--yes $args: $(cat "$WORK/err")"
  ! grep -q '^question:' "$WORK/err" || fail "--yes $args asked: $(cat "$WORK/err")"
  [ "$(indexed)" = "1 yes 2 no 3 no " ] || fail "--yes $args indexed: $(indexed)"
done
status_of run --yes search fever >/dev/null
for p in 2 3; do
  grep -q "^info: MM package $p \".*\" is not indexed and is not searched; \"lexora-cli index $p\" indexes it\.\$" "$WORK/err" \
    || fail "search does not say package $p is left out: $(cat "$WORK/err")"
done

# packages add asks about the new package only: "no" leaves it unindexed, "yes" indexes it
# and leaves package 2 as it is. The question's two lines both carry the prefix.
for answer in no yes; do
  [ "$(status_of run packages delete 3)" = 0 ] || fail "delete 3: $(cat "$WORK/err")"
  [ "$(status_of run "--$answer" packages add "$H/mmdata3.db3")" = 0 ] || fail "--$answer packages add: $(cat "$WORK/err")"
  grep '^question:' "$WORK/err" >"$WORK/questions" || true
  [ "$(wc -l <"$WORK/questions")" = 2 ] && [ "$(grep -c '^question:' "$WORK/err")" = "$(grep -vc '^info:' "$WORK/err")" ] \
    || fail "--$answer packages add: questions $(cat "$WORK/err")"
  head -1 "$WORK/questions" | grep -q '^question: MM package file "Clinical Notes" is not indexed\.' \
    && tail -1 "$WORK/questions" | grep -q "^question: Do you wish to start indexing the MM package now?.* -> $answer\$" \
    || fail "--$answer packages add: $(cat "$WORK/questions")"
done
[ "$(indexed)" = "1 yes 2 no 3 yes " ] || fail "after --no and --yes packages add: $(indexed)"
[ "$(run packages delete 3 2>&1; run --no packages add "$H/mmdata3.db3" 2>/dev/null | cut -f4)" = no ] \
  || fail "--no packages add indexed the package"

# index N is the request itself: no question, the package is indexed.
[ "$(status_of run index 2)" = 0 ] || fail "index 2: $(cat "$WORK/err")"
! grep -q '^question:' "$WORK/err" || fail "index 2 asked: $(cat "$WORK/err")"
[ "$(indexed)" = "1 yes 2 yes 3 no " ] || fail "after index 2: $(indexed)"
echo "questions: ok"
