#!/usr/bin/env bash
# Building a package from about a million words of text files and installing it (built,
# key stored, indexed), beside indexing the same texts alone, in alternating rounds; and the
# builder's peak memory beside the size of its input. A step of scripts/bench; prints a
# Markdown section, and "package_status=1" on its last line when a target is missed (a
# line scripts/bench leaves out of the results).
# Usage: bash bench/package_build.sh BUILD DEMO WORK [ROUNDS]
set -euo pipefail
BUILD="$1"
DEMO="$2"
WORK="$3/package-build"
ROUNDS="${4:-3}"
CLI="$BUILD/lexora-cli"
MEASURE="$BUILD/bench/measure_run"
mkdir -p "$WORK"
"$BUILD/bench/bench_export_texts" "$DEMO" "$WORK/texts" 1000000 >"$WORK/export.txt"
. "$WORK/export.txt"
input_bytes=$(du -sb "$WORK/texts" | cut -f1)

value() { grep "^$2=" "$1" | cut -d= -f2; }
build_s=()
index_s=()
peak=()
rss=()
for round in $(seq "$ROUNDS"); do
  # A brand-new per-user folder each round, as a new user has it.
  rm -rf "$WORK/xdg" "$WORK/book.db3"
  XDG_DATA_HOME="$WORK/xdg" "$MEASURE" "$WORK/build.txt" "$CLI" packages build "$WORK/book.db3" --title "Bench book" \
    --install "$WORK/texts" >/dev/null 2>&1
  build_s+=("$(value "$WORK/build.txt" seconds)")
  peak+=("$(value "$WORK/build.txt" peak_anon_kb)")
  rss+=("$(value "$WORK/build.txt" peak_rss_kb)")
  XDG_DATA_HOME="$WORK/xdg" "$MEASURE" "$WORK/index.txt" "$CLI" index 1 >/dev/null 2>&1
  index_s+=("$(value "$WORK/index.txt" seconds)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
b=$(median "${build_s[@]}")
i=$(median "${index_s[@]}")
p=$(median "${peak[@]}")
rs=$(median "${rss[@]}")
ratios=()
for k in $(seq 0 $((ROUNDS - 1))); do ratios+=("$(awk -v a="${build_s[$k]}" -v b="${index_s[$k]}" 'BEGIN { printf "%.3f", a / b }')"); done
r=$(median "${ratios[@]}")
mem_ratio=$(awk -v p="$p" -v i="$input_bytes" 'BEGIN { printf "%.2f", p * 1024 / i }')
load=$(cut -d' ' -f1 /proc/loadavg)
quiet=$(awk -v l="$load" -v c="$(nproc)" 'BEGIN { print (l <= c) ? "yes" : "no" }')
met() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "yes" : "**no**" }'; }
status=0
[ "$(met "$r" 2)" = yes ] && [ "$(met "$mem_ratio" 2)" = yes ] || status=1
echo "## Your own books: building and installing a package"
echo
echo "$files HTML files written from the collection's texts (markers taken out): $words words, $(awk -v b="$input_bytes" 'BEGIN { printf "%.1f", b / 1000000 }') MB."
echo "Each of $ROUNDS rounds runs, in a brand-new per-user folder, \`lexora-cli packages build ... --install\`"
echo "(read, convert, text passes, encrypted package, key stored, indexed), then \`lexora-cli index 1\` on the same"
echo "package (indexing the same texts alone); medians of the rounds, and the median of the per-round ratios."
echo "Load average $load on $(nproc) core(s)$( [ "$quiet" = yes ] || echo ': the machine was not quiet, the figures are not a verdict')."
echo
echo "| Measure | Value | Target | Met |"
echo "|---|---:|---|---|"
echo "| Build, install and index (s) | $b | | |"
echo "| Indexing alone (s) | $i | | |"
echo "| Build and index / indexing alone | $r | ≤ 2 | $(met "$r" 2) |"
echo "| Peak resident memory of the process (MB) | $(awk -v p="$rs" 'BEGIN { printf "%.1f", p / 1024 }') | | |"
echo "| Peak private memory (MB) | $(awk -v p="$p" 'BEGIN { printf "%.1f", p / 1024 }') | | |"
echo "| Peak private memory / input size | $mem_ratio | < 2 | $(met "$mem_ratio" 2) |"
echo
echo "Private memory is the process's own (anonymous) pages: the shared libraries it maps are left out."
echo
echo "package_status=$status"
