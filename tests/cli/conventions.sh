#!/usr/bin/env bash
# The command-line conventions of every lexora-cli command, as one table: --help and -h,
# wrong usage (exit 2, "error:" and the usage line on stderr, nothing on stdout), errors
# (exit 1), --opt=value, "--", and that every --json output is one JSON document.
# Usage: bash conventions.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"
make_demo "$HOME_DIR"
"$CLI" --home "$HOME_DIR" results save "$WORK/saved.mms" fever headache 2>/dev/null

python3 - "$CLI" "$HOME_DIR" "$WORK" <<'PY'
import json, re, subprocess, sys

cli, home, work = sys.argv[1:4]
failures = []

def run(*args):
    p = subprocess.run([cli, *args], capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr

# A hit of the demo to address fragments with.
_, out, _ = run("--home", home, "search", "--json", "--levels", "0", "fever")
hit = json.loads(out)["groups"][0]["hits"][0]
mm, lib, frag = str(hit["mmid"]), str(hit["libid"]), str(hit["fragid"])
index = f"{home}/mmsindex.idx"

# Every command once with --json: exit 0, one JSON document on stdout, nothing on stderr.
json_runs = {
    "options": ["options"],
    "history": ["history"],
    "packages": ["packages"],
    "libraries": ["libraries"],
    "tree": ["tree", "remedy"],
    "words": ["words", "fev"],
    "dump-index": ["dump-index", index],
    "excluded": ["excluded", "1"],
    "synonyms": ["synonyms", "fear"],
    "suggest": ["suggest", "headahce"],
    "search": ["search", "--units", "fever"],
    "units": ["units", mm, lib, frag, "fever"],
    "match-view": ["match-view", mm, lib, frag, "fever"],
    "results": ["results", "show", f"{work}/saved.mms"],
}
# Commands that print no data, or only a file name or bytes for another program.
no_json = {"index", "view", "mark-sentences", "mark-fragment", "export-html", "rubric", "send-to-host",
           "import-html", "reprocess", "misspellings"}

code, out, err = run("--help")
commands = re.findall(r"^  ([a-z][a-z-]*)", out.split("\nCommands:\n", 1)[1], re.M)
if code != 0 or err or len(commands) < 20:
    failures.append(f"--help: exit {code}, {len(commands)} commands, stderr {err!r}")
for name in commands:
    if name not in json_runs and name not in no_json:
        failures.append(f"{name}: not in this test's table")

for name in commands:
    for flag in ("--help", "-h"):
        code, out, err = run(name, flag)
        if code != 0 or not out.startswith(f"usage: lexora-cli [OPTIONS] {name}") or err:
            failures.append(f"{name} {flag}: exit {code}, stdout {out[:60]!r}, stderr {err!r}")
        elif "  -h, --help" not in out:
            failures.append(f"{name} {flag}: help lists no options")
    code, out, err = run("--home", home, name, "--no-such-option")
    lines = err.splitlines()
    if code != 2 or out or len(lines) != 2 or lines[0] != "error: Unknown option 'no-such-option'." \
            or not lines[1].startswith(f"usage: lexora-cli [OPTIONS] {name}"):
        failures.append(f"{name} --no-such-option: exit {code}, stdout {out[:60]!r}, stderr {err!r}")
    if name in json_runs and name != "results":
        code, out, err = run("--home", home, name, "--help")
        if "--json" not in out:
            failures.append(f"{name} --help does not offer --json")

for name, args in json_runs.items():
    code, out, err = run("--home", home, *args, "--json")
    try:
        json.loads(out)
    except ValueError as e:
        failures.append(f"{' '.join(args)} --json: not JSON ({e}): {out[:80]!r}")
    if code != 0 or err:
        failures.append(f"{' '.join(args)} --json: exit {code}, stderr {err!r}")

# Wrong usage anywhere: exit 2, the message and a usage line on stderr, nothing on stdout.
usage_errors = [
    [], ["--bogus", "options"], ["--home"], ["--home="], ["--yes", "--no", "options"], ["no-such-command"],
    ["options", "extra"], ["history", "extra"], ["packages", "extra"], ["tree"], ["tree", "leaf"],
    ["view", "1", "2"], ["view", "a", "2", "3"], ["index"], ["index", "x"], ["dump-index"],
    ["words", "a", "b"], ["excluded", "1", "--set"], ["excluded", "0"], ["synonyms", "--levels"],
    ["synonyms", "--levels=9", "fear"], ["synonyms", "--words=0", "fear"], ["suggest"], ["search"],
    ["search", "--scope=line", "fear"], ["search", "--case", "upper", "fear"], ["search", "--nodc=yes", "fear"],
    ["units", "1", "2", "fear"], ["match-view", "--hide", "x", mm, lib, frag, "fever"], ["results"],
    ["results", "load", "x"], ["results", "show"], ["reprocess", "seven"], ["mark-sentences", "x"],
    ["rubric"], ["export-html", "1", "2", "3"],
]
for args in usage_errors:
    code, out, err = run("--home", home, *args) if args[:1] != ["--home"] and args[:1] != ["--home="] else run(*args)
    lines = err.splitlines()
    if code != 2 or out or len(lines) != 2 or not lines[0].startswith("error: ") or not lines[1].startswith("usage: lexora-cli"):
        failures.append(f"usage error {args}: exit {code}, stdout {out[:60]!r}, stderr {err!r}")

# Errors of a right command line: exit 1 with "error: <message>".
errors = [
    (["view", mm, "999999", "999999"], "does not exist"),
    (["dump-index", f"{work}/missing.idx"], "missing.idx"),
    (["index", "9"], "MM package 9 is not installed."),
    (["results", "show", f"{work}/missing.mms"], "missing.mms"),
]
for args, text in errors:
    code, out, err = run("--home", home, *args)
    if code != 1 or not err.startswith("error: ") or text not in err:
        failures.append(f"error {args}: exit {code}, stderr {err!r}")

# --opt=value and --opt value agree; "--" ends the options; --home=DIR works.
same = [
    (["search", "--levels=0", "--scope=paragraph", "fever"], ["search", "--levels", "0", "--scope", "paragraph", "fever"]),
    (["synonyms", "--levels=1", "fear"], ["synonyms", "--levels", "1", "fear"]),
    (["--home=" + home, "options"], ["--home", home, "options"]),
]
for a, b in same:
    ra = run(*(a if a[0].startswith("--home") else ["--home", home, *a]))
    rb = run(*(b if b[0].startswith("--home") else ["--home", home, *b]))
    if ra != rb or ra[0] != 0:
        failures.append(f"{a} and {b} differ: {ra[0]} {rb[0]} {ra[2]!r} {rb[2]!r}")
code, out, err = run("--home", home, "words", "--", "--json")
if code != 0 or out or err:
    failures.append(f"words -- --json: exit {code}, stdout {out[:60]!r}, stderr {err!r}")

code, out, err = run("--version")
if code != 0 or not re.fullmatch(r"lexora-cli \d+\.\d+\.\d+\n", out) or err:
    failures.append(f"--version: exit {code}, {out!r}, {err!r}")

if failures:
    sys.exit("FAIL:\n" + "\n".join(failures))
PY
echo "conventions: ok"
