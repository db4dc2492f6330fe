#!/usr/bin/env python3
# Checks help pages (help/<language>/<form>.md): every section in its place,
# one worked example whose typed values and shown results also appear in the
# page's visible text, and, with --driver, the example run through its window
# by the scenario driver in the page's language and regional settings.
#
#   tools/help-check.py [--driver build/zefirante-scenario] [--calc build/zefirante] help/it/*.md
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

# Per language: the sections in their order, the example block's name, and
# the steps that set the language and the regional settings the example is
# shown in.
LANGUAGES = {
    "it": (["A cosa serve", "Dati", "Formule", "Risultati", "Ipotesi e limiti",
            "Differenze dalle formule comuni", "Riferimenti", "Esempio"], "esempio", "locale it\n"),
    "en": (["What it is for", "Inputs", "Formulas", "Results", "Assumptions and limits",
            "Departures from common formulas", "References", "Example"], "example",
           "language en\nlocale en\n"),
}


def language_of(path):
    folder = os.path.basename(os.path.dirname(os.path.abspath(path)))
    return folder if folder in LANGUAGES else "it"
# Steps an example may use; the runner opens the window itself. The page of
# a window that a calculator opens (the plot) starts its example with `open`
# of that calculator and reaches its own window with `window`.
ALLOWED = {"set", "type", "clear", "click", "select", "key", "tab", "backtab",
           "expect", "expect-visible", "expect-hidden", "expect-selected",
           "expect-unselected", "expect-caption", "expect-message",
           "expect-no-message", "expect-focus", "tick", "open", "window",
           "expect-cell", "toggle"}
# Steps whose last argument the reader must find written in the page.
SHOWN = {"set": 2, "type": 2, "select": 2, "expect": 2, "expect-caption": 1,
         "expect-message": 1, "expect-cell": 4, "toggle": 2}


def split_page(text, block_name):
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
        if line.strip() == "```" + block_name:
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
    sections_wanted, block_name, _ = LANGUAGES[language_of(path)]
    title, sections, order, example, blocks, open_block = split_page(text, block_name)
    if not title:
        faults.append("the first line is not the page's title ('# ...')")
    if order != sections_wanted:
        faults.append("sections are %s, expected %s" % (order, sections_wanted))
    for name in sections_wanted:
        if name in sections and not sections[name].strip():
            faults.append("section '%s' is empty" % name)
    if blocks != 1 or open_block:
        faults.append("the page has %d closed ```%s blocks, expected one" % (blocks, block_name))
        return form, faults, []
    try:
        steps = steps_of(example)
    except ValueError as e:
        faults.append("example: %s" % e)
        return form, faults, []
    if not any(s[0].startswith("expect") for s in steps):
        faults.append("the example expects nothing")
    shown = visible(sections.get(sections_wanted[-1], ""))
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


def opens_another(steps):
    """The example opens the calculator its window belongs to."""
    return bool(steps) and steps[0][0] == "open"


def quote(arg):
    if arg and not re.search(r'[\s"\\#]', arg):
        return arg
    return '"' + arg.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def run_examples(driver, pages, workdir):
    files = []
    for form, language, steps in pages:
        path = os.path.join(workdir, "%s-%s.scn" % (form, language))
        with open(path, "w", encoding="utf-8") as f:
            f.write(LANGUAGES[language][2])
            if not opens_another(steps):
                f.write("open %s\n" % form)
            for s in steps:
                f.write(" ".join(quote(a) for a in s) + "\n")
            f.write("close %s\n" % form)
        files.append(path)
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = subprocess.run([driver] + files, env=env, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


# The regional settings of each language's examples, for the command line.
REGIONAL = {"it": "it_IT.UTF-8", "en": "en_US.UTF-8"}
OPTION = re.compile(r"^(.+)\((\d+)\)$")


def run_calc(program, form, language, assignments):
    env = dict(os.environ)
    env["LC_ALL"] = REGIONAL[language]
    arguments = [program, "calc", form, "--json", "--language", language]
    arguments += ["%s=%s" % (name, value) for name, value in assignments.items()]
    result = subprocess.run(arguments, env=env, capture_output=True, text=True)
    try:
        results = json.loads(result.stdout) if result.stdout.strip() else {}
    except ValueError:
        results = {}
    return result.returncode, results, result.stderr


def check_through_calc(program, form, language, steps):
    """The example run by the command line: the values typed, chosen and
    selected so far give, at each expected result, the same text. Steps that
    only look at the window (focus, captions, visibility) are the window's."""
    faults = []
    assignments, run = {}, None
    for s in steps:
        verb = s[0]
        if verb in ("type", "set"):
            assignments[s[1]] = s[2] if len(s) > 2 else ""
            run = None
        elif verb == "clear":
            assignments[s[1]] = ""
            run = None
        elif verb == "select":
            assignments[s[1]] = s[2]
            run = None
        elif verb == "click":
            m = OPTION.match(s[1])
            if m:
                assignments[m.group(1)] = m.group(2)
            elif s[1].startswith("Image"):
                assignments[s[1]] = "1"
            elif s[1].startswith("Option"):  # an option that is a group of its own
                assignments[s[1]] = "0"
            run = None
        elif verb in ("expect", "expect-message"):
            if run is None:
                run = run_calc(program, form, language, assignments)
            code, results, stderr = run
            if verb == "expect-message":
                if s[1] not in stderr:
                    faults.append("calc %s: the message '%s' is not on standard error (%s)"
                                  % (" ".join("%s=%s" % a for a in assignments.items()), s[1], stderr.strip()))
                continue
            name, wanted = s[1], (s[2] if len(s) > 2 else "")
            if name in results:
                if results[name]["text"] != wanted:
                    faults.append("calc %s: %s is '%s', the window shows '%s'"
                                  % (" ".join("%s=%s" % a for a in assignments.items()), name,
                                     results[name]["text"], wanted))
            elif code not in (0, 2):
                faults.append("calc %s: exit status %d: %s"
                              % (" ".join("%s=%s" % a for a in assignments.items()), code, stderr.strip()))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", help="zefirante-scenario, to run the examples")
    parser.add_argument("--calc", help="zefirante, to run the examples through its command line too")
    parser.add_argument("pages", nargs="+")
    args = parser.parse_args()
    failed, runnable = False, []
    for path in args.pages:
        form, faults, steps = check_page(path)
        for fault in faults:
            print("%s: %s" % (path, fault))
        failed |= bool(faults)
        if steps:
            runnable.append((form, language_of(path), steps))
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
    if args.calc:
        for form, language, steps in runnable:
            if opens_another(steps):
                continue  # not a calculator: the command line has no such form
            for fault in check_through_calc(args.calc, form, language, steps):
                print("%s (%s): %s" % (form, language, fault))
                failed = True
    print("%d pages, %s" % (len(args.pages), "faults found" if failed else "all fine"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
