#!/usr/bin/env bash
# Regenerates src/text/CharTables.cpp from the Unicode data in tools/chartables/data with a
# built gen-chartables: generate.sh [BUILD_DIR [OUTPUT]]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
output="${2:-$root/src/text/CharTables.cpp}"
"$build/tools/gen-chartables" "$root/tools/chartables/data" "$output"
