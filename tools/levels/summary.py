"""Numbers of the level set by decade, for the generator's report and the README."""

from collections import Counter

from levelfile import box_kind, level_kind


def level_numbers(level):
    boxes = level["kutulars"]
    kinds = Counter(box_kind(b) for b in boxes)
    mobs = level.get("Mobs") or []
    return {
        "kind": level_kind(level),
        "scale": level["scale"],
        "blocks": kinds["block"],
        "hp": sum(b["can"] for b in boxes if box_kind(b) == "block"),
        "hp per block": round(sum(b["can"] for b in boxes if box_kind(b) == "block")
                              / max(1, kinds["block"]), 1),
        "bombs": kinds["bomb"],
        "unbreakable": kinds["unbreakable"],
        "hexagons": kinds["hexagon"],
        "mobs": sum(1 for m in mobs if "boss" not in m["name"]),
    }


def _span(values):
    lo, hi = min(values), max(values)
    return str(lo) if lo == hi else f"{lo}-{hi}"


def decade_lines(levels):
    """A markdown table: one row per decade, ranges over its levels; the
    hexagon column counts the hexagon levels only."""
    keys = ("scale", "blocks", "hp", "hp per block", "bombs", "unbreakable", "mobs")
    lines = ["| levels | block hexagon boss | scale | blocks | hit points | hp per block"
             " | bombs | unbreakable | mobs | hexagons |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    for start in range(0, len(levels), 10):
        rows = [level_numbers(level) for level in levels[start:start + 10]]
        kinds = Counter(r["kind"] for r in rows)
        hexagons = [r["hexagons"] for r in rows if r["kind"] == "hexagon"]
        cells = [_span([r[k] for r in rows]) for k in keys] + [_span(hexagons) if hexagons else "-"]
        lines.append(f"| {start + 1}-{start + 10} | {kinds['block']} {kinds['hexagon']} {kinds['boss']} | "
                     + " | ".join(cells) + " |")
    return lines
