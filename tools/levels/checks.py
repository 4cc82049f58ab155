"""Rules every level file keeps, one problem text per broken rule."""

from collections import Counter

import geometry as g
from levelfile import box_kind, level_kind, scheduled_kind, signature

TUTORIAL_LAST = 5
TUTORIAL_MAX_BLOCKS = 30
FIRST_MOB_LEVEL = 11
BOSS_SIDE_ROOM = 1.0


def check_level(n, level):
    """Problems of one level file's content."""
    if not isinstance(level, dict):
        return ["not a JSON object"]
    problems = _members(level)
    if problems:
        return problems
    scale = level["scale"]
    cells, problems = _boxes(scale, level["kutulars"])
    problems += _hexagon_room(cells)
    problems += _mobs(n, scale, level.get("Mobs") or [], level["kutulars"])
    problems += _goal(n, level)
    if n <= TUTORIAL_LAST:
        problems += _tutorial(level)
    problems += [f"box at column {c}, row {r} cannot be reached past unbreakable blocks"
                 for c, r in g.unreachable(scale, cells)]
    if level_kind(level) == "block":
        problems += _shadows(cells)
    return problems


def well_formed(level):
    """The members are there with the right types, so the set rules can read them."""
    return isinstance(level, dict) and not _members(level)


def check_set(levels):
    """Problems of the set as a whole; levels maps number to file content."""
    problems = []
    colours = {b.get("renk") for level in levels.values() for b in level["kutulars"]
               if box_kind(b) == "block"}
    problems += [f"colour {c} is used by no level" for c in g.COLOURS if c not in colours]
    mobs = [m for level in levels.values() for m in level.get("Mobs") or []]
    names = {m.get("name") for m in mobs}
    problems += [f"no level has a {name}" for name in g.MOB_NAMES + g.BOSS_NAMES if name not in names]
    rockets = {m.get("tip", 0) >= 1 for m in mobs if m.get("name") == "Roketli"}
    if rockets != {True, False}:
        problems.append("Roketli mobs do not use both tip kinds (horizontal 1, vertical -1)")
    first = {}
    for n in sorted(levels):
        key = signature(levels[n])
        if key in first:
            problems.append(f"level {n}: same layout as level {first[key]}")
        first.setdefault(key, n)
    return problems


def _members(level):
    problems = []
    if not isinstance(level.get("kutulars"), list):
        problems.append("kutulars missing")
    if not isinstance(level.get("Mobs", []), (list, type(None))):
        problems.append("Mobs is not a list")
    if not isinstance(level.get("time"), int):
        problems.append("time missing")
    if level.get("scale") not in g.SCALES:
        problems.append(f"scale {level.get('scale')} is not 11 to 20")
    return problems


def _boxes(scale, boxes):
    """Grid cells of the boxes by kind, and the problems of their placement."""
    cells, problems = {}, []
    rows = g.row_count(scale)
    for i, box in enumerate(boxes, 1):
        kind = box_kind(box)
        where = f"box {i} at ({box.get('x')}, {box.get('y')})"
        if kind == "block" and (box.get("can") not in (1, 2, 3) or box.get("renk") not in g.COLOURS):
            problems.append(f"{where}: block needs can 1 to 3 and a colour name, has {box.get('can')}, {box.get('renk')}")
        if not all(isinstance(box.get(k), (int, float)) for k in ("x", "y")):
            problems.append(f"{where}: position is not a number")
            continue
        cell = g.cell_of(scale, box["x"], box["y"])
        if cell is None:
            problems.append(f"{where}: off the grid of {scale} columns")
            continue
        c, r = cell
        if not 0 <= c < scale:
            problems.append(f"{where}: outside the walls")
        elif r < 0:
            problems.append(f"{where}: above the first row")
        elif r >= rows:
            problems.append(f"{where}: in the clear band above the paddle (row {r}, last allowed {rows - 1})")
        elif cell in cells:
            problems.append(f"{where}: overlaps another box")
        else:
            cells[cell] = "block" if kind == "bomb" else kind
    return cells, problems


