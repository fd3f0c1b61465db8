#!/usr/bin/env bash
# Regenerates src/text/CharTables.cpp. Needs Debian's unicode-data package and a built
# gen-chartables: generate.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
data="$root/../shared/unicode-5.2"
[ -d "$data" ] || data="/work/shared/unicode-5.2"
"$build/tools/gen-chartables" "$data/bmp-letters.txt" "$data/bmp-modifier-letters.txt" \
    /usr/share/unicode/UnicodeData.txt /usr/share/unicode/DerivedAge.txt "$root/src/text/CharTables.cpp"
