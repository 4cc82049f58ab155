"""Level files: where they live, how they are written and read, and what kind
of level each one is."""

import json
from pathlib import Path

from geometry import BOMB, HEXAGON_HP, UNBREAKABLE

LEVEL_COUNT = 200
STAR_TIME = 180
LEVEL_DIR = Path(__file__).resolve().parents[2] / "resources" / "Leveller"


def level_path(number, folder=LEVEL_DIR):
    return Path(folder) / f"{number}.json"


def scheduled_kind(number):
    """A boss closes every tenth level; every seventh level that is not a boss level is a hexagon level."""
    if number % 10 == 0:
        return "boss"
    if number % 7 == 0:
        return "hexagon"
    return "block"


def box_kind(box):
    """What the level builder makes of a box, tested in its order."""
    if box.get("renk") == BOMB:
        return "bomb"
    if box.get("can") == HEXAGON_HP:
        return "hexagon"
    if box.get("renk") == UNBREAKABLE:
        return "unbreakable"
    return "block"


def level_kind(level):
    """The goal the level builder would give the level."""
    if any("boss" in (mob.get("name") or "") for mob in level.get("Mobs") or []):
        return "boss"
    if any(box_kind(box) == "hexagon" for box in level.get("kutulars") or []):
        return "hexagon"
    return "block"


def signature(level):
    """What makes a layout: columns, where each kind of box stands, where mobs start."""
    boxes = sorted((round(b["x"], 3), round(b["y"], 3), box_kind(b)) for b in level.get("kutulars") or [])
    mobs = sorted((m.get("name") or "", round(m["x"], 2), round(m["y"], 2)) for m in level.get("Mobs") or [])
    return level.get("scale"), tuple(boxes), tuple(mobs)


def dumps(level):
    """Level text with the members in file order, one box or mob per line."""
    def member(name, items):
        if not items:
            return f'  "{name}": [],\n'
        body = ",\n    ".join(json.dumps(item, ensure_ascii=False) for item in items)
        return f'  "{name}": [\n    {body}\n  ],\n'
    return ("{\n" + member("kutulars", level["kutulars"]) + member("Mobs", level["Mobs"])
            + f'  "time": {level["time"]},\n  "scale": {level["scale"]}\n}}\n')


def load(number, folder=LEVEL_DIR):
    with open(level_path(number, folder), encoding="utf-8") as f:
        return json.load(f)
