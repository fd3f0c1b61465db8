#!/usr/bin/env bash
# lexora-cli compare and analyse on the demo installation: the books of a remedy against the
# library list and the tree by remedy, and the symptom-by-remedy table against the searches
# of the same queries.
# Usage: bash compare.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

make_demo "$HOME_DIR"

python3 - "$CLI" "$HOME_DIR" <<'PY'
import csv, io, json, subprocess, sys

cli, home = sys.argv[1], sys.argv[2]

def run(*args, status=0):
    p = subprocess.run([cli, "--home", home, *args], capture_output=True, text=True)
    if p.returncode != status:
        sys.exit(f"FAIL: lexora-cli {' '.join(args)}: exit {p.returncode}, expected {status}\n{p.stderr}")
    return p

# Enabled libraries in list order, and the remedy texts of the tree by remedy.
libraries = []
for line in run("libraries").stdout.splitlines():
    order, enabled, mm, lib, author, title, year, _ = line.split("\t")
    if enabled == "1":
        # An empty author is left out of the caption.
        libraries.append((int(mm), int(lib), f"{author + ': ' if author else ''}{title} ({year})"))
texts = {}
for line in json.loads(run("tree", "--json", "remedy").stdout):
    for child in line["children"]:
        texts.setdefault(child["remid"], set()).add((child["mmid"], child["libid"]))
remid = max(texts, key=lambda r: len(texts[r]))  # a remedy in many books

# compare: every enabled library in order, present where the tree has the text.
lines = run("compare", str(remid)).stdout.splitlines()
books = [l.split("\t") for l in lines if not l.startswith("  ")]
want = [(str(m), str(l), c, "present" if (m, l) in texts[remid] else "absent") for m, l, c in libraries]
if [tuple(b) for b in books] != want:
    sys.exit(f"FAIL: compare {remid} books\n{books}\n!=\n{want}")
doc = json.loads(run("compare", "--json", str(remid)).stdout)
if [(b["mmid"], b["libid"], b["present"]) for b in doc["books"]] != [(int(w[0]), int(w[1]), w[3] == "present") for w in want]:
    sys.exit("FAIL: compare --json books differ from the text output")
for book in doc["books"]:
    names = [s["name"] for s in book["sections"]]
    if not book["present"]:
        if names: sys.exit(f"FAIL: absent book with sections: {book}")
        continue
    # The demo's remedy texts run from Mind to Modalities, in all three languages.
    if "Mind" not in names or names[-1] != "Modalities" or len(set(names)) != len(names):
        sys.exit(f"FAIL: sections of {book['mmid']}:{book['libid']}: {names}")
    html = "".join(s["html"] for s in book["sections"])
    view = run("view", str(book["mmid"]), str(book["libid"]), str(remid)).stdout
    if html not in view:
        sys.exit(f"FAIL: the sections of {book['mmid']}:{book['libid']} are not the shown text")
# Text output: each section line names a section and a word count.
for line in lines:
    if line.startswith("  "):
        name, words = line[2:].split("\t")
        if not words.isdigit() or int(words) <= 0:
            sys.exit(f"FAIL: section line {line!r}")

# --libraries: only those, in library order; bad arguments.
present = [b for b in doc["books"] if b["present"]]
pick = [present[-1], present[0]]
sub = json.loads(run("compare", "--json", "--libraries", ",".join(f"{b['mmid']}:{b['libid']}" for b in pick), str(remid)).stdout)
if [(b["mmid"], b["libid"]) for b in sub["books"]] != [(b["mmid"], b["libid"]) for b in reversed(pick)]:
    sys.exit("FAIL: compare --libraries order")
run("compare", "x", status=2)
run("compare", status=2)
run("compare", "--libraries", "1-2", str(remid), status=2)
if "does not exist" not in run("compare", "99999", status=1).stderr:
    sys.exit("FAIL: compare of an unknown remedy")
run("compare", "--libraries", "9:999", str(remid), status=1)

# analyse: each cell is the number of hits under the remedy's group of the same search.
queries = ["Thirst", "fear death", "Restlessness", "Vomiting"]
table = json.loads(run("analyse", "--json", *queries).stdout)
expected = {}
for row, query in enumerate(queries):
    result = json.loads(run("search", "--json", query).stdout)
    if table["queries"][row] != result["query"]:
        sys.exit(f"FAIL: analyse query {row}: {table['queries'][row]} != {result['query']}")
    for group in result["groups"]:
        if group["remid"] > 0:
            expected.setdefault(group["remid"], [0] * len(queries))[row] = len(group["hits"])
got = {r["remid"]: r["cells"] for r in table["remedies"]}
if got != expected:
    sys.exit("FAIL: analyse cells differ from the searches' groups")
keys = [(-r["covered"], -r["sum"]) for r in table["remedies"]]
if keys != sorted(keys):
    sys.exit("FAIL: analyse column order")
for r in table["remedies"]:
    if r["covered"] != sum(1 for c in r["cells"] if c) or r["sum"] != sum(r["cells"]):
        sys.exit(f"FAIL: analyse covered/sum of {r}")

# CSV and text forms hold the same table.
rows = list(csv.reader(io.StringIO(run("analyse", "--csv", *queries).stdout)))
if rows[0] != ["query"] + [r["abbrev"] for r in table["remedies"]]:
    sys.exit("FAIL: analyse --csv header")
for i, row in enumerate(rows[1:]):
    if row != [table["queries"][i]] + [str(r["cells"][i]) for r in table["remedies"]]:
        sys.exit(f"FAIL: analyse --csv row {i}")
text = [l.split("\t") for l in run("analyse", *queries).stdout.splitlines()]
if text != rows:
    sys.exit("FAIL: analyse text output differs from --csv")

# A refused query: its reason on stderr, exit 1, its row left out, the others kept.
p = run("analyse", "--json", "Thirst", " ".join(["fear"] * 1001), "Vomiting", status=1)
if "error: " not in p.stderr or "1001" not in p.stderr:
    sys.exit(f"FAIL: analyse refused query stderr: {p.stderr}")
refused = json.loads(p.stdout)
if refused["queries"] != [table["queries"][0], table["queries"][3]] or len(refused["refused"]) != 1:
    sys.exit(f"FAIL: analyse refused query rows: {refused['queries']}")
run("analyse", "--csv", "--json", "Thirst", status=2)
run("analyse", status=2)
PY
