#!/usr/bin/env bash
# The command-line conventions of every lexora-cli command, as one table: --help and -h,
# wrong usage (exit 2, "error:" and the usage line on stderr, nothing on stdout), options a
# command does not use refused, errors (exit 1), --opt=value, "--", that every --json output
# is one JSON document, Ctrl-C (exit 130 and what state is left), and the bash and fish
# completion of commands, options, their values and arguments.
# Usage: bash conventions.sh <lexora-cli> <lexora-demo> <demo installation or ""> <hostsim>
source "$(dirname "$0")/lib/common.sh"
need_hostsim
make_demo "$HOME_DIR"
"$CLI" --home "$HOME_DIR" results save "$WORK/saved.mms" fever headache 2>/dev/null
COMPLETION="$(cd "$(dirname "$0")/../../data/completion" && pwd)/lexora-cli.bash"
BASH_COMPLETION=/usr/share/bash-completion/bash_completion
[ -f "$BASH_COMPLETION" ] || fail "bash-completion is not installed (scripts/setup installs it)"
mkdir -m 700 "$WORK/run"

XDG_RUNTIME_DIR="$WORK/run" python3 - "$CLI" "$HOME_DIR" "$WORK" "$HOSTSIM" "$COMPLETION" \
  "$BASH_COMPLETION" <<'PY'
import fcntl, json, os, re, signal, subprocess, sys, time

cli, home, work, hostsim, completion, bash_completion = sys.argv[1:7]
failures = []

