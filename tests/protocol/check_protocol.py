#!/usr/bin/env python3
"""The protocol table (docs/ui_protocol.md) against the sources it describes.

Reads the table, the core's C++ (src/, components/) and the window's QML and
scripts (main.qml, ui/) as text and checks what a reader of the table relies
on:

- every message has its row under its number, and a reserved one is named
  by no source;
- every direction a row gives is the one the sources send and serve, the
  sends with a variable type resolved from the case labels or the calls that
  give the type;
- the hub's five handlers serve disjoint sets of types, and each row names
  the handler that serves it;
- every page that sends or serves a message is named in its row, and every
  page, file, function and member a row names exists and takes part in that
  message;
- every key a payload cell names ("key": ...) is read or written by both
  sides the row names.

Usage: check_protocol.py [source root]. Prints one line per finding and
exits 1 when there is any.
"""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
TABLE = "docs/ui_protocol.md"
HANDLERS = ["dev_interation", "file_cmd_interation", "media_interation", "image_param_interation",
            "hotmap_interation"]
# Value types a payload cell names; everything else in backticks there must
# be found in the sources.
QT_TYPES = {"QString", "QStringList", "QVariantMap", "QVariantList", "QImage", "QTime", "QVariant", "bool",
            "int", "float", "double"}

findings = []


