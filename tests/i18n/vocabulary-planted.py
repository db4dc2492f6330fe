#!/usr/bin/env python3
# The glossary check finds a synonym planted in a translation, and lets the
# glossary's own terms pass: each case a translation, whether it must be
# reported, and why. Then the real check, run on a copy of the translations
# with one synonym planted, fails where it passed before.
#   vocabulary-planted.py SOURCE-FOLDER
import os
import shutil
import subprocess
import sys
import tempfile

root = sys.argv[1]
sys.path.insert(0, os.path.join(root, "tools"))
import i18n  # noqa: E402

forms = i18n.never_forms()
CASES = [
    # context, translation, reported?
    ("frmros", "CALCULATE", True),               # a button's caption in the wrong case
    ("frmros", "Calculate", False),
    ("frmros", "  EXIT ", True),                  # blanks at the ends do not hide it
    ("frmros", "EXIT THE LOOP FROM THE TOP", False),  # a word within a text, not a caption
    ("frmdipoli", "ONE OR MORE VALUES ARE MISSING", True),
    ("frmdipoli", "MISSING DATA", False),
    ("frmdipoli", "NO DATA", True),
    ("frmdipoli", "NO DATA YET ON THE CHART", False),  # a whole-text form, not a phrase
    ("frmlooprettangolare", "THE POLARIZATION IS HORIZONTAL", True),
    ("frmlooprettangolare", "THE POLARISATION IS HORIZONTAL", False),
    ("frmamidon", "INDUCTANCE IN microHENRY", True),
    ("frmamidon", "INDUCTANCE IN µH", False),
    ("frmhb9cv", "FeedPoint", True),
    ("frmattenuazionetratta", "DISTANCE IN KM", True),
    ("frmattenuazionetratta", "DISTANCE IN km", False),
    ("frmattenuazionetratta", "KMS", False),      # a word only when whole
    ("frmERP", "RADIATED POWER  ", True),         # this window names the ERP
    ("frmswr", "REFLECTED AND RADIATED POWER", False),  # elsewhere it is the radiated power
    ("frmresiststrumento", "NC", True),
    ("frmcorralternata", "WAVELENGTH IN METRES", True),
    ("frmdipoli", "THE ARM IS 10.11 METRES", False),
]
failures = 0
for context, text, reported in CASES:
    found = bool(i18n.vocabulary_faults([(context, "x", text)], forms))
    if found != reported:
        print("FAIL: %s | %r: %s" % (context, text, "not reported" if reported else "reported"))
        failures += 1

# The whole check: clean as committed, failing with one synonym planted.
with tempfile.TemporaryDirectory() as folder:
    for part in i18n.PARTS:
        shutil.copy(i18n.ts_path(part), i18n.ts_path(part, folder))
    if i18n.vocabulary(list(i18n.PARTS), folder=folder):
        print("FAIL: the committed translations already use a form the glossary never uses")
        failures += 1
    path = i18n.ts_path("volt", folder)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    planted = text.replace("<translation>Calculate</translation>", "<translation>CALCULATE</translation>", 1)
    if planted == text:
        print("FAIL: no Calculate button in volt.ts to plant a synonym in")
        failures += 1
    with open(path, "w", encoding="utf-8") as f:
        f.write(planted)
    if len(i18n.vocabulary(["volt"], folder=folder)) != 1:
        print("FAIL: the planted CALCULATE in volt.ts is not reported once")
        failures += 1
print("the glossary check finds every planted synonym" if not failures else "%d cases failed" % failures)
sys.exit(1 if failures else 0)
