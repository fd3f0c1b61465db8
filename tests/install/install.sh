#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs as a user would:
# versions and help, stripped programs with their debug information split off, the copyright
# file and man pages, a demo made by the installed lexora-demo, the desktop entry and metainfo
# (validated when the tools are there), the per-user folder of a first start (created private,
# seeded, nothing written beside the programs), a portable folder, and a missing share/lexora.
# Usage: bash install.sh <build folder>
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
P="$WORK/prefix"

cmake --install "$BUILD" --prefix "$P" >/dev/null
for f in bin/lexora bin/lexora-cli bin/lexora-demo \
         share/applications/io.lexora.Lexora.desktop share/metainfo/io.lexora.Lexora.metainfo.xml \
         share/icons/hicolor/scalable/apps/io.lexora.Lexora.svg share/icons/hicolor/48x48/apps/io.lexora.Lexora.png \
         share/icons/hicolor/256x256/apps/io.lexora.Lexora.png share/man/man1/lexora-cli.1.gz \
         share/man/man1/lexora.1.gz share/man/man1/lexora-demo.1.gz share/doc/lexora/copyright \
         share/doc/lexora/changelog.gz share/doc/lexora-dbgsym/copyright \
         share/bash-completion/completions/lexora-cli share/zsh/vendor-completions/_lexora-cli \
         share/fish/vendor_completions.d/lexora-cli.fish \
         share/lexora/Help/mmbrowser.html share/lexora/Help/mmexp1b/mmexp1b.html share/lexora/pic/delete.jpg \
         share/lexora/Help/de/mmbrowser.html share/lexora/Help/fr/mmbrowser.html \
         share/lexora/Help/de/mmexp1b/mmexp1b.html share/lexora/Help/fr/mmexp1b/mmexp1b.html \
         share/lexora/translations/lexora_de.qm share/lexora/translations/lexora_fr.qm \
         share/lexora/mmsynonyms.cfg share/lexora/abbrlist.txt share/lexora/mmkeys.default; do
  [ -f "$P/$f" ] || fail "not installed: $f"
done
# Data files are the owner's to replace (0644), as Debian's packages have them.
[ -z "$(find "$P/share/lexora" -type f ! -perm 0644)" ] || fail "data files not 0644: $(find "$P/share/lexora" -type f ! -perm 0644 | head -3)"
gzip -t "$P/share/doc/lexora/changelog.gz" && zcat "$P/share/doc/lexora/changelog.gz" | head -1 | grep -q '^lexora (' \
  || fail "changelog.gz: $(zcat "$P/share/doc/lexora/changelog.gz" | head -1)"
grep -q 'md4c' "$P/share/doc/lexora/copyright" || fail "the copyright file does not name md4c"
[ ! -e "$P/share/lexora/config.db3" ] && [ ! -e "$P/share/lexora/mmkeys.cfg" ] || fail "share/lexora holds an installation"
grep -q '^Upstream-Name: Lexora$' "$P/share/doc/lexora/copyright" && grep -q '^License: ' "$P/share/doc/lexora/copyright" \
  || fail "copyright file: $(head -3 "$P/share/doc/lexora/copyright")"

# The installed programs carry no debug information; it sits under lib/debug by build ID.
for program in lexora lexora-cli lexora-demo; do
  sections="$(readelf -S -W "$P/bin/$program")"
  ! grep -q -e '\.debug_info' -e '\.symtab' <<<"$sections" || fail "$program is not stripped"
  id="$(readelf -n "$P/bin/$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')"
  if [ -n "$id" ]; then
    debug="$P/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    [ -f "$debug" ] || fail "no debug information for $program ($debug)"
    # (readelf warns about a debug file's missing program interpreter; only its sections count)
    grep -q '\.debug_info' <<<"$(readelf -S -W "$debug" 2>/dev/null || true)" || fail "$debug holds no .debug_info"
  fi
done

