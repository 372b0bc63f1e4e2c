#!/usr/bin/env python3
"""Fails when an #include crosses a folder edge that tools/include_edges.txt does not allow, when
a project header is reached in a way that hides the edge it crosses, or when the table allows an
edge that no include crosses.

Usage: tools/check_includes.py [source root]   (exit 0 clean, 1 faults, 2 a bad table)
"""
import os
import re
import sys
from pathlib import Path

SOURCE_DIRS = ["engine", "netproto", "server", "core", "profile", "vehicle", "world", "race", "localization", "menus",
               "services", "multiplayer", "content", "app", "tools", "bench", "tests"]
SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
EDGE = re.compile(r"^(\S+)\s*->\s*(\S+)\s*:\s*(\S.*)$")
LIB = re.compile(r"^lib\s+(\S+)\s*->\s*([^:]+):\s*(\S.*)$")
ONLY = re.compile(r"^only\s+(\S+)\s*->\s*([^:]+):\s*(\S.*)$")
# Headers that belong to a platform library or the system; game folders reach them only
# through the engine, so each needs a "lib" line naming who may include it.
GUARDED = re.compile(r"^(sqlite3|curl/|png|SDL|GL/|AL/|unistd|sys/|spawn|poll|fcntl|netinet/|"
                     r"arpa/|dlfcn|pthread|cxxabi|nlohmann/|X11/|EGL/|vulkan/|epoxy/|ft2build|freetype/|enet/|"
                     r"bt[A-Z]|Bullet|LinearMath/|sodium|ifaddrs|net/|libnotify/|glib)")


def read_table(path):
    edges, libs, only, faults = {}, [], {}, []
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        lib = LIB.match(line)
        edge = EDGE.match(line)
        narrow = ONLY.match(line)
        if narrow:
            only.setdefault(narrow.group(1).rstrip("/"), set()).update(narrow.group(2).split())
        elif lib:
            libs.append((lib.group(1), set(lib.group(2).split())))
        elif edge:
            edges.setdefault(edge.group(1), {})[edge.group(2)] = number
        else:
            faults.append(f"{path.name}:{number}: neither an edge nor a lib line (each needs a reason)")
    return edges, libs, only, faults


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


def resolved(root, source, name):
    """The project file (from the root) a quoted include reaches, found where the compiler looks
    first (beside the includer, then the project's root, then the tests' root), or None when it
    names no project file."""
    for base in (source.parent, root, root / "tests"):
        path = Path(os.path.normpath(base / name))
        if path.is_file():
            try:
                return path.relative_to(root)
            except ValueError:
                return None
    return None


def narrowed(only, rel, path):
    """Whether an "only" line keeps the file at rel from including path."""
    for prefix, allowed in only.items():
        if rel.as_posix().startswith(prefix + "/") and not path.startswith(prefix + "/"):
            if not any(path == a or path.startswith(a.rstrip("/") + "/") for a in allowed):
                return prefix
    return None


def main():
    root = Path(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent))
    table = root / "tools" / "include_edges.txt"
    edges, libs, only, faults = read_table(table)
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
                    # The project's root is an include path, so a project header compiles in
                    # angle brackets too; it is written in quotes, where the check sees it.
                    if name.split("/")[0] in SOURCE_DIRS or (root / name).is_file():
                        faults.append(f'{where}: a project header in angle brackets; write "{name}"')
                        continue
                    if not GUARDED.match(name):
                        continue
                    allowed = [who for prefix, who in libs if name.startswith(prefix)]
                    if not allowed:
                        faults.append(f"{where}: no lib line names this library")
                    elif not any(here in who for who in allowed):
                        faults.append(f"{where}: {here}/ may not use this library (only "
                                      f"{', '.join(sorted(set().union(*allowed)))})")
                    continue
                target = resolved(root, source, name)
                if target is None:
                    continue
                path = target.as_posix()
                prefix = narrowed(only, rel, path)
                if prefix:
                    faults.append(f"{where}: files in {prefix}/ may include only "
                                  f"{', '.join(sorted(only[prefix]))}")
                there = folder_of(target)
                if there == here:
                    continue
                if ".." in Path(name).parts:
                    # A path that climbs out of the folder hides the edge it crosses.
                    faults.append(f'{where}: climbs out of {here} into {there}; write "{path}"')
                    continue
                seen.setdefault(here, set()).add(there)
                if there not in edges.get(here, {}):
                    faults.append(f"{where}: {here} -> {there} is not an allowed edge")
    # An allowed edge that nothing crosses is a hole: the next include across it would pass
    # unread. An edge lands with the code that uses it.
    unused = sorted((number, here, there) for here, theres in edges.items() for there, number in theres.items()
                    if there not in seen.get(here, set()))
    for number, here, there in unused:
        faults.append(f"{table.name}:{number}: {here} -> {there} is allowed but no include crosses it; "
                      "drop the line until code needs it")
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} fault(s): includes crossing folder edges that {table.name} does not allow, "
              "written so as to hide the edge, or edges nothing uses")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
