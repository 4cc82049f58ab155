"""The folder picture of the C++ tree, read from its #include lines, and the rules it keeps.

A folder is a top folder of the tree (`level`, `scenes`, `tests`, ...), except under `platform/`,
where each subfolder (`platform/core`, `platform/render`, ...) counts on its own.
"""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)

# The game layer: these folders reach each other through the managers' `Instance`, so circles
# among them are allowed; `shared` is their leaf and includes nothing of the tree but itself.
GAME_FOLDERS = {"profile", "level", "playfield", "enemies", "menus", "services", "editor"}
LEAF_FOLDER = "shared"
# Backend headers only `platform/` may include.
BACKEND_SYSTEM = re.compile(r"^(SDL[^/]*\.h|box2d/)")
BACKEND_PLATFORM = re.compile(r"^platform/[^/]+/(detail|sdl)/")
# What a public platform header (outside `detail/` and `sdl/`) must not name, in its code.
BACKEND_TYPE = re.compile(r"\b(SDL_[A-Za-z]\w*|b2[A-Z]\w*)")
# Outside `platform/`, only the platform's own tests and the benchmark's bare-Box2D twin reach
# the backends: they test or measure the backend itself.
BACKEND_ALLOWED = (re.compile(r"^tests/platform/"), re.compile(r"^bench/support/BareTwin\.h$"))
# Circles among platform folders that the engine has always had (the core and the folders it
# drives); any other circle between folders is new and fails.
KNOWN_CIRCLES = [
    {"platform/core", "platform/input", "platform/physics"},
    {"platform/host", "platform/render", "platform/ui"},
]


def folder_of(path):
    """The folder a repository-relative path belongs to."""
    parts = Path(path).parts
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def sources(root=ROOT):
    """Every C++ source of the tree, as repository-relative paths."""
    skip = {"build", "build-web", "build-sanitized", "build-fuzz", "node_modules", ".git"}
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root)
        if rel.parts and rel.parts[0].startswith("build"):
            continue
        if skip.intersection(rel.parts) or path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        yield rel.as_posix()


def includes(root=ROOT):
    """(file, kind, included) for every #include line; kind is '"' or '<'."""
    for rel in sources(root):
        text = (root / rel).read_text(encoding="utf-8", errors="replace")
        for kind, name in INCLUDE.findall(text):
            yield rel, kind, name


def folder_edges(root=ROOT):
    """{folder: {included folder: [(file, included header), ...]}} over the tree's own headers."""
    edges = {}
    for rel, kind, name in includes(root):
        if kind != '"' or not (root / name).is_file():
            continue
        source, target = folder_of(rel), folder_of(name)
        if source != target:
            edges.setdefault(source, {}).setdefault(target, []).append((rel, name))
    return edges


def circles(edges):
    """The strongly connected sets of two or more folders (Tarjan), each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    nodes = sorted(set(edges) | {t for targets in edges.values() for t in targets})

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, {})):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in nodes:
        if node not in index:
            visit(node)
    return sorted(found)


def problems(root=ROOT):
    """One text per broken layering rule."""
    found = []
    for rel, kind, name in includes(root):
        folder = folder_of(rel)
        inside_platform = folder.startswith("platform")
        if inside_platform and kind == '"' and (root / name).is_file() and not name.startswith("platform/"):
            found.append(f"{rel}: the engine layer includes the game's {name}")
        if folder == LEAF_FOLDER and kind == '"' and (root / name).is_file() and folder_of(name) != LEAF_FOLDER:
            found.append(f"{rel}: the shared leaf includes {name}")
        backend = (kind == "<" and BACKEND_SYSTEM.match(name)) or BACKEND_PLATFORM.match(name)
        if backend and not inside_platform and not any(p.match(rel) for p in BACKEND_ALLOWED):
            found.append(f"{rel}: includes the backend header {name}, which only platform/ may")
    for rel in sources(root):
        if rel.startswith("platform/") and rel.endswith(".h") and not BACKEND_PLATFORM.match(rel):
            code = re.sub(r"//.*", "", (root / rel).read_text(encoding="utf-8", errors="replace"))
            for name in sorted(set(BACKEND_TYPE.findall(code))):
                found.append(f"{rel}: a public platform header names the backend type {name}")
    for circle in circles(folder_edges(root)):
        members = set(circle)
        if members <= GAME_FOLDERS or any(members <= known for known in KNOWN_CIRCLES):
            continue
        found.append("a circle of includes between folders: " + " -> ".join(circle))
    return found
