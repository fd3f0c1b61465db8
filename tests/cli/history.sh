#!/usr/bin/env bash
# lexora-cli history on a demo installation.
# Usage: bash history.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

make_demo "$HOME_DIR"
[ -z "$("$CLI" --home "$HOME_DIR" history)" ] || fail "fresh history not empty"

sql "INSERT INTO SearchHistory VALUES (2, 'it''s cold')"
sql "INSERT INTO SearchHistory VALUES (1, 'Kopfschmerz über Stirn')"
sql "INSERT INTO SearchHistory VALUES (3, 'fear + anxiety')"
printf '%s\n' "Kopfschmerz über Stirn" "it's cold" "fear + anxiety" >"$WORK/expected"
"$CLI" --home "$HOME_DIR" history | cmp -s - "$WORK/expected" || fail "history: $("$CLI" --home "$HOME_DIR" history)"
echo "history: ok"
