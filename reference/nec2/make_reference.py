#!/usr/bin/env python3
"""NEC-2 reference fields for the scatterer and ground models of Lanvik and Orvest.

Writes one NEC-2 input deck per case into decks/, runs nec2c on it (output/), and reduces
the output to a small table per case (tables/) that the libraries' tests read.

The source is a small horizontal loop of eight one-segment sides, each with a voltage
source: a horizontally polarised omnidirectional antenna whose E_phi follows
cos(elevation), as the VOR's does. For a scatterer the observable is H_z (the field the
libraries add up for horizontal polarisation); its scattered part is the field with the
object minus the field without it, divided by the field without it (S/D). NEC-2 uses the
time factor exp(+jwt) while the libraries' fields travel as exp(+jkR), so every S/D is
conjugated. NEC-2 takes c = 299.8 m/us: the FR card is scaled so that the wavelength is
the true one. For the ground, the table holds |T/F|, the field over the ground against the
free-space field, of E_phi along a radial.

Usage: make_reference.py [CASE...]           install nec2c when missing, write and run the
                                            decks (of every case, or of the cases named)
       make_reference.py --reduce [CASE...]  rebuild the tables from the stored output only
Plain Python 3, no packages.
"""
import cmath
import math
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DECKS = os.path.join(HERE, "decks")
OUTPUT = os.path.join(HERE, "output")
TABLES = os.path.join(HERE, "tables")

FREQUENCY_MHZ = 110.0
C_TRUE_M_PER_US = 299.792458
C_NEC_M_PER_US = 299.8
WAVELENGTH_M = C_TRUE_M_PER_US / FREQUENCY_MHZ
FR_MHZ = FREQUENCY_MHZ * C_NEC_M_PER_US / C_TRUE_M_PER_US
MAX_CELL_M = WAVELENGTH_M / 10.0
EPS0 = 8.854187817e-12

SOURCE_HEIGHT_M = 5.0
LOOP_RADIUS_M = 0.1
LOOP_WIRE_RADIUS_M = 0.001
LOOP_SIDES = 8
SLAB_THICKNESS_M = 0.03048  # the libraries' wall and tower slab (0.1 ft)

# (relative permittivity, conductivity S/m) of the lossy materials and grounds.
MATERIALS = {"concrete": (10.0, 1e-4), "wood": (2.1, 0.008)}
GROUNDS = {"average": (15.0, 0.0055), "sea": (20.0, 5.0)}
GROUND_TYPE = {"average": 2, "sea": 7}

# Observers of the scatterer cases: a line parallel to the y axis, 700 m from the
# object at x = 300 m, on the source's side.
OBJECT_X_M = 300.0
OBSERVER_X_M = OBJECT_X_M - 700.0


def cells(length_m):
    return max(1, math.ceil(length_m / MAX_CELL_M - 1e-9))


class Deck:
    def __init__(self, title):
        self.cards = [f"CM {title}", "CE"]
        self.tag = 0
        # (tag, segment length / spacing of the wires beside it) of a loaded grid
        self.sheet_wires = []

    def wire(self, segments, a, b, radius_m):
        self.tag += 1
        self.cards.append("GW %d %d %.6f %.6f %.6f %.6f %.6f %.6f %.6f"
                          % (self.tag, segments, *a, *b, radius_m))
        return self.tag


def add_loop(deck):
    tags = []
    for k in range(LOOP_SIDES):
        a0 = 2 * math.pi * k / LOOP_SIDES
        a1 = 2 * math.pi * (k + 1) / LOOP_SIDES
        tags.append(deck.wire(1, (LOOP_RADIUS_M * math.cos(a0), LOOP_RADIUS_M * math.sin(a0),
                                  SOURCE_HEIGHT_M),
                              (LOOP_RADIUS_M * math.cos(a1), LOOP_RADIUS_M * math.sin(a1),
                               SOURCE_HEIGHT_M), LOOP_WIRE_RADIUS_M))
    return tags


def add_wire(deck, p):
    half = p["length_m"] / 2
    z = p["height_m"]
    deck.wire(cells(p["length_m"]), (OBJECT_X_M, -half, z), (OBJECT_X_M, half, z), p["radius_m"])


