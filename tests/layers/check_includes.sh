#!/usr/bin/env bash
# The include-direction check: src/ passes, and the fixture's two upward includes (and only
# they) are reported.
set -euo pipefail
checker="$1/tools/layers/check_includes.py"
python3 "$checker" "$1/src"
set +e
out=$(python3 "$checker" "$(dirname "$0")/fixture")
rc=$?
set -e
expected='app/Engine.cpp:2: includes results/ui/Pane.h (app may not include fronts)
text/Scanner.cpp:2: includes app/LexoraEngine.h (text may not include app)'
if [ "$rc" -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "fixture: exit $rc, output:"; echo "$out"; exit 1
fi
echo "include directions: ok"
