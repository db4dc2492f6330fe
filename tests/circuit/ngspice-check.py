#!/usr/bin/env python3
# The built-in circuit analysis against ngspice. For every window that
# designs a circuit, at the inputs of each calculation its scenarios make,
# the program's own netlist (zefirante calc FORM ... --netlist) is run by
# ngspice in batch mode and its |S21| compared with the program's
# (--response) at every frequency of the sweep, within 0.05 dB. A pad's
# |S21| must also be the loss the window designed it for, and each resistor's
# dissipation it shows ngspice's, from the currents, within 0.5 %.
#
#   ngspice-check.py --calc PROGRAM --scenarios DIR [--plant-fault] FORM...
#
# --plant-fault moves a part of each netlist to another node before ngspice
# runs it, and passes only where every window's comparison then fails, its
# dissipation's too: the check sees a wrong node. Without ngspice the check fails; it never skips.
import argparse
import glob
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOLERANCE_DB = 0.05
# The loss each pad window is designed for, from its inputs and results
# (--json), in dB; a shown resistor is rounded to 0.1 Ω at most, so the
# built-in |S21| of the pad as shown lies within 0.1 dB of it.
DESIGNED_LOSS = {
    "frmretiaTePgreco": lambda i, r: float(i["txtLD"]),
    "frmretiaTePgrecobilanciate": lambda i, r: float(i["txtLD"]),
    "frmretiadL": lambda i, r: r["lblperdita"],
    "frmretiadLbilanciata": lambda i, r: r["lblperdita"],
    "frmretiaTponte": lambda i, r: float(i["txtattenuazione"]),
    "frmattimpcost": lambda i, r: r["lbldb"],
}
DESIGN_TOLERANCE_DB = 0.1
# The frequency (Hz) where each filter is designed to pass half the power,
# |S21| = −3.01 dB: the cut-off of a constant-k low-pass or high-pass section
# (a third-order Butterworth ladder). The windows' own constants (0.318 for
# 1/π) move it by a few hundredths of a dB. The band-pass and the notches are
# left out: their values are shown rounded to hundredths of µH or pF, which
# detunes a narrow filter by several dB at its band edges (the 454.5 to
# 455.5 kHz band-pass loses 23 dB at its lower edge), and the circuit is
# the one shown.
HALF_POWER = {
    "frmpassabasso": lambda i: [float(i["txtfrequenza"]) * 1e6],
    "frmpassaalto": lambda i: [float(i["txtfrequenza"]) * 1e6],
}
HALF_POWER_TOLERANCE_DB = 0.6
# A matching network matches at its frequency: the input's SWR is 1 there,
# within the window's constants and rounded values (a few hundredths). The
# tapped circuits are left out: their tank is shown to hundredths of µH, so a
# tank of 0.1137 µH is built as 0.11 µH and a Q of 50 at 14 MHz resonates
# 200 kHz higher (SWR 4.4 at the frequency asked), and the circuit is the one shown.
MATCHED_AT = {
    "frmpinetwork": (lambda i: float(i["txtfrequenza"]) * 1e6, 1.1),
    "frmadattatoriLC": (lambda i: float(i["txtfrequenza"]) * 1e6, 1.1),
    "frmadattimppassabasso": (lambda i: float(i["txtfrequenza"]) * 1e6, 1.1),
    # The downlead's coaxial sections, a quarter wave at the frequency. The
    # window cuts them with 75/f for 74.95/f, 0.06° long: between 52 Ω and an
    # antenna of a megohm that alone gives an SWR of 1.13, so the check keeps
    # to antennas within a hundred times the cable's impedance either way.
    "frmadattatori": (lambda i: float(i["txtf"]) * 1e6 if 0.52 <= float(i["txtimpantenna"]) <= 5200 else 0, 1.1),
    "frmesempiadattatori": (lambda i: float(i["txtfrequenza"]) * 1e6, 1.1),
    # The transistor's networks, worked out at 80 MHz at most.
    "frmtrasm_lineare": (lambda i: min(float(i["txtfrequenza"]), 80) * 1e6, 1.1),
    "frmfinale_antenna": (lambda i: float(i["txtfrequenza"]) * 1e6, 1.1),
    "frmhairpin": (lambda i: float(i["txtfrequenza"]) * 1e6, 1.1),
    # The short antenna's coil is worked out with 6.28 for 2π: 0.05 % of the
    # antenna's reactance is left over, which spoils the match of an antenna
    # whose reactance is hundreds of times its resistance (0.5 − j1500 Ω: SWR
    # 4); the check keeps to a hundred times.
    "frmreteadattamento": (lambda i: float(i["txtfrequenza"]) * 1e6
                           if abs(float(i.get("txtreattanza", 0))) <= 100 * abs(float(i["txtresistenza"])) else 0, 1.1),
}
# A resonant circuit peaks at the resonance its window shows (--json, the
# value unrounded, times the unit's factor to Hz): |S21| there is not below
# its value 0.1 % either side. The R L C windows' tanks are left out, their
# peak moved from f0 by about 1 / (2 Q²) where the coil's resistance is large.
PEAK_AT = {
    "frmLC": ("lblrisonanza", 1e6, ("_SERIE", "_PARALLELO")),
    "frmrisonanza": ("lbloutputfrequenza", 1e3, ("",)),
    "frmimprisonanza": ("lblfrequenza", 1e6, ("_SERIE",)),
    "frmfattoreQ": ("lblfrequenza", 1e6, ("_SERIE",)),
}
PEAK_TOLERANCE_DB = 1e-9

