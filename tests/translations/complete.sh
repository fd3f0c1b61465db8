#!/usr/bin/env bash
# The committed catalogues match the sources: lupdate run over a copy of them finds no text
# without a translation and none that the sources no longer have; then each translation keeps
# its source's placeholders, tags and accelerator.
# complete.sh LUPDATE SOURCES.lst CHECKER.py FILE.ts...
set -euo pipefail
lupdate=$1 sources=$2 checker=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -locations none -no-ui-lines "@$sources" -ts "${copies[@]}"
python3 "$checker" "${copies[@]}"