def fail(text):
    findings.append(text)


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def strip_comments(text):
    """The text with comments blanked (positions kept) and string contents
    kept, so that braces and names in comments count for nothing."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        else:
            i += 1
    return "".join(out)


def blank_strings(text):
    """The text with string contents blanked too: for matching braces."""
    return re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', lambda m: '"' + " " * (len(m.group()) - 2) + '"',
                  text)


def match_brace(plain, start):
    """Index just past the brace that closes the one at start."""
    depth = 0
    for i in range(start, len(plain)):
        if plain[i] == "{":
            depth += 1
        elif plain[i] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(plain)


def match_paren(plain, start):
    depth = 0
    for i in range(start, len(plain)):
        if plain[i] == "(":
            depth += 1
        elif plain[i] == ")":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(plain)


class Source:
    """One file: its code without comments, its functions and case groups."""

    def __init__(self, path):
        self.path = path
        self.code = strip_comments(read(path))
        self.plain = blank_strings(self.code)
        self.functions = []  # (name, parameters, body start, body end)
        self.groups = []  # (labels, code start, code end)
        self.qml = path.endswith((".qml", ".js"))
        self._find_functions()
        self._find_groups()

    def _find_functions(self):
        if self.qml:
            for m in re.finditer(r"\bfunction\s+(\w+)\s*\(([^)]*)\)\s*\{", self.plain):
                start = m.end() - 1
                params = [p.strip() for p in m.group(2).split(",") if p.strip()]
                self.functions.append((m.group(1), params, start, match_brace(self.plain, start)))
            return
        # A C++ definition: a name (qualified or not) and its parameters, then
        # qualifiers or an initializer list, then the body.
        header = re.compile(r"(?m)^[\w:<>,\*& \t]*?\b((?:\w+::)*~?\w+)\s*\(")
        for m in header.finditer(self.plain):
            name = m.group(1)
            if name.split("::")[-1] in ("if", "for", "while", "switch", "return", "sizeof", "catch"):
                continue
            open_paren = m.end() - 1
            close = match_paren(self.plain, open_paren)
            rest = self.plain[close:close + 400]
            body = re.match(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>]+\s*)?"
                            r"(?::[^;{]*(?:\{[^{}]*\}[^;{]*)*)?\{", rest)
            if not body:
                continue
            start = close + body.end() - 1
            params = [p.strip().split()[-1].lstrip("*&") for p in self.plain[open_paren + 1:close - 1].split(",")
                      if p.strip() and p.strip().split()]
            self.functions.append((name, params, start, match_brace(self.plain, start)))

    def _find_groups(self):
        sep = r"\." if self.qml else "::"
        label = re.compile(r"\bcase\s+UiInteration" + sep + r"(\w+)\s*:")
        other = re.compile(r"\bcase\b[^:]*:|\bdefault\s*:")
        depth = []
        d = 0
        for ch in self.plain:
            if ch == "{":
                d += 1
            depth.append(d)
            if ch == "}":
                d -= 1
        labels = list(label.finditer(self.plain))
        i = 0
        while i < len(labels):
            names = [labels[i].group(1)]
            end = labels[i].end()
            while i + 1 < len(labels) and self.plain[end:labels[i + 1].start()].strip() == "":
                i += 1
                names.append(labels[i].group(1))
                end = labels[i].end()
            level = depth[labels[i].start()]
            stop = len(self.plain)
            for m in other.finditer(self.plain, end):
                if depth[m.start()] == level:
                    stop = m.start()
                    break
            # A closing brace of the switch ends the last group.
            for k in range(end, stop):
                if self.plain[k] == "}" and depth[k] == level:
                    stop = k
                    break
            self.groups.append((names, end, stop))
            i += 1

    def function(self, name):
        """The definitions of name (qualified, or the last part alone)."""
        return [f for f in self.functions if f[0] == name or f[0].split("::")[-1] == name]

    def enclosing(self, pos):
        """The functions around pos, innermost first."""
        found = [f for f in self.functions if f[2] <= pos < f[3]]
        return sorted(found, key=lambda f: f[3] - f[2])

    def groups_of(self, type_name):
        return [g for g in self.groups if type_name in g[0]]

    def group_at(self, pos):
        for g in self.groups:
            if g[1] <= pos < g[2]:
                return g
        return None


def list_sources(folders, suffixes):
    files = []
    for folder in folders:
        top = os.path.join(ROOT, folder)
        if os.path.isfile(top):
            files.append(folder)
            continue
        for base, _, names in os.walk(top):
            for name in sorted(names):
                if name.endswith(suffixes):
                    files.append(os.path.relpath(os.path.join(base, name), ROOT))
    return files


# --- The table -------------------------------------------------------------

def read_table():
    rows = {}
    row = re.compile(r"^\| (\d+) \| `(\w+)` \| (U|C|B|reserved) \|(.*)\|\s*$")
    for line in read(TABLE).splitlines():
        m = row.match(line)
        if not m:
            if re.match(r"^\| \d+ \|", line):
                fail("%s: a row that cannot be read: %s" % (TABLE, line))
            continue
        cells = [c.strip() for c in m.group(4).split("|")]
        if len(cells) != 4:
            fail("%s: row %s has %d cells after its direction, not 4" % (TABLE, m.group(1), len(cells)))
            cells = (cells + [""] * 4)[:4]
        name = m.group(2)
        if name in rows:
            fail("%s has two rows" % name)
        rows[name] = {"number": int(m.group(1)), "dir": m.group(3), "to_core": cells[0], "to_window": cells[1],
                      "core": cells[2], "window": cells[3]}
    return rows


def read_enum():
    text = strip_comments(read("src/uiinteration.h"))
    body = re.search(r"enum\s+UiSigType_e\s*\{([^}]*)\}", text).group(1)
    return {m.group(1): int(m.group(2)) for m in re.finditer(r"(UI_\w+)\s*=\s*(\d+)", body)}


# --- What the sources do ---------------------------------------------------

class Uses:
    """Per type: the sites that send and serve it, on each side."""

    def __init__(self, cpp, qml):
        self.cpp = cpp
        self.qml = qml
        self.core_sends = {}  # type -> [(source, position)]
        self.core_serves = {}  # type -> {handler: group}
        self.window_sends = {}  # type -> [(source, position)]
        self.window_serves = {}  # type -> [(source, code start, code end)]
        self._core()
        self._window()

    def _add(self, table, type_name, item):
        table.setdefault(type_name, []).append(item)

    def _core(self):
        for src in self.cpp.values():
            for m in re.finditer(r"\bsend_to_ui\(\s*(\w+(?:::\w+)*)", src.plain):
                arg = m.group(1)
                if arg == "UiInteration::UiSigType_e":
                    continue  # the declaration of send_to_ui
                if arg.startswith("UiInteration::"):
                    self._add(self.core_sends, arg.split("::")[1], (src, m.start()))
                    continue
                if arg == "type" and src.path.endswith("centermodule.h"):
                    continue  # send_to_ui itself
                resolved = self._resolve_cpp(src, m.start(), arg)
                if not resolved:
                    fail("%s: send_to_ui(%s, ...) whose type cannot be resolved" % (src.path, arg))
                for type_name, pos_src, pos in resolved:
                    self._add(self.core_sends, type_name, (pos_src, pos))
            for handler in HANDLERS:
                for fn in src.function(handler):
                    for names, start, end in src.groups:
                        if fn[2] <= start < fn[3]:
                            for name in names:
                                self.core_serves.setdefault(name, {})[handler] = (src, start, end)
        for handler in HANDLERS:
            if not any(src.function(handler) for src in self.cpp.values()):
                fail("the handler %s is defined nowhere" % handler)

    def _resolve_cpp(self, src, pos, arg):
        """The types a send with a variable type stands for: the case labels of
        the group it stands in, or the types the calls of its function give."""
        group = src.group_at(pos)
        if group is not None:
            return [(name, src, pos) for name in group[0]]
        around = src.enclosing(pos)
        if not around or arg not in around[0][1]:
            return []
        name = around[0][0].split("::")[-1]
        index = around[0][1].index(arg)
        found = []
        for other in self.cpp.values():
            for m in re.finditer(r"\b%s\(" % re.escape(name), other.plain):
                close = match_paren(other.plain, m.end() - 1)
                args = split_args(other.code[m.end():close - 1])
                if index < len(args):
                    found += [(t, other, m.start()) for t in re.findall(r"UiInteration::(\w+)", args[index])]
        return found

    def _window(self):
        for src in self.qml.values():
            for m in re.finditer(r"\bslot_from_ui\(\s*([\w.]+)", src.plain):
                arg = m.group(1)
                if arg.startswith("UiInteration."):
                    self._add(self.window_sends, arg.split(".")[1], (src, m.start()))
                    continue
                around = src.enclosing(m.start())
                if not around or arg not in around[0][1]:
                    fail("%s: slot_from_ui(%s, ...) whose type cannot be resolved" % (src.path, arg))
                    continue
                name, params = around[0][0], around[0][1]
                index = params.index(arg)
                resolved = 0
                for call in re.finditer(r"(?<![\w.])%s\(" % re.escape(name), src.plain):
                    if src.plain[max(0, call.start() - 9):call.start()].endswith("function "):
                        continue
                    close = match_paren(src.plain, call.end() - 1)
                    args = split_args(src.code[call.end():close - 1])
                    if index < len(args):
                        for t in re.findall(r"UiInteration\.(\w+)", args[index]):
                            self._add(self.window_sends, t, (src, call.start()))
                            resolved += 1
                if not resolved:
                    fail("%s: slot_from_ui(%s, ...) in %s, whose calls give no type" % (src.path, arg, name))
            for names, start, end in src.groups:
                # A group that only lets the message pass serves nothing.
                if src.plain[start:end].strip() in ("", "break"):
                    continue
                for name in names:
                    self._add(self.window_serves, name, (src, start, end))
            for m in re.finditer(r"\btype\s*===?\s*UiInteration\.(\w+)", src.plain):
                around = src.enclosing(m.start())
                end = around[0][3] if around else len(src.plain)
                self._add(self.window_serves, m.group(1), (src, m.start(), end))


def split_args(text):
    args, depth, current = [], 0, ""
    for ch in text:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        if ch == "," and depth == 0:
            args.append(current)
            current = ""
        else:
            current += ch
    if current.strip():
        args.append(current)
    return args


# --- The checks ------------------------------------------------------------

def check_numbers(rows, enum):
    if len(enum) < 100:
        fail("src/uiinteration.h: only %d messages read" % len(enum))
    for name, number in sorted(enum.items(), key=lambda kv: kv[1]):
        if name not in rows:
            fail("%s (%d) is not written down" % (name, number))
        elif rows[name]["number"] != number:
            fail("%s is written as %d, its number is %d" % (name, rows[name]["number"], number))
    for name in rows:
        if name not in enum:
            fail("%s is written down but is no message" % name)


def check_reserved(rows, cpp, qml):
    reserved = [n for n, r in rows.items() if r["dir"] == "reserved"]
    if len(reserved) < 40:
        fail("only %d reserved rows read" % len(reserved))
    for src in list(cpp.values()) + list(qml.values()):
        if src.path == "src/uiinteration.h":
            continue
        for name in reserved:
            if re.search(r"\b%s\b" % name, src.code):
                fail("%s is reserved but %s names it" % (name, src.path))


def check_directions(rows, uses):
    ways = [("sent by the hub", uses.core_sends, "CB"), ("served by the hub", uses.core_serves, "UB"),
            ("sent by the window", uses.window_sends, "UB"), ("served by the window", uses.window_serves, "CB")]
    for what, table, allowed in ways:
        if not table:
            fail("nothing is %s: the sources were not read" % what)
        for name in sorted(table):
            written = rows.get(name, {}).get("dir", "nothing")
            if written not in allowed:
                fail("%s is %s but written as \"%s\"" % (name, what, written))
    for name, row in sorted(rows.items(), key=lambda kv: kv[1]["number"]):
        to_core = name in uses.core_serves or name in uses.window_sends
        to_window = name in uses.core_sends or name in uses.window_serves
        if row["dir"] in "UB" and row["dir"] != "reserved" and not to_core:
            fail("%s (%s) goes to the core, but nothing sends or serves it so" % (name, row["dir"]))
        if row["dir"] in "CB" and row["dir"] != "reserved" and not to_window:
            fail("%s (%s) goes to the window, but nothing sends or serves it so" % (name, row["dir"]))


def check_intro(rows, uses, cpp):
    """The text above the table: the dispatcher's handlers in their order,
    and the pages besides main.qml that serve replies of their own."""
    intro = read(TABLE).split("\n| No. |")[0]
    listed = re.search(r"in this order:(.*?)\.\s", intro, re.S)
    listed = re.findall(r"`(\w+)`", listed.group(1)) if listed else []
    called = []
    for src in cpp.values():
        for fn in src.function("CenterModule::slot_recieve_from_ui_interation"):
            called += re.findall(r"\b(\w+)\(\s*type\s*,\s*value\s*\)", src.plain[fn[2]:fn[3]])
    if called != HANDLERS:
        fail("the dispatcher offers a message to %s, not to %s" % (", ".join(called), ", ".join(HANDLERS)))
    if listed != called:
        fail("%s lists the handlers as %s; the dispatcher calls %s" % (TABLE, ", ".join(listed),
                                                                         ", ".join(called)))
    own = {}
    for name, sites in uses.window_serves.items():
        for src, _, _ in sites:
            if src.path != "main.qml":
                own.setdefault(src.path, set()).add(rows.get(name, {}).get("number"))
    written = {m.group(1): {int(n) for n in re.findall(r"\d+", m.group(2))}
               for m in re.finditer(r"\(`([\w/]+\.qml)`:\s*([\d, ]+)\)", intro)}
    for path in sorted(set(own) | set(written)):
        if own.get(path, set()) != written.get(path, set()):
            fail("%s says %s serves %s; it serves %s" % (
                TABLE, path, sorted(written.get(path, set())), sorted(own.get(path, set()))))


def check_handlers(rows, uses):
    sets = {h: set() for h in HANDLERS}
    for name, served in uses.core_serves.items():
        for handler in served:
            sets[handler].add(name)
    for i, a in enumerate(HANDLERS):
        if not sets[a]:
            fail("the handler %s serves no type" % a)
        for b in HANDLERS[i + 1:]:
            for name in sorted(sets[a] & sets[b]):
                fail("%s is served by both %s and %s" % (name, a, b))
    for name, served in sorted(uses.core_serves.items()):
        named = backticked(rows.get(name, {}).get("core", ""))
        for handler in served:
            if handler not in named:
                fail("%s: served by %s, which its row does not name" % (name, handler))


def backticked(cell):
    return re.findall(r"`([^`]+)`", cell)


def qml_type_file(type_name, qml):
    for path in qml:
        if os.path.basename(path) == type_name + ".qml":
            return path
    return None


def qml_id_type(src, ident):
    """The type of the object that declares id: ident in src."""
    m = re.search(r"\bid\s*:\s*%s\b" % re.escape(ident), src.plain)
    if not m:
        return None
    depth = 0
    for i in range(m.start(), -1, -1):
        ch = src.plain[i]
        if ch == "}":
            depth += 1
        elif ch == "{":
            if depth == 0:
                t = re.search(r"([A-Z]\w*)\s*$", src.plain[:i])
                return t.group(1) if t else None
            depth -= 1
    return None


def qml_has_member(src, member):
    return bool(re.search(r"\bfunction\s+%s\s*\(|\bproperty\s+[\w<>.]+\s+%s\b|\bsignal\s+%s\b|"
                          r"\bproperty\s+alias\s+%s\b" % ((re.escape(member),) * 4), src.plain))


def window_scope(page, qml, extra):
    """A page, the script libraries it imports and the components it is built
    of: where a payload's keys are read or written."""
    scope = {page}
    src = qml[page]
    for m in re.finditer(r'import\s+"(?:qrc:/ui/)?(\w+\.js)"', src.code):
        path = qml_type_file_js(m.group(1), qml)
        if path:
            scope.add(path)
    for m in re.finditer(r"(?m)^\s*([A-Z]\w*)\s*\{", src.plain):
        path = qml_type_file(m.group(1), qml)
        if path:
            scope.add(path)
    return scope | extra


