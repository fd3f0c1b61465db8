#!/usr/bin/env bash
# The help pages lexora-demo writes: the English ones in Help/, the German and French ones in
# Help/de and Help/fr. Each is UTF-8 with its html lang and charset, a translation with the
# English page's markup (same tags, attributes and code examples), and every link resolves to a
# page of the same language inside its own language folder.
# Usage: bash help_pages.sh <lexora-cli> <lexora-demo> [<demo installation>]
source "$(dirname "$0")/lib/common.sh"
make_demo "$HOME_DIR"

python3 - "$HOME_DIR/Help" <<'EOF' || fail "help pages (above)"
import html.parser, os, re, sys

help_dir = sys.argv[1]
pages = ["mmbrowser.html", "mmexp1b/mmexp1b.html"]
languages = [("en", ""), ("de", "de"), ("fr", "fr")]
errors = []

class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.markup, self.codes, self.links, self.lang, self.charset = [], [], [], None, None
        self._code = None
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.pop("lang", None)
        if tag == "meta":
            self.charset = attrs.get("charset")
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "code":
            self._code = ""
        self.markup.append(("<", tag, sorted(attrs.items())))
    def handle_endtag(self, tag):
        if tag == "code" and self._code is not None:
            self.codes.append(" ".join(self._code.split()))
            self._code = None
        self.markup.append((">", tag))
    def handle_data(self, data):
        if self._code is not None:
            self._code += data

def read(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        errors.append(f"{path}: not UTF-8 ({e})")
        text = data.decode("utf-8", "replace")
    parsed = Page()
    parsed.feed(text)
    return text, parsed

english = {}
for lang, folder in languages:
    root = os.path.join(help_dir, folder)
    for rel in pages:
        path = os.path.normpath(os.path.join(root, rel))
        if not os.path.isfile(path):
            errors.append(f"missing: {path}")
            continue
        text, page = read(path)
        if page.lang != lang:
            errors.append(f"{path}: html lang is {page.lang!r}, not {lang!r}")
        if (page.charset or "").lower() != "utf-8":
            errors.append(f"{path}: no <meta charset=\"utf-8\">")
        for href in page.links:
            if re.match(r"^[a-z]+:|^/", href):
                errors.append(f"{path}: link {href} is not relative")
                continue
            target = os.path.normpath(os.path.join(os.path.dirname(path), href.split("#")[0]))
            if os.path.commonpath([target, os.path.normpath(root)]) != os.path.normpath(root) \
               or (lang == "en" and os.path.relpath(target, root).split(os.sep)[0] in ("de", "fr")):
                errors.append(f"{path}: link {href} leaves the {lang} pages")
            elif not os.path.isfile(target):
                errors.append(f"{path}: link {href} leads to no file ({target})")
            elif read(target)[1].lang != lang:
                errors.append(f"{path}: link {href} leads to a page not in {lang}")
        if lang == "en":
            english[rel] = (text, page)
            continue
        if rel not in english:
            continue
        en_text, en_page = english[rel]
        if text == en_text or re.sub(r"<[^>]*>", "", text) == re.sub(r"<[^>]*>", "", en_text):
            errors.append(f"{path}: not translated")
        if page.markup != en_page.markup:
            diff = next(i for i, (a, b) in enumerate(zip(page.markup + [None], en_page.markup + [None])) if a != b)
            errors.append(f"{path}: markup differs from the English page at tag {diff}: "
                          f"{(page.markup + [None])[diff]} against {(en_page.markup + [None])[diff]}")
        if page.codes != en_page.codes:
            errors.append(f"{path}: code examples differ: {page.codes} against {en_page.codes}")

for e in errors:
    print("  " + e, file=sys.stderr)
sys.exit(1 if errors else 0)
EOF
