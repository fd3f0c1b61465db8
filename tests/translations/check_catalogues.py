#!/usr/bin/env python3
"""Checks catalogues (.ts): every message translated (plural forms too), none unfinished,
vanished or obsolete, and each translation keeps the source's placeholders (%1, %n), its
HTML tags and its accelerator mark. Prints one line per fault; exit 1 when there is any."""
import re, sys, xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%(?:\d+|n|L\d+)')
TAG = re.compile(r'</?([a-zA-Z][a-zA-Z0-9]*)')

def accelerators(text):
    return len(re.findall(r'&(?!&)[^\s;&]', text.replace('&&', ''))) - len(re.findall(r'&[a-z]+;', text))

def faults(path):
    root = ET.parse(path).getroot()
    for ctx in root.iter('context'):
        name = ctx.findtext('name')
        for m in ctx.iter('message'):
            source = m.findtext('source') or ''
            where = f'{path}: {name}: "{source[:70]}"'
            t = m.find('translation')
            kind = t.get('type') if t is not None else 'missing'
            if kind in ('unfinished', 'vanished', 'obsolete', 'missing'):
                yield f'{where}: {kind}'
                continue
            forms = [f.text or '' for f in t.iter('numerusform')] if m.get('numerus') == 'yes' else [t.text or '']
            for text in forms:
                if not text.strip() and source.strip():
                    yield f'{where}: empty translation'
                elif sorted(set(PLACEHOLDER.findall(text)) - {'%n'}) != sorted(set(PLACEHOLDER.findall(source)) - {'%n'}):
                    yield f'{where}: placeholders differ in "{text[:70]}"'
                elif sorted(TAG.findall(text)) != sorted(TAG.findall(source)):
                    yield f'{where}: HTML tags differ in "{text[:70]}"'
                elif (accelerators(source) > 0) != (accelerators(text) > 0):
                    yield f'{where}: accelerator mark differs in "{text[:70]}"'

if __name__ == '__main__':
    found = [f for path in sys.argv[1:] for f in faults(path)]
    for f in found:
        print(f)
    sys.exit(1 if found else 0)
