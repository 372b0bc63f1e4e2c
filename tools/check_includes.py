#!/usr/bin/env python3
"""Fails when an #include crosses a folder edge that tools/include_edges.txt does not allow.

Usage: tools/check_includes.py [source root]   (exit 0 clean, 1 faults, 2 a bad table)
"""
import re
import sys
from pathlib import Path

SOURCE_DIRS = ["engine", "netproto", "core", "profile", "vehicle", "world", "race", "localization", "menus",
               "services", "multiplayer", "content", "app", "tools", "bench", "tests"]
SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
EDGE = re.compile(r"^(\S+)\s*->\s*(\S+)\s*:\s*(\S.*)$")
LIB = re.compile(r"^lib\s+(\S+)\s*->\s*([^:]+):\s*(\S.*)$")
# Headers that belong to a platform library or the system; game folders reach them only
# through the engine, so each needs a "lib" line naming who may include it.
GUARDED = re.compile(r"^(sqlite3|curl/|png|SDL|GL/|AL/|unistd|sys/|spawn|poll|fcntl|netinet/|"
                     r"arpa/|dlfcn|pthread|cxxabi|nlohmann/|X11/|EGL/|vulkan/|epoxy/|ft2build|freetype/|enet/|"
                     r"bt[A-Z]|Bullet|LinearMath/)")


def read_table(path):
    edges, libs, faults = {}, [], []
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        lib = LIB.match(line)
        edge = EDGE.match(line)
        if lib:
            libs.append((lib.group(1), set(lib.group(2).split())))
        elif edge:
            edges.setdefault(edge.group(1), set()).add(edge.group(2))
        else:
            faults.append(f"{path.name}:{number}: neither an edge nor a lib line (each needs a reason)")
    return edges, libs, faults


def find_cycle(edges):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return trail + [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [node])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [])
            if found:
                return found[found.index(found[-1]):]
    return None


# Sub-folders that the table names as folders of their own ("multiplayer/gameservice").
SUBFOLDERS = set()


def folder_of(rel):
    parts = rel.parts
    if parts[0] == "tests":
        return "tests/engine" if len(parts) > 2 and parts[1] == "engine" else "tests"
    # The deepest sub-folder the table names ("engine/physics/bullet") holds the file.
    for depth in range(len(parts) - 1, 1, -1):
        if "/".join(parts[:depth]) in SUBFOLDERS:
            return "/".join(parts[:depth])
    return parts[0]


def target_of(root, source, name):
    """The folder a quoted include lands in, or None for a file beside the includer."""
    for base in (root, root / "tests"):
        if (base / name).is_file():
            return folder_of((base / name).relative_to(root))
    if (source.parent / name).is_file():
        return None
    first = name.split("/")[0]
    return first if "/" in name and first in SOURCE_DIRS else None


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    table = root / "tools" / "include_edges.txt"
    edges, libs, faults = read_table(table)
    SUBFOLDERS.update(node for pair in edges.items() for node in (pair[0], *pair[1])
                      if "/" in node and not node.startswith("tests/"))
    cycle = find_cycle(edges)
    if cycle:
        faults.append(f"{table.name}: the allowed edges form a cycle: {' -> '.join(cycle)}")
    if faults:
        print("\n".join(faults))
        return 2

    seen = {}
    for top in SOURCE_DIRS:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in SUFFIXES or not source.is_file():
                continue
            rel = source.relative_to(root)
            here = folder_of(rel)
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, name = m.groups()
                close = ">" if kind == "<" else '"'
                where = f"{rel}:{number}: #include {kind}{name}{close}"
                if kind == "<":
                    if not GUARDED.match(name):
                        continue
                    allowed = [who for prefix, who in libs if name.startswith(prefix)]
                    if not allowed:
                        faults.append(f"{where}: no lib line names this library")
                    elif not any(here in who for who in allowed):
                        faults.append(f"{where}: {here}/ may not use this library (only "
                                      f"{', '.join(sorted(set().union(*allowed)))})")
                    continue
                there = target_of(root, source, name)
                if there is None or there == here:
                    continue
                seen.setdefault(here, set()).add(there)
                if there not in edges.get(here, set()):
                    faults.append(f"{where}: {here} -> {there} is not an allowed edge")
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} include(s) cross a folder edge that {table.name} does not allow")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
