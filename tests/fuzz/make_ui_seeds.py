#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_ui_messages (corpus_ui/): the messages the
window really sends, in the encoding the target reads (see its Reader).

Run it from this folder after a change to the messages or the encoding:
    python3 make_ui_seeds.py
"""
import os
import struct

# The message types and map keys in the target's order (kTypes, kKeys).
TYPES = [5, 7, 8, 9, 17, 18, 19, 20, 21, 33, 34, 35, 36, 38, 45, 63, 74, 75, 78, 79, 80, 81, 82,
         90, 91, 92, 103, 121, 124]
KEYS = ["point", "line", "rect", "arc", "poly", "env", "del_point", "del_line", "del_rect", "del_arc",
        "del_poly", "record", "", "x"]


def value(v):
    """One value: a kind byte, then what the kind reads."""
    if isinstance(v, bool):
        return bytes([3, 1 if v else 0])
    if v is None:
        return bytes([4])
    if isinstance(v, int):
        return bytes([0]) + struct.pack(">i", v)
    if isinstance(v, float):
        return bytes([1]) + struct.pack("<d", v)
    if isinstance(v, NumberText):
        return bytes([5]) + struct.pack(">i", v.number)
    if isinstance(v, str):
        raw = v.encode("utf-8")
        assert len(raw) < 24
        return bytes([2, len(raw)]) + raw
    if isinstance(v, list):
        assert len(v) < 12
        return bytes([6, len(v)]) + b"".join(value(item) for item in v)
    if isinstance(v, dict):
        assert len(v) < 3
        return bytes([7, len(v)]) + b"".join(bytes([KEYS.index(k)]) + value(item) for k, item in v.items())
    raise TypeError(v)


class NumberText:
    """A number the window sends as text (String(Math.round(value)))."""

    def __init__(self, number):
        self.number = number


def messages(*pairs):
    assert 1 <= len(pairs) <= 8
    return bytes([len(pairs) - 1]) + b"".join(bytes([TYPES.index(t)]) + value(v) for t, v in pairs)


ENV = [0.25, 0.95, 0.45, 25.0, 25.0]
RECORD = ENV + [False, 100.0, -20.0]

SEEDS = {
    "scan": messages((5, 0)),
    "stream_info": messages((7, 0)),
    "product_type": messages((8, 0)),
    "start": messages((9, 0)),
    "flip_mirror_rotate": messages((17, -1), (18, -1), (19, 90), (19, 270)),
    "status_reset": messages((20, 0), (20, 1), (21, 0)),
    "sharpness_contrast": messages((33, NumberText(50)), (34, 0), (35, NumberText(80)), (36, 0)),
    "image_size": messages((38, [256, 192])),
    "unit": messages((45, "℃"), (45, "℉"), (45, "K")),
    "ffc_auto": messages((63, 0)),
    "palette": messages((78, True), (79, True), (74, 300), (81, [-20, 200]), (80, [-20, 200])),
    "spans": messages((80, [23.2, 49.3]), (81, [-273.15, 500.0])),
    "stream_source": messages((75, 1), (75, 0)),
    "fusion": messages((90, 2), (91, 1.5), (92, 50)),
    "env": messages((103, ENV)),
    "vtemp": messages((121, 0)),
    "toast": messages((124, "Video saved")),
    "point": messages((82, {"point": [128, 96]}), (82, {"env": [0, 0] + RECORD})),
    "line": messages((82, {"line": [10, 20, 200, 150]}), (82, {"env": [1, 0] + RECORD})),
    "rect": messages((82, {"rect": [30, 40, 120, 110]}), (82, {"env": [2, 0] + RECORD})),
    "arc": messages((82, {"arc": [128, 96, 32]}), (82, {"env": [3, 0] + RECORD})),
    "shapes_deleted": messages((82, {"rect": [0, 0, 255, 191]}), (82, {"line": [0, 191, 255, 0]}),
                               (82, {"del_rect": []}), (82, {"del_line": []})),
}

here = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(here, "corpus_ui")
os.makedirs(folder, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