def qml_type_file_js(name, qml):
    for path in qml:
        if os.path.basename(path) == name:
            return path
    return None


def check_window_cells(rows, uses, qml):
    for name, row in sorted(rows.items(), key=lambda kv: kv[1]["number"]):
        cell = row["window"]
        tokens = backticked(cell)
        sends = {}
        for src, pos in uses.window_sends.get(name, []):
            sends.setdefault(src.path, []).append(pos)
        serves = {}
        for src, start, end in uses.window_serves.get(name, []):
            serves.setdefault(src.path, []).append((start, end))
        pages = [t for t in tokens if t.endswith(".qml")]
        named_paths = set()
        helpers = []
        keys = payload_keys(row)
        page = None
        for token in tokens:
            if token.endswith((".qml", ".js")):
                path = qml_type_file(token[:-4], qml) if token.endswith(".qml") else qml_type_file_js(token, qml)
                if token == "main.qml":
                    path = "main.qml"
                if path is None:
                    fail("%s: the window cell names %s, which does not exist" % (name, token))
                    page = None
                    continue
                named_paths.add(path)
                page = path
                if path not in sends and path not in serves:
                    helpers.append((token, path))
                continue
            if page is None:
                fail("%s: the window cell names %s before any page" % (name, token))
                continue
            if any(page == h[1] for h in helpers):
                check_helper_name(name, token, page, qml, keys)
            else:
                check_window_name(name, token, page, qml, sends.get(page, []), serves.get(page, []))
        # A page or script named beside them builds or reads the payload:
        # part of a page that sends or serves it, and using one of its keys.
        for token, path in helpers:
            parts = set()
            for other in named_paths:
                if other in sends or other in serves:
                    parts |= window_scope(other, qml, set())
            if path not in parts or not uses_key(qml[path].code, keys):
                fail("%s: the window cell names %s, which neither sends nor serves it" % (name, token))
        for path in sorted(set(sends) | set(serves)):
            if path not in named_paths:
                what = "sends" if path in sends else "serves"
                fail("%s: %s %s it, but its row does not name it" % (name, path, what))
        row["window_pages"] = [p for p in named_paths]
        if row["dir"] != "reserved" and not pages and (sends or serves):
            fail("%s: no page named" % name)