def _shadows(cells):
    """In a block level an unbreakable block never stands under a breakable one: throws from
    below would be sent back and the last blocks of the level hidden behind it."""
    return [f"unbreakable block at column {c}, row {r} stands under a breakable block"
            for (c, r), kind in sorted(cells.items()) if kind == "unbreakable"
            and any(cells.get((c, k)) == "block" for k in range(r))]


def _hexagon_room(cells):
    problems = []
    for (c, r), kind in sorted(cells.items()):
        if kind != "hexagon":
            continue
        crowded = [(c + dc, r + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1)
                   if (dc or dr) and (c + dc, r + dr) in cells]
        if crowded or r == 0:
            problems.append(f"hexagon at column {c}, row {r} has no room around it")
    return problems


def _mobs(n, scale, mobs, boxes):
    problems = []
    rects = []
    box_rects = [g.cell_rect(scale, *g.cell_of(scale, b["x"], b["y"]))
                 for b in boxes if isinstance(b.get("x"), (int, float)) and isinstance(b.get("y"), (int, float))
                 and g.cell_of(scale, b["x"], b["y"]) is not None]
    for mob in mobs:
        name = mob.get("name")
        where = f"{name} at ({mob.get('x')}, {mob.get('y')})"
        if name not in g.MOB_NAMES + g.BOSS_NAMES:
            problems.append(f"{where}: unknown mob name")
            continue
        if not isinstance(mob.get("tip"), int):
            problems.append(f"{where}: tip is not a whole number")
        if name in g.BOSS_NAMES:
            rect = g.boss_rect(scale, mob["x"], mob["y"])
            bottom, top = g.boss_band(scale, mob["y"])
            if rect[0] < -g.HALF_WIDTH + BOSS_SIDE_ROOM or rect[2] > g.HALF_WIDTH - BOSS_SIDE_ROOM:
                problems.append(f"{where}: no room to patrol beside the boss")
            if rect[3] > g.ROW_LINE or bottom < g.FLOOR_Y:
                problems.append(f"{where}: boss does not fit between the top wall and the paddle band")
            if any(b[1] < top and b[3] > bottom for b in box_rects):
                problems.append(f"{where}: a box stands in the boss's patrol band")
        else:
            if n < FIRST_MOB_LEVEL:
                problems.append(f"{where}: mobs appear from level {FIRST_MOB_LEVEL} on")
            rect = g.mob_rect(scale, mob["x"], mob["y"])
            if not g.inside_field(rect):
                problems.append(f"{where}: outside the field or in the band above the paddle")
            if any(g.rects_overlap(rect, b) for b in box_rects):
                problems.append(f"{where}: overlaps a box")
        if any(g.rects_overlap(rect, other) for other in rects):
            problems.append(f"{where}: overlaps another mob")
        rects.append(rect)
    return problems


def _goal(n, level):
    kind, wanted = level_kind(level), scheduled_kind(n)
    problems = [] if kind == wanted else [f"is a {kind} level, should be a {wanted} level"]
    kinds = Counter(box_kind(b) for b in level["kutulars"])
    if kind == "block" and kinds["block"] + kinds["bomb"] == 0:
        problems.append("block level without blocks")
    return problems


def _tutorial(level):
    problems = []
    boxes = level["kutulars"]
    if any(box_kind(b) != "block" or b.get("can") != 1 for b in boxes):
        problems.append("tutorial level holds more than blocks of 1 hit point")
    if len(boxes) > TUTORIAL_MAX_BLOCKS:
        problems.append(f"tutorial level has {len(boxes)} blocks, at most {TUTORIAL_MAX_BLOCKS}")
    if level.get("Mobs"):
        problems.append("tutorial level has mobs")
    return problems
