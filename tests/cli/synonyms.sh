#!/usr/bin/env bash
# lexora-cli synonyms on the demo installation's synonym file, and on broken ones.
# Usage: bash synonyms.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

# expect "<expected lines separated by |>" ARGS...: the lookup prints exactly these lines.
expect() {
  local expected="$1"
  shift
  local got
  got="$("$CLI" --home "$HOME_DIR" synonyms "$@" | paste -sd'|')" || fail "synonyms $* failed"
  [ "$got" = "$expected" ] || fail "synonyms $*: got \"$got\", expected \"$expected\""
}

make_demo "$HOME_DIR"
[ -f "$HOME_DIR/mmsynonyms.cfg" ] || fail "the demo wrote no mmsynonyms.cfg"

expect "Angst|Dread|Fear|Fright|peur" fear                      # default levels 1 and 2
expect "" --levels 0 fear
expect "Anxiety|Fear" --levels 4 fear                           # a "~" follow back to the trigger
expect "Angst|Anguish|Anxiety|anxiete" --nodc --levels 1 "anxiété"
expect "Halsschmerzen|SORE Throat|mal de gorge" --levels 1 "sore throat"
expect "" --levels 1 --words 1 "sore throat"
expect "Dread of dying|Fear of Death" --levels 4 "fear of death"  # part follow marks removed
expect "Fever|Thirst" --levels 5 thirsty
expect "Durchfall|diarrh?ea|diarrhée" --levels 1 diarrhoea       # "?" in a mask
expect "Headache|Pain|achE" --levels 2 headache                 # a suffix mask at level 2

# Wrong usage: exit status 2.
for args in "--levels 7 fear" "--words 0 fear" "--bogus fear" "" "fear dread"; do
  set +e
  # shellcheck disable=SC2086
  "$CLI" --home "$HOME_DIR" synonyms $args >/dev/null 2>&1
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "synonyms $args: exit status $status, expected 2"
done

# A broken synonym file: the error is shown and the status is 1.
printf '|Fear; dread\n[12 fear; terror\n' >"$HOME_DIR/mmsynonyms.cfg"
set +e
"$CLI" --home "$HOME_DIR" synonyms fear >"$WORK/out" 2>"$WORK/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "broken file: exit status $status, expected 1"
grep -q '^error: Error loading fragment: \[12 fear$' "$WORK/err" || fail "broken file: $(cat "$WORK/err")"
grep -qx 'Unclosed level bracket' "$WORK/err" || fail "broken file: $(cat "$WORK/err")"

# No synonym file: no synonyms, no message.
rm "$HOME_DIR/mmsynonyms.cfg"
[ -z "$("$CLI" --home "$HOME_DIR" synonyms fear 2>&1)" ] || fail "missing file gave output"
echo "synonyms: ok"
