#!/usr/bin/env python3
"""Reads an XLSX workbook with the standard library only and prints what a
spreadsheet program would find in it as JSON: sheet names, cell values,
merged ranges (and whether they are vertically centred), each cell's number
format, the column widths, the charts with their types, series (name,
categories and values references, marker symbol), axis title references and
where each chart is anchored."""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "pr": "http://schemas.openxmlformats.org/package/2006/relationships",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
}


def rels(z, part):
    folder, name = part.rsplit("/", 1)
    path = folder + "/_rels/" + name + ".rels"
    if path not in z.namelist():
        return {}
    out = {}
    for rel in ET.fromstring(z.read(path)).findall("pr:Relationship", NS):
        target = rel.get("Target")
        parts = (folder + "/" + target).split("/") if not target.startswith("/") else target[1:].split("/")
        stack = []
        for p in parts:
            if p == "..":
                stack.pop()
            elif p != ".":
                stack.append(p)
        out[rel.get("Id")] = "/".join(stack)
    return out


def column_name(index):
    name = ""
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(ord("A") + rest) + name
    return name


def main(path):
    z = zipfile.ZipFile(path)
    assert z.testzip() is None
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    styles = ET.fromstring(z.read("xl/styles.xml"))
    xfs = styles.find("m:cellXfs", NS).findall("m:xf", NS)

    # Number formats by id: the workbook's own, then the built-in ones used here.
    formats = {0: "General", 2: "0.00", 14: "mm-dd-yy", 21: "h:mm:ss"}
    numfmts = styles.find("m:numFmts", NS)
    for f in ([] if numfmts is None else numfmts.findall("m:numFmt", NS)):
        formats[int(f.get("numFmtId"))] = f.get("formatCode")

    def number_format(style_index):
        return formats.get(int(xfs[style_index].get("numFmtId", "0")), "?")

    def vcentre(style_index):
        align = xfs[style_index].find("m:alignment", NS)
        return align is not None and align.get("vertical") == "center"

    workbook = ET.fromstring(z.read("xl/workbook.xml"))
    wb_rels = rels(z, "xl/workbook.xml")
    result = {"sheets": [], "cells": {}, "formats": {}, "widths": {}, "merges": [], "merges_vcentred": True,
              "charts": []}
    for sheet in workbook.find("m:sheets", NS).findall("m:sheet", NS):
        result["sheets"].append(sheet.get("name"))
        part = wb_rels[sheet.get("{%s}id" % NS["r"])]
        root = ET.fromstring(z.read(part))
        styles_of = {}
        for c in root.iter("{%s}c" % NS["m"]):
            ref = c.get("r")
            styles_of[ref] = int(c.get("s", "0"))
            result["formats"][ref] = number_format(styles_of[ref])
            v = c.find("m:v", NS)
            if v is None:
                continue
            if c.get("t") == "s":
                result["cells"][ref] = shared[int(v.text)]
            elif c.get("t") in ("str", "inlineStr"):
                result["cells"][ref] = v.text
            else:
                result["cells"][ref] = float(v.text)
        cols = root.find("m:cols", NS)
        for col in ([] if cols is None else cols.findall("m:col", NS)):
            for index in range(int(col.get("min")), int(col.get("max")) + 1):
                result["widths"][column_name(index)] = float(col.get("width"))
        merges = root.find("m:mergeCells", NS)
        for m in ([] if merges is None else merges.findall("m:mergeCell", NS)):
            ref = m.get("ref")
            result["merges"].append(ref)
            first = ref.split(":")[0]
            result["merges_vcentred"] &= vcentre(styles_of.get(first, 0))
        sheet_rels = rels(z, part)
        for drawing in root.findall("m:drawing", NS):
            dpart = sheet_rels[drawing.get("{%s}id" % NS["r"])]
            droot = ET.fromstring(z.read(dpart))
            drels = rels(z, dpart)
            for anchor in droot:
                frm, to = anchor.find("xdr:from", NS), anchor.find("xdr:to", NS)
                cell = lambda e: [int(e.find("xdr:" + k, NS).text) for k in ("col", "colOff", "row", "rowOff")]
                chart_ref = anchor.find(".//c:chart", NS)
                cpart = drels[chart_ref.get("{%s}id" % NS["r"])]
                croot = ET.fromstring(z.read(cpart))
                plot = croot.find(".//c:plotArea", NS)
                types = [re.sub(r"^\{.*\}", "", e.tag) for e in plot if e.tag.endswith("Chart")]
                def ref(element, path):
                    f = element.find(path + "/c:f", NS) if element is not None else None
                    return f.text if f is not None else None
                def marker(element):
                    symbol = element.find("c:marker/c:symbol", NS)
                    return symbol.get("val") if symbol is not None else None
                series = [{"name": ref(s, "c:tx/c:strRef"),
                           "categories": ref(s, "c:cat/c:numRef") or ref(s, "c:cat/c:strRef"),
                           "values": ref(s, "c:val/c:numRef"),
                           "marker": marker(s)}
                          for s in plot.iter("{%s}ser" % NS["c"])]
                axes = {re.sub(r"^\{.*\}", "", a.tag): ref(a.find("c:title", NS), "c:tx/c:strRef")
                        for a in plot if a.tag.endswith("Ax")}
                result["charts"].append({"types": types, "series": series, "axes": axes,
                                         "legend": croot.find(".//c:legend", NS) is not None,
                                         "from": cell(frm), "to": cell(to)})
    print(json.dumps(result, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
