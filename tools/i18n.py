#!/usr/bin/env python3
# The English translation, one Qt Linguist file per part of the program
# (i18n/en/<part>.ts), kept in step with the sources by lupdate.
#
#   tools/i18n.py update [PART...]   adds the new texts of the sources to their
#                                    files (unfinished) and drops vanished ones
#   tools/i18n.py check              fails when a text of the sources is missing
#                                    from its file, or its translation is
#                                    unfinished or empty
#   tools/i18n.py untranslated PART  lists the texts still to translate, a
#                                    "context<TAB>source<TAB>" line each
#   tools/i18n.py vocabulary [PART...]
#                                    fails when a translation uses a form that
#                                    docs/glossary.md lists as never used (the
#                                    check lists the same as warnings)
#   tools/i18n.py translate PART FILE
#                                    takes the translations from FILE, lines of
#                                    "context<TAB>source<TAB>translation" (a
#                                    tab, a new line and a backslash in a text
#                                    written \t, \n and \\)
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"
# Each part and the sources it holds: folders, or a folder's files from one
# first letter to another (the two halves of the largest menus).
PARTS = {
    "core": ["calc", "shell", "app"],
    "antennas1": [("windows/antennas", "a", "e")],
    "antennas2": [("windows/antennas", "f", "z")],
    "capacitors": ["windows/capacitors"],
    "lcr1": [("windows/lcr", "a", "l")],
    "lcr2": [("windows/lcr", "m", "z")],
    "lines": ["windows/lines"],
    "misc": ["windows/misc"],
    "oldradio": ["windows/oldradio"],
    "resistors": ["windows/resistors"],
    "semiconductors": ["windows/semiconductors"],
    "volt": ["windows/volt"],
    "plot": ["plotmodule"],
}


def sources_of(part):
    """The files or folders lupdate reads for a part. In a halved folder a
    window's file goes by the first letter after "frm" (case ignored), any
    other file by its own first letter."""
    found = []
    for source in PARTS[part]:
        if isinstance(source, str):
            found.append(os.path.join(ROOT, source))
            continue
        folder, first, last = source
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if not name.endswith((".cpp", ".h")):
                continue
            key = (name[3:] if name.startswith("frm") else name)[:1].lower()
            if first <= key <= last:
                found.append(os.path.join(ROOT, folder, name))
    return found


def ts_path(part, folder=None):
    return os.path.join(folder or os.path.join(ROOT, "i18n", "en"), part + ".ts")


def lupdate(part, ts):
    sources = sources_of(part)
    subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines",
                    "-source-language", "it_IT", "-target-language", "en_US", "-extensions", "cpp,h"]
                   + sources + ["-ts", ts], check=True)


def messages(ts):
    """(context, source) -> (translation, unfinished)"""
    found = {}
    if not os.path.exists(ts):
        return found
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            unfinished = translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete")
            text = "" if translation is None else (translation.text or "")
            found[(name, message.findtext("source"))] = (text, unfinished)
    return found


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def translate(part, table):
    given = {}
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not fields[2]:
                print("%s:%d: expected context, source and translation, tab separated" % (table, number))
                return 1
            given[(unescape(fields[0]), unescape(fields[1]))] = unescape(fields[2])
    ts = ts_path(part)
    tree = ET.parse(ts)
    used = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"))
            if key in given:
                translation = message.find("translation")
                translation.text = given[key]
                translation.attrib.pop("type", None)
                used.add(key)
    for key in given.keys() - used:
        print("%s: no such text: %s | %s" % (table, key[0], key[1]))
    tree.write(ts, encoding="utf-8", xml_declaration=True)
    # lupdate writes the file back in its own layout.
    lupdate(part, ts)
    return 0


GLOSSARY = os.path.join(ROOT, "docs", "glossary.md")


def never_forms(glossary=GLOSSARY):
    """The forms the glossary's "Never" column lists: (window or None, whole
    text?, form, the term to write instead)."""
    forms = []
    with open(glossary, encoding="utf-8") as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if not line.startswith("|") or len(cells) < 3 or set(cells[0]) <= set("-: "):
                continue
            for form in re.findall(r"`([^`]+)`", cells[2]):
                window = None
                found = re.match(r"(frm\w+|\w+Window):(.*)", form)
                if found:
                    window, form = found.group(1), found.group(2)
                whole = form.startswith("=")
                forms.append((window, whole, form[1:] if whole else form, cells[1]))
    return forms


def vocabulary_faults(translations, forms):
    """Each (context, source, translation) that uses a form never used, with
    the term to use: a list of (context, source, translation, form, term)."""
    faults = []
    for context, source, text in translations:
        for window, whole, form, term in forms:
            if window and window != context:
                continue
            if whole:
                used = text.strip() == form
            else:
                used = re.search(r"(?<!\w)" + re.escape(form) + r"(?!\w)", text) is not None
            if used:
                faults.append((context, source, text, form, term))
    return faults


def vocabulary(parts, glossary=GLOSSARY, folder=None):
    translations = []
    for part in parts:
        for (context, source), (text, unfinished) in messages(ts_path(part, folder)).items():
            if not unfinished and text:
                translations.append((context, source, text))
    return vocabulary_faults(translations, never_forms(glossary))


def print_vocabulary(faults, kind):
    for context, source, text, form, term in faults:
        print("%s: %s | %s: \"%s\" uses \"%s\"; the glossary says %s"
              % (kind, context, source, text, form, term))


def placeholders(text):
    return sorted(re.findall(r"%\d+", text))


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("update", "check", "untranslated", "translate", "vocabulary"):
        print(__doc__ if __doc__ else "usage: i18n.py update|check|untranslated")
        return 2
    command, parts = sys.argv[1], sys.argv[2:] or list(PARTS)
    if command == "update":
        for part in parts:
            lupdate(part, ts_path(part))
        return 0
    if command == "vocabulary":
        faults = vocabulary(parts)
        print_vocabulary(faults, "vocabulary")
        print("%d translations use a form the glossary never uses" % len(faults) if faults
              else "every translation keeps to the glossary")
        return 1 if faults else 0
    if command == "translate":
        return translate(sys.argv[2], sys.argv[3])
    if command == "untranslated":
        for part in parts:
            for (context, source), (text, unfinished) in messages(ts_path(part)).items():
                if unfinished or not text:
                    print("%s\t%s\t" % (escape(context), escape(source)))
        return 0
    faults = 0
    with tempfile.TemporaryDirectory() as fresh:
        for part in parts:
            committed = ts_path(part)
            current = ts_path(part, fresh)
            if os.path.exists(committed):
                shutil.copy(committed, current)
            lupdate(part, current)
            kept = messages(committed)
            for key, (text, unfinished) in messages(current).items():
                if key not in kept:
                    print("%s: not in i18n/en/%s.ts: %s | %s" % (part, part, key[0], key[1]))
                    faults += 1
                elif unfinished or not text:
                    print("%s: unfinished: %s | %s" % (part, key[0], key[1]))
                    faults += 1
                elif placeholders(text) != placeholders(key[1]):
                    print("%s: the translation's %%1, %%2... differ: %s | %s" % (part, key[0], key[1]))
                    faults += 1
    print_vocabulary(vocabulary(parts), "warning")
    print("%d texts missing or unfinished" % faults if faults else "the English translation is complete")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