SUFFIXES = [("meg", 1e6), ("t", 1e12), ("g", 1e9), ("k", 1e3), ("m", 1e-3), ("u", 1e-6), ("n", 1e-9),
            ("p", 1e-12), ("f", 1e-15)]


def spice_number(text):
    t = text.lower()
    for suffix, scale in SUFFIXES:
        if t.endswith(suffix):
            return float(t[: -len(suffix)]) * scale
    return float(t)


def scenario_inputs(path):
    """The inputs of each calculation of a scenario: (locale, {field: text}).
    A window that calculates as the user types (a scenario that never
    clicks a calculate command) calculates at every field typed."""
    lines = open(path, encoding="utf-8").read().splitlines()
    live = not any(re.match(r"\s*click\s+cmdcalcola", l) for l in lines)
    locale, fields, cases = "it", {}, []
    for line in lines:
        words = re.findall(r'"(?:[^"\\]|\\.)*"|\S+', line.strip())
        if not words or words[0].startswith("#"):
            continue
        words = [w[1:-1] if w.startswith('"') else w for w in words]
        step = words[0]
        if step == "locale":
            locale = words[1]
        elif step in ("set", "type") and len(words) >= 3:
            fields[words[1]] = (fields.get(words[1], "") if step == "type" else "") + words[2]
            if live:
                cases.append((locale, dict(fields)))
        elif step == "set" and len(words) == 2 or step == "clear":
            fields[words[1]] = ""
        elif step == "click" and re.match(r"Image\d+$", words[1]):
            # A picture the user clicks to choose: the command line's NAME=1.
            fields = {k: v for k, v in fields.items() if not re.match(r"Image\d+$", k)}
            fields[words[1]] = "1"
        elif step == "click" and re.match(r"Option\d+\(\d+\)$", words[1]):
            # An option chosen: the command line's GROUP=INDEX.
            group, index = re.match(r"(Option\d+)\((\d+)\)$", words[1]).groups()
            fields[group] = index
        elif step == "click" and words[1].startswith("cmdcalcola"):
            cases.append((locale, dict(fields)))
        elif step in ("open", "menu"):
            fields = {}
        elif step == "select" and len(words) >= 3:
            fields[words[1]] = words[2]  # a list's entry, by its text
    return cases


def run_calc(program, form, locale, fields, *options):
    env = dict(os.environ, LC_ALL="it_IT.UTF-8" if locale == "it" else "en_US.UTF-8")
    for k in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(k, None)
    args = [program, "calc", form] + [f"{k}={v}" for k, v in fields.items() if v] + list(options)
    return subprocess.run(args, env=env, capture_output=True, text=True)


def terminations(netlist):
    # Per suffix ("" or "_T"): the source and load resistances, where the load hangs.
    found = {}
    for line in netlist.splitlines():
        m = re.match(r"R(S|L)([ab]?)(_\w+)?\s+(\S+)\s+(\S+)\s+(\S+)$", line)
        if not m:
            continue
        side, half, suffix = m.group(1), m.group(2), m.group(3) or ""
        entry = found.setdefault(suffix, {"S": 0.0, "L": 0.0, "out": [], "reactance": None, "balanced": False})
        entry[side] += spice_number(m.group(6))
        if side == "L":
            entry["out"].append(m.group(4))
            if m.group(5) != "0":
                entry["reactance"] = m.group(5)  # a reactive load: its resistance ends there
            entry["balanced"] = entry["balanced"] or bool(half)
    return found


