#!/usr/bin/env python3
"""Reads the generated distance-correction tables back on their own: header
fields, size, CRC-32 (zlib) and the band radiances against Planck's law
integrated here with the trapezoid rule."""

import math
import struct
import sys
import zlib

HEADER = struct.Struct("<8sHHBBBBffIfffffI12s")
H, C, K = 6.62607015e-34, 2.99792458e8, 1.380649e-23


def band_radiance(t_c, lo_um, hi_um, steps=20000):
    t_k = t_c + 273.15
    a, b = lo_um * 1e-6, hi_um * 1e-6
    step = (b - a) / steps
    total = 0.0
    for i in range(steps + 1):
        lam = a + i * step
        value = 2 * H * C * C / lam ** 5 / math.expm1(H * C / (lam * K * t_k))
        total += value * (0.5 if i in (0, steps) else 1.0)
    return total * step


def check(path, gain, t_min, t_max):
    data = open(path, "rb").read()
    assert HEADER.size == 64
    (magic, version, header_bytes, file_gain, band_lo, band_hi, _r0, first, step, count,
     k_dry, k_vap, max_dist, ta_min, ta_max, crc, _r1) = HEADER.unpack_from(data)
    assert magic == b"TQTAUBIN", magic
    assert (version, header_bytes, file_gain, band_lo, band_hi) == (1, 64, gain, 8, 14)
    assert len(data) == 64 + 4 * count, (len(data), count)
    assert abs(first - t_min) < 1e-6 and abs(first + step * (count - 1) - t_max) < 1e-3
    assert zlib.crc32(data[64:]) == crc
    assert k_dry >= 0 and k_vap > 0 and max_dist > 0 and ta_min < ta_max
    radiance = struct.unpack_from("<%df" % count, data, 64)
    assert all(b > a > 0 for a, b in zip(radiance, radiance[1:]))
    for i in (0, count // 3, count // 2, count - 1):
        expected = band_radiance(first + step * i, band_lo, band_hi)
        assert abs(radiance[i] - expected) <= 1e-4 * expected, (path, i, radiance[i], expected)


def main():
    folder = sys.argv[1]
    check(folder + "/tau_high_gain.bin", 1, -50.0, 200.0)
    check(folder + "/tau_low_gain.bin", 0, -50.0, 650.0)
    # The 8-14 um band carries about 37 % of a room-temperature black body's
    # radiance (sigma T^4 / pi).
    room = band_radiance(25.0, 8, 14)
    total = 5.670374419e-8 * 298.15 ** 4 / math.pi
    assert 0.35 < room / total < 0.39, room / total
    print("tables ok")


if __name__ == "__main__":
    main()
