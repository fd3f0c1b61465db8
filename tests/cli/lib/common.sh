# Shared start of the command-line tests: sourced by a test run as
#   bash test.sh <lexora-cli> <lexora-demo>
# Gives CLI, DEMO, a temporary WORK folder removed on exit, HOME_DIR inside it, fail and sql.
set -euo pipefail
CLI="$1"
DEMO="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
HOME_DIR="$WORK/inst"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs one statement on the installation's config.db3.
sql() {
  python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute(sys.argv[2]); c.commit()' "$HOME_DIR/config.db3" "$1"
}
