#!/usr/bin/env bash
# lexora-cli mark-sentences and mark-fragment, in a folder without an installation.
# Usage: bash text_marks.sh <lexora-cli> <lexora-demo> [<demo installation>]
set -euo pipefail
CLI="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'approx.\n' >"$WORK/abbrlist.txt"
printf '<html><body><p>Dose approx. Twice daily. Dr. Smith says so</p><h2>Mind</h2><p>Fear</p></body></html>' >"$WORK/in.html"
printf '<html><body><p>Dose approx.\xe2\x80\xa1 Twice daily.\xe2\x80\xa1 Dr. Smith says so\xe2\x80\xa1</p><h2>Mind</h2><p>Fear\xe2\x80\xa1</p></body></html>' >"$WORK/marked.html"
"$CLI" --home "$WORK" mark-sentences <"$WORK/in.html" >"$WORK/out.html"
cmp -s "$WORK/out.html" "$WORK/marked.html" || fail "mark-sentences: $(cat "$WORK/out.html")"
"$CLI" --home "$WORK" mark-sentences <"$WORK/out.html" | cmp -s - "$WORK/marked.html" || fail "mark-sentences twice"

printf '<html><body><p><!--^p1--><!--^s1-->Dose approx.\xe2\x80\xa1 <!--^s2-->Twice daily.\xe2\x80\xa1 <!--^s3-->Dr. Smith says so\xe2\x80\xa1</p><h2><!--^h1--><!--^p2--><!--^s4-->Mind</h2><p><!--^p3--><!--^s5-->Fear\xe2\x80\xa1</p></body></html>' >"$WORK/fragment.html"
"$CLI" --home "$WORK" mark-fragment <"$WORK/marked.html" >"$WORK/out2.html"
cmp -s "$WORK/out2.html" "$WORK/fragment.html" || fail "mark-fragment: $(cat "$WORK/out2.html")"
"$CLI" --home "$WORK" mark-fragment <"$WORK/out2.html" | cmp -s - "$WORK/fragment.html" || fail "mark-fragment twice"

set +e
printf '<body><p><!--^s1 x</p></body>' | "$CLI" --home "$WORK" mark-fragment >/dev/null 2>"$WORK/err"
status=$?
set -e
[ "$status" = 1 ] || fail "broken marker: exit $status"
grep -q '^error: Unexpected error evaluating parsing data' "$WORK/err" || fail "broken marker: $(cat "$WORK/err")"
set +e
"$CLI" --home "$WORK" mark-fragment extra </dev/null >/dev/null 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "extra argument: exit $status"
echo "text marks: ok"
