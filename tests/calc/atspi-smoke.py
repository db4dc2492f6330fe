#!/usr/bin/python3
# What a screen reader sees, through AT-SPI: the Ohm's-law window found by its
# caption, its fields by their prompts, typed into, the calculation pressed by
# its caption, the results announced and read back by their prompts; the
# T pad's drawing named by what it shows and a value on it by its part, arm
# and unit; the finder's field named; the help page's headings and table.
import sys
import time
import warnings

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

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


# What Orca hears without a focus change: an object that comes to show.
shown = []


def on_showing(event):
    try:
        if event.detail1:
            shown.append((event.source.get_role_name(), event.source.get_name() or ""))
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(on_showing)
listener.register("object:state-changed:showing")


def heard(expected, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        GLib.MainContext.default().iteration(False)
        for role, name in shown:
            if role == "notification" and expected(name):
                return name
        time.sleep(0.05)
    return None


app = application("zefirante-scenario") or fail("the program is not on the accessibility bus")
window = find(app, "dialog", lambda n: n == "POTENZA - TENSIONE - CORRENTE - RESISTENZA") \
    or fail("no dialog named by the window's caption")
for prompt, value in (("VOLT :", "12"), ("AMPER :", "2")):
    field = find(window, "text", lambda n, p=prompt: n == p) or fail("no field named '%s'" % prompt)
    text = field.get_editable_text_iface() or fail("field '%s' takes no text" % prompt)
    text.insert_text(0, value, len(value))
calculate = find(window, "push button", lambda n: n == "CALCOLA") or fail("no button named 'CALCOLA'")
# The program learns of the listener through the registry, a while after it
# registers: until it has sent a first event it may not send the announcement.
deadline = time.time() + 10
while not shown and time.time() < deadline:
    GLib.MainContext.default().iteration(False)
    time.sleep(0.05)
clicked_at = len(shown)
calculate.get_action_iface().do_action(0)
# Hand computation: 12 V / 2 A = 6 Ω, 12 V · 2 A = 24 W.
said = heard(lambda n: "OHM: 6" in n and "WATT: 24" in n) \
    or fail("the results were not announced; shown after the click: %s; in the window: %s"
            % (shown[clicked_at:], [(n.get_role_name(), n.get_name()) for n in nodes(window)][-6:]))
for expected in ("OHM : 6", "WATT : 24"):
    find(window, "label", lambda n, e=expected: n == e, timeout=10) \
        or fail("no result named '%s'; labels: %s" % (expected, [n.get_name() for n in nodes(window)
                                                                   if n.get_role_name() == "label"]))

# The T and π pads for 50 Ω to 50 Ω, 10 dB: with k = 10^(10/20) = 3,1623 the
# T's series arm is 50 · (k − 1) / (k + 1) = 25,97 Ω (the handbook's matched T pad).
pads = find(app, "dialog", lambda n: n.startswith("ATTENUATORI")) or fail("the pads' window is not there")
for prompt, value in (("IMPEDENZA D' INGRESSO in OHM", "50"), ("IMPEDENZA D' USCITA in OHM", "50"),
                      ("ATTENUAZIONE DESIDERATA in DB", "10")):
    field = find(pads, "text", lambda n, p=prompt: n == p) or fail("no field named '%s'" % prompt)
    field.get_editable_text_iface().insert_text(0, value, len(value))
(find(pads, "push button", lambda n: n == "CALCOLA") or fail("no button named 'CALCOLA' in the pads")) \
    .get_action_iface().do_action(0)
t_network = find(pads, "image", lambda n: n == "Rete a T") \
    or fail("no drawing named 'Rete a T'; drawings: %s" % [n.get_name() for n in nodes(pads)
                                                         if n.get_role_name() == "image"])
find(t_network, "label", lambda n: n == "R1, ramo serie: 25,97 Ω", timeout=5) \
    or fail("no value named 'R1, ramo serie: 25,97 Ω'; on the drawing: %s" % [n.get_name() for n in nodes(t_network)][1:])

help_window = find(app, "dialog", lambda n: n.startswith("Guida - ")) or fail("the help is not there")
page = find(help_window, "document frame", lambda n: True) \
    or fail("the help page is no document; roles: %s" % sorted({n.get_role_name() for n in nodes(help_window)}))
headings = [n.get_name() for n in nodes(page) if n.get_role_name() == "heading"]
for heading in ("A cosa serve", "Dati", "Formule"):
    if heading not in headings:
        fail("the help page has no heading '%s'; headings: %s" % (heading, headings))
cells = [n.get_name() for n in nodes(page) if n.get_role_name() == "table cell"]
if "Unità" not in cells:
    fail("the help page's table has no cell 'Unità'; cells: %s" % cells)
text = page.get_text_iface()
if "\ufdd0" in text.get_text(0, text.get_character_count()):
    fail("the help page's text has a private marker character")
# The Ohm's-law window is modal: closed, the main window's finder button opens the finder.
close = find(window, "push button", lambda n: n == "CHIUDI") or fail("no button named 'CHIUDI'")
close.get_action_iface().do_action(0)
search = find(app, "push button", lambda n: n.startswith("Cerca un calcolo")) \
    or fail("no button named 'Cerca un calcolo'")
search.get_action_iface().do_action(0)
finder = find(app, "dialog", lambda n: n == "Cerca un calcolo") \
    or fail("the finder is not there; dialogs: %s" % [n.get_name() for n in nodes(app) if n.get_role_name() == "dialog"])
find(finder, "text", lambda n: n == "Parole da cercare (nel menu o nel titolo della finestra):") \
    or fail("the finder's field is not named by its prompt")

print("atspi: the window read and used by its names")
