#!/usr/bin/env bash
# The include-direction check: src/ passes, and the fixture's upward includes (and only
# they) are reported.
set -euo pipefail
checker="$1/tools/layers/check_includes.py"
python3 "$checker" "$1/src"
set +e
out=$(python3 "$checker" "$(dirname "$0")/fixture")
rc=$?
set -e
expected='app/Engine.cpp:2: includes windows/resultpages/Pane.h (app may not include windows)
text/Scanner.cpp:2: includes app/LexoraEngine.h (text may not include app)
windows/mainwindow/MainWindow.cpp:2: includes gui/FirstRunPage.h (windows may not include programs)
windows/resultpages/Pane.cpp:6: includes windows/mmpage/TreePane.h (window part resultpages may not include mmpage)
windows/textviews/View.cpp:3: includes windows/searchbar/SearchBar.h (window part textviews may not include searchbar)'
if [ "$rc" -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "fixture: exit $rc, output:"; echo "$out"; exit 1
fi
echo "include directions: ok"
