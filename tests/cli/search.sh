#!/usr/bin/env bash
# lexora-cli search, units and suggest on the demo installation. Every query class is checked
# against a brute-force evaluation of the same query over the dumped index files (word IDs and
# positions per sentence and paragraph) and the word lists, computed here independently of
# the engine's parser and evaluation.
# Usage: bash search.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

make_demo "$HOME_DIR"
# An installation that comes without index files is indexed here, package by package.
if [ ! -f "$HOME_DIR/mmsindex.idx" ]; then
  for mm in $("$CLI" --home "$HOME_DIR" packages | cut -f1); do
    "$CLI" --home "$HOME_DIR" index "$mm" >/dev/null 2>&1 || fail "index $mm"
  done
fi
for f in mmsindex.idx mmpindex.idx mmwindex.idx; do
  [ -f "$HOME_DIR/$f" ] || fail "the demo installation is not indexed ($f missing)"
done

python3 - "$CLI" "$HOME_DIR" <<'PY'
import json, re, subprocess, sys, unicodedata

cli, home = sys.argv[1], sys.argv[2]
failures = []

def run(*args, status=0):
    p = subprocess.run([cli, "--home", home, *args], capture_output=True, text=True)
    if p.returncode != status:
        sys.exit(f"FAIL: lexora-cli {' '.join(args)}: exit {p.returncode}, expected {status}\n{p.stderr}")
    return p.stdout

# Word lists: id -> DC word and id -> NODC word.
def word_list(*flags):
    words = {}
    for line in run("words", *flags).splitlines():
        w, i, _ = line.split("\t")
        words[int(i)] = w
    return words
dc, nodc = word_list(), word_list("--nodc")

# Indexed packages and enabled libraries.
packages = [int(l.split("\t")[0]) for l in run("packages").splitlines() if l.split("\t")[3] == "yes"]
enabled = set()
for line in run("tree", "title").splitlines():
    if line.startswith("  "):
        _, mm, lib, _ = line[2:].split("\t")
        enabled.add((int(mm), int(lib)))

def index_file(kind, mm):
    return f"{home}/mm{kind}index{'' if mm == 1 else mm}.idx"

# (mmid, libid, fragid) -> list of (unit number, {wid: [positions]}), in stored order.
def load(kind):
    records = {}
    for mm in packages:
        current = None
        for line in run("dump-index", index_file(kind, mm)).splitlines():
            if not line.startswith(" "):
                lib, frag, _ = map(int, line.split())
                current = records.setdefault((mm, lib, frag), [])
            else:
                number, pairs = line.strip().split(":", 1)
                unit = {}
                for pair in pairs.split():
                    w, p = map(int, pair.split("@"))
                    unit.setdefault(w, []).append(p)
                current.append((int(number), unit))
    return records
sentences, paragraphs = load("s"), load("p")

def fold(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))

# The word IDs a term (or synonym string) matches: its first and last letter's case choose
# prefix, exact, substring or suffix.
def ids(term, words=dc):
    first, last = term[0] == term[0].upper(), term[-1] == term[-1].upper()
    t = term.lower()
    def ok(w):
        if first:
            return w == t if last else w.startswith(t)
        if last:
            i = w.find(t)
            return i >= 0 and i + len(t) == len(w)
        return t in w
    return {i for i, w in words.items() if ok(w)}

def has(unit, wids):
    return any(w in unit for w in wids)

def positions(unit, wids):
    return [p for w in wids for p in unit.get(w, [])]

def expect_units(records, pred):
    return {key: [n for n, u in units if pred(u)] for key, units in records.items() if key[:2] in enabled}

def expect(records, pred):
    return {key for key, units in records.items() if key[:2] in enabled and any(pred(u) for _, u in units)}

