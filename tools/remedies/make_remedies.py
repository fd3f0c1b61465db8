#!/usr/bin/env python3
"""Writes data/remedies.tsv, the remedy catalogue a new base.db3 is filled from, from the
lists remedies_a_k.txt and remedies_l_z.txt beside this script.

A remedy keeps the RemId it has in the existing data/remedies.tsv (ids stay stable across
releases); a remedy new to the lists gets the next free id. The script refuses lists where two
remedies share a name or an abbreviation (compared as the program's matcher compares them) and
drops an alias that would also name another remedy, saying so.

Usage: python3 tools/remedies/make_remedies.py
"""
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "remedies.tsv")


def key(text):
    """The form the matcher compares names in: lower case, no diacritics, "-", "_" and "."
    as blanks, runs of blanks as one."""
    text = unicodedata.normalize("NFKD", text.lower())
    text = "".join(c for c in text if not unicodedata.combining(c))
    for sep in "-_.":
        text = text.replace(sep, " ")
    return " ".join(text.split())


def abbreviation_for(name, taken):
    words = name.replace("-", " ").split()
    first = words[0]
    for length in range(4, len(first) + 1):
        stem = first[:length] + ("." if length < len(first) else "")
        candidate = stem + (" " + words[1][0].lower() + "." if len(words) > 1 else "")
        if key(candidate) not in taken:
            return candidate
    raise SystemExit("no abbreviation for " + name)


def read_lists():
    entries = []
    for name in ("remedies_a_k.txt", "remedies_l_z.txt"):
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                fields = (line.split("|") + ["", "", ""])[:4]
                remedy, abb, poly, aliases = (x.strip() for x in fields)
                if not remedy:
                    raise SystemExit("%s:%d: no name" % (name, number))
                entries.append({"name": remedy, "abb": abb, "poly": poly == "*",
                                "aliases": [a.strip() for a in aliases.split(";") if a.strip()],
                                "where": "%s:%d" % (name, number)})
    return entries


def systematic_aliases(remedy):
    """Spellings the books use side by side: "Acidum X" for "X acidum", "sulf" for "sulph"."""
    found = []
    words = remedy.split()
    if len(words) == 2 and words[1] == "acidum":
        found.append("Acidum " + words[0])
    if "sulph" in remedy.lower():
        found += [a.replace("sulph", "sulf").replace("Sulph", "Sulf") for a in [remedy] + found]
    return found


def main():
    entries = read_lists()
    names = {}
    for e in entries:
        k = key(e["name"])
        if k in names:
            raise SystemExit("%s: %s names the same remedy as %s" % (e["where"], e["name"], names[k]["where"]))
        names[k] = e
    taken = set(names)
    for e in entries:
        if e["abb"]:
            k = key(e["abb"])
            if k in taken and names.get(k) is not e:
                raise SystemExit("%s: abbreviation %s is taken" % (e["where"], e["abb"]))
            taken.add(k)
    for e in entries:
        if not e["abb"]:
            e["abb"] = abbreviation_for(e["name"], taken)
            taken.add(key(e["abb"]))
    abbs = {key(e["abb"]): e for e in entries}

    # An alias names one remedy only; one that would name two is dropped from both.
    owners = {}
    for e in entries:
        for alias in e["aliases"] + systematic_aliases(e["name"]):
            k = key(alias)
            if names.get(k) is e or abbs.get(k) is e:
                continue
            owners.setdefault(k, {})[id(e)] = (e, alias)
    for e in entries:
        e["kept"] = []
    for k, found in sorted(owners.items()):
        if k in names or k in abbs or len(found) > 1:
            print("alias %r dropped: it would name %s" % (k, ", ".join(
                sorted({x[0]["name"] for x in found.values()} | ({names[k]["name"]} if k in names else set())
                       | ({abbs[k]["name"]} if k in abbs else set())))), file=sys.stderr)
            continue
        (e, alias), = found.values()
        e["kept"].append(alias)

    ids = {}
    if os.path.exists(OUT):
        with open(OUT, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                fields = line.rstrip("\n").split("\t")
                ids[key(fields[1])] = int(fields[0])
    next_id = max(ids.values(), default=0) + 1
    for e in entries:
        k = key(e["name"])
        if k not in ids:
            ids[k] = next_id
            next_id += 1
        e["id"] = ids[k]
    entries.sort(key=lambda e: e["id"])
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("# Lexora remedy catalogue, written by tools/remedies/make_remedies.py; do not edit by hand.\n")
        f.write("# RemId<TAB>RemName<TAB>RemAbb<TAB>Poly (1 = polychrest)<TAB>aliases separated by ';'\n")
        for e in entries:
            f.write("%d\t%s\t%s\t%d\t%s\n" % (e["id"], e["name"], e["abb"], 1 if e["poly"] else 0, ";".join(e["kept"])))
    print("%d remedies written to %s" % (len(entries), os.path.normpath(OUT)), file=sys.stderr)


main()
