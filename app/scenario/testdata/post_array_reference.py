#!/usr/bin/env python3
"""Independent reference for the SBO factors and the clearance-to-course ratio of the two
post_ scenario fixtures: a far-field sum over the elements and their ground images, with
the zero-DDM path found by bisection rather than a Newton search.

Prints the values that post_request_test.cpp and sbo_adjustment_test.cpp check against.
Run: python3 post_array_reference.py
"""
import cmath
import math
import struct

C_M_PER_S = 299792458.0
FT_PER_M = 3.280839895013123
DEG = 0.017453292519943278
CIRCLE = 6.28318530717958


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def wave_number(frequency_hz):
    return CIRCLE / (C_M_PER_S / frequency_hz * FT_PER_M)


class Array:
    def __init__(self, position, elements, k, pattern, localizer, rotation_deg=0.0):
        self.position = position
        # (x, y, z) offsets in feet, CSB and SBO currents as complex numbers
        self.elements = [
            ((position[0] + x, position[1] + y, position[2] + z), csb, sbo)
            for (x, y, z), csb, sbo in elements
        ]
        n = len(self.elements)
        self.centroid = [sum(e[0][i] for e in self.elements) / n for i in range(3)]
        self.k = k
        self.pattern = pattern
        self.localizer = localizer
        self.rotation = rotation_deg * DEG

    def observation_point(self, angle_deg):
        e = angle_deg * DEG
        x, y = self.position[0], self.position[1]
        if not self.localizer:
            d = math.sqrt(1e12 - y * y)
            return (x + math.cos(e) * d, 0.0, math.sin(e) * d)
        # the course angle is seen from the array, 1e6 ft away and 3 degrees up
        elev = math.radians(3.0)
        rho = math.cos(elev) * 1e6
        return (x + math.cos(e) * rho, y + math.sin(e) * rho, math.sin(elev) * 1e6)

    def field(self, angle_deg, ground=True):
        p = self.observation_point(angle_deg)
        csb = sbo = 0j
        for (ex, ey, ez), i_csb, i_sbo in self.elements:
            for image, sign in ((False, 1), (True, -1)):
                if image and not ground:
                    continue
                dz = p[2] + ez if image else p[2] - ez
                r = math.sqrt((p[0] - ex) ** 2 + (p[1] - ey) ** 2 + dz**2)
                w = sign * cmath.exp(1j * self.k * r) / r
                csb += i_csb * w
                sbo += i_sbo * w
        dx, dy, dz = (p[i] - self.centroid[i] for i in range(3))
        elevation = math.atan2(dz, math.hypot(dx, dy))
        azimuth = math.atan2(dy, dx) - self.rotation
        g = self.pattern(azimuth, elevation)
        return g * csb, g * sbo

    def ddm(self, angle_deg, mod_depth):
        csb, sbo = self.field(angle_deg)
        return 2 * (sbo / csb).real * mod_depth


def table_pattern(angles, gains):
    def pattern(azimuth, _elevation):
        # the table is looked up at the negated azimuth in degrees
        a = -math.degrees(math.atan2(math.sin(azimuth), math.cos(azimuth)))
        for a0, a1, g0, g1 in zip(angles, angles[1:], gains, gains[1:]):
            if a0 <= a <= a1:
                return g0 + (a - a0) / (a1 - a0) * (g1 - g0)
        return 0.0

    return pattern


def grn27(azimuth, elevation):
    az = -azimuth
    x = math.sin(elevation) * math.cos(az)
    y = math.sin(elevation) * math.sin(az)
    z = math.cos(elevation)
    u = math.atan2(y, math.hypot(x, z)) * CIRCLE
    return abs(math.sin(u) / u if u else 1.0) ** 1.5


def zero_ddm(array, start, mod_depth, span=1.0):
    lo, hi = start - span, start + span
    f_lo = array.ddm(lo, mod_depth)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        f_mid = array.ddm(mid, mod_depth)
        if (f_mid < 0) == (f_lo < 0):
            lo, f_lo = mid, f_mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def sbo_factor(array, start, width, mod_depth, edge_ddm):
    path = zero_ddm(array, start, mod_depth)
    return abs(edge_ddm / array.ddm(path + width / 2, mod_depth))


def quarter(amplitude, phase_deg):
    return cmath.rect(amplitude, phase_deg * DEG + 1.570796326794895)


def localizer_two_element():
    k = wave_number(single(109.7) * 1e6)
    elements = [
        ((0.0, 2.25, 0.0), 1 + 0j, quarter(1.0, 0.0)),
        ((0.0, -2.25, 0.0), 1 + 0j, quarter(1.0, 180.0)),
    ]
    pattern = table_pattern([-90, -60, -30, 0, 30, 60, 90], [0.2, 0.6, 0.9, 1.0, 0.9, 0.6, 0.2])
    array = Array((-11000.0, 0.0, 5.57), elements, k, pattern, True)
    width = min(6.0, max(3.0, 2 * math.degrees(math.atan2(350.0, 11000.0))))
    return width, sbo_factor(array, 0.0, width, 0.2, 0.155)


def glide_slope_capture_effect(capture_deg, ratio_db):
    centre = single(333.2) * 1e6
    k_course = wave_number(centre + 4000)
    k_clearance = wave_number(centre - 4000)
    heights = (16.0, 32.0, 48.0)
    course = Array(
        (-1000.0, 400.0, 0.0),
        [
            ((0.0, 0.0, heights[0]), 1 + 0j, 0j),
            ((0.0, 0.0, heights[1]), cmath.rect(0.5, math.pi), 1 + 0j),
            ((0.0, 0.0, heights[2]), 0j, cmath.rect(0.5, math.pi)),
        ],
        k_course,
        grn27,
        False,
    )
    clearance = Array(
        (-1000.0, 400.0, 0.0),
        [((0.0, 0.0, h), 1 + 0j if h == heights[2] else 0j, 0j) for h in heights],
        k_clearance,
        grn27,
        False,
    )
    factor = sbo_factor(course, 3.0, 0.7, 0.4, 0.08875)
    ratio = 10 ** (ratio_db / 20)
    c = abs(course.field(capture_deg)[0])
    l = abs(clearance.field(capture_deg)[0])
    return factor, c * ratio / l


if __name__ == "__main__":
    width, factor = localizer_two_element()
    print(f"localizer: width {width:.15g} deg, course SBO factor {factor:.15g}")
    gs_factor, gs_ratio = glide_slope_capture_effect(8.0, -20.0)
    print(f"glide slope: course SBO factor {gs_factor:.15g}, ratio at 8 deg, -20 dB {gs_ratio:.15g}")