def search(*args):
    out = run("search", *args).splitlines()
    count = int(out[0].split()[0])
    hits, groups, suggestions = set(), [], []
    for line in out[1:]:
        if line.startswith("suggest: "):
            suggestions.append(line)
        elif line.startswith("  "):
            _, mm, lib, frag = line[2:].split("\t")[:4]
            hits.add((int(mm), int(lib), int(frag)))
            groups[-1][1] += 1
        else:
            m = re.fullmatch(r"(.*) \((\d+)\)", line)
            groups.append([m.group(2), 0])
    for declared, listed in groups:
        if int(declared) != listed:
            failures.append(f"search {args}: a group declares {declared} hits and lists {listed}")
    if count != len(hits):
        failures.append(f"search {args}: {count} records but {len(hits)} distinct hits")
    return count, hits, [int(g[0]) for g in groups], suggestions

def check(name, args, expected):
    count, hits, _, _ = search(*args)
    if hits != expected:
        failures.append(f"{name}: {len(hits)} hits, expected {len(expected)}; "
                        f"missing {sorted(expected - hits)[:5]}, extra {sorted(hits - expected)[:5]}")
    elif not expected:
        failures.append(f"{name}: the query finds nothing; pick a query with results")
    return hits

FEVER, CHILL, THIRST = ids("FEVER"), ids("CHILL"), ids("THIRST")
def near(u, a, b, lo, hi):
    return any(lo <= q - p <= hi for p in positions(u, a) for q in positions(u, b))

both = lambda u: has(u, FEVER) and has(u, CHILL)
# Each rule's word set is checked against a hand-picked word so that the rules themselves hold.
RULES = {"Head": ids("Head"), "HEAD": ids("HEAD"), "ache": ids("ache"), "achE": ids("achE")}
WORD = {w: i for i, w in dc.items()}
for term, inside, outside in [("Head", "headache", "forehead"), ("HEAD", "head", "headache"),
                              ("ache", "headache", "head"), ("achE", "headache", "head")]:
    if inside in WORD and WORD[inside] not in RULES[term] or outside in WORD and WORD[outside] in RULES[term]:
        failures.append(f"the brute-force rule of {term!r} is wrong")
check("prefix", ["--levels", "0", "head"], expect(sentences, lambda u: has(u, RULES["Head"])))
check("exact", ["--levels", "0", "--case", "all", "head"], expect(sentences, lambda u: has(u, RULES["HEAD"])))
check("substring", ["--levels", "0", "--case", "none", "ache"], expect(sentences, lambda u: has(u, RULES["ache"])))
check("suffix", ["--levels", "0", "--case", "none", "achE"], expect(sentences, lambda u: has(u, RULES["achE"])))
and_hits = check("AND in a sentence", ["--levels", "0", "--case", "all", "fever chill"], expect(sentences, both))
check("alternatives", ["--levels", "0", "--case", "all", "fever + thirst"],
      expect(sentences, lambda u: has(u, FEVER) or has(u, THIRST)))
check("negation", ["--levels", "0", "--case", "all", "fever -chill"],
      expect(sentences, lambda u: has(u, FEVER) and not has(u, CHILL)))
check("NEAR", ["--levels", "0", "--case", "all", "fever /2 chill"],
      expect(sentences, lambda u: near(u, FEVER, CHILL, -3, 3)))
# The direction stands before or after the "/", typed with or without blanks.
for query in ["fever />1 chill", "fever/>1 chill", "fever >/1 chill", "fever>/1 chill"]:
    check(f"NEAR forward {query!r}", ["--levels", "0", "--case", "all", query],
          expect(sentences, lambda u: near(u, FEVER, CHILL, 0, 2)))
for query in ["chill /<2 fever", "chill/<2 fever", "chill</2 fever"]:
    check(f"NEAR backward {query!r}", ["--levels", "0", "--case", "all", query],
          expect(sentences, lambda u: near(u, CHILL, FEVER, -3, 0)))
# "ß" has no simple upper case; the case modes write it "ẞ": in capitals "schweiß" is the
# exact word, and "fließ", which the list holds only inside "fließender", finds nothing; with
# a capital first letter "Fließ" is still a prefix.
if "schweiß" not in WORD or "fließender" not in WORD or "fließ" in WORD:
    failures.append("the demo's words ending in or holding \"ß\" changed")
