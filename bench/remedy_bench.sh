#!/usr/bin/env bash
# Remedy matching and packages that carry their remedies. First, bench_remedy_match plans a
# build of TITLES titles against the shipped catalogue with new remedies allowed, beside a
# tenth of them (linear: the cost per title stays the same). Then a package of TEXTS remedy
# texts, built in a new per-user folder, is installed (added and indexed) in alternating
# rounds into a new folder whose base.db3 numbers every remedy differently (all its texts are
# renumbered) and into one whose ids agree. A step of scripts/bench; prints a Markdown
# section, and "remedy_status=1" on its last line when a target is missed.
# Usage: bash bench/remedy_bench.sh BUILD WORK [TITLES [TEXTS [ROUNDS]]]
set -euo pipefail
BUILD="$1"
WORK="$2/remedy-bench"
TITLES="${3:-50000}"
TEXTS="${4:-1000}"
ROUNDS="${5:-3}"
CLI="$BUILD/lexora-cli"
MEASURE="$BUILD/bench/measure_run"
CATALOGUE="$(dirname "$0")/../data/remedies.tsv"
rm -rf "$WORK"
mkdir -p "$WORK/texts"
value() { grep "^$2=" "$1" | cut -d= -f2; }
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
met() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "yes" : "**no**" }'; }

"$BUILD/bench/bench_remedy_match" "$TITLES" >"$WORK/match.txt"

# TEXTS remedy texts, each titled with a remedy of the catalogue, a few hundred words each.
python3 - "$CATALOGUE" "$WORK/texts" "$TEXTS" <<'PY'
import sys
names = [l.split("\t")[1] for l in open(sys.argv[1], encoding="utf-8") if l.strip() and not l.startswith("#")]
words = "fear restless thirst heat chill sweat pain burning night morning worse better motion rest cold warm".split()
count = int(sys.argv[3])
for i in range(count):
    name = names[i % len(names)] if i < len(names) else "%s %d" % (names[i % len(names)], i)
    body = "".join("<p>%s.</p>" % " ".join(words[(i * 7 + j * 3 + k) % len(words)] for k in range(12)) for j in range(30))
    open("%s/%05d.html" % (sys.argv[2], i), "w", encoding="utf-8").write(
        "<html><head><title>%s</title></head><body><h1>%s</h1>%s</body></html>" % (name, name, body))
PY
echo "bench words" | XDG_DATA_HOME="$WORK/a" "$CLI" packages build "$WORK/own.db3" --title "Bench remedies" --add-remedies \
  --passphrase-stdin "$WORK/texts" >/dev/null 2>&1
remedy_texts=$(python3 - "$WORK/a/lexora/base.db3" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM Remedies").fetchone()[0])
PY
)

# A new per-user folder; with "other", its remedies get other ids (every one of them moves).
new_folder() {  # DIR other|same
  rm -rf "$1"
  XDG_DATA_HOME="$1" "$CLI" packages >/dev/null
  [ "$2" = same ] || python3 - "$1/lexora/base.db3" <<'PY'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for table in ("Remedies", "RemedyAliases"):
    c.execute("UPDATE %s SET RemId=RemId+100000" % table)
    c.execute("UPDATE %s SET RemId=150000-RemId" % table)
c.commit()
PY
}
other_s=()
same_s=()
for round in $(seq "$ROUNDS"); do
  for side in other same; do
    new_folder "$WORK/$side" "$side"
    cp "$WORK/own.db3" "$WORK/$side.db3"
    echo "bench words" | XDG_DATA_HOME="$WORK/$side" "$MEASURE" "$WORK/$side.txt" "$CLI" --yes packages add --passphrase-stdin \
      "$WORK/$side.db3" >/dev/null 2>&1
    eval "${side}_s+=(\"$(value "$WORK/$side.txt" seconds)\")"
  done
done
# The texts went where their names are in the folder with other ids.
moved=$(XDG_DATA_HOME="$WORK/other" "$CLI" tree remedy | grep -c $'^  Bench remedies\t1\t1\t[0-9]' || true)
o=$(median "${other_s[@]}")
s=$(median "${same_s[@]}")
ratios=()
for k in $(seq 0 $((ROUNDS - 1))); do ratios+=("$(awk -v a="${other_s[$k]}" -v b="${same_s[$k]}" 'BEGIN { printf "%.3f", a / b }')"); done
r=$(median "${ratios[@]}")
match_s=$(awk -v m="$(value "$WORK/match.txt" match_ms)" 'BEGIN { printf "%.3f", m / 1000 }')
per=$(value "$WORK/match.txt" per_title_us)
tenth=$(value "$WORK/match.txt" tenth_per_title_us)
linear=$(awk -v a="$per" -v b="$tenth" 'BEGIN { printf "%.2f", a / b }')
load=$(cut -d' ' -f1 /proc/loadavg)
status=0
[ "$(met "$match_s" 1)" = yes ] && [ "$(met "$r" 1.5)" = yes ] && [ "$(met "$linear" 1.5)" = yes ] || status=1
echo "## Remedies: matching titles and installing a package into other remedy ids"
echo
echo "Matching: $TITLES titles in five forms (name; name - site; name (common name); a file name with \"-\"; a name no"
echo "remedy has) planned against the shipped catalogue with new remedies allowed: $(value "$WORK/match.txt" remedy_texts) remedy"
echo "texts, $(value "$WORK/match.txt" chapters) chapters (second texts of one remedy), $(value "$WORK/match.txt" added_remedies) new remedies."
echo "Installing: a package of $TEXTS remedy texts ($remedy_texts remedies in its builder's base.db3), \`packages add\` with"
echo "indexing, into a new folder whose base.db3 numbers every remedy otherwise ($moved texts filed under their remedies"
echo "there) and into one whose ids agree; $ROUNDS alternating rounds, medians. Load average $load on $(nproc) core(s)."
echo
echo "| Measure | Value | Target | Met |"
echo "|---|---:|---|---|"
echo "| Matching $TITLES titles (s) | $match_s | < 1 | $(met "$match_s" 1) |"
echo "| Cost per title at $TITLES / at a tenth | $linear | linear (≤ 1.5) | $(met "$linear" 1.5) |"
echo "| Install into other ids (s) | $o | | |"
echo "| Install where ids agree (s) | $s | | |"
echo "| Other ids / ids agree | $r | ≤ 1.5 | $(met "$r" 1.5) |"
echo
echo "remedy_status=$status"