def plant_fault(netlist):
    # The first part of each network moved: its second end goes to the ground
    # (a line's far end: a shorted stub, or an open one where it was shorted).
    lines, moved = netlist.splitlines(), set()
    for i, line in enumerate(lines):
        m = re.match(r"([RLC](?!S|L)\w*?)(_\w+)?\s+(\S+)\s+(\S+)\s+(\S+)$", line)
        if m and (m.group(2) or "") not in moved and m.group(4) != "0":
            lines[i] = f"{m.group(1)}{m.group(2) or ''} {m.group(3)} 0 {m.group(5)}"
            moved.add(m.group(2) or "")
        t = re.match(r"(T\w*?)(_\w+)?\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(Z0=\S+\s+TD=\S+)$", line)
        if t and (t.group(2) or "") not in moved:
            # A shorted stub is left open instead.
            far = "nfault 0" if t.group(5) == "0" else "0 0"
            lines[i] = f"{t.group(1)}{t.group(2) or ''} {t.group(3)} {t.group(4)} {far} {t.group(7)}"
            moved.add(t.group(2) or "")
    return "\n".join(lines) + "\n"


def ngspice_s21(ngspice, netlist, workdir):
    """ngspice's |S21| in dB per network suffix, at each frequency of the sweep."""
    ends = terminations(netlist)
    vectors, names = [], []
    for suffix, e in sorted(ends.items()):
        out = e["out"][0]
        # The power the load takes is that of its resistance: the voltage across it.
        vectors.append(f"v({out})-v(outr{suffix})" if e["balanced"]
                       else f"v({out})-v({e['reactance']})" if e["reactance"] else f"v({out})")
        names.append(suffix)
    data = os.path.join(workdir, "ac.txt")
    deck = netlist.replace(".end\n", "") + (
        ".control\nset noaskquit\nset wr_singlescale\nrun\n"
        + f"wrdata {data} " + " ".join(f"mag({v})" for v in vectors) + "\n.endc\n.end\n")
    path = os.path.join(workdir, "deck.cir")
    open(path, "w", encoding="utf-8").write(deck)
    run = subprocess.run([ngspice, "-b", path], capture_output=True, text=True, cwd=workdir)
    # In batch mode ngspice ends with status 1 where the deck has no .print,
    # though the control block has run: the data written is what counts.
    if not os.path.exists(data):
        raise RuntimeError(f"ngspice failed:\n{run.stdout}\n{run.stderr}")
    rows = [list(map(float, l.split())) for l in open(data) if l.strip() and not l.startswith(" f")]
    os.remove(data)
    result = {}
    for k, suffix in enumerate(names):
        e = ends[suffix]
        gain = 2 * math.sqrt(e["S"] / e["L"])  # S21 = 2·√(Rs/Rl)·Vout/E, E = 1 V
        # No voltage at all (a planted short) is an infinite loss.
        result[suffix] = [(r[0], 20 * math.log10(gain * r[1 + k]) if r[1 + k] > 0 else -math.inf) for r in rows]
    return result


def ngspice_dissipation(ngspice, netlist, workdir, offered=1.0):
    """Each resistor's power (W) by ngspice, at 1 kHz, when the source offers `offered` W."""
    ends = terminations(netlist)
    parts = []
    for line in netlist.splitlines():
        m = re.match(r"(R(?!S|L)\w*)\s+(\S+)\s+(\S+)\s+(\S+)$", line)
        if m:
            # The network's suffix ("_T"), after a part's own ("R1_2_T": cell 2's R1).
            suffix = max((s for s in ends if m.group(1).endswith(s)), key=len, default="")
            parts.append((m.group(1), suffix, m.group(2), m.group(3), spice_number(m.group(4))))
    volts = lambda n: "0" if n == "0" else f"v({n})"
    vectors = [f"mag({volts(a)}-{volts(b)})" if b != "0" else f"mag({volts(a)})" for _, _, a, b, _ in parts]
    data = os.path.join(workdir, "power.txt")
    deck = re.sub(r"^\.ac .*$", ".ac lin 1 1k 1k", netlist, flags=re.M).replace(".end\n", "") + (
        ".control\nset noaskquit\nset wr_singlescale\nrun\n" + f"wrdata {data} " + " ".join(vectors) + "\n.endc\n.end\n")
    path = os.path.join(workdir, "power.cir")
    open(path, "w", encoding="utf-8").write(deck)
    run = subprocess.run([ngspice, "-b", path], capture_output=True, text=True, cwd=workdir)
    # In batch mode ngspice ends with status 1 where the deck has no .print,
    # though the control block has run: the data written is what counts.
    if not os.path.exists(data):
        raise RuntimeError(f"ngspice failed:\n{run.stdout}\n{run.stderr}")
    row = [list(map(float, l.split())) for l in open(data) if l.strip()][0]
    os.remove(data)
    power = {}
    for k, (name, suffix, _, _, r) in enumerate(parts):
        # E = 1 V: the available power is 1/(4·Rs); scaled to the power offered.
        scale = offered * 4 * ends[suffix]["S"]
        power[name] = scale * row[1 + k] ** 2 / r
    return power


