#!/usr/bin/env python3
"""Independent evaluation of Orvest's rectangle, cylinder and wire fields.

Written from the model description alone (not from the C++ code), for a Mountain-Top
VOR whose antenna radiates in free space over a reflecting plane, so the whole chain
from the station's wave to the scattered field fits in one small script. Prints the
scattered field of each case of CASES at its observation point; scatterer_reference
values in the C++ tests come from this output. Plain Python 3, no packages.
"""
import cmath
import math

PI = math.pi
DEG = PI * 0.005555555555555556
MU0 = PI * 4e-7
C0 = 299792458.0
EPS0 = 1.0 / (C0 * C0 * MU0)
Z0 = math.sqrt(MU0 / EPS0)
FT = 0.3048
SCALE = 6.705883673

MATERIALS = {0: (2.0e6, 1.0, 2000.0), 2: (1e-4, 10.0, 1.0), 7: (0.008, 2.1, 1.0)}
GROUNDS = {2: (0.0055, 15.0), 7: (5.0, 20.0)}


def add(a, b): return tuple(x + y for x, y in zip(a, b))
def sub(a, b): return tuple(x - y for x, y in zip(a, b))
def mul(a, s): return tuple(x * s for x in a)
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def norm(a): return math.sqrt(dot(a, a))
def cross(a, b): return (a[1]*b[2]-a[2]*b[1], a[2]*b[0]-a[0]*b[2], a[0]*b[1]-a[1]*b[0])


def unit(a):
    n = norm(a)
    return mul(a, 1.0 / n) if n > 0 else (1 / math.sqrt(3),) * 3


def sinc(x):
    return math.sin(x) / x if abs(x) >= 1e-4 else 1 - x * x / 6


def ground_reflection(ground_type, grazing, omega):
    if ground_type == 0:
        return 0j
    if ground_type == 1:
        return -1 + 0j
    sigma, eps_r = GROUNDS[ground_type]
    r = cmath.sqrt(complex(eps_r - math.cos(grazing) ** 2, sigma / (EPS0 * omega)))
    return (math.sin(grazing) - r) / (math.sin(grazing) + r)


class Site:
    """Mountain-Top VOR: antenna at `antenna` (metres), free-space pattern cos(elevation)."""

    def __init__(self, f_mhz, antenna, ground_type):
        self.lam = C0 / (f_mhz * 1e6)
        self.k = 2 * PI / self.lam
        self.omega = 2 * PI * f_mhz * 1e6
        self.a = antenna
        self.ground = ground_type

    def pattern(self, dist, elev):
        return SCALE * math.cos(elev) * cmath.exp(1j * self.k * dist) / dist

    def illuminate(self, p, zg):
        """Edir, Eref (the image wave), i, h, rho (clamped), h1, azimuth."""
        rho0 = math.hypot(p[0] - self.a[0], p[1] - self.a[1])
        h1 = self.a[2] - zg
        h2 = p[2] - zg
        e_dir = self.pattern(math.hypot(rho0, h2 - h1), math.atan2(h2 - h1, rho0))
        g = math.atan2(h2 + h1, rho0)
        e_ref = self.pattern(math.hypot(rho0, h2 + h1), -g) * ground_reflection(self.ground, g, self.omega)
        dx, dy = p[0] - self.a[0], p[1] - self.a[1]
        rho = max(math.hypot(dx, dy), 1e-6)
        i = unit((dx, dy, p[2] - self.a[2]))
        h = unit((i[1], -i[0], 0.0))
        return e_dir, e_ref, i, h, rho, h1, math.atan2(dy, dx)


def slab(material, omega, c, s):
    sigma, eps_r, mu_r = MATERIALS[material]
    eps, mu, d = eps_r * EPS0, mu_r * MU0, 0.03048
    m = mu * eps * complex(1, sigma / (omega * eps))
    eta = mu / cmath.sqrt(m)
    ct = cmath.sqrt(1 - EPS0 * MU0 * s * s / m)
    q2 = cmath.exp(1j * omega * cmath.sqrt(m) * d * ct) ** 2
    gp = (eta * c - Z0 * ct) / (eta * c + Z0 * ct)
    gl = (Z0 * c - eta * ct) / (Z0 * c + eta * ct)
    return gp * (1 - q2) / (1 - gp * gp * q2), gl * (1 - q2) / (1 - gl * gl * q2)