def payload_keys(row):
    return re.findall(r'"(\w+)":', row["to_core"]) + re.findall(r'"(\w+)":', row["to_window"])


def uses_key(code, keys, start=0, end=None):
    end = len(code) if end is None else end
    return any(re.compile(r'[\w)\]]\.%s\b|"%s"' % (re.escape(k), re.escape(k))).search(code, start, end)
               for k in keys)


def check_helper_name(name, token, page, qml, keys):
    src = qml[page]
    where = "%s: the window cell names %s in %s" % (name, token, os.path.basename(page))
    found = src.function(token)
    if not found:
        fail("%s, which it does not have" % where)
    elif not any(uses_key(src.code, keys, f[2], f[3]) for f in found):
        fail("%s, which uses none of the payload's keys" % where)


def check_window_name(name, token, page, qml, send_sites, serve_ranges):
    src = qml[page]
    where = "%s: the window cell names %s in %s" % (name, token, os.path.basename(page))
    if not re.fullmatch(r"[A-Za-z_]\w*(\.\w+)?", token):
        fail("%s, which is no name of the window" % where)
        return
    if "." in token:
        owner, member = token.split(".")
        type_name = qml_id_type(src, owner)
        target = qml_type_file(type_name, qml) if type_name else qml_type_file(owner, qml)
        if target is None:
            fail("%s: %s is no object of that page" % (where, owner))
            return
        if not qml_has_member(qml[target], member):
            fail("%s: %s has no member %s" % (where, os.path.basename(target), member))
            return
    elif not (src.function(token) or qml_has_member(src, token)):
        fail("%s, which it does not have" % where)
        return
    # The name takes part in the message: it sends it, or the code that
    # serves it uses the name.
    for pos in send_sites:
        if any(f[0] == token for f in src.enclosing(pos)):
            return
    pattern = re.compile(r"(?<![\w.])%s\b" % re.escape(token))
    for start, end in serve_ranges:
        if pattern.search(src.plain, start, end):
            return
    fail("%s, which neither sends nor serves it there" % where)


