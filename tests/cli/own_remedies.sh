#!/usr/bin/env bash
# Remedy texts of a user's own book. A new per-user folder files texts named in the forms real
# titles and file names come in under their remedies; the package, added to an installation
# whose base.db3 numbers the remedies otherwise, shows every text under the same remedy names
# in the tree, the result groups and the rubric; --add-remedies keeps every remedy text where
# a new remedy's abbreviation would collide; deleting a package removes only its own remedies.
# Usage: bash own_remedies.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"

unset LEXORA_HOME
export XDG_DATA_HOME="$WORK/xdg"
A="$XDG_DATA_HOME/lexora"
B="$WORK/b"
book="$WORK/book"
mkdir -p "$book"
text() { printf "$2" >"$book/$1"; }
text aconitum-napellus.html '<html><head><title>Aconitum napellus - Materia Medica Online</title></head><body><h1>Aconitum napellus</h1><p>Ownmark. Sudden fear of death.</p></body></html>'
text bell.html '<html><head><title>Materia Medica Online | Bell.</title></head><body><p>Ownmark. Heat and throbbing.</p></body></html>'
text calc_c.md '# Calcarea carbonica\n\nOwnmark. Chilly, sweat on the head.\n'
text eisenhut.md '# Eisenhut\n\nOwnmark. Angst vor dem Tod.\n'
text nat-mur.txt 'Natrium muriaticum\n\nOwnmark. Grief, worse from consolation.\n'
text preface.md '# Preface\n\nWritten for students.\n'
text pulsatilla.html '<title>Pulsatilla (Windflower)</title><p>Ownmark. Weeping and changeable.</p>'
text sulphur.html '<title>SULPHUR.</title><p>Ownmark. Burning soles.</p>'
text xylitolum.html '<title>Xylitolum syntheticum</title><p>Ownmark. Sweet taste.</p>'

# Installation A: a new per-user folder, whose base.db3 holds the shipped catalogue.
"$CLI" packages build --dry-run --json "$WORK/unused.db3" --title "Preview" "$book" >"$WORK/preview" || fail "dry run: exit $?"
[ ! -e "$WORK/unused.db3" ] || fail "a dry run wrote the package"
python3 - "$WORK/preview" <<'PY' || fail "dry run said: $(cat "$WORK/preview")"
import json, os, sys
d = json.load(open(sys.argv[1]))
got = {os.path.basename(t["file"]): (t["remedy"], t["rule"]) for t in d["texts"]}
want = {
    "aconitum-napellus.html": ("Aconitum napellus", "heading: name"),
    "bell.html": ("Belladonna", "file name: abbreviation"),
    "calc_c.md": ("Calcarea carbonica", "heading: name"),
    "eisenhut.md": ("chapter", "chapter: Aconitum napellus has a text already"),
    "nat-mur.txt": ("Natrum muriaticum", "title: alias"),
    "preface.md": ("chapter", "chapter: names no remedy"),
    "pulsatilla.html": ("Pulsatilla pratensis", "file name: alias"),
    "sulphur.html": ("Sulphur", "title: name"),
    "xylitolum.html": ("chapter", "chapter: names no remedy"),
}
assert got == want, got
assert any("eisenhut.md" in n and "aconitum-napellus.html" in n for n in d["notes"]), d["notes"]
PY

# Seen in the preview: the preface would become a remedy with --add-remedies; it stays out.
rm "$book/preface.md"
echo "secret words" | "$CLI" packages build "$WORK/own.db3" --title "Own Remedies" --add-remedies --install --passphrase-stdin "$book" \
  >"$WORK/out" 2>"$WORK/err" || fail "build in A: $(cat "$WORK/err")"
grep -q 'info: new remedy [0-9]* "Xylitolum syntheticum" (Xyli.) added to base.db3' "$WORK/err" || fail "A's new remedy: $(cat "$WORK/err")"
"$CLI" tree remedy >"$WORK/tree" || fail "tree in A"
for name in "Aconitum napellus" "Belladonna" "Calcarea carbonica" "Natrum muriaticum" "Pulsatilla pratensis" "Sulphur" "Xylitolum syntheticum"; do
  grep -qx "$name (1)" "$WORK/tree" || fail "A's tree has no $name: $(cat "$WORK/tree")"
done

# Installation B: another base.db3, other ids, no Xylitolum.
make_demo "$B"
ids_of() {  # name -> RemId in B's base.db3, one "name<TAB>id" a line
  python3 -c 'import sqlite3,sys; [print(n+"\t"+str(i)) for i,n in sqlite3.connect(sys.argv[1]).execute("SELECT RemId, RemName FROM Remedies")]' "$B/base.db3"
}
ids_of >"$WORK/ids_before"
echo "secret words" | "$CLI" --home "$B" --yes packages add --passphrase-stdin "$WORK/own.db3" >"$WORK/out" 2>"$WORK/err" \
  || fail "add to B: $(cat "$WORK/err")"