def run(*args):
    p = subprocess.run([cli, *args], capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr

# A hit of the demo to address fragments with.
_, out, _ = run("--home", home, "search", "--json", "--levels", "0", "fever")
hit = json.loads(out)["groups"][0]["hits"][0]
remid = next(str(g["remid"]) for g in json.loads(out)["groups"] if g["remid"] > 0)
mm, lib, frag = str(hit["mmid"]), str(hit["libid"]), str(hit["fragid"])
index = f"{home}/mmsindex.idx"

# Every command once with --json: exit 0, one JSON document on stdout, nothing on stderr
# (send-to-host further down, with a host to receive it).
json_runs = [
    ("options", ["options"]),
    ("history", ["history"]),
    ("packages", ["packages"]),
    ("libraries", ["libraries"]),
    ("tree", ["tree", "remedy"]),
    ("view", ["view", mm, lib, frag]),
    ("words", ["words", "fev"]),
    ("dump-index", ["dump-index", index]),
    ("excluded", ["excluded", "1"]),
    ("synonyms", ["synonyms", "fear"]),
    ("suggest", ["suggest", "headahce"]),
    ("search", ["search", "--units", "fever"]),
    ("units", ["units", mm, lib, frag, "fever"]),
    ("match-view", ["match-view", mm, lib, frag, "fever"]),
    ("results", ["results", "show", f"{work}/saved.mms"]),
    ("results", ["results", "save", f"{work}/saved-json", "fever", "chill"]),
    ("export-html", ["export-html", mm, lib, frag, "fever"]),
    ("rubric", ["rubric", "fever"]),
    ("compare", ["compare", remid]),
    ("analyse", ["analyse", "fever", "chill"]),
]
json_names = {name for name, _ in json_runs} | {"send-to-host"}
# Commands that print no data, or only bytes for another program or a log.
no_json = {"index", "mark-sentences", "mark-fragment", "import-html", "reprocess", "misspellings"}

code, out, err = run("--help")
commands = re.findall(r"^  ([a-z][a-z-]*)", out.split("\nCommands:\n", 1)[1], re.M)
if code != 0 or err or len(commands) < 20:
    failures.append(f"--help: exit {code}, {len(commands)} commands, stderr {err!r}")
for name in commands:
    if name not in json_names and name not in no_json:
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
    if code != 2 or out or lines[:2] != ["error: unknown option --no-such-option",
                                         "info: put \"--\" before an argument that starts with \"-\""] \
            or len(lines) != 3 or not lines[2].startswith(f"usage: lexora-cli [OPTIONS] {name}"):
        failures.append(f"{name} --no-such-option: exit {code}, stdout {out[:60]!r}, stderr {err!r}")
    if name in json_names and name != "results":
        code, out, err = run("--home", home, name, "--help")
        if "--json" not in out:
            failures.append(f"{name} --help does not offer --json")

documents = {}
for name, args in json_runs:
    code, out, err = run("--home", home, *args, "--json")
    try:
        documents[" ".join(args[:2])] = json.loads(out)
    except ValueError as e:
        failures.append(f"{' '.join(args)} --json: not JSON ({e}): {out[:80]!r}")
    if code != 0 or err:
        failures.append(f"{' '.join(args)} --json: exit {code}, stderr {err!r}")

# What the new --json forms say agrees with the text forms and the files.
code, text, _ = run("--home", home, "view", mm, lib, frag)
if documents.get("view " + mm, {}).get("html") != text:
    failures.append("view --json: html differs from the text output")
saved = documents.get("results save", {})
if saved.get("file") != f"{work}/saved-json.mms" or not os.path.isfile(saved.get("file", "")) \
        or sorted(p.get("caption", "") for p in saved.get("pages", [])) != ["Chill (S12)", "Fever (S12)"] \
        or any(not isinstance(p.get("count"), int) or p["count"] < 1 for p in saved.get("pages", [])):
    failures.append(f"results save --json: {saved}")
exported = documents.get("export-html " + mm, {}).get("file", "")
if not exported.startswith(f"{home}/ExportSR/") or not os.path.isfile(exported):
    failures.append(f"export-html --json: file {exported!r}")
code, text, _ = run("--home", home, "rubric", "fever")
if documents.get("rubric fever", {}).get("rubric") + "\n" != text:
    failures.append(f"rubric --json: {documents.get('rubric fever')} against {text!r}")

# send-to-host --json: what the host received.
host = subprocess.Popen([hostsim, "--listen", "--timeout", "30"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
for _ in range(100):
    if "Vantrel - Test host" in subprocess.run([hostsim, "--list"], capture_output=True, text=True).stdout:
        break
    time.sleep(0.1)
code, out, err = run("--home", home, "send-to-host", "--json", "fever")
received, _ = host.communicate(timeout=30)
try:
    sent = json.loads(out)
    if code != 0 or err or sent.get("rubric") + "\n" != received or sent.get("caption") != "Fever (S12)":
        failures.append(f"send-to-host --json: exit {code}, {sent}, host got {received!r}, stderr {err!r}")
except ValueError as e:
    failures.append(f"send-to-host --json: not JSON ({e}): {out[:80]!r}, stderr {err!r}")

# An option the command does not use is wrong usage, not ignored.
refused = [
    ["rubric", "--units", "fever"], ["send-to-host", "--units", "fever"], ["units", "--units", mm, lib, frag, "fever"],
    ["match-view", "--units", mm, lib, frag, "fever"], ["export-html", "--units", mm, lib, frag, "fever"],
    ["results", "show", "--scope", "text", f"{work}/saved.mms"], ["results", "show", "--levels=0", f"{work}/saved.mms"],
    ["view", "--scope", "text", mm, lib, frag], ["tree", "--units", "remedy"],
    ["synonyms", "update", "--levels", "3"], ["synonyms", "update", "--json"],
]
for args in refused:
    code, out, err = run("--home", home, *args)
    lines = err.splitlines()
    # (an unknown option adds a hint about "--" before the usage line)
    if code != 2 or out or len(lines) not in (2, 3) or not lines[0].startswith("error: ") \
            or not lines[-1].startswith("usage: "):
        failures.append(f"refused option {args}: exit {code}, stdout {out[:60]!r}, stderr {err!r}")

# results show --json of a missing file: only the error.
code, out, err = run("--home", home, "results", "show", "--json", f"{work}/missing.mms")
if code != 1 or out or not err.startswith("error: "):
    failures.append(f"results show --json missing file: exit {code}, stdout {out!r}, stderr {err!r}")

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
    ["libraries", "--disable", "1:1", "--disable", "1:2"], ["search", "--scope", "text", "--scope", "para", "fear"],
]
for args in usage_errors:
    code, out, err = run("--home", home, *args) if args[:1] != ["--home"] and args[:1] != ["--home="] else run(*args)
    lines = err.splitlines()
    if code != 2 or out or len(lines) != 2 or not lines[0].startswith("error: ") or not lines[1].startswith("usage: lexora-cli"):
        failures.append(f"usage error {args}: exit {code}, stdout {out[:60]!r}, stderr {err!r}")

# The same option twice with the same value is still one option.
code, out, err = run("--home", home, "search", "--scope", "text", "--scope", "text", "fear")
if code != 0 or err:
    failures.append(f"search --scope text --scope text: exit {code}, stderr {err!r}")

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

# Ctrl-C. A command waiting for its input ends at once: exit 130, nothing on stdout, one info:
# line saying what is left.
def wait_in_syscall(proc, number, fd):
    """Waits until the process's main thread is blocked in system call NUMBER on FD."""
    for _ in range(1000):
        try:
            with open(f"/proc/{proc.pid}/task/{proc.pid}/syscall") as f:
                fields = f.read().split()
            if fields[:2] == [str(number), hex(fd)]:
                return True
        except OSError:
            pass
        time.sleep(0.01)
    return False

reader, writer = os.pipe()
proc = subprocess.Popen([cli, "--home", home, "mark-sentences"], stdin=reader, stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE, text=True)
os.close(reader)
if not wait_in_syscall(proc, 0, 0):  # read(0, ...)
    failures.append("mark-sentences never waited for its input")
proc.send_signal(signal.SIGINT)
out, err = proc.communicate(timeout=30)
os.close(writer)
if proc.returncode != 130 or out or err != "info: mark-sentences cancelled; what it finished is kept, no file is left half-written\n":
    failures.append(f"Ctrl-C on mark-sentences: exit {proc.returncode}, stdout {out!r}, stderr {err!r}")

# An indexing run notices Ctrl-C between fragments: it is stopped at its first progress line
# (stderr is a full pipe), interrupted there, and then let go on.
reader, writer = os.pipe()
fcntl.fcntl(writer, fcntl.F_SETFL, os.O_NONBLOCK)
filled = 0
try:
    while True:
        filled += os.write(writer, b"x" * 4096)
except BlockingIOError:
    pass
fcntl.fcntl(writer, fcntl.F_SETFL, 0)
proc = subprocess.Popen([cli, "--home", home, "index", "--progress", "2"], stdout=subprocess.PIPE, stderr=writer)
os.close(writer)
blocked = wait_in_syscall(proc, 1, 2)  # write(2, ...)
proc.send_signal(signal.SIGINT)
with os.fdopen(reader, "rb") as pipe:
    err = pipe.read()[filled:].decode()
out = proc.communicate(timeout=60)[0].decode()
code = proc.returncode
if not blocked or code != 130 or err.splitlines()[-1:] != [
        "info: index cancelled; package 2 is marked not indexed and must be indexed again "
        "(its previous index files are kept)"]:
    failures.append(f"Ctrl-C on index: blocked {blocked}, exit {code}, stderr {err[-300:]!r}")
if "MM package indexing progress 100%" in err:
    failures.append("Ctrl-C on index: the run went on to the end")
packages = {p["mmid"]: p["indexed"] for p in json.loads(run("--home", home, "packages", "--json")[1])}
if packages.get(2) is not False or packages.get(1) is not True:
    failures.append(f"after a cancelled index 2: {packages}")
code, out, err = run("--home", home, "index", "2")
packages = {p["mmid"]: p["indexed"] for p in json.loads(run("--home", home, "packages", "--json")[1])}
if code != 0 or packages.get(2) is not True:
    failures.append(f"index 2 after the cancelled run: exit {code}, {packages}, stderr {err!r}")

# Bash completion: commands, options, the values of an option, a command's first argument.
def complete(*words):
    script = f"""
source {bash_completion}
source {completion}
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
COMP_LINE="$*"; COMP_POINT=${{#COMP_LINE}}
_lexora_cli
printf '%s\\n' "${{COMPREPLY[@]}}"
"""
    p = subprocess.run(["bash", "-c", script, "bash", cli, *words], capture_output=True, text=True)
    return sorted(p.stdout.split())

completions = [
    (["--pro"], ["--progress"]),
    (["tre"], ["tree"]),
    (["search", "--sc"], ["--scope"]),
    (["search", "--scope", ""], ["paragraph", "sentence", "text"]),
    (["search", "--case", "f"], ["first"]),
    (["rubric", "--group", ""], ["remedy", "title"]),
    (["tree", ""], ["remedy", "title"]),
    (["tree", "--json", "r"], ["remedy"]),
    (["results", ""], ["save", "show"]),
    (["packages", ""], ["add", "build", "delete"]),
    (["search", "--levels", ""], []),
    (["search", "--scope=p"], ["paragraph"]),
    (["search", "fever", ""], []),
    (["libraries", "--move", "1:1", ""], ["bottom", "down", "top", "up"]),
    (["libraries", "--move=1:1", "t"], ["top"]),
    (["index", ""], ["1", "2", "3"]),
    (["excluded", "1", "--set", f"{work}/sav"], [f"{work}/saved-json.mms", f"{work}/saved.mms"]),
    (["results", "show", f"{work}/sav"], [f"{work}/saved-json.mms", f"{work}/saved.mms"]),
    # after "2:" the shell adds only what follows the colon
    (["libraries", "--enable", "2:"],
     sorted(row.split("\t")[3] for row in run("--home", home, "libraries")[1].splitlines() if row.split("\t")[2] == "2")),
]
for words, expected in completions:
    got = complete("--home", home, *words) if words != ["--pro"] else complete(*words)
    if got != expected:
        failures.append(f"completion of {words}: {got}, expected {expected}")

# The fish completion asks the same program; fish wants whole tokens.
fish_completion = os.path.join(os.path.dirname(completion), "lexora-cli.fish")
for line, expected in [("search --scope=p", ["--scope=paragraph"]), ("tree ", ["remedy", "title"]),
                       ("libraries --move 1:1 b", ["bottom"]), (f"results show {work}/saved.", [f"{work}/saved.mms"])]:
    p = subprocess.run(["fish", "-c", f"set PATH {os.path.dirname(cli)} $PATH; source {fish_completion}; "
                        f"complete -C 'lexora-cli --home {home} {line}'"], capture_output=True, text=True)
    got = sorted(c.split("\t")[0] for c in p.stdout.split("\n") if c)
    if got != expected:
        failures.append(f"fish completion of {line!r}: {got}, expected {expected} ({p.stderr.strip()})")

if failures:
    sys.exit("FAIL:\n" + "\n".join(failures))
PY
echo "conventions: ok"