def cpp_definitions(cpp, name):
    """The definitions of a function: Class::name, or name in the body of
    class Class (a header's inline member), or any name for a plain one."""
    found = []
    owner, _, last = name.rpartition("::")
    for src in cpp.values():
        declares = owner and re.search(r"\b(class|struct)\s+%s\b" % re.escape(owner.split("::")[-1]), src.plain)
        for fn in src.functions:
            if fn[0] == name or (not owner and fn[0].split("::")[-1] == name) or (declares and fn[0] == last):
                found.append((src, fn))
    return found


def whole(src):
    return (src, 0, len(src.code))


def is_hub_file(path):
    return os.path.basename(path).startswith("centermodule")


def check_core_cells(rows, uses, cpp):
    all_code = "\n".join(src.code for src in cpp.values())
    for name, row in sorted(rows.items(), key=lambda kv: kv[1]["number"]):
        tokens = backticked(row["core"])
        groups = list(uses.core_serves.get(name, {}).values())
        sends = uses.core_sends.get(name, [])
        # Where the core reads or writes the payload: the code that serves it
        # in the handlers named, the functions named (a component's whole
        # file, which holds their helpers) and the files named.
        scope = []
        for handler, group in uses.core_serves.get(name, {}).items():
            if handler in tokens:
                scope.append(group)
        lasts = set()
        files = set()
        for token in tokens:
            where = "%s: the core cell names %s" % (name, token)
            bare = re.sub(r"\(.*\)$", "", token)
            if token in HANDLERS:
                if token not in uses.core_serves.get(name, {}):
                    fail("%s, which does not serve it" % where)
                continue
            if re.fullmatch(r"[\w/]+\.(cpp|h)", token):
                path = [p for p in cpp if os.path.basename(p) == token]
                if not path:
                    fail("%s, which does not exist" % where)
                    continue
                files.add(path[0])
                scope.append(whole(cpp[path[0]]))
                continue
            if not re.fullmatch(r"(\w+::)*\w+", bare):
                fail("%s, which is no name of the core" % where)
                continue
            defs = cpp_definitions(cpp, bare)
            for src, fn in defs:
                scope.append((src, fn[2], fn[3]) if is_hub_file(src.path) else whole(src))
            last = bare.split("::")[-1]
            lasts.add(last)
            pattern = re.compile(r"(?<!\w)%s\b" % re.escape(last))
            used = any(pattern.search(src.plain, start, end) for src, start, end in groups)
            sent = any(any(f[0].split("::")[-1] == last for f in src.enclosing(pos)) for src, pos in sends)
            # A function that writes or reads the payload's keys takes part too.
            keyed = any(uses_key(src.code, payload_keys(row), fn[2], fn[3]) for src, fn in defs)
            if defs or re.search(r"\b(class|struct|namespace)\s+%s\b" % re.escape(last), all_code):
                if not (used or sent or keyed or token == "send_to_ui"):
                    fail("%s, which neither serves nor sends it" % where)
            elif re.fullmatch(r"[A-Z][A-Z0-9_]+", bare) and re.search(r"\b%s\b" % bare, all_code):
                if not used:
                    fail("%s, which the code that serves it does not use" % where)
            else:
                fail("%s, which does not exist" % where)
        # Every function that sends it is named (a constructor's lambdas by
        # the file); the core's own texts (124) come from too many to list.
        if name != "UI_SIG_COMMON_TOAST":
            for src, pos in sends:
                around = [f[0].split("::")[-1] for f in src.enclosing(pos)]
                if not around or not set(around) & (lasts | set(HANDLERS)):
                    cls = re.match(r"centermodule", os.path.basename(src.path)) and "CenterModule"
                    if around and around[-1] == cls and src.path in files:
                        continue
                    fail("%s: %s sends it, but its row does not name it" % (
                        name, around[-1] if around else src.path))
        row["core_scope"] = scope


