#!/usr/bin/env python3
"""Writes Thermiqa's user manual as a small PDF (standard library only).

The text lives here so the manual and the program are built together; the
PDF uses the viewer's built-in Helvetica, so nothing is embedded.
"""
import sys
import zlib

TITLE = "Thermiqa User Manual"

PAGES = [
    ("Thermiqa User Manual", [
        "Thermiqa shows the live picture of a USB thermal-imaging camera module",
        "in false colour with a colour bar, and measures temperatures in the",
        "shapes you draw on the picture.",
        "",
        "Getting started",
        "1. Connect the camera module to a USB port.",
        "2. Choose Connecting device in the top menu to scan for cameras.",
        "3. Pick a camera from the list: its live picture starts at once.",
        "4. Close the window to end the program; it asks you to confirm.",
        "",
        "Everything the program writes goes into folders beside it: snapshots",
        "and recordings into album, reports into report, temperature curves",
        "into record, and its log into logs/rotating-log.txt.",
    ]),
    ("Measuring temperatures", [
        "Draw points, lines, rectangles and circles on the picture. For every",
        "shape the picture shows its lowest and highest temperature, each at",
        "the spot where it lies; the whole-frame temperature button adds the",
        "lowest and highest of the whole frame. From a camera the values are",
        "refreshed about 1.25 times a second (every 20th frame of the 25",
        "frames a second that the camera sends). The PDF report also lists",
        "the average temperature of each shape.",
        "",
        "The environment settings (distance, emissivity, humidity, air and",
        "reflected temperature) correct the readings for the conditions of",
        "the measurement. Set them to the object and the room you measure.",
        "",
        "Alarms mark temperatures above or below the limits you choose.",
    ]),
    ("Pictures, videos and reports", [
        "Capture saves the picture as a radiometric JPEG in the album: it opens",
        "in any picture viewer, and in Thermiqa it keeps every temperature.",
        "Record saves an MP4 video. Open a radiometric JPEG again to analyse",
        "it later: change palette, colour bar, isotherm and shapes, and write",
        "a PDF inspection report.",
        "",
        "Palettes: WhiteHot, BlackHot, Ironbow, RedHot, Rainbow, Jungle, Aurora,",
        "City, Night, Sepia and Lava. The colour bar spreads the colours over",
        "the temperature span you choose; the isotherm greys everything",
        "outside its span.",
    ]),
]


def escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def page_stream(heading, lines):
    out = ["BT", "/F2 20 Tf", "72 760 Td", "(%s) Tj" % escape(heading), "/F1 12 Tf", "0 -36 Td", "16 TL"]
    for line in lines:
        out.append("(%s) '" % escape(line))
    out.append("ET")
    return "\n".join(out).encode("latin-1")


def build():
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    pages = add(None)
    font_regular = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    font_bold = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    info = add(("<< /Title (%s) /Producer (Thermiqa build) >>" % escape(TITLE)).encode("latin-1"))
    kids = []
    for heading, lines in PAGES:
        data = zlib.compress(page_stream(heading, lines))
        content = add(b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(data) + data + b"\nendstream")
        page = add(("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 612 792] /Contents %d 0 R "
                    "/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> >>"
                    % (pages, content, font_regular, font_bold)).encode("latin-1"))
        kids.append(page)
    objects[catalog - 1] = ("<< /Type /Catalog /Pages %d 0 R >>" % pages).encode("latin-1")
    objects[pages - 1] = ("<< /Type /Pages /Kids [%s] /Count %d >>"
                          % (" ".join("%d 0 R" % k for k in kids), len(kids))).encode("latin-1")

    pdf = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(pdf))
        pdf += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(pdf)
    pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        pdf += b"%010d 00000 n \n" % offset
    pdf += (b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n"
            % (len(objects) + 1, catalog, info, xref))
    return bytes(pdf)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(build())