def polarisation(n, c, s, h, i, sc, rp, rl):
    if not (c > 0 and dot(n, sc) < 0):
        return 0j
    ks = (cross(sc, n))[2]
    ki = (cross(sc, i))[2]
    nh, t = dot(n, h), dot(h, cross(n, i))
    terms = ((c * ks - ki) * nh * (-1 - rl)
             + (ks * dot(i, sc) - ki * dot(n, sc)) * c * nh * (-1 + rl)
             + ((sc[2] * dot(i, sc) - i[2]) - c * (sc[2] * dot(n, sc) - n[2])) * t * (-1 - rp)
             + (n[2] * dot(i, sc) - i[2] * dot(n, sc)) * c * t * (-1 + rp))
    return terms / (s * s)


def paths(p, o, ground_plane, zg, site):
    r = norm(sub(o, p))
    out = [(mul(sub(o, p), 1 / r), r, 1 + 0j)]
    if ground_plane:
        v = (o[0] - p[0], o[1] - p[1], -(p[2] + o[2] - 2 * zg))
        r2 = norm(v)
        sc = mul(v, 1 / r2)
        out.append((sc, r2, ground_reflection(site.ground, -math.asin(sc[2]), site.omega)))
    return out


def place(rng, az, base, elev):
    a = (90 - az) * DEG
    return (rng * math.cos(a) * FT, rng * math.sin(a) * FT, (base + elev) * FT)


def rectangle(site, o, rng, az, base, elev, length, height, rot, tilt, mat, neg, gp, frac=0.4):
    k = site.k
    c0 = place(rng, az, base, elev)
    r, t = rot * DEG, tilt * DEG
    n = (math.cos(r) * math.cos(t), -math.sin(r) * math.cos(t), -math.sin(t))
    u = (-math.sin(r), -math.cos(r), 0.0)
    v = (math.cos(r) * math.sin(t), -math.sin(r) * math.sin(t), math.cos(t))
    L, H, zg = length * FT, height * FT, elev * FT
    p1, p2 = sub(c0, mul(u, L / 2)), add(c0, mul(u, L / 2))
    d = min(norm(sub(site.a, x)) for x in (p1, c0, p2))
    cell = frac * math.sqrt(d * site.lam)
    nl, nh = int(L / cell) + 1, int(H / cell) + 1
    dl, dh = L / nl, H / nh
    f0 = 1j * (-1 if neg else 1) / (2 * site.lam)
    total = 0j
    for ii in range(nh):
        for jj in range(nl):
            p = add(add(p1, mul(u, (jj + 0.5) * dl)), mul(v, (ii + 0.5) * dh))
            e_dir, e_ref, i, h, rho, h1, _ = site.illuminate(p, zg)
            c = dot(i, n)
            s = math.sqrt(1 - c * c)
            rp, rl = slab(mat, site.omega, c, s)
            sd = sr = 0j
            for sc, dist, gamma in paths(p, o, gp, zg, site):
                q = sub(i, sc)
                a = sinc(0.5 * k * dl * dot(q, u)) * dh * dl
                tt = cmath.exp(1j * k * dist) * polarisation(n, c, s, h, i, sc, rp, rl) * a * gamma / dist
                sd += tt * sinc(0.5 * k * dh * dot(q, v))
                sr += tt * sinc(0.5 * k * dh * (dot(q, v) + 2 * v[2] * h1 / rho))
            total += f0 * (sd * e_dir + sr * e_ref)
    return total


