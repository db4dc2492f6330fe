#!/usr/bin/env python3
"""Draws the program's pictures as SVG: the main window's background and the
image of the information window. The exit button's picture (exit.svg) is drawn
by hand. render.sh turns them into the PNGs that the program ships."""
import math


def background():
    W, H = 1344, 800
    s = []
    a = s.append
    a(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
    a('''<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fbf6ea"/>
    <stop offset="0.55" stop-color="#eef3f6"/>
    <stop offset="1" stop-color="#dbe8f2"/>
  </linearGradient>
  <radialGradient id="glow" cx="0.5" cy="0.16" r="0.45">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="hill1" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#cfe0c6"/>
    <stop offset="1" stop-color="#b9d1ae"/>
  </linearGradient>
  <linearGradient id="hill2" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#b4cda6"/>
    <stop offset="1" stop-color="#9dbd8e"/>
  </linearGradient>
  <clipPath id="smith"><circle cx="300" cy="430" r="200"/></clipPath>
</defs>''')
    a(f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
    a(f'<rect width="{W}" height="{H}" fill="url(#glow)"/>')

    # A faint Smith chart, kept pale so that the labels above it stay readable
    cx, cy, R = 300, 430, 200
    a('<g fill="none" stroke="#6d8fb3" stroke-opacity="0.22" stroke-width="2">')
    a(f'<circle cx="{cx}" cy="{cy}" r="{R}" stroke-width="3"/>')
    a(f'<line x1="{cx-R}" y1="{cy}" x2="{cx+R}" y2="{cy}"/>')
    a('<g clip-path="url(#smith)">')
    for r in [0.2, 0.5, 1, 2, 5]:      # constant resistance
        a(f'<circle cx="{cx + R*r/(1+r):.1f}" cy="{cy}" r="{R/(1+r):.1f}"/>')
    for x in [0.2, 0.5, 1, 2, 5]:      # constant reactance, both signs
        for sg in (1, -1):
            a(f'<circle cx="{cx+R:.1f}" cy="{cy - sg*R/x:.1f}" r="{R/x:.1f}"/>')
    a('</g></g>')

    a('<path d="M0 660 C 230 610, 440 640, 650 655 S 1050 620, 1344 640 L 1344 800 L 0 800 Z" fill="url(#hill1)"/>')

    # Lattice tower with a three-element beam on top, right of the title
    a('<g transform="translate(170 0)">')
    a('<g stroke="#7f93a8" stroke-width="3" fill="none" stroke-linecap="round">')
    base_y, top_y = 712, 400
    lx0, rx0, lx1, rx1 = 872, 932, 893, 911
    a(f'<line x1="{lx0}" y1="{base_y}" x2="{lx1}" y2="{top_y}"/>')
    a(f'<line x1="{rx0}" y1="{base_y}" x2="{rx1}" y2="{top_y}"/>')
    n = 10
    pts = []
    for i in range(n + 1):
        t = i / n
        pts.append((lx0 + (lx1 - lx0) * t, rx0 + (rx1 - rx0) * t, base_y + (top_y - base_y) * t))
    for i in range(n):
        xl, xr, y = pts[i]
        xl2, xr2, y2 = pts[i + 1]
        if i % 2 == 0:
            a(f'<line x1="{xl:.1f}" y1="{y:.1f}" x2="{xr2:.1f}" y2="{y2:.1f}" stroke-width="1.6"/>')
        else:
            a(f'<line x1="{xr:.1f}" y1="{y:.1f}" x2="{xl2:.1f}" y2="{y2:.1f}" stroke-width="1.6"/>')
        a(f'<line x1="{xl:.1f}" y1="{y:.1f}" x2="{xr:.1f}" y2="{y:.1f}" stroke-width="1.4"/>')
    a(f'<rect x="894" y="{top_y-14}" width="14" height="12" fill="#7f93a8" stroke="none"/>')
    a(f'<line x1="901" y1="{top_y-14}" x2="901" y2="{top_y-70}" stroke-width="4"/>')
    boom_y = top_y - 62
    a(f'<line x1="812" y1="{boom_y+6}" x2="1000" y2="{boom_y-6}" stroke-width="4"/>')
    for x, half in [(822, 74), (901, 66), (988, 58)]:  # reflector, driven element, director
        yb = boom_y + 6 - (x - 812) * 12 / 188
        a(f'<line x1="{x-half*0.28:.1f}" y1="{yb+half*0.55:.1f}" x2="{x+half*0.28:.1f}" y2="{yb-half*0.55:.1f}" stroke-width="3"/>')
    a('</g>')
    a(f'<path d="M903 {boom_y} C 918 {boom_y+40}, 915 400, 915 560 S 880 672, 846 668" fill="none" '
      'stroke="#4b5563" stroke-opacity="0.55" stroke-width="2.2"/>')

    # Waves leaving the beam towards its director
    for i, r in enumerate([46, 84, 122, 160]):
        op = 0.55 - i * 0.11
        a0, a1 = math.radians(-38), math.radians(34)
        x0, y0 = 1000 + r * math.cos(a0), boom_y - 6 + r * math.sin(a0)
        x1, y1 = 1000 + r * math.cos(a1), boom_y - 6 + r * math.sin(a1)
        a(f'<path d="M{x0:.1f} {y0:.1f} A {r} {r} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="#4f86c6" '
          f'stroke-opacity="{op:.2f}" stroke-width="4" stroke-linecap="round"/>')

    # The shack at the foot of the tower, its lamp on
    a('<rect x="742" y="634" width="104" height="70" fill="#efe3cf" stroke="#8c7b66" stroke-width="2.5"/>')
    a('<path d="M732 638 L 794 598 L 856 638 Z" fill="#b5735a" stroke="#8c5a46" stroke-width="2.5"/>')
    a('<rect x="760" y="652" width="30" height="24" fill="#ffd97a" stroke="#8c7b66" stroke-width="2"/>')
    a('<line x1="775" y1="652" x2="775" y2="676" stroke="#8c7b66" stroke-width="1.5"/>')
    a('<rect x="806" y="660" width="24" height="44" fill="#a98f73" stroke="#8c7b66" stroke-width="2"/>')
    a('</g>')

    a('<path d="M0 720 C 280 690, 550 730, 820 722 S 1170 700, 1344 716 L 1344 800 L 0 800 Z" fill="url(#hill2)"/>')

    # The program's name in Morse code along the bottom edge
    morse = {'Z': '--..', 'E': '.', 'F': '..-.', 'I': '..', 'R': '.-.', 'A': '.-', 'N': '-.', 'T': '-'}
    unit, x, items = 9, 0, []
    for ch in 'ZEFIRANTE':
        for sym in morse[ch]:
            w = unit if sym == '.' else 3 * unit
            items.append((x, w))
            x += w + unit
        x += 2 * unit
    x0 = (W - (x - 3 * unit)) / 2
    a('<g fill="#5f7f52" fill-opacity="0.55">')
    for (x, w) in items:
        a(f'<rect x="{x0 + x:.1f}" y="772" width="{w}" height="{unit}" rx="{unit/2}"/>')
    a('</g>')
    a('</svg>')
    return "\n".join(s) + "\n"


def info():
    W, H = 560, 380
    s = []
    a = s.append
    a(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
    a('''<defs>
  <linearGradient id="card" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#fffaf0"/>
    <stop offset="1" stop-color="#f3e6cc"/>
  </linearGradient>
  <radialGradient id="sea" cx="0.38" cy="0.35" r="0.75">
    <stop offset="0" stop-color="#cfe6f7"/>
    <stop offset="1" stop-color="#6f9fc9"/>
  </radialGradient>
  <linearGradient id="dial" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff4c9"/>
    <stop offset="1" stop-color="#f1d98a"/>
  </linearGradient>
  <clipPath id="globe"><circle cx="140" cy="150" r="100"/></clipPath>
</defs>''')
    # A confirmation card, with a stamp-like inner border
    a(f'<rect x="6" y="6" width="{W-12}" height="{H-12}" rx="14" fill="url(#card)" stroke="#8c5a46" stroke-width="4"/>')
    a(f'<rect x="18" y="18" width="{W-36}" height="{H-36}" rx="8" fill="none" stroke="#b5735a" '
      'stroke-width="1.5" stroke-dasharray="6 4"/>')

    # A globe with its grid and the path of a contact across it
    cx, cy, R = 140, 150, 100
    a(f'<circle cx="{cx}" cy="{cy}" r="{R}" fill="url(#sea)" stroke="#34597d" stroke-width="3"/>')
    a('<g clip-path="url(#globe)" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1.4">')
    for lat in [-60, -30, 0, 30, 60]:
        y = cy - R * math.sin(math.radians(lat))
        rx = R * math.cos(math.radians(lat))
        a(f'<line x1="{cx-rx:.1f}" y1="{y:.1f}" x2="{cx+rx:.1f}" y2="{y:.1f}"/>')
    for lon in [-60, -30, 30, 60]:
        a(f'<ellipse cx="{cx}" cy="{cy}" rx="{abs(R * math.sin(math.radians(lon))):.1f}" ry="{R}"/>')
    a(f'<line x1="{cx}" y1="{cy-R}" x2="{cx}" y2="{cy+R}"/>')
    a('</g>')
    a('<g clip-path="url(#globe)" fill="#9cc48a" stroke="#5f8f4e" stroke-width="1.5">')
    a('<path d="M70 95 C 95 70, 140 72, 150 92 S 130 125, 112 130 S 80 150, 66 134 S 55 110, 70 95 Z"/>')
    a('<path d="M150 150 C 172 135, 205 140, 214 162 S 196 205, 172 214 S 146 196, 150 176 Z"/>')
    a('<path d="M92 182 C 104 176, 118 184, 116 198 S 98 214, 90 204 Z"/>')
    a('</g>')
    a('<path d="M96 108 Q 140 60, 190 172" fill="none" stroke="#d9261c" stroke-width="3" stroke-dasharray="7 5"/>')
    for px, py in [(96, 108), (190, 172)]:
        a(f'<circle cx="{px}" cy="{py}" r="6" fill="#d9261c" stroke="#ffffff" stroke-width="2"/>')

    a('<text x="392" y="96" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="40" '
      'fill="#b5201a" letter-spacing="2">ZEFIRANTE</text>')
    a('<line x1="282" y1="112" x2="502" y2="112" stroke="#8c5a46" stroke-width="1.5"/>')
    a('<text x="392" y="140" text-anchor="middle" font-family="DejaVu Serif" font-style="italic" font-size="18" '
      'fill="#34597d">IL MAREVOLO</text>')
    a('<text x="392" y="214" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="64" '
      'fill="#34597d">73</text>')

    # A band scale as on a receiver's dial, the pointer on 40 m
    dx0, dx1, dy = 66, W - 66, 268
    a(f'<rect x="{dx0-28}" y="{dy-14}" width="{dx1-dx0+56}" height="80" rx="10" fill="url(#dial)" '
      'stroke="#8c5a46" stroke-width="2.5"/>')
    a('<g stroke="#5a4632" stroke-width="1.4">')
    for i in range(0, 61):
        x = dx0 + (dx1 - dx0) * i / 60
        h = 16 if i % 10 == 0 else (11 if i % 5 == 0 else 6)
        a(f'<line x1="{x:.1f}" y1="{dy}" x2="{x:.1f}" y2="{dy+h}"/>')
    a('</g>')
    for i, b in enumerate(['160', '80', '40', '20', '15', '10', '2']):
        x = dx0 + (dx1 - dx0) * i / 6
        a(f'<text x="{x:.1f}" y="{dy+38}" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" '
          f'font-size="16" fill="#3d2f22">{b}</text>')
    a(f'<text x="{dx1+18}" y="{dy+58}" text-anchor="end" font-family="DejaVu Sans" font-size="12" fill="#3d2f22">m</text>')
    px = dx0 + (dx1 - dx0) * 2.1 / 6
    a(f'<line x1="{px:.1f}" y1="{dy-10}" x2="{px:.1f}" y2="{dy+62}" stroke="#d9261c" stroke-width="3"/>')
    a('</svg>')
    return "\n".join(s) + "\n"


if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    for name, svg in [('background.svg', background()), ('info.svg', info())]:
        with open(os.path.join(here, name), 'w') as f:
            f.write(svg)