# The man page is made from the help: every command has a section. It names the environment
# the programs read, and man lays it out without a warning (no line too long to break).
zcat "$P/share/man/man1/lexora-cli.1.gz" >"$WORK/lexora-cli.1"
for c in $("$P/bin/lexora-cli" --help | sed -n '/^Commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p'); do
  grep -q "^\.SS $c\$" "$WORK/lexora-cli.1" || fail "man page lacks $c"
done
for variable in LEXORA_HOME LEXORA_SYNONYMS_URL XDG_DATA_HOME; do
  grep -q "^\.B $variable\$" "$WORK/lexora-cli.1" || fail "man page does not name $variable"
done
if command -v man >/dev/null; then
  for page in lexora-cli lexora lexora-demo; do
    zcat "$P/share/man/man1/$page.1.gz" >"$WORK/page.1"
    warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$WORK/page.1" 2>&1 >"$WORK/page.txt")"
    [ -z "$warnings" ] || fail "man $page: $warnings"
    # (the help is wrapped at 79 columns; man indents it by 7, and the hand-set paragraphs of
    # a command's help, such as the query language, reach 96)
    long="$(awk 'length > 104' "$WORK/page.txt" | head -2)"
    [ -z "$long" ] || fail "man $page has lines over 104 columns: $long"
  done
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$P/share/applications/io.lexora.Lexora.desktop" || fail "desktop entry invalid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$P/share/metainfo/io.lexora.Lexora.metainfo.xml" >"$WORK/as" 2>&1 \
    || fail "metainfo invalid: $(cat "$WORK/as")"
fi

