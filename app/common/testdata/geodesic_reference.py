#!/usr/bin/env python3
"""Reference values for the geodesic inverse tests (geodesy_test.cpp).

Two independent computations on the WGS-84 ellipsoid (a = 6378137 m,
f = 1 / 298.257223563), written for these tests:

1. "ode": the geodesic found by integrating its differential equations
   (d phi/ds = cos(az) / M, d lon/ds = sin(az) / (N cos(phi)),
   d az/ds = sin(az) tan(phi) / N) with a fixed-step Runge-Kutta scheme,
   and shooting on the start azimuth and the length until the end point is
   hit. No series of Vincenty's or Karney's method is used.
2. "vincenty_prog": Vincenty's 1975 inverse series with the program's own
   constants (b = 6356752.3142 m, second eccentricity squared
   272330009384.9453 / 40408299984087.055, pi = 3.14159265358979), so that the
   C++ routine can be checked digit for digit.

Run: python3 geodesic_reference.py
"""
import math

A = 6378137.0
F = 1 / 298.257223563
E2 = F * (2 - F)
FT = 0.3048


def derivs(phi, az):
    w = 1 - E2 * math.sin(phi) ** 2
    m = A * (1 - E2) / w ** 1.5
    n = A / math.sqrt(w)
    return (math.cos(az) / m, math.sin(az) / (n * math.cos(phi)),
            math.sin(az) * math.tan(phi) / n)


def integrate(phi, lon, az, s, steps):
    h = s / steps
    for _ in range(steps):
        k1 = derivs(phi, az)
        k2 = derivs(phi + h / 2 * k1[0], az + h / 2 * k1[2])
        k3 = derivs(phi + h / 2 * k2[0], az + h / 2 * k2[2])
        k4 = derivs(phi + h * k3[0], az + h * k3[2])
        phi += h / 6 * (k1[0] + 2 * k2[0] + 2 * k3[0] + k4[0])
        lon += h / 6 * (k1[1] + 2 * k2[1] + 2 * k3[1] + k4[1])
        az += h / 6 * (k1[2] + 2 * k2[2] + 2 * k3[2] + k4[2])
    return phi, lon


def ode_inverse(lat1, lon1, lat2, lon2):
    p1, l1, p2, l2 = (math.radians(v) for v in (lat1, lon1, lat2, lon2))
    # Start from the great circle on a sphere of radius A.
    dl = l2 - l1
    az = math.atan2(math.sin(dl) * math.cos(p2),
                    math.cos(p1) * math.sin(p2) - math.sin(p1) * math.cos(p2) * math.cos(dl))
    s = A * math.acos(max(-1, min(1, math.sin(p1) * math.sin(p2) +
                                  math.cos(p1) * math.cos(p2) * math.cos(dl))))
    steps = max(200, int(s / 1000))

    def miss(az_, s_):
        p, l = integrate(p1, l1, az_, s_, steps)
        dlon = (l - l2 + math.pi) % (2 * math.pi) - math.pi
        return p - p2, dlon

    for _ in range(30):
        r = miss(az, s)
        if abs(r[0]) < 1e-14 and abs(r[1]) < 1e-14:
            break
        da, ds = 1e-7, 1e-2
        ra = miss(az + da, s)
        rs = miss(az, s + ds)
        j = [[(ra[0] - r[0]) / da, (rs[0] - r[0]) / ds],
             [(ra[1] - r[1]) / da, (rs[1] - r[1]) / ds]]
        det = j[0][0] * j[1][1] - j[0][1] * j[1][0]
        az -= (j[1][1] * r[0] - j[0][1] * r[1]) / det
        s -= (-j[1][0] * r[0] + j[0][0] * r[1]) / det
    return s / FT, math.degrees(az) % 360