grep -q '^info: Remedy "Xylitolum syntheticum" (Xyli.) of "own.db3" was added to base.db3 as remedy [0-9]*\.$' "$WORK/err" \
  || fail "B's notice of the new remedy: $(cat "$WORK/err")"
MMID=$(cut -f1 "$WORK/out")
ids_of >"$WORK/ids"
python3 - "$WORK/ids" "$WORK/ids_before" <<'PY' || fail "B's remedies"
import sys
ids = dict(l.rstrip("\n").split("\t") for l in open(sys.argv[1]))
before = dict(l.rstrip("\n").split("\t") for l in open(sys.argv[2]))
assert set(ids) - set(before) == {"Xylitolum syntheticum"}, set(ids) - set(before)
PY
"$CLI" --home "$B" tree remedy >"$WORK/tree"
"$CLI" --home "$B" search --json --scope text ownmark >"$WORK/search"
"$CLI" --home "$B" rubric --scope text ownmark >"$WORK/rubric"
python3 - "$WORK/ids" "$WORK/tree" "$WORK/search" "$WORK/rubric" "$MMID" <<'PY' || fail "B files the texts wrongly"
import json, sys
ids = dict(l.rstrip("\n").split("\t") for l in open(sys.argv[1]))
names = ["Aconitum napellus", "Belladonna", "Calcarea carbonica", "Natrum muriaticum", "Pulsatilla", "Sulphur", "Xylitolum syntheticum"]
names = [n if n in ids else n + " pratensis" for n in names]
want = {ids[n]: n for n in names}
mmid = sys.argv[5]
# The tree by remedy: our library under each remedy name, with B's RemId.
tree, current = {}, None
for line in open(sys.argv[2]):
    if not line.startswith("  "):
        current = line.rsplit(" (", 1)[0]
    elif line.split("\t")[0].strip() == "Own Remedies":
        f = line.rstrip("\n").split("\t")
        assert f[1] == mmid, line
        tree[f[3]] = current
assert tree == want, (tree, want)
# The result groups.
d = json.load(open(sys.argv[3]))
groups = {str(g["remid"]): g["caption"] for g in d["groups"] for h in g["hits"] if str(h["mmid"]) == mmid and g["remid"] > 0}
assert groups == want, groups
# The rubric sends B's ids.
sent = open(sys.argv[4]).read().strip().split(";")[1::2]
assert set(want) <= set(sent), (sent, want)
PY

# Re-indexing keeps the texts under their remedies.
"$CLI" --home "$B" index "$MMID" >/dev/null 2>&1 || fail "re-index in B"
"$CLI" --home "$B" search --json --scope text ownmark | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert sum(len(g["hits"]) for g in d["groups"] if g["caption"] != "Non-remedy text") >= 7, d' || fail "search after re-indexing"

# --add-remedies in B, where the new remedy's first abbreviation would be one a later file
# is named by: every remedy text stays one.
mkdir -p "$WORK/coll"
printf '<title>Calcium novum</title><p>Ownmark two.</p>' >"$WORK/coll/a-calcium.html"
printf '<title>Calc.</title><p>Ownmark two.</p>' >"$WORK/coll/calc.html"
printf '<title>Notes</title><p>Ownmark two.</p>' >"$WORK/coll/sulph.html"
"$CLI" --home "$B" --yes packages build --json "$WORK/coll.db3" --title "Collisions" --add-remedies --install "$WORK/coll" \
  >"$WORK/coll.json" 2>"$WORK/err" || fail "collision build: $(cat "$WORK/err")"
python3 - "$WORK/coll.json" <<'PY' || fail "collision build said: $(cat "$WORK/coll.json")"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["chapters"] == 0 and d["remedy_texts"] == 3, d
added = d["added_remedies"]
assert [a["name"] for a in added] == ["Calcium novum", "Calc."], added
assert all(a["abbreviation"].rstrip(".").lower() not in ("calc", "sulph") for a in added), added
PY

# Deleting the first package removes Xylitolum, which only it used, and nothing else.
"$CLI" --home "$B" packages delete "$MMID" 2>"$WORK/err" || fail "delete: $(cat "$WORK/err")"
grep -q '^info: 1 remedy(ies) that only deleted packages used were removed from base.db3: Xylitolum syntheticum$' "$WORK/err" \
  || fail "delete said: $(cat "$WORK/err")"
ids_of >"$WORK/ids_after"
python3 - "$WORK/ids_after" "$WORK/ids_before" <<'PY' || fail "B's remedies after the delete"
import sys
after = set(l.split("\t")[0] for l in open(sys.argv[1]))
before = set(l.split("\t")[0] for l in open(sys.argv[2]))
assert after - before == {"Calcium novum", "Calc."} and before <= after, (after - before, before - after)
PY
echo "own remedies: ok"