# Versions and help print and exit, also for the window.
[ "$("$P/bin/lexora-cli" --version)" = "lexora-cli $(sed -n 's/.*project(Lexora VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] \
  || fail "lexora-cli --version: $("$P/bin/lexora-cli" --version)"
QT_QPA_PLATFORM=offscreen "$P/bin/lexora" --version | grep -Eq '^Lexora [0-9]+\.[0-9]+\.[0-9]+$' || fail "lexora --version"
QT_QPA_PLATFORM=offscreen "$P/bin/lexora" --help | grep -q -- '--home <DIR>' || fail "lexora --help"
# Wrong usage of the window program is exit 2 and one error line, with a window system or
# without one (it is answered before the window system starts).
for display in offscreen none; do
  for args in "--bogus" "-platform offscreen --bogus=1" "--home" "1 2"; do
    status=0
    # shellcheck disable=SC2086
    if [ "$display" = none ]; then
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/lexora" $args >"$WORK/out" 2>"$WORK/err" || status=$?
    else
      QT_QPA_PLATFORM=offscreen "$P/bin/lexora" $args >"$WORK/out" 2>"$WORK/err" || status=$?
    fi
    [ "$status" -eq 2 ] && [ ! -s "$WORK/out" ] && [ "$(tail -1 "$WORK/err")" = "usage: lexora [--home DIR] [REMID]" ] \
      || fail "lexora $args ($display): exit $status, $(cat "$WORK/err")"
  done
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/lexora" --bogus 2>"$WORK/err" || true
[ "$(head -1 "$WORK/err")" = "error: unknown option --bogus" ] || fail "lexora --bogus: $(cat "$WORK/err")"

# A demo made by the installed generator, read by the installed command line.
"$P/bin/lexora-demo" "$WORK/demo" >/dev/null
[ "$("$P/bin/lexora-cli" --home "$WORK/demo" packages | cut -f4,5 | sort -u)" = "yes	present" ] \
  || fail "installed demo: $("$P/bin/lexora-cli" --home "$WORK/demo" packages)"
"$P/bin/lexora-cli" --home="$WORK/demo" search fever >"$WORK/search"
head -1 "$WORK/search" | grep -Eq '^[1-9][0-9]* records$' || fail "search on the installed demo: $(head -2 "$WORK/search")"

# First start with an empty XDG_DATA_HOME: the per-user folder is created and seeded, with a
# config.db3 of default options and no packages; nothing is written beside the programs.
ls -lR "$P/bin" >"$WORK/bin-before"
export HOME="$WORK/home"
unset LEXORA_HOME
XDG_DATA_HOME="$WORK/xdg" "$P/bin/lexora-cli" options >"$WORK/options" || fail "options in a new per-user folder"
U="$WORK/xdg/lexora"
[ -f "$U/config.db3" ] || fail "no config.db3 in the per-user folder"
# It holds the package keys and the search history: the owner's alone.
[ "$(stat -c %a "$U")" = 700 ] || fail "per-user folder mode $(stat -c %a "$U"), not 700"
cmp -s "$U/mmsynonyms.cfg" "$P/share/lexora/mmsynonyms.cfg" || fail "mmsynonyms.cfg not seeded"
cmp -s "$U/Help/mmbrowser.html" "$P/share/lexora/Help/mmbrowser.html" || fail "help not seeded"
[ -f "$U/pic/delete.jpg" ] && [ -f "$U/abbrlist.txt" ] || fail "pic/ or abbrlist.txt not seeded"
# What a package needs: the remedy table and the word-list password, in a private key file.
[ -f "$U/base.db3" ] && [ ! -e "$U/mmkeys.default" ] || fail "base.db3 missing or the default key file copied as it is"
[ "$(stat -c %a "$U/mmkeys.cfg")" = 600 ] && grep -q '^wordlist=.' "$U/mmkeys.cfg" || fail "mmkeys.cfg not private or without the word-list password"
grep -qx 'MMNormalFontName=' "$WORK/options" || fail "a new installation names a font: $(grep FontName "$WORK/options")"
[ -z "$(XDG_DATA_HOME="$WORK/xdg" "$P/bin/lexora-cli" packages)" ] || fail "a new installation has packages"
# ~/.local/share when XDG_DATA_HOME is unset.
env -u XDG_DATA_HOME "$P/bin/lexora-cli" history >/dev/null || fail "history without XDG_DATA_HOME"
[ -f "$HOME/.local/share/lexora/config.db3" ] || fail "no ~/.local/share/lexora"
# The window on a new per-user folder starts (and stays up until it is ended).
status=0
XDG_DATA_HOME="$WORK/xdg2" QT_QPA_PLATFORM=offscreen timeout 5 "$P/bin/lexora" >"$WORK/gui" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the window ended by itself ($status): $(cat "$WORK/gui")"
[ -f "$WORK/xdg2/lexora/config.db3" ] && [ -f "$WORK/xdg2/lexora/Help/mmbrowser.html" ] || fail "window: per-user folder not made"
ls -lR "$P/bin" | cmp -s - "$WORK/bin-before" || fail "something was written beside the programs"

# A folder that holds config.db3 and the program is portable: it is used, nothing per-user.
cp -r "$WORK/demo" "$WORK/portable"
cp "$P/bin/lexora-cli" "$WORK/portable/"
[ "$(XDG_DATA_HOME="$WORK/xdg3" "$WORK/portable/lexora-cli" packages | wc -l)" -eq 3 ] || fail "portable folder not used"
[ ! -e "$WORK/xdg3" ] || fail "a portable start made a per-user folder"

# Without share/lexora the program still starts, with an empty installation.
mkdir -p "$WORK/bare/bin"
cp "$P/bin/lexora-cli" "$WORK/bare/bin/"
XDG_DATA_HOME="$WORK/xdg4" "$WORK/bare/bin/lexora-cli" options >/dev/null || fail "no share/lexora: options failed"
[ -f "$WORK/xdg4/lexora/config.db3" ] && [ ! -e "$WORK/xdg4/lexora/mmsynonyms.cfg" ] || fail "no share/lexora: folder"

# A per-user folder that cannot be made: exit 1 with an error naming it.
: >"$WORK/blocked"
status=0
XDG_DATA_HOME="$WORK/blocked" "$P/bin/lexora-cli" options 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q "^error: .*$WORK/blocked/lexora" "$WORK/err" || fail "blocked per-user folder: $status $(cat "$WORK/err")"
echo "install: ok"
