#!/usr/bin/env python3
"""Checks that every include in src/ points down or across a floor, never up.

Floors, lowest first: core, text, synonyms, packages, search, results, app, the windows
(src/windows/), then the two programs (gui and cli). A file may include files of its own
floor and of the floors below it.

Inside the windows the subfolders are parts with levels of their own: shared (port,
messages, icons, tree look), then the views and dialogs (textviews, options), then the
panes (mmpage, searchbar, resultpages, compare), then the main window, which places the panes. A
part may include its own files and the parts of lower levels: a pane never includes another
pane (they talk through the main window), nor a dialog another dialog's part.

Prints each include that points up and exits 1 when there is one.
"""
import pathlib
import re
import sys

FLOORS = ["core", "text", "synonyms", "packages", "search", "results", "app", "windows", "programs"]
PROGRAMS = ("gui", "cli")
WINDOW_PARTS = {"shared": 0, "textviews": 1, "options": 1, "mmpage": 2, "searchbar": 2, "resultpages": 2,
                "compare": 2, "mainwindow": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path_in_src):
    """The floor of a path relative to src/ ("windows/mmpage/X.h", "text/Y.cpp"), or None."""
    parts = pathlib.PurePosixPath(path_in_src).parts
    if len(parts) < 2:
        return None
    if parts[0] in PROGRAMS:
        return FLOORS.index("programs")
    if parts[0] in FLOORS:
        return FLOORS.index(parts[0])
    return None


def window_part(path_in_src):
    """The part of the windows ("mmpage") of a path relative to src/, or None outside them."""
    parts = pathlib.PurePosixPath(path_in_src).parts
    return parts[1] if parts[0] == "windows" and len(parts) > 2 else None


def crossing_include(own_path, target_path):
    """Why an include between two files of the windows is not allowed, or None."""
    own, target = window_part(own_path), window_part(target_path)
    if own is None or target is None or own == target or target not in WINDOW_PARTS:
        return None
    if WINDOW_PARTS[target] < WINDOW_PARTS[own]:
        return None
    return f"window part {own} may not include {target}"


def upward_includes(src):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = floor_of(relative)
        if own is None:
            found.append(f"{relative}: lies in no known floor")
            continue
        if FLOORS[own] == "windows" and window_part(relative) not in WINDOW_PARTS:
            found.append(f"{relative}: lies in no known part of the windows")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = floor_of(match.group(1))
            if target is not None and target > own:
                found.append(f"{relative}:{number}: includes {match.group(1)} "
                             f"({FLOORS[own]} may not include {FLOORS[target]})")
            elif reason := crossing_include(relative, match.group(1)):
                found.append(f"{relative}:{number}: includes {match.group(1)} ({reason})")
    return found


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    if not src.is_dir():
        print(f"check_includes: no folder {src}", file=sys.stderr)
        return 2
    found = upward_includes(src)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