check("exact word ending in ß", ["--levels", "0", "--case", "all", "schweiß"],
      expect(sentences, lambda u: has(u, {WORD.get("schweiß")})))
count, _, _, _ = search("--levels", "0", "--autosuggest", "off", "--case", "all", "fließ")
if count != 0:
    failures.append(f"\"FLIEẞ\" is no word of the list, yet {count} records")
check("prefix ending in ß", ["--levels", "0", "--case", "first", "fließ"],
      expect(sentences, lambda u: has(u, {WORD.get("fließender")})))
if json.loads(run("search", "--json", "--levels", "0", "--case", "all", "schweiß"))["query"] != "SCHWEIẞ":
    failures.append("the query in capitals is not written \"SCHWEIẞ\"")
check("AND in a paragraph", ["--levels", "0", "--scope", "paragraph", "--case", "all", "fever chill"],
      expect(paragraphs, both))
whole = {k for k, units in paragraphs.items() if k[:2] in enabled
         and any(has(u, FEVER) for _, u in units) and any(has(u, CHILL) for _, u in units)}
check("AND in the whole text", ["--levels", "0", "--scope", "text", "--case", "all", "fever chill"], whole)
ANXIETE = ids("ANXIETE", nodc)
check("without diacritics", ["--levels", "0", "--nodc", "--case", "all", "anxiété"],
      expect(sentences, lambda u: has(u, ANXIETE)))
count, _, _, _ = search("--levels", "0", "--autosuggest", "off", "--case", "all", "anxiete")
if count != 0:
    failures.append(f"with diacritics \"ANXIETE\" matches no word, yet {count} records")

synonyms = run("synonyms", "--levels", "1", "fear").splitlines()
if not synonyms or any(" " in s for s in synonyms):
    failures.append(f"the demo's level-1 synonyms of fear changed: {synonyms}")
syn_ids = ids("Fear").union(*(ids(s) for s in synonyms))
syn_hits = check("synonyms", ["--levels", "1", "fear"], expect(sentences, lambda u: has(u, syn_ids)))
FEAR = ids("Fear")
plain = expect(sentences, lambda u: has(u, FEAR))
if not plain < syn_hits:
    failures.append("level 1 synonyms of fear add no fragment; the synonym check proves nothing")

count, hits, groups, suggestions = search("--levels", "0", "--autosuggest", "on", "headahce")
if suggestions != ["suggest: Headahce -> Headache"]:
    failures.append(f"suggestion lines: {suggestions}")
HEADACHE = ids("Headache")
if hits != expect(sentences, lambda u: has(u, HEADACHE)):
    failures.append("the corrected query \"Headache\" finds other fragments than the rules give")
if groups != sorted(groups, reverse=True):
    failures.append(f"groups are not in count order: {groups}")
count, hits, _, suggestions = search("--levels", "0", "--autosuggest", "off", "headahce")
if count != 0 or len(suggestions) != 1:
    failures.append(f"without automatic correction: {count} records, suggestions {suggestions}")
if run("suggest", "headahce").strip() != "headache":
    failures.append("suggest headahce")
if run("suggest", "xqzzy").strip() != "":
    failures.append("suggest xqzzy should print nothing")

# JSON: the same hits, in the same tree order, with their matched units.
data = json.loads(run("search", "--json", "--units", "--levels", "0", "--case", "all", "fever chill"))
units = expect_units(sentences, both)
json_hits = {(h["mmid"], h["libid"], h["fragid"]) for g in data["groups"] for h in g["hits"]}
if data["query"] != "FEVER CHILL" or data["caption"] != "FEVER CHILL" or data["count"] != len(and_hits) \
        or json_hits != and_hits:
    failures.append(f"JSON result differs: query {data['query']!r}, caption {data['caption']!r}, count {data['count']}")
for g in data["groups"]:
    for h in g["hits"]:
        key = (h["mmid"], h["libid"], h["fragid"])
        if h["units"] != units[key]:
            failures.append(f"units of {key}: {h['units']}, expected {units[key]}")