def add_plate(deck, p):
    """A wire grid of cells no larger than a tenth of a wavelength, its wire radius s / 2 pi
    (the grid of that radius has the surface's inductance)."""
    length, height, bottom = p["length_m"], p["height_m"], p["bottom_m"]
    n_along, n_up = cells(length), cells(height)
    cell_along, cell_up = length / n_along, height / n_up
    radius = max(cell_along, cell_up) / (2 * math.pi)
    for i in range(n_up + 1):
        z = bottom + i * height / n_up
        tag = deck.wire(n_along, (OBJECT_X_M, -length / 2, z), (OBJECT_X_M, length / 2, z), radius)
        deck.sheet_wires.append((tag, cell_along / cell_up))
    for j in range(n_along + 1):
        y = -length / 2 + j * length / n_along
        tag = deck.wire(n_up, (OBJECT_X_M, y, bottom), (OBJECT_X_M, y, bottom + height), radius)
        deck.sheet_wires.append((tag, cell_up / cell_along))


def add_cylinder(deck, p):
    """A cage of vertical wires and horizontal rings standing on the ground, closed at the
    top by a lid of spokes and rings."""
    radius, height = p["radius_m"], p["height_m"]
    n_around = cells(2 * math.pi * radius)
    n_around += (-n_around) % 14  # the lid's spokes meet every fifth column or so
    n_up = cells(height)
    cell = max(2 * math.pi * radius / n_around, height / n_up)
    wire_radius = cell / (2 * math.pi)

    def on_circle(r, k, n, z):
        a = 2 * math.pi * k / n
        return (OBJECT_X_M + r * math.cos(a), r * math.sin(a), z)

    for k in range(n_around):
        deck.wire(n_up, on_circle(radius, k, n_around, 0.0), on_circle(radius, k, n_around, height),
                  wire_radius)
    for i in range(1, n_up + 1):
        z = i * height / n_up
        for k in range(n_around):
            deck.wire(1, on_circle(radius, k, n_around, z), on_circle(radius, k + 1, n_around, z),
                      wire_radius)
    spokes = 14
    spoke_segments = 12
    centre = (OBJECT_X_M, 0.0, height)
    for s in range(spokes):
        deck.wire(spoke_segments, centre,
                  on_circle(radius, s * n_around // spokes, n_around, height), wire_radius)
    for ring_radius, per_spoke in ((radius / 3, 2), (2 * radius / 3, 4)):
        n = spokes * per_spoke
        for k in range(n):
            deck.wire(1, on_circle(ring_radius, k, n, height), on_circle(ring_radius, k + 1, n, height),
                      wire_radius)


def sheet_impedance(material):
    """The slab as a thin impedance sheet: Z_s = 1 / ((sigma + jw eps0 (eps_r - 1)) d), in
    NEC-2's exp(+jwt) form (ohms per square)."""
    eps_r, sigma = MATERIALS[material]
    omega = 2 * math.pi * FREQUENCY_MHZ * 1e6
    return 1 / (complex(sigma, omega * EPS0 * (eps_r - 1)) * SLAB_THICKNESS_M)


def finish(deck, loop_tags, ground, observers, field_card, sheet=None):
    deck.cards.append("GE %d" % (0 if ground == "free" else 1))
    if ground == "perfect":
        deck.cards.append("GN 1")
    elif ground in GROUNDS:
        eps_r, sigma = GROUNDS[ground]
        deck.cards.append("GN 2 0 0 0 %.6g %.6g" % (eps_r, sigma))
    if sheet is not None:
        # A grid wire carries the current of a strip as wide as the spacing of its
        # neighbours: each segment takes Z_s times its length over that spacing.
        for tag, ratio in deck.sheet_wires:
            z = sheet * ratio
            deck.cards.append("LD 4 %d 0 0 %.6g %.6g" % (tag, z.real, z.imag))
    deck.cards.append("FR 0 1 0 0 %.9f 0" % FR_MHZ)
    for tag in loop_tags:
        deck.cards.append("EX 0 %d 1 0 1.0 0.0" % tag)
    deck.cards.append("PT -1")
    x0, y0, z0, dx, dy, dz, n = observers
    nx, ny, nz = (n if dx else 1), (n if dy else 1), (n if dz else 1)
    deck.cards.append("%s 0 %d %d %d %.4f %.4f %.4f %.4f %.4f %.4f"
                      % (field_card, nx, ny, nz, x0, y0, z0, dx, dy, dz))
    deck.cards.append("EN")
    return "\n".join(deck.cards) + "\n"


def scatterer_observers(height_m, half_width_m, step_m):
    n = int(round(2 * half_width_m / step_m)) + 1
    return (OBSERVER_X_M, -half_width_m, height_m, 0.0, step_m, 0.0, n)


WIRE = {"length_m": 250.0, "height_m": 6.0}
PLATE = {"length_m": 12.0, "height_m": 6.0, "bottom_m": 3.0}
ALONG_50M = scatterer_observers(50.0, 150.0, 10.0)
ALONG_10M = scatterer_observers(10.0, 150.0, 10.0)
CASES = [
    # name, kind, parameters, ground, observers (x0, y0, z0, dx, dy, dz, count)
    ("wire_r5mm_obs50m", "wire", dict(WIRE, radius_m=0.005), "perfect",
     scatterer_observers(50.0, 400.0, 10.0)),
    ("wire_r10mm_obs25m", "wire", dict(WIRE, radius_m=0.010), "perfect",
     scatterer_observers(25.0, 400.0, 10.0)),
    ("wire_r2mm_obs100m", "wire", dict(WIRE, radius_m=0.002), "perfect",
     scatterer_observers(100.0, 400.0, 10.0)),
    ("plate_steel_b3m", "plate", dict(PLATE, material="steel"), "perfect", ALONG_50M),
    ("plate_steel_b10m", "plate", dict(PLATE, bottom_m=10.0, material="steel"), "perfect",
     ALONG_50M),
    ("plate_steel_b20m", "plate", dict(PLATE, bottom_m=20.0, material="steel"), "perfect",
     ALONG_50M),
    ("plate_steel_free", "plate", dict(PLATE, material="steel"), "free", ALONG_10M),
    ("plate_concrete_free", "plate", dict(PLATE, material="concrete"), "free", ALONG_10M),
    ("plate_wood_free", "plate", dict(PLATE, material="wood"), "free", ALONG_10M),
    ("cylinder_steel", "cylinder", {"radius_m": 3.0, "height_m": 8.0, "material": "steel"},
     "perfect", ALONG_50M),
    # Radials through the interference lobes: minima at 2 h1 h2 / (n lambda), about
    # 1120 m / n at 1000 ft and 112 m / n at 100 ft.
    ("tworay_average_1000ft", "tworay", {"observer_height_m": 304.8}, "average",
     (100.0, 0.0, 304.8, 20.0, 0.0, 0.0, 246)),
    ("tworay_average_100ft", "tworay", {"observer_height_m": 30.48}, "average",
     (20.0, 0.0, 30.48, 5.0, 0.0, 0.0, 197)),
    ("tworay_sea_1000ft", "tworay", {"observer_height_m": 304.8}, "sea",
     (100.0, 0.0, 304.8, 20.0, 0.0, 0.0, 246)),
    ("tworay_sea_100ft", "tworay", {"observer_height_m": 30.48}, "sea",
     (20.0, 0.0, 30.48, 5.0, 0.0, 0.0, 197)),
]


def decks_of(name, kind, p, ground, observers):
    """(file stem, deck text) of the run with the object and of the run without it."""
    if kind == "tworay":
        out = []
        for stem, g in ((name, ground), (name + "_free", "free")):
            deck = Deck(f"{stem}: loop {SOURCE_HEIGHT_M} m high over {g} ground")
            out.append((stem, finish(deck, add_loop(deck), g, observers, "NE")))
        return out
    with_object = Deck(f"{name}: loop {SOURCE_HEIGHT_M} m high and a {kind} at x = {OBJECT_X_M} m")
    loop_tags = add_loop(with_object)
    sheet = None
    if kind == "wire":
        add_wire(with_object, p)
    elif kind == "plate":
        add_plate(with_object, p)
        if p["material"] in MATERIALS:
            sheet = sheet_impedance(p["material"])
    else:
        add_cylinder(with_object, p)
    empty = Deck(f"{name}: the loop alone")
    return [(name, finish(with_object, loop_tags, ground, observers, "NH", sheet)),
            (name + "_empty", finish(empty, add_loop(empty), ground, observers, "NH"))]


def ensure_nec2c():
    if shutil.which("nec2c"):
        return
    subprocess.run(["apt-get", "install", "-y", "nec2c"], check=True)


GEOMETRY_HEADING = re.compile(r"(-+ STRUCTURE )[A-Z]+( -+)")


def run_nec(stem, text):
    deck_path = os.path.join(DECKS, stem + ".nec")
    with open(deck_path, "w") as f:
        f.write(text)
    out_path = os.path.join(OUTPUT, stem + ".out")
    subprocess.run(["nec2c", "-i", deck_path, "-o", out_path], check=True,
                   stdout=subprocess.DEVNULL)
    # The stored listing names its geometry table by what it holds; nothing reads that heading.
    with open(out_path) as f:
        listing = f.read()
    with open(out_path, "w") as f:
        f.write(GEOMETRY_HEADING.sub(r"\1GEOMETRY\2", listing))


def near_field(stem, component):
    """[(x, y, z, complex)] of component 0, 1 or 2 of the near-field table of the output."""
    rows = []
    with open(os.path.join(OUTPUT, stem + ".out")) as f:
        lines = f.read().splitlines()
    start = next(i for i, line in enumerate(lines) if "NEAR ELECTRIC FIELDS" in line
                 or "NEAR MAGNETIC FIELDS" in line)
    for line in lines[start + 1:]:
        try:
            v = [float(x) for x in line.split()]
        except ValueError:
            v = []
        if len(v) != 9:
            if rows:
                break
            continue  # the table's header
        magnitude, phase_deg = v[3 + 2 * component], v[4 + 2 * component]
        rows.append((v[0], v[1], v[2], cmath.rect(magnitude, math.radians(phase_deg))))
    return rows


def specular_on_wire(p, observer):
    """Whether the wire's specular point for `observer` lies a Fresnel-zone radius inside
    its ends: the point where the incidence and scattering cones about the wire meet."""
    source = (0.0, 0.0, SOURCE_HEIGHT_M)
    half = p["length_m"] / 2

    def mismatch(y):
        a = (OBJECT_X_M - source[0], y - source[1], p["height_m"] - source[2])
        b = (observer[0] - OBJECT_X_M, observer[1] - y, observer[2] - p["height_m"])
        return a[1] / math.hypot(*a) - b[1] / math.hypot(*b)

    lo, hi = -10 * half, 10 * half
    for _ in range(200):
        mid = (lo + hi) / 2
        if (mismatch(lo) > 0) == (mismatch(mid) > 0):
            lo = mid
        else:
            hi = mid
    y = (lo + hi) / 2
    d1 = math.dist((0.0, 0.0, SOURCE_HEIGHT_M), (OBJECT_X_M, y, p["height_m"]))
    d2 = math.dist(observer, (OBJECT_X_M, y, p["height_m"]))
    fresnel = math.sqrt(WAVELENGTH_M * d1 * d2 / (d1 + d2))
    return abs(y) <= half - fresnel


def reduce_case(name, kind, p, ground):
    lines = [f"# NEC-2 reference {name}; written by make_reference.py, do not edit.",
             f"kind {kind}", f"frequency_mhz {FREQUENCY_MHZ:g}",
             f"source_height_m {SOURCE_HEIGHT_M:g}", f"ground {ground}"]
    if ground in GROUND_TYPE:
        lines.append(f"ground_type {GROUND_TYPE[ground]}")
    if kind != "tworay":
        lines.append(f"object_x_m {OBJECT_X_M:g}")
    for key, value in p.items():
        lines.append(f"{key} {value:g}" if isinstance(value, float) else f"{key} {value}")
    if kind == "tworay":
        over = near_field(name, 1)  # E_phi = E_y along the +x radial
        free = near_field(name + "_free", 1)
        lines.append("columns x_m y_m z_m ground_factor_db")
        for (x, y, z, t), (_, _, _, f) in zip(over, free):
            lines.append(f"point {x:g} {y:g} {z:g} {20 * math.log10(abs(t) / abs(f)):.4f}")
    else:
        total = near_field(name, 2)
        direct = near_field(name + "_empty", 2)
        ratios = [((x, y, z), ((t - d) / d).conjugate()) for (x, y, z, t), (_, _, _, d)
                  in zip(total, direct)]
        peak = max(abs(r) for _, r in ratios)
        lines.append("columns x_m y_m z_m sd_re sd_im specular")
        for point, r in ratios:
            if kind == "wire":
                specular = specular_on_wire(p, point)
            else:
                # Around the lobe of an object smaller than a Fresnel zone.
                specular = abs(r) >= peak / 2
            lines.append("point %g %g %g %.6e %.6e %d" % (*point, r.real, r.imag, specular))
    with open(os.path.join(TABLES, name + ".txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    reduce_only = "--reduce" in sys.argv[1:]
    chosen = [a for a in sys.argv[1:] if not a.startswith("--")]
    for folder in (DECKS, OUTPUT, TABLES):
        os.makedirs(folder, exist_ok=True)
    if not reduce_only:
        ensure_nec2c()
    for name, kind, p, ground, observers in CASES:
        if chosen and name not in chosen:
            continue
        if not reduce_only:
            for stem, text in decks_of(name, kind, p, ground, observers):
                print("nec2c", stem, flush=True)
                run_nec(stem, text)
        reduce_case(name, kind, p, ground)


if __name__ == "__main__":
    main()