def response(program, form, locale, fields, frequencies):
    f0, f1 = frequencies[0], frequencies[-1]
    run = run_calc(program, form, locale, fields, "--response", f"{f0!r}:{f1!r}:{len(frequencies)}")
    if run.returncode != 0:
        raise RuntimeError(f"--response failed: {run.stderr}")
    lines = run.stdout.splitlines()
    header = lines[0].split("\t")
    table = [list(map(float, l.split("\t"))) for l in lines[1:]]
    columns = {}
    for c, name in enumerate(header):
        if name.startswith("S21_dB"):
            suffix = name[len("S21_dB"):]
            columns[suffix] = [(row[0], row[c]) for row in table]
    return columns


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--scenarios", required=True)
    parser.add_argument("--plant-fault", action="store_true")
    parser.add_argument("forms", nargs="+")
    args = parser.parse_args()
    ngspice = shutil.which("ngspice")
    if not ngspice:
        print("FAIL: ngspice is not installed (Debian package ngspice, installed by scripts/setup.sh)")
        return 1
    failures, detected, compared = [], set(), {}
    # The windows whose dissipation was compared, and those where the planted fault changed it.
    power_compared, power_detected = set(), set()
    with tempfile.TemporaryDirectory() as workdir:
        for form in args.forms:
            files = sorted(glob.glob(os.path.join(args.scenarios, "**", form + ".scn"), recursive=True)
                           + glob.glob(os.path.join(args.scenarios, "**", form + "-en.scn"), recursive=True))
            seen = set()
            for path in files:
                for locale, fields in scenario_inputs(path):
                    key = (locale, tuple(sorted(fields.items())))
                    if key in seen:
                        continue
                    seen.add(key)
                    where = f"{form} {os.path.basename(path)} {' '.join(f'{k}={v}' for k, v in fields.items() if v)}"
                    net = run_calc(args.calc, form, locale, fields, "--netlist")
                    if net.returncode == 2 or "non progetta" in net.stderr or "designs no circuit" in net.stderr:
                        continue  # the window refuses these inputs: no circuit to compare
                    if net.returncode == 1 and run_calc(args.calc, form, locale, fields).returncode == 1:
                        continue  # a text the command line takes for no number ("abc"): no calculation
                    if net.returncode != 0:
                        failures.append(f"{where}: --netlist failed: {net.stderr.strip()}")
                        continue
                    netlist = plant_fault(net.stdout) if args.plant_fault else net.stdout
                    try:
                        spice = ngspice_s21(ngspice, netlist, workdir)
                        frequencies = [f for f, _ in next(iter(spice.values()))]
                        ours = response(args.calc, form, locale, fields, frequencies)
                    except (RuntimeError, StopIteration, ValueError) as e:
                        failures.append(f"{where}: {e}")
                        continue
                    compared[form] = compared.get(form, 0) + 1
                    js = run_calc(args.calc, form, locale, fields, "--json")
                    results = {k: v["value"] for k, v in json.loads(js.stdout).items()}
                    # The dissipation the window shows (1 W offered), against ngspice's currents.
                    shown = {k: v for k, v in results.items() if re.match(r"lblP[TP]", k) and v is not None}
                    if shown:
                        plain = {k: v.replace(",", ".") for k, v in fields.items() if v}
                        offered = (float(plain["txtpotenzaW"]) if "txtpotenzaW" in plain
                                   else 10 ** (float(plain["txtpotenzadBm"]) / 10) / 1000 if "txtpotenzadBm" in plain
                                   else 1.0)
                        spice_power = ngspice_dissipation(ngspice, netlist, workdir, offered)
                        several = any(n.endswith(("_T", "_PI")) for n in spice_power)
                        for label, value in shown.items():
                            network, part = label[4], label[5:]
                            name = part + ({"T": "_T", "P": "_PI"}[network] if several else "")
                            theirs = spice_power.get(name)
                            if theirs is None or abs(value - theirs) > 0.005 * theirs + 1e-9:
                                if args.plant_fault:
                                    power_detected.add(form)
                                else:
                                    failures.append(f"{where}: {label}: {value} W, ngspice {theirs} W")
                        power_compared.add(form)
                    for suffix, points in spice.items():
                        mine = ours.get(suffix)
                        if mine is None or len(mine) != len(points):
                            failures.append(f"{where}: {suffix or 'the network'}: {len(points)} ngspice points, "
                                            f"{0 if mine is None else len(mine)} of ours")
                            continue
                        for (f, s), (g, m) in zip(points, mine):
                            if abs(f - g) > 1e-6 * f or not abs(s - m) <= TOLERANCE_DB:
                                if args.plant_fault:
                                    detected.add(form)
                                else:
                                    failures.append(f"{where}: {suffix or 'the network'} at {f:g} Hz: "
                                                    f"ngspice {s:.4f} dB, ours {m:.4f} dB")
                                break
                        if not args.plant_fault and form in DESIGNED_LOSS:
                            loss = DESIGNED_LOSS[form](dict((k, v.replace(",", ".")) for k, v in fields.items()), results)
                            if abs(-mine[0][1] - loss) > DESIGN_TOLERANCE_DB:
                                failures.append(f"{where}: {suffix or 'the network'}: |S21| {mine[0][1]:.3f} dB, "
                                                f"designed for a loss of {loss:.3f} dB")
                    if not args.plant_fault and form in HALF_POWER:
                        plain = {k: v.replace(",", ".") for k, v in fields.items() if v}
                        for f in HALF_POWER[form](plain):
                            if not f > 0:
                                continue
                            at = response(args.calc, form, locale, fields, [f, f * 1.000001])
                            for suffix, points in at.items():
                                if not abs(points[0][1] + 3.0103) <= HALF_POWER_TOLERANCE_DB:
                                    failures.append(f"{where}: {suffix or 'the network'} at {f:g} Hz: "
                                                    f"{points[0][1]:.3f} dB, designed for -3.01 dB")
                    if not args.plant_fault and form in MATCHED_AT:
                        plain = {k: v.replace(",", ".") for k, v in fields.items() if v}
                        frequency, limit = MATCHED_AT[form]
                        f = frequency(plain)
                        if not f > 0:
                            continue
                        run = run_calc(args.calc, form, locale, fields, "--response", f"{f!r}:{f * 1.000001!r}:2")
                        row = run.stdout.splitlines()[1].split("\t")
                        for swr in map(float, row[2::2]):
                            if not swr <= limit:
                                failures.append(f"{where}: SWR {swr:.3f} at {f:g} Hz, designed to match")
                    if not args.plant_fault and form in PEAK_AT:
                        label, scale, suffixes = PEAK_AT[form]
                        f = results[label] * scale
                        at = response(args.calc, form, locale, fields, [f * 0.999, f, f * 1.001])
                        for suffix in suffixes:
                            below, peak, above = (s for _, s in at[suffix])
                            if not (peak >= below - PEAK_TOLERANCE_DB and peak >= above - PEAK_TOLERANCE_DB):
                                failures.append(f"{where}: {suffix or 'the network'}: {peak:.6f} dB at the resonance "
                                                f"{f:g} Hz, {below:.6f} and {above:.6f} dB 0.1 % either side")
    for form in args.forms:
        if form not in compared:
            failures.append(f"{form}: no scenario calculation gave a circuit to compare")
    if args.plant_fault:
        for form in compared:
            if form not in detected:
                failures.append(f"{form}: a part moved elsewhere in the circuit went unnoticed")
        for form in power_compared - power_detected:
            failures.append(f"{form}: a part moved elsewhere left every resistor's dissipation as shown")
    for f in failures:
        print("FAIL:", f)
    print(f"{sum(compared.values())} calculations of {len(compared)} windows compared"
          + (" with a planted fault" if args.plant_fault else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