def window_scope_of(row_name, cell, uses, qml):
    """Where the window reads or writes the payload: a page's whole file, its
    script libraries and the components it is built of; of main.qml only the
    code that sends or serves the message and the functions the cell names;
    the whole component of an object the cell names."""
    scope = []
    page = None
    for token in backticked(cell):
        if token.endswith(".qml") or token.endswith(".js"):
            page = "main.qml" if token == "main.qml" else (
                qml_type_file(token[:-4], qml) if token.endswith(".qml") else qml_type_file_js(token, qml))
            if page is None:
                continue
            if page != "main.qml":
                scope += [whole(qml[p]) for p in window_scope(page, qml, set())]
                continue
            src = qml[page]
            for s, pos in uses.window_sends.get(row_name, []):
                if s is src:
                    around = src.enclosing(pos)
                    scope.append((src, around[0][2], around[0][3]) if around else (src, pos, pos + 200))
            scope += [r for r in uses.window_serves.get(row_name, []) if r[0] is src]
            continue
        if page is None:
            continue
        src = qml[page]
        if "." in token:
            owner = token.split(".")[0]
            type_name = qml_id_type(src, owner) or owner
            target = qml_type_file(type_name, qml)
            if target:
                scope += [whole(qml[p]) for p in window_scope(target, qml, set())]
        else:
            scope += [(src, f[2], f[3]) for f in src.function(token)]
    return scope