def legendre_nodes(n):
    """Nodes and weights of the n-point Gauss-Legendre rule by Newton's method."""
    out = []
    for m in range(1, n + 1):
        x = math.cos(PI * (m - 0.25) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for kk in range(2, n + 1):
                p0, p1 = p1, ((2 * kk - 1) * x * p1 - (kk - 1) * p0) / kk
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-16:
                break
        out.append((x, 2 / ((1 - x * x) * dp * dp)))
    return out


GL32 = legendre_nodes(32)


def cylinder(site, o, rng, az, base, elev, diameter, height, rot, tilt, start, end, mat, neg, gp, frac=0.25):
    k = site.k
    c0 = place(rng, az, base, elev)
    r, t = rot * DEG, tilt * DEG
    X = (math.cos(r), -math.sin(r), 0.0)
    Y = (math.cos(t) * math.sin(r), math.cos(t) * math.cos(r), -math.sin(t))
    W = (math.sin(t) * math.sin(r), math.sin(t) * math.cos(r), math.cos(t))
    a, H, zg = diameter * FT / 2, height * FT, elev * FT
    psi0 = PI / 2 - end * DEG
    span = (PI / 2 - start * DEG) - psi0
    if span <= 0:
        span += 2 * PI
    d = norm(sub(c0, site.a))
    cell = frac * math.sqrt(site.lam * (d - a))
    m = int(max(span * a / cell, span / PI))
    npsi = 2 * int((m + 1) / 2) + 1
    nh = int(H / cell) + 1
    dh, dpsi = H / nh, span / npsi
    w = 2 * a * math.sin(dpsi / 2)
    ac = math.sqrt(a * a - w * w / 4)
    f0 = 1j * (-1 if neg else 1) / (2 * site.lam)
    total = 0j
    for ii in range(nh):
        g = add(c0, mul(W, (ii + 0.5) * dh))
        for jj in range(npsi):
            psi = psi0 + (jj + 0.5) * dpsi
            e = add(mul(Y, math.sin(psi)), mul(X, math.cos(psi)))
            tv = cross(W, e)
            p = add(g, mul(e, ac))
            e_dir, e_ref, i, h, rho, h1, _ = site.illuminate(p, zg)
            sd = sr = 0j
            for sc, dist, gamma in paths(p, o, gp, zg, site):
                q = sub(i, sc)
                integral = 0j
                for xn, wn in GL32:
                    x = xn * w / 2
                    rx = math.sqrt(a * a - x * x)
                    nn = add(mul(tv, -x / a), mul(e, -rx / a))
                    c = dot(nn, i)
                    s = math.sqrt(max(0.0, 1 - c * c))
                    rp, rl = slab(mat, site.omega, c, s)
                    val = polarisation(nn, c, s, h, i, sc, rp, rl) * cmath.exp(
                        1j * k * ((rx - ac) * dot(q, e) + x * dot(q, tv))) / (rx / a)
                    integral += wn * val
                integral *= w / 2
                tt = cmath.exp(1j * k * dist) * integral * dh * gamma / dist
                sd += tt * sinc(0.5 * k * dh * dot(q, W))
                sr += tt * sinc(0.5 * k * dh * (dot(q, W) + 2 * W[2] * h1 / rho))
            total += f0 * (sd * e_dir + sr * e_ref)
    return total


def hankel(x):
    v = abs(x)
    if v <= 3:
        t = (v / 3) ** 2
        j0 = 1 - 2.2499997 * t + 1.2656208 * t**2 - 0.3163866 * t**3 + 0.0444479 * t**4 - 0.0039444 * t**5 + 0.00021 * t**6
        y0 = (2 / PI) * math.log(v / 2) * j0 + 0.36746691 + 0.60559366 * t - 0.74350384 * t**2 + 0.25300117 * t**3 \
            - 0.04261214 * t**4 + 0.00427916 * t**5 - 0.00024846 * t**6
    else:
        u = 3 / v
        f0 = 0.79788456 - 0.00000077 * u - 0.0055274 * u**2 - 0.00009512 * u**3 + 0.00137237 * u**4 \
            - 0.00072805 * u**5 + 0.00014476 * u**6
        th = v - 0.78539816 - 0.04166397 * u - 0.00003954 * u**2 + 0.00262573 * u**3 - 0.00054125 * u**4 \
            - 0.00029333 * u**5 + 0.00013558 * u**6
        j0, y0 = f0 * math.cos(th) / math.sqrt(v), f0 * math.sin(th) / math.sqrt(v)
    return complex(j0, y0)  # H0(1): the outgoing wave of exp(+jkR)


def wire(site, o, rng, az, base, elev, length, diameter, rot, tilt):
    k = site.k
    c0 = place(rng, az, base, elev)
    a, b = (270 - rot) * DEG, (90 - tilt) * DEG
    u = (math.cos(a) * math.cos(b), math.sin(a) * math.cos(b), math.sin(b))
    g = (-math.sin(a), math.cos(a), 0.0)
    L, rad, zg = length * FT, diameter * FT / 2, elev * FT
    short = length <= 200
    p1, p2 = sub(c0, mul(u, L / 2)), add(c0, mul(u, L / 2))
    if math.sin(k * L) == 0:
        return 0j
    d = min(norm(sub(site.a, x)) for x in (p1, c0, p2))
    n = int(L / (0.2 * math.sqrt(d * site.lam))) + 1
    dl = L / n
    a2, beta = k * dl / 2, k * L / 2
    ends = []
    for q in (p1, p2):
        e_dir, e_ref, i, h, _, _, _ = site.illuminate(q, zg)
        ends.append((e_dir + e_ref) * dot(h, u))
    total = 0j
    for ii in range(n):
        p = add(p1, mul(u, (ii + 0.5) * dl))
        e_dir, e_ref, i, h, rho, h1, _ = site.illuminate(p, zg)
        gamma = dot(i, g)
        if gamma == 0:
            continue
        e_dir, e_ref = e_dir * dot(h, u), e_ref * dot(h, u)
        dist = norm(sub(o, p))
        sc = mul(sub(o, p), 1 / dist)
        hs = unit((-sc[1], sc[0], 0.0))
        cs, ci = dot(sc, u), dot(i, u)
        drive = e_dir * sinc(a2 * (ci - cs)) * dl + e_ref * sinc(a2 * (ci - cs + 2 * u[2] * h1 / rho)) * dl
        corr = 0j
        if short:
            wv = cs * a2
            tt = (cmath.exp(-1j * wv) * complex(math.cos(beta + a2), cs * math.sin(beta + a2))
                  - cmath.exp(1j * wv) * complex(math.cos(beta - a2), cs * math.sin(beta - a2)))
            tn = tt / ((1 - cs * cs) * math.sin(k * L) * k)
            corr = ends[0] * tn.conjugate() + ends[1] * tn
        kk = -1j * dot(hs, u) / (PI * hankel(k * rad * gamma))
        image = (p[0], p[1], 2 * zg - p[2])
        f = 1 - cmath.exp(1j * k * (norm(sub(o, image)) - dist))
        total += kk * cmath.exp(1j * k * dist) / dist * f * (drive + corr)
    return total


SITE_FT = (-40.0, 25.0, 1220.0)  # antenna of a Mountain-Top VOR, feet
POINT_M = (-2000.0, 4000.0, 900.0)
CASES = [
    ("rectangle", lambda s: rectangle(s, POINT_M, 500, 45, 0, 1210, 60, 30, 10, 5, 2, False, True)),
    ("negative steel rectangle", lambda s: rectangle(s, POINT_M, 400, 80, 10, 1200, 40, 20, 30, 0, 0, True, False)),
    ("cylinder", lambda s: cylinder(s, POINT_M, 800, 30, 0, 1195, 20, 40, 15, 10, 90, 330, 7, False, True)),
    ("wire", lambda s: wire(s, POINT_M, 300, 200, 25, 1190, 150, 0.05, 45, 80)),
]

if __name__ == "__main__":
    for ground in (1, 2):
        site = Site(113.0, mul(SITE_FT, FT), ground)
        for name, case in CASES:
            e = case(site)
            print(f"ground {ground} {name}: {e.real!r} {e.imag!r}")
