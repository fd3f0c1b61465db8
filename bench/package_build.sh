#!/usr/bin/env bash
# Building a package from about a million words of text files and installing it (built,
# key stored, indexed), beside indexing the same texts alone, in alternating rounds; and the
# builder's peak memory beside the size of its input. The texts come in four forms: one HTML
# file per text, a web edition with site chrome in Windows-1252, a book in one file, an EPUB
# (LEXORA_BENCH_BOOK_WORDS sets the number of words, for a trial at a small size). A step of scripts/bench; prints a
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
WORDS="${LEXORA_BENCH_BOOK_WORDS:-1000000}"
"$BUILD/bench/bench_export_texts" "$DEMO" "$WORK/texts" "$WORDS" >"$WORK/export.txt"
. "$WORK/export.txt"
# The same texts as a web edition (Windows-1252, with the site's chrome), a book in one file and an EPUB.
rm -rf "$WORK/forms"
python3 "$(dirname "$0")/book_forms.py" "$WORK/texts" "$WORK/forms"

value() { grep "^$2=" "$1" | cut -d= -f2; }
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
met() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "yes" : "**no**" }'; }
status=0
rows=()
# One form: ROUNDS rounds of build+install+index, then indexing alone; one table row.
measure_form() {
  local name="$1" source="$2"
  local input_bytes build_s=() index_s=() peak=() rss=() ratios=()
  input_bytes=$(du -sb "$source" | cut -f1)
  for round in $(seq "$ROUNDS"); do
    # A brand-new per-user folder each round, as a new user has it.
    rm -rf "$WORK/xdg" "$WORK/book.db3"
    XDG_DATA_HOME="$WORK/xdg" "$MEASURE" "$WORK/build.txt" "$CLI" packages build "$WORK/book.db3" --title "Bench book" \
      --install "$source" >/dev/null 2>&1
    build_s+=("$(value "$WORK/build.txt" seconds)")
    peak+=("$(value "$WORK/build.txt" peak_anon_kb)")
    rss+=("$(value "$WORK/build.txt" peak_rss_kb)")
    XDG_DATA_HOME="$WORK/xdg" "$MEASURE" "$WORK/index.txt" "$CLI" index 1 >/dev/null 2>&1
    index_s+=("$(value "$WORK/index.txt" seconds)")
  done
  for k in $(seq 0 $((ROUNDS - 1))); do ratios+=("$(awk -v a="${build_s[$k]}" -v b="${index_s[$k]}" 'BEGIN { printf "%.3f", a / b }')"); done
  local b i p rs r mem_ratio mem_limit
  b=$(median "${build_s[@]}")
  i=$(median "${index_s[@]}")
  p=$(median "${peak[@]}")
  rs=$(median "${rss[@]}")
  r=$(median "${ratios[@]}")
  mem_ratio=$(awk -v p="$p" -v i="$input_bytes" 'BEGIN { printf "%.2f", p * 1024 / i }')
  # Within twice the input, or 64 MB when that is larger.
  mem_limit=$(awk -v i="$input_bytes" 'BEGIN { l = 2 * i; if (l < 64 * 1048576) l = 64 * 1048576; printf "%.1f", l / 1048576 }')
  local p_mb
  p_mb=$(awk -v p="$p" 'BEGIN { printf "%.1f", p / 1024 }')
  [ "$(met "$r" 2)" = yes ] && [ "$(met "$p_mb" "$mem_limit")" = yes ] || status=1
  rows+=("| $name | $(awk -v b="$input_bytes" 'BEGIN { printf "%.1f", b / 1000000 }') | $b | $i | $r | $(met "$r" 2) | $(awk -v p="$rs" 'BEGIN { printf "%.1f", p / 1024 }') | $p_mb | $mem_ratio | ≤ $mem_limit MB: $(met "$p_mb" "$mem_limit") |")
}
measure_form "HTML files, one per text" "$WORK/texts"
measure_form "Web edition (Windows-1252, site chrome)" "$WORK/forms/web"
measure_form "Book in one HTML file" "$WORK/forms/onefile"
measure_form "EPUB" "$WORK/forms/epub"
load=$(cut -d' ' -f1 /proc/loadavg)
quiet=$(awk -v l="$load" -v c="$(nproc)" 'BEGIN { print (l <= c) ? "yes" : "no" }')
echo "## Your own books: building and installing a package"
echo
echo "$files texts written from the collection's texts (markers taken out): $words words, in four forms: one HTML file per"
echo "text; a web edition in Windows-1252 with the site's header, menu, sidebar and footer; a book in one HTML file (split"
echo "at its headings); an EPUB. Each of $ROUNDS rounds per form runs, in a brand-new per-user folder, \`lexora-cli packages"
echo "build ... --install\` (read, convert, text passes, encrypted package, key stored, indexed), then \`lexora-cli index 1\`"
echo "on the same package (indexing the same texts alone); medians of the rounds, and the median of the per-round ratios."
echo "Load average $load on $(nproc) core(s)$( [ "$quiet" = yes ] || echo ': the machine was not quiet, the figures are not a verdict')."
echo
echo "| Form | Input (MB) | Build, install and index (s) | Indexing alone (s) | Ratio | ≤ 2 | Peak resident (MB) | Peak private (MB) | Private / input | Memory target |"
echo "|---|---:|---:|---:|---:|---|---:|---:|---:|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Private memory is the process's own (anonymous) pages: the shared libraries it maps are left out."
echo
echo "package_status=$status"