mm, lib, frag = sorted(and_hits)[0]
got = run("units", "--levels", "0", "--case", "all", str(mm), str(lib), str(frag), "fever chill").split()
if list(map(int, got)) != units[(mm, lib, frag)]:
    failures.append(f"units command for {(mm, lib, frag)}: {got}")

# Searches leave the stored history alone unless --history asks for the window's behaviour.
if run("history").strip():
    failures.append(f"searches without --history changed the history: {run('history').splitlines()[:3]}")
run("search", "--history", "--levels", "0", "headache")
run("search", "--levels=0", "--case=all", "--history", "--json", "fever chill")
history = run("history").splitlines()
if history[:2] != ["FEVER CHILL", "Headache"]:
    failures.append(f"history after the searches: {history[:3]}")

if failures:
    sys.exit("FAIL:\n" + "\n".join(failures))
PY

# Nothing to search, wrong usage: exit status 2.
for args in "" "--scope line fear" "--levels 9 fear" "--group author fear" "--bogus fear"; do
  set +e
  # shellcheck disable=SC2086
  "$CLI" --home "$HOME_DIR" search $args >/dev/null 2>&1
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "search $args: exit status $status, expected 2"
done

# A query that cleans to nothing: no records, no error.
[ "$("$CLI" --home "$HOME_DIR" search '?!' 2>&1)" = "0 records" ] || fail "a query of punctuation"

# A missing index file is reported by name; the other packages are still searched.
rm "$HOME_DIR/mmsindex2.idx"
set +e
"$CLI" --home "$HOME_DIR" search --levels 0 fever >"$WORK/out" 2>"$WORK/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "missing index: exit status $status, expected 1"
grep -qF "error: Index file \"$HOME_DIR/mmsindex2.idx\" does not exist." "$WORK/err" || fail "missing index: $(cat "$WORK/err")"
records="$(head -1 "$WORK/out" | cut -d' ' -f1)"
[ "$records" -gt 0 ] || fail "missing index: no records from the other packages"
! grep -qx 2 <<<"$(cut -f2 "$WORK/out")" || fail "missing index: hits from package 2"
# Damaged index files are found on loading and named; that package is skipped, the others
# are searched. Each case changes one int32 of package 3's sentence file (the checksum written
# at indexing time finds even a change that leaves the records plausible).
F3="$HOME_DIR/mmsindex3.idx"
cp "$F3" "$WORK/good3.idx"
# set_int OFFSET VALUE; OFFSET -4 is the file's last int32 (a position), VALUE "other" another
# valid position.
set_int() {
  python3 - "$F3" "$1" "$2" <<'PY'
import os, struct, sys
name, offset, value = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(name, "r+b") as f:
    if offset < 0:
        offset += os.path.getsize(name)
    f.seek(offset)
    old = struct.unpack("<i", f.read(4))[0]
    new = (1 if old != 1 else 2) if value == "other" else int(value)
    f.seek(offset)
    f.write(struct.pack("<i", new))
PY
}
for case in "0 -1 unknown library -1" "4 -7 fragment number -7" "8 99999999 has the length 99999999" "-4 other checksum differs"; do
  read -r offset value says <<<"$case"
  cp "$WORK/good3.idx" "$F3"
  set_int "$offset" "$value"
  set +e
  "$CLI" --home "$HOME_DIR" search --levels 0 fever >"$WORK/out" 2>"$WORK/err"
  set -e
  grep -qF "error: Index file \"$F3\" is damaged: " "$WORK/err" || fail "damaged index ($case): $(cat "$WORK/err")"
  grep -qF "$says" "$WORK/err" || fail "damaged index ($case): $(cat "$WORK/err")"
  ! grep -qx 3 <<<"$(cut -f2 "$WORK/out")" || fail "damaged index ($case): hits from package 3"
  [ "$(head -1 "$WORK/out" | cut -d' ' -f1)" -gt 0 ] || fail "damaged index ($case): no records from the other packages"
done
cp "$WORK/good3.idx" "$F3"
echo "search.sh: all checks passed"