def vincenty_prog(lat1, lon1, lat2, lon2):
    pi = 3.14159265358979
    d2r = 0.017453292519943278
    f = 1 / 298.257223563
    b = 6356752.3142
    ep2 = 272330009384.9453 / 40408299984087.055
    L = (lon2 - lon1) * d2r
    u1 = math.atan((1 - f) * math.tan(lat1 * d2r))
    u2 = math.atan((1 - f) * math.tan(lat2 * d2r))
    lam, prev, n = L, 2 * pi, 0
    while abs(lam - prev) > 1e-12:
        n += 1
        if n >= 20:
            return None
        sl, cl = math.sin(lam), math.cos(lam)
        ss = math.sqrt((math.cos(u2) * sl) ** 2 +
                       (math.cos(u1) * math.sin(u2) - math.sin(u1) * math.cos(u2) * cl) ** 2)
        cs = math.sin(u1) * math.sin(u2) + math.cos(u1) * math.cos(u2) * cl
        sig = math.atan2(ss, cs)
        sa = math.cos(u1) * math.cos(u2) * sl / ss
        c2a = 1 - sa * sa
        c2m = cs - 2 * math.sin(u1) * math.sin(u2) / c2a if c2a != 0 else 0
        c = f / 16 * c2a * (4 + f * (4 - 3 * c2a))
        prev = lam
        lam = L + (1 - c) * f * sa * (sig + c * ss * (c2m + c * cs * (-1 + 2 * c2m * c2m)))
    u2s = c2a * ep2
    a_ = 1 + u2s / 16384 * (4096 + u2s * (-768 + u2s * (320 - 175 * u2s)))
    b_ = u2s / 1024 * (256 + u2s * (-128 + u2s * (74 - 47 * u2s)))
    ds = b_ * ss * (c2m + b_ / 4 * (cs * (-1 + 2 * c2m * c2m) -
                                    b_ / 6 * c2m * (-3 + 4 * ss * ss) * (-3 + 4 * c2m * c2m)))
    s = b * a_ * (sig - ds)
    az = math.atan2(math.cos(u2) * math.sin(lam),
                    math.cos(u1) * math.sin(u2) - math.sin(u1) * math.cos(u2) * math.cos(lam))
    return s / FT, math.degrees(az) % 360, n


PAIRS = [
    ("short", 51.4700, -0.4543, 51.4775, -0.4614),
    ("continental", 40.6413, -73.7781, 33.9416, -118.4085),
    ("southern", -33.9461, 151.1772, -37.6690, 144.8410),
    ("transequatorial", 1.3644, 103.9915, -33.9249, 18.4241),
    ("near_antipodal", -33.0, 18.0, 31.0, -160.0),
]

# The site-plane cases of geodesy_test.cpp (kLocalCases): reference, then point. Their
# literal ranges and azimuths come from Karney's algorithm (geographiclib 2.0,
# Geodesic.WGS84.Inverse); this script confirms them with the ODE shooting above.
LOCAL_PAIRS = [
    ("north-west, 1 nmi at 40", 38.8512, -77.0402, 38.8639786922, -77.0264842223),
    ("north-west, 10 nmi at 200", 38.8512, -77.0402, 38.6944112605, -77.1130074306),
    ("south-east, 1 nmi at 300", -33.9461, 151.1772, -33.9377506779, 151.1598521171),
    ("south-east, 10 nmi at 115", -33.9461, 151.1772, -34.0165266608, 151.3589156084),
    ("east across the date line", -17.7553, 179.995, -17.7698065314, -179.8310193401),
    ("west across the date line", 64.8, -179.999, 64.8028795294, 179.9626220838),
    ("north-west runway, midway", 38.8455, -77.0461, 38.8557184052, -77.0425982900),
    ("north-west runway, stop end", 38.8455, -77.0461, 38.8659366874, -77.0390955778),
    ("south-east runway, midway", -33.9399, 151.1753, -33.9435206052, 151.1633625324),
    ("south-east runway, stop end", -33.9399, 151.1753, -33.9471400506, 151.1514240541),
]

if __name__ == "__main__":
    for name, *p in LOCAL_PAIRS:
        s_ode, az_ode = ode_inverse(*p)
        print(f"{name:28s} ode {s_ode:.6f} ft {az_ode:.10f} deg")
    for name, *p in PAIRS:
        s_ode, az_ode = ode_inverse(*p)
        s_v, az_v, n = vincenty_prog(*p)
        print(f"{name:16s} ode {s_ode:.6f} ft {az_ode:.9f} deg | "
              f"prog {s_v:.6f} ft {az_v:.9f} deg ({n} passes) | rel {(s_v - s_ode) / s_ode:.2e}")
