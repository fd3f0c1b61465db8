#!/usr/bin/env bash
# lexora-cli result commands on a demo installation: result files, the match view, the
# HTML export and the host rubric.
# Usage: bash results.sh <lexora-cli> <lexora-demo> <demo installation or ""> <hostsim>
source "$(dirname "$0")/lib/common.sh"
need_hostsim
HOSTSIM_PID=""
cleanup() {
  if [ -n "$HOSTSIM_PID" ]; then kill "$HOSTSIM_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
cli() { "$CLI" --home "$HOME_DIR" "$@"; }

make_demo "$HOME_DIR"

# --- results save / show: the same trees and unit lists come back. -------------------------
# Hit lines compare by ids and units (a loaded page looks its captions up again).
ids() { awk -F'\t' '/^  / { $1 = ""; print; next } { print }' "$1"; }
cli search --units Fear >"$WORK/fear"
cli search --units Thirst >"$WORK/thirst"
cli search --units --group title --order name Fear >"$WORK/fear.title"
[ "$(head -1 "$WORK/fear")" != "0 records" ] || fail "no hits for Fear in the demo"
[ "$(head -1 "$WORK/thirst")" != "0 records" ] || fail "no hits for Thirst in the demo"
cli results save "$WORK/two.mms" Fear Thirst
grep -q '<mmsearchresults>' "$WORK/two.mms" || fail "no result file written"
cli results show "$WORK/two.mms" >"$WORK/two.shown"
cat "$WORK/fear" "$WORK/thirst" >"$WORK/two.expected"
diff <(ids "$WORK/two.expected") <(ids "$WORK/two.shown") >"$WORK/diff" || fail "results show differs: $(head -5 "$WORK/diff")"
cli results save "$WORK/title.mms" --group title --order name Fear
grep -q 'sortbyremedy="false" sortbyrcount="false"' "$WORK/title.mms" || fail "by-title flags not written"
cli results show "$WORK/title.mms" >"$WORK/title.shown"
diff "$WORK/fear.title" "$WORK/title.shown" >"$WORK/diff" || fail "by-title page differs: $(head -5 "$WORK/diff")"

# A damaged file is an error naming it.
printf '<mmsearchresults><mmstab searchstr="x" triggerlevels="1">' >"$WORK/cut.mms"
status=0; cli results show "$WORK/cut.mms" >/dev/null 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q "^error: .*cut.mms" "$WORK/err" || fail "truncated file: exit $status, $(cat "$WORK/err")"
status=0; cli results save "$WORK/x.mms" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "results save without a query: exit $status"

# A full disk (here a file-size limit with SIGXFSZ ignored): the save fails naming the file and
# the reason, and the old result file keeps its bytes.
cp "$WORK/title.mms" "$WORK/keep.mms"
status=0; ( trap '' XFSZ; ulimit -f 1; cli results save "$WORK/keep.mms" Fear Thirst ) 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -qF "error: Cannot write file \"$WORK/keep.mms\": File too large" "$WORK/err" ||
  fail "results save on a full disk: exit $status, $(cat "$WORK/err")"
cmp -s "$WORK/title.mms" "$WORK/keep.mms" || fail "results save on a full disk changed the old file"
[ "$(ls "$WORK" | grep -c '^keep\.mms')" = 1 ] || fail "temporary files left: $(ls "$WORK")"
# The same limit with SIGXFSZ at its default, as a shell without the trap leaves it: the program
# ignores the signal itself, so the write fails with the reason instead of the process being
# killed (exit 153), and the old file keeps its bytes.
status=0
bash -c 'ulimit -f 1
         ignored=$(awk "/^SigIgn:/ { print \$2 }" /proc/self/status)
         (( (0x$ignored >> 24) & 1 )) && { echo "SIGXFSZ is ignored before the program starts" >&2; exit 99; }
         exec "$0" --home "$1" results save "$2" Fear Thirst' "$CLI" "$HOME_DIR" "$WORK/keep.mms" 2>"$WORK/err" ||
  status=$?
[ "$status" -eq 1 ] && grep -qF "error: Cannot write file \"$WORK/keep.mms\": File too large" "$WORK/err" ||
  fail "results save under a file-size limit without the trap: exit $status, $(cat "$WORK/err")"
cmp -s "$WORK/title.mms" "$WORK/keep.mms" || fail "results save under a file-size limit changed the old file"
[ "$(ls "$WORK" | grep -c '^keep\.mms')" = 1 ] || fail "temporary files left: $(ls "$WORK")"

# --- match-view: highlighted words in partial and full view, hidden units. -----------------
hit="$(grep -m1 -P '^  ' "$WORK/fear")"
read -r m l f units < <(cut -f2- <<<"$hit" | tr '\t' ' ')
first_unit="${units%%,*}"
cli match-view "$m" "$l" "$f" Fear >"$WORK/partial"
cli match-view --full "$m" "$l" "$f" Fear >"$WORK/full"
mark='<font color="white" bgcolor="red"><b>'
grep -qF "$mark" "$WORK/partial" || fail "no highlight in the partial view"
grep -qF "Search results for \"Fear (S12)\"" "$WORK/partial" || fail "no title line"
grep -qF "href=\"\$#$first_unit\"><img src=\"$HOME_DIR/pic/delete.jpg\"" "$WORK/partial" || fail "no delete link for unit $first_unit"
grep -qF '$#' "$WORK/full" && fail "delete links in the full view"
[ "$(grep -oF "$mark" "$WORK/full" | wc -l)" -ge "$(grep -oF "$mark" "$WORK/partial" | wc -l)" ] || fail "full view highlights less"
cli match-view --hide "$first_unit" "$m" "$l" "$f" Fear >"$WORK/hidden"
grep -qF "href=\"\$#$first_unit\"" "$WORK/hidden" && fail "hidden unit $first_unit still shown"
status=0; cli match-view 1 999 999 Fear 2>"$WORK/err" >/dev/null || status=$?
[ "$status" -eq 1 ] && grep -q '^error: .*not a hit' "$WORK/err" || fail "match-view of a non-hit: exit $status"

# --- export-html: the hit's page under a safe name in ExportSR. ----------------------------
path="$(cli export-html "$m" "$l" "$f" Fear)"
case "$path" in "$HOME_DIR/ExportSR/"*.html) ;; *) fail "export path $path" ;; esac
[ -f "$path" ] || fail "export file missing: $path"
name="$(basename "$path")"
case "$name" in *[:/\\*?\"\<\>\|]*) fail "unsafe export name $name" ;; esac
# The page as shown without its delete links, which work only in the window (the
# installation's pictures a text shows are addressed from the export folder).
grep -qF 'href="$#' "$WORK/partial" || fail "the match view has no delete links to leave out"
! grep -qF -e 'href="$#' -e 'delete.jpg' "$path" || fail "the export keeps delete links"
sed -E 's|<a href="\$#-?[0-9]+"><img [^>]*/>&nbsp;</a>||g' "$WORK/partial" \
  | sed "s|$HOME_DIR/pic/|../pic/|g" >"$WORK/partial.exported"
cmp -s "$path" "$WORK/partial.exported" || fail "export differs from the match view"
! grep -q "$HOME_DIR" "$path" || fail "the export names the installation's folder"

# --- rubric and send-to-host: the host receives exactly the rubric text. -------------------
cli rubric --grades Fear >"$WORK/rubric"
grep -qE '^Fear \(S12\);([0-9]+;[1-3];)+$' "$WORK/rubric" || fail "rubric: $(cat "$WORK/rubric")"
grep -qE ';3;' "$WORK/rubric" || fail "no grade 3 in the rubric"
grep -qE '^Fear \(S12\);([0-9]+;1;)+$' <<<"$(cli rubric Fear)" || fail "rubric without grades"

export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0; cli send-to-host Fear 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q '^error: Vantrel is not running' "$WORK/err" || fail "send without host: exit $status"
"$HOSTSIM" --listen --timeout 30 >"$WORK/received" 2>"$WORK/hostsim.err" &
HOSTSIM_PID=$!
for _ in $(seq 100); do
  grep -q '^Vantrel - Test host' <<<"$("$HOSTSIM" --list 2>/dev/null)" && break
  sleep 0.1
done
cli send-to-host --grades Fear || fail "send-to-host failed"
wait "$HOSTSIM_PID" || fail "hostsim: $(cat "$WORK/hostsim.err")"
HOSTSIM_PID=""
cmp -s "$WORK/rubric" "$WORK/received" || fail "host received $(cat "$WORK/received")"
echo "results: ok"
