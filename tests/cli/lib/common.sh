# Shared start of the command-line tests: sourced by a test run as
#   bash test.sh <lexora-cli> <lexora-demo> [<demo installation> [<hostsim>]]
# Gives CLI, DEMO, HOSTSIM (the stand-in host, empty when not given), a temporary WORK folder removed on exit, HOME_DIR inside it, fail, sql and
# make_demo.
set -euo pipefail
CLI="$1"
DEMO="$2"
SHARED_DEMO="${3:-}"
HOSTSIM="${4:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
HOME_DIR="$WORK/inst"

fail() { echo "FAIL: $*" >&2; exit 1; }
need_hostsim() { [ -x "$HOSTSIM" ] || fail "the stand-in host program (the 4th argument) is missing: '$HOSTSIM'"; }

# A demo installation (small size, default seed) in folder $1: a copy of the one the test
# run made once (the fixture cli_demo), or a new one when the script runs alone.
make_demo() {
  if [ -n "$SHARED_DEMO" ]; then
    [ -f "$SHARED_DEMO/config.db3" ] || fail "no demo installation in $SHARED_DEMO"
    [ ! -e "$1" ] || fail "make_demo: $1 exists"
    cp -a "$SHARED_DEMO" "$1"
  else
    "$DEMO" "$1" >/dev/null
  fi
}

# Runs one statement on the installation's config.db3.
sql() {
  python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute(sys.argv[2]); c.commit()' "$HOME_DIR/config.db3" "$1"
}
