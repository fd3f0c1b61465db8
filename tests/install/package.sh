#!/usr/bin/env bash
# The Debian packages as cpack makes them from the build: lintian finds no error, no warning
# and no lack of hardening (fortified C library calls, every symbol bound at start), the main
# package depends on the SVG plugins (the tool-bar icons) besides the libraries it links, and
# both name a real maintainer and have a long description.
# Usage: bash package.sh <build folder>
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup installs it)"

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$WORK/cpack.log")"
main="$(ls "$WORK"/out/lexora_*.deb)"
debug="$(ls "$WORK"/out/lexora-dbgsym_*.deb)"
# lintian's notes (I:) include its hardening checks: no fortified calls, no BIND_NOW.
status=0
lintian --display-info --tag-display-limit 0 "$main" "$debug" >"$WORK/lintian" 2>&1 || status=$?
[ "$status" -le 1 ] || fail "lintian did not run ($status): $(cat "$WORK/lintian")"
! grep -E '^([EW]: |I: .*: hardening-)' "$WORK/lintian" || fail "lintian: $(grep -E '^([EW]: |I: .*: hardening-)' "$WORK/lintian" | head -5)"

depends="$(dpkg-deb -f "$main" Depends)"
for library in libqt6svg6 libqt6widgets6 libsqlcipher0 libmd4c-html0; do
  grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$main" Maintainer)" = "Lexora developers <developers@lexora.invalid>" ] \
  || fail "Maintainer: $(dpkg-deb -f "$main" Maintainer)"
for deb in "$main" "$debug"; do
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] || fail "no long description: $(dpkg-deb -f "$deb" Description)"
done

echo "package: ok"
