#!/usr/bin/env python3
# Every outside program that the tests or the build call must come from a
# package that scripts/setup.sh installs: a program installed by hand on one
# machine passes there and fails on the next. Reads the scripts, CMake files
# and Python tools the tests run, finds the programs they name, and fails,
# naming each program and its package, where the set-up does not install
# that package (or a package that brings it in). A package that every
# Debian system has (priority required or important) needs no listing.
#
#   scripts/check-tools.py [--setup FILE]
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What the tests and the build run: their scripts, CMake files and tools.
# The tests first, so that a program is reported with the test that calls it.
CALLERS = ["tests/**/*.sh", "tests/**/*.py", "tools/*.py", "CMakeLists.txt", "test.sh", ".ci/run",
           "scripts/setup.sh", "scripts/install-packages.sh"]

# Programs and Python modules the tests may call that a machine may not have
# yet, with the package each comes from: on a machine without them their
# package cannot be asked of dpkg.
KNOWN_PROGRAMS = {
    "lintian": "lintian", "pdftotext": "poppler-utils", "pdfinfo": "poppler-utils", "pdftoppm": "poppler-utils",
    "xprop": "x11-utils", "xdpyinfo": "x11-utils", "xwininfo": "x11-utils", "xdotool": "xdotool",
    "openbox": "openbox", "Xvfb": "xvfb", "xvfb-run": "xvfb", "xauth": "xauth",
    "appstreamcli": "appstream", "desktop-file-validate": "desktop-file-utils",
    "dpkg-shlibdeps": "dpkg-dev", "dpkg-architecture": "dpkg-dev", "ngspice": "ngspice",
    "dbus-daemon": "dbus-daemon", "dbus-run-session": "dbus-bin", "ccache": "ccache", "cmake": "cmake",
    "ctest": "cmake", "cpack": "cmake", "lupdate": "qt6-l10n-tools", "lrelease": "qt6-l10n-tools",
    "file": "file", "rsvg-convert": "librsvg2-bin", "espeak-ng": "espeak-ng", "convert": "imagemagick",
}
KNOWN_MODULES = {"gi": "python3-gi"}


def listed_packages(setup):
    text = open(setup, encoding="utf-8").read()
    m = re.search(r"packages=\(([^)]*)\)", text, re.S)
    if not m:
        sys.exit(f"check-tools: no packages=(...) list in {setup}")
    return set(m.group(1).split())


def dpkg_status():
    """Installed packages: name -> their fields, read once from dpkg's database."""
    packages, current = {}, {}
    key = None
    with open("/var/lib/dpkg/status", encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.strip() == "":
                if current.get("Status", "").endswith("install ok installed"):
                    packages[current["Package"]] = current
                current, key = {}, None
            elif line[0] in " \t" and key:
                current[key] += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                current[key] = value.strip()
    if current.get("Status", "").endswith("install ok installed"):
        packages[current["Package"]] = current
    # A virtual package is installed where a package provides it.
    for name, fields in list(packages.items()):
        for provided in fields.get("Provides", "").split(","):
            virtual = provided.strip().split(" ")[0].split(":")[0]
            if virtual and virtual not in packages:
                packages[virtual] = {"Package": virtual, "Depends": name}
    return packages


def closure(packages, status):
    """The listed packages and every installed package they depend on."""
    seen, todo = set(), list(packages)
    while todo:
        p = todo.pop()
        if p in seen:
            continue
        seen.add(p)
        fields = status.get(p, {})
        for clause in (fields.get("Depends", "") + "," + fields.get("Pre-Depends", "")).split(","):
            for alternative in clause.split("|"):
                name = alternative.strip().split(" ")[0].split(":")[0]
                if name in status:
                    todo.append(name)
                    break
    return seen


def everywhere(package, status):
    fields = status.get(package, {})
    return fields.get("Priority") in ("required", "important") or fields.get("Essential") == "yes"


SYSTEM_PATH = ["/usr/local/bin", "/usr/bin", "/bin", "/usr/sbin", "/sbin"]


def owners(paths):
    """The package of each path, asked of dpkg in one call (a path under a
    merged /usr may be known to dpkg without its /usr, or with it)."""
    candidates = {}
    for path in paths:
        real = os.path.realpath(path)
        for c in {real, path, real.removeprefix("/usr"), "/usr" + real if not real.startswith("/usr/") else real}:
            candidates.setdefault(c, path)
    r = subprocess.run(["dpkg-query", "-S"] + sorted(candidates), capture_output=True, text=True)
    found = {}
    for line in r.stdout.splitlines():
        package, _, file = line.partition(": ")
        if file in candidates:
            found.setdefault(candidates[file], package.split(",")[0].split(":")[0].strip())
    return found


def words_of(path):
    """The words of a file that could name a program: in a Python file those
    of its string literals (what it hands to subprocess) and the modules it
    imports; elsewhere every word outside comments."""
    words = set()
    python = path.endswith(".py")
    text = open(path, encoding="utf-8", errors="replace").read()
    # The set-up's list of packages names packages, not programs it calls.
    text = re.sub(r"packages=\([^)]*\)", "", text)
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("#"):
            continue
        if python:
            m = re.match(r"(?:from|import)\s+([A-Za-z_][\w.]*)", stripped)
            if m:
                words.add("import:" + m.group(1).split(".")[0])
            line = " ".join(a or b for a, b in re.findall(r"\"([^\"]*)\"|'([^']*)'", line))
        words.update(re.findall(r"(?<![\w./$-])[A-Za-z][\w.+-]*[\w+]", line))
    return words


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", default=os.path.join(ROOT, "scripts", "setup.sh"))
    args = parser.parse_args()
    listed = listed_packages(args.setup)
    status = dpkg_status()
    brought = closure(listed, status)

    callers = []
    for pattern in CALLERS:
        for f in sorted(glob.glob(os.path.join(ROOT, pattern), recursive=True)):
            if f not in callers:
                callers.append(f)
    called = {}  # program or module -> first file naming it
    for f in callers:
        for w in words_of(f):
            called.setdefault(w, os.path.relpath(f, ROOT))

    missing = []
    search = os.pathsep.join(SYSTEM_PATH)
    paths = {w: shutil.which(w, path=search) for w in called if not w.startswith("import:")}
    packages = owners([p for p in paths.values() if p])
    for word, where in sorted(called.items()):
        if word.startswith("import:"):
            module = word[len("import:"):]
            package = KNOWN_MODULES.get(module)
            if package and package not in brought:
                missing.append((module + " (Python)", package, where))
            continue
        package = packages.get(paths[word]) if paths[word] else None
        if package is None:
            package = KNOWN_PROGRAMS.get(word)
        if package is None or package in brought or everywhere(package, status):
            continue
        missing.append((word, package, where))
    for program, package, where in missing:
        print(f"check-tools: {where} calls {program}, from the package {package}, "
              f"which scripts/setup.sh does not install")
    if missing:
        return 1
    print(f"check-tools: every program the tests and the build call comes from a package the set-up installs "
          f"({len(callers)} files read)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
