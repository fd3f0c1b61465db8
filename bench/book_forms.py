#!/usr/bin/env python3
"""Writes one collection of HTML texts (bench_export_texts) in the forms books circulate in:
   web/      one page per text in Windows-1252, with the site's menu, sidebar and footer;
   onefile/  book.html, every text under an <h2> of its title;
   epub/     book.epub, one XHTML chapter per text, with an OPF spine and an NCX.
Usage: book_forms.py TEXTS OUT"""
import html
import pathlib
import re
import sys
import zipfile

texts, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
pages = []
for path in sorted(texts.rglob("*.htm*")):
    source = path.read_text(encoding="utf-8", errors="replace")
    title = re.search(r"<title>(.*?)</title>", source, re.S)
    body = re.search(r"<body[^>]*>(.*)</body>", source, re.S)
    pages.append((html.unescape(title.group(1)).strip() if title else path.stem, body.group(1) if body else source))

menu = "<nav>" + " | ".join(f'<a href="p{k}.html">Page {k}</a>' for k in range(1, 11)) + "</nav>"
(out / "web").mkdir(parents=True, exist_ok=True)
for k, (title, body) in enumerate(pages, 1):
    page = (f'<html><head><meta charset="windows-1252"><title>{html.escape(title)}</title>'
            f"<style>p {{ margin: 0 }}</style><script>var page = {k};</script></head><body>"
            f"<header>The Materia Medica site</header>{menu}<main>{body}</main>"
            f"<aside><ul><li><a href=\"a.html\">Index A</a></li><li><a href=\"b.html\">Index B</a></li></ul></aside>"
            f"<footer>Published by the society</footer></body></html>")
    (out / "web" / f"p{k}.html").write_bytes(page.encode("cp1252", errors="xmlcharrefreplace"))

(out / "onefile").mkdir(parents=True, exist_ok=True)
with open(out / "onefile" / "book.html", "w", encoding="utf-8") as book:
    book.write("<html><head><title>One-file book</title></head><body><h1>One-file book</h1>")
    for title, body in pages:
        book.write(f"<h2>{html.escape(title)}</h2>{re.sub(r'</?h[1-3][^>]*>', '', body)}\n")
    book.write("</body></html>")

(out / "epub").mkdir(parents=True, exist_ok=True)
with zipfile.ZipFile(out / "epub" / "book.epub", "w", zipfile.ZIP_DEFLATED) as epub:
    epub.writestr("mimetype", "application/epub+zip", compress_type=zipfile.ZIP_STORED)
    epub.writestr("META-INF/container.xml", '<?xml version="1.0"?><container version="1.0" '
                  'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>'
                  '<rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>')
    manifest, spine, nav = [], [], []
    for k, (title, body) in enumerate(pages, 1):
        manifest.append(f'<item id="c{k}" href="c{k}.xhtml" media-type="application/xhtml+xml"/>')
        spine.append(f'<itemref idref="c{k}"/>')
        nav.append(f'<navPoint id="n{k}"><navLabel><text>{html.escape(title)}</text></navLabel><content src="c{k}.xhtml"/></navPoint>')
        epub.writestr(f"OEBPS/c{k}.xhtml", f'<?xml version="1.0" encoding="utf-8"?><html xmlns="http://www.w3.org/1999/xhtml">'
                      f"<head><title>{html.escape(title)}</title></head><body>{body}</body></html>")
    epub.writestr("OEBPS/content.opf", '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="2.0"><metadata/>'
                  '<manifest><item id="ncx" href="toc.ncx" media-type="application/x-dtbncx+xml"/>' + "".join(manifest) +
                  '</manifest><spine toc="ncx">' + "".join(spine) + "</spine></package>")
    epub.writestr("OEBPS/toc.ncx", '<?xml version="1.0"?><ncx xmlns="http://www.daisy.org/z3986/2005/ncx/"><navMap>' +
                  "".join(nav) + "</navMap></ncx>")
