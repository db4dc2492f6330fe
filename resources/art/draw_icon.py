#!/usr/bin/env python3
"""Draws the program's icon as SVG: a lattice tower with a three-element beam
sending waves, on a sky and a hill in the colours of the main window's
background. icon.svg is the full drawing; icon-small.svg drops the fine
bracing and the shack, which blur into grey below 48 pixels."""
import math

S = 256


def icon(small):
    s = []
    a = s.append
    a(f'<svg xmlns="http://www.w3.org/2000/svg" width="{S}" height="{S}" viewBox="0 0 {S} {S}">')
    a('''<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fbf6ea"/>
    <stop offset="0.6" stop-color="#eef3f6"/>
    <stop offset="1" stop-color="#dbe8f2"/>
  </linearGradient>
  <linearGradient id="hill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#b4cda6"/>
    <stop offset="1" stop-color="#9dbd8e"/>
  </linearGradient>
  <clipPath id="tile"><rect x="12" y="12" width="232" height="232" rx="40"/></clipPath>
</defs>''')
    a('<rect x="12" y="12" width="232" height="232" rx="40" fill="url(#sky)"/>')
    a('<g clip-path="url(#tile)">')
    a('<path d="M0 206 C 60 190, 140 196, 190 204 S 240 200, 256 198 L 256 256 L 0 256 Z" fill="url(#hill)"/>')

    # The tower, tapering from the hill to the rotator
    tower = '#34597d'
    base_y, top_y = 214, 100
    lx0, rx0, lx1, rx1 = 70, 122, 88, 104
    lw = 9 if small else 7
    a(f'<g stroke="{tower}" fill="none" stroke-linecap="round" stroke-linejoin="round">')
    a(f'<line x1="{lx0}" y1="{base_y}" x2="{lx1}" y2="{top_y}" stroke-width="{lw}"/>')
    a(f'<line x1="{rx0}" y1="{base_y}" x2="{rx1}" y2="{top_y}" stroke-width="{lw}"/>')
    n = 3 if small else 5
    pts = []
    for i in range(n + 1):
        t = i / n
        pts.append((lx0 + (lx1 - lx0) * t, rx0 + (rx1 - rx0) * t, base_y + (top_y - base_y) * t))
    bw = 6 if small else 3.5
    for i in range(n):
        xl, xr, y = pts[i]
        xl2, xr2, y2 = pts[i + 1]
        if i % 2 == 0:
            a(f'<line x1="{xl:.1f}" y1="{y:.1f}" x2="{xr2:.1f}" y2="{y2:.1f}" stroke-width="{bw}"/>')
        else:
            a(f'<line x1="{xr:.1f}" y1="{y:.1f}" x2="{xl2:.1f}" y2="{y2:.1f}" stroke-width="{bw}"/>')
        if i > 0:
            a(f'<line x1="{xl:.1f}" y1="{y:.1f}" x2="{xr:.1f}" y2="{y:.1f}" stroke-width="{bw}"/>')
    a(f'<line x1="{lx1}" y1="{top_y}" x2="{rx1}" y2="{top_y}" stroke-width="{lw}"/>')

    # Mast and beam: boom seen a little from the side, elements across it
    cx = (lx1 + rx1) / 2
    a(f'<line x1="{cx}" y1="{top_y}" x2="{cx}" y2="{top_y - 50}" stroke-width="{lw}"/>')
    by = top_y - 30
    bx0, bx1, tilt = 34, 168, 10
    a(f'<line x1="{bx0}" y1="{by + tilt/2}" x2="{bx1}" y2="{by - tilt/2}" stroke-width="{lw}"/>')
    ew = 8 if small else 6
    for x, half in [(46, 34), (118, 30), (160, 26)]:  # reflector, driven element, director
        yb = by + tilt / 2 - (x - bx0) * tilt / (bx1 - bx0)
        a(f'<line x1="{x - half*0.35:.1f}" y1="{yb + half:.1f}" x2="{x + half*0.35:.1f}" y2="{yb - half:.1f}" '
          f'stroke-width="{ew}"/>')
    a('</g>')

    # Waves leaving the beam past its director
    ox, oy = bx1, by - tilt / 2
    radii = [26, 50] if small else [24, 44, 64]
    for i, r in enumerate(radii):
        op = 0.95 - i * 0.22
        a0, a1 = math.radians(-40), math.radians(40)
        x0, y0 = ox + r * math.cos(a0), oy + r * math.sin(a0)
        x1, y1 = ox + r * math.cos(a1), oy + r * math.sin(a1)
        a(f'<path d="M{x0:.1f} {y0:.1f} A {r} {r} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="#4f86c6" '
          f'stroke-opacity="{op:.2f}" stroke-width="{12 if small else 9}" stroke-linecap="round"/>')

    # The warning lamp on top of the mast
    a(f'<circle cx="{cx}" cy="{top_y - 54}" r="{9 if small else 7}" fill="#d9261c" stroke="#7d100b" stroke-width="2"/>')

    if not small:
        # The shack at the foot of the tower, its lamp on
        a('<rect x="150" y="178" width="56" height="38" fill="#efe3cf" stroke="#8c7b66" stroke-width="3"/>')
        a('<path d="M142 181 L 178 156 L 214 181 Z" fill="#b5735a" stroke="#8c5a46" stroke-width="3" '
          'stroke-linejoin="round"/>')
        a('<rect x="160" y="188" width="18" height="14" fill="#ffd97a" stroke="#8c7b66" stroke-width="2"/>')
        a('<rect x="186" y="192" width="12" height="24" fill="#a98f73" stroke="#8c7b66" stroke-width="2"/>')
    a('</g>')
    a('<rect x="12" y="12" width="232" height="232" rx="40" fill="none" stroke="#34597d" '
      f'stroke-width="{10 if small else 7}"/>')
    a('</svg>')
    return "\n".join(s) + "\n"


if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    for name, svg in [('icon.svg', icon(False)), ('icon-small.svg', icon(True))]:
        with open(os.path.join(here, name), 'w') as f:
            f.write(svg)
