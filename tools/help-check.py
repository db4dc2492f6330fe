#!/usr/bin/env python3
# Checks help pages (help/<language>/<form>.md): every section in its place,
# one worked example whose typed values and shown results also appear in the
# page's visible text, and, with --driver, the example run through its window
# by the scenario driver under Italian regional settings.
#
#   tools/help-check.py [--driver build/zefirante-scenario] help/it/*.md
import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

SECTIONS = ["A cosa serve", "Dati", "Formule", "Risultati", "Ipotesi e limiti",
            "Differenze dalle formule comuni", "Riferimenti", "Esempio"]
# Steps an example may use; the runner opens the window itself.
ALLOWED = {"set", "type", "clear", "click", "select", "key", "tab", "backtab",
           "expect", "expect-visible", "expect-hidden", "expect-selected",
           "expect-unselected", "expect-caption", "expect-message",
           "expect-no-message", "expect-focus", "tick"}
# Steps whose last argument the reader must find written in the page.
SHOWN = {"set": 2, "type": 2, "select": 2, "expect": 2, "expect-caption": 1,
         "expect-message": 1}


def split_page(text):
    """Returns (title, {section: body}, [section order], example lines)."""
    lines = text.split("\n")
    title = lines[0][2:].strip() if lines and lines[0].startswith("# ") else ""
    sections, order, current = {}, [], None
    example, in_block, blocks = [], False, 0
    for line in lines[1:]:
        if in_block:
            if line.strip() == "```":
                in_block = False
            else:
                example.append(line)
            continue
        if line.strip() == "```esempio":
            in_block, blocks = True, blocks + 1
            continue
        if line.startswith("## "):
            current = line[3:].strip()
            order.append(current)
            sections[current] = ""
        elif current is not None:
            sections[current] += line + "\n"
    return title, sections, order, example, blocks, in_block


def steps_of(example):
    steps = []
    for line in example:
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        steps.append(shlex.split(stripped, posix=True))
    return steps


def visible(text):
    # Markdown and HTML as a reader sees them: tags, emphasis and escapes gone.
    text = re.sub(r"<[^>]+>", "", text)
    text = text.replace("&nbsp;", " ").replace("\\", "")
    return re.sub(r"[ \t]+", " ", text)


def check_page(path):
    faults = []
    form = os.path.splitext(os.path.basename(path))[0]
    with open(path, encoding="utf-8") as f:
        text = f.read()
    title, sections, order, example, blocks, open_block = split_page(text)
    if not title:
        faults.append("the first line is not the page's title ('# ...')")
    if order != SECTIONS:
        faults.append("sections are %s, expected %s" % (order, SECTIONS))
    for name in SECTIONS:
        if name in sections and not sections[name].strip():
            faults.append("section '%s' is empty" % name)
    if blocks != 1 or open_block:
        faults.append("the page has %d closed ```esempio blocks, expected one" % blocks)
        return form, faults, []
    try:
        steps = steps_of(example)
    except ValueError as e:
        faults.append("example: %s" % e)
        return form, faults, []
    if not any(s[0].startswith("expect") for s in steps):
        faults.append("the example expects nothing")
    shown = visible(sections.get("Esempio", ""))
    for s in steps:
        if s[0] not in ALLOWED:
            faults.append("example step '%s' is not one an example may use" % s[0])
            continue
        index = SHOWN.get(s[0])
        if index is not None and len(s) > index:
            value = s[index].strip()
            if value and visible(value) not in shown:
                faults.append("'%s' (from '%s') is not written in the example's text"
                              % (value, " ".join(s)))
    return form, faults, steps


def quote(arg):
    if arg and not re.search(r'[\s"\\#]', arg):
        return arg
    return '"' + arg.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def run_examples(driver, pages, workdir):
    files = []
    for form, steps in pages:
        path = os.path.join(workdir, form + ".scn")
        with open(path, "w", encoding="utf-8") as f:
            f.write("locale it\nopen %s\n" % form)
            for s in steps:
                f.write(" ".join(quote(a) for a in s) + "\n")
            f.write("close %s\n" % form)
        files.append(path)
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = subprocess.run([driver] + files, env=env, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", help="zefirante-scenario, to run the examples")
    parser.add_argument("pages", nargs="+")
    args = parser.parse_args()
    failed, runnable = False, []
    for path in args.pages:
        form, faults, steps = check_page(path)
        for fault in faults:
            print("%s: %s" % (path, fault))
        failed |= bool(faults)
        if steps:
            runnable.append((form, steps))
    if args.driver and runnable:
        with tempfile.TemporaryDirectory() as workdir:
            code, output = run_examples(args.driver, runnable, workdir)
            for line in output.splitlines():
                if "XDG_RUNTIME_DIR" in line or "does not support raise" in line:
                    continue
                if ": " in line and " steps, 0 failed" in line:
                    continue
                print(line)
            failed |= code != 0
    print("%d pages, %s" % (len(args.pages), "faults found" if failed else "all fine"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
