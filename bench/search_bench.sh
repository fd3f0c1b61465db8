#!/usr/bin/env bash
# Search benchmark, a step of scripts/bench: search latency per query class of the engine's
# search command beside SQLite FTS5 over the same token streams, on an indexed installation.
# Checks that both find the same fragments where FTS5 can express the class and appends the
# table to bench/results.md.
# Usage: bench/search_bench.sh BUILD_DIR INSTALLATION
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="$1"
DEMO="$2"
cmake --build "$BUILD" --target bench_search fts5_search -j"$(nproc)" >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
echo "Searching with Lexora ..."
"$BUILD/bench/bench_search" "$DEMO" "$WORK" >"$WORK/lexora.tsv"
echo "Searching with SQLite FTS5 ..."
"$BUILD/bench/fts5_search" "$WORK" >"$WORK/fts5.tsv"

status=0
{
  echo
  echo "# Search benchmark"
  echo
  echo "Run by \`scripts/bench\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPU core(s), on $(basename "$DEMO")."
  echo "Lexora: the search command as the window runs it (parse, evaluation over the sentence or"
  echo "paragraph index images already in memory, result tree, sorting), synonyms off unless named."
  echo "FTS5 (system SQLite $(pkg-config --modversion sqlite3 2>/dev/null || echo '?')): one table per scope built from the same"
  echo "token streams (our indexed words of each unit, one row per sentence, paragraph or text),"
  echo "\`SELECT DISTINCT doc ... MATCH ?\` with the query's FTS5 form. Mean time per query, at least"
  echo "3 runs and one second per class."
  echo
  echo "| Query class | Lexora query | Fragments | Lexora (ms) | FTS5 query | FTS5 (ms) | FTS5 / Lexora | Same fragments |"
  echo "|---|---|---:|---:|---|---:|---:|---|"
  n=0
  while IFS=$'\t' read -r class count ms; do
    query="$(awk -F'\t' -v n="$n" '$1 == n { print $4 }' "$WORK/queries.tsv")"
    lexq="$(awk -F'\t' -v n="$n" '$1 == n { print $5 }' "$WORK/queries.tsv")"
    fline="$(awk -F'\t' -v n="$n" '$1 == n' "$WORK/fts5.tsv")"
    if [ -n "$fline" ]; then
      fms="$(echo "$fline" | cut -f3)"
      fcount="$(echo "$fline" | cut -f2)"
      if cmp -s "$WORK/lexora-$n.txt" "$WORK/fts-$n.txt"; then same="yes ($fcount)"; else same="**NO** (FTS5 $fcount)"; status=1; fi
      ratio="$(awk "BEGIN { printf \"%.1f\", $fms / $ms }")"
      echo "| $class | \`$lexq\` | $count | $ms | \`$query\` | $fms | $ratio | $same |"
    else
      echo "| $class | \`$lexq\` | $count | $ms | — | — | — | — |"
    fi
    n=$((n + 1))
  done <"$WORK/lexora.tsv"
  echo
  echo "A ratio above 1 means Lexora answers faster. FTS5 has no form for substring and suffix"
  echo "matches, our diacritics folding or our synonym levels; those rows time Lexora alone."
} >>bench/results.md
tail -n 25 bench/results.md
exit $status
