#!/usr/bin/python3
# What a screen reader sees, through AT-SPI: the Ohm's-law window found by its
# caption, its fields by their prompts, typed into, the calculation pressed by
# its caption and the result read back by its prompt.
import sys
import time
import warnings

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

# The interface getters still work; their newer names are not in every release.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for n in nodes(root):
            try:
                if n.get_role_name() == role and name(n.get_name() or ""):
                    return n
            except gi.repository.GLib.Error:
                pass
        time.sleep(0.2)
    return None


def application(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    return None


def fail(what):
    print("atspi: " + what)
    sys.exit(1)


app = application("zefirante-scenario") or fail("the program is not on the accessibility bus")
window = find(app, "dialog", lambda n: n == "POTENZA - TENSIONE - CORRENTE - RESISTENZA") \
    or fail("no dialog named by the window's caption")
for prompt, value in (("VOLT :", "12"), ("AMPER :", "2")):
    field = find(window, "text", lambda n, p=prompt: n == p) or fail("no field named '%s'" % prompt)
    text = field.get_editable_text_iface() or fail("field '%s' takes no text" % prompt)
    text.insert_text(0, value, len(value))
calculate = find(window, "push button", lambda n: n == "CALCOLA") or fail("no button named 'CALCOLA'")
calculate.get_action_iface().do_action(0)
for expected in ("OHM : 6,", "WATT : 24,"):
    find(window, "label", lambda n, e=expected: n == e, timeout=10) \
        or fail("no result named '%s'; labels: %s" % (expected, [n.get_name() for n in nodes(window)
                                                                   if n.get_role_name() == "label"]))
print("atspi: the window read and used by its names")
