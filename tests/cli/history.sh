#!/usr/bin/env bash
# lexora-cli history on a demo installation.
# Usage: bash history.sh <lexora-cli> <lexora-demo>
set -euo pipefail
CLI="$1"
DEMO="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
HOME_DIR="$WORK/inst"

fail() { echo "FAIL: $*" >&2; exit 1; }

sql() {
  python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute(sys.argv[2]); c.commit()' "$HOME_DIR/config.db3" "$1"
}

"$DEMO" "$HOME_DIR" >/dev/null
[ -z "$("$CLI" --home "$HOME_DIR" history)" ] || fail "fresh history not empty"

sql "INSERT INTO SearchHistory VALUES (2, 'it''s cold')"
sql "INSERT INTO SearchHistory VALUES (1, 'Kopfschmerz über Stirn')"
sql "INSERT INTO SearchHistory VALUES (3, 'fear + anxiety')"
printf '%s\n' "Kopfschmerz über Stirn" "it's cold" "fear + anxiety" >"$WORK/expected"
"$CLI" --home "$HOME_DIR" history | cmp -s - "$WORK/expected" || fail "history: $("$CLI" --home "$HOME_DIR" history)"
echo "history: ok"