def check_keys(rows, cpp, qml, uses):
    for name, row in sorted(rows.items(), key=lambda kv: kv[1]["number"]):
        for column in ("to_core", "to_window"):
            keys = re.findall(r'"(\w+)":', row[column])
            for token in backticked(row[column]):
                last = token.split("::")[-1]
                if token not in QT_TYPES and not any(re.search(r"\b%s\b" % re.escape(last), s.code)
                                                     for s in cpp.values()):
                    fail("%s: the payload names %s, which does not exist" % (name, token))
            if not keys:
                continue
            core = row.get("core_scope", [])
            window = window_scope_of(name, row["window"], uses, qml)
            for key in keys:
                literal = re.compile(r'"%s"' % re.escape(key))
                member = re.compile(r'[\w)\]]\.%s\b|"%s"' % (re.escape(key), re.escape(key)))
                if not any(literal.search(src.code, start, end) for src, start, end in core):
                    fail("%s: the key \"%s\" is used nowhere in the core's part the row names" % (name, key))
                # A message no page sends or serves (the row says so) has
                # keys on the core's side alone.
                if window and not any(member.search(src.code, start, end) for src, start, end in window):
                    fail("%s: the key \"%s\" is used nowhere in the window's part the row names" % (name, key))
                if not window and (uses.window_sends.get(name) or uses.window_serves.get(name)):
                    fail("%s: the key \"%s\" has no window's part to be looked for in" % (name, key))


def main():
    rows = read_table()
    enum = read_enum()
    cpp = {p: Source(p) for p in list_sources(["src", "components"], (".cpp", ".h"))}
    qml = {p: Source(p) for p in list_sources(["main.qml", "ui"], (".qml", ".js"))}
    if len(cpp) < 10 or len(qml) < 10:
        fail("the sources were not found below %s" % ROOT)
    uses = Uses(cpp, qml)
    check_numbers(rows, enum)
    check_reserved(rows, cpp, qml)
    check_directions(rows, uses)
    check_handlers(rows, uses)
    check_intro(rows, uses, cpp)
    check_window_cells(rows, uses, qml)
    check_core_cells(rows, uses, cpp)
    check_keys(rows, cpp, qml, uses)
    for text in sorted(set(findings), key=findings.index):
        print("FAIL: " + text)
    checked = len(rows)
    print("%s: %d rows checked, %d findings" % (TABLE, checked, len(set(findings))))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

