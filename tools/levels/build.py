"""Turns the curve's plan for a level into its boxes and mobs."""

import math

import curve
import geometry as g
import pace
import patterns
from levelfile import LEVEL_COUNT, STAR_TIME, scheduled_kind, signature

ROUND_SHAPES = ("bullseye", "rings", "disc")
CROWNS = ("stripes", "castle", "dots", "checkerboard", "zigzag", "brick wall", "rain", "waves")


ATTEMPTS = 60


def build_all():
    """All levels in order; each layout differs from every earlier one."""
    seen, levels = set(), []
    for n in range(1, LEVEL_COUNT + 1):
        for attempt in range(ATTEMPTS):
            level = build(n, attempt)
            if level is not None and signature(level) not in seen:
                break
        else:
            raise SystemExit(f"level {n}: no plan fits the field")
        seen.add(signature(level))
        levels.append(level)
    return levels


class Layout:
    """Cells of one level: (col, row) -> [kind, region]."""

    def __init__(self, scale):
        self.scale = scale
        self.cells = {}
        self.mobs = []
        self.ladder = None  # hit points by region, once the plan has chosen them

    def add(self, cells, left=0, top=0, kind="block"):
        for (c, r), region in cells.items():
            self.cells[(c + left, r + top)] = [kind, region]

    def mirror(self, c):
        return self.scale - 1 - c

    def kinds(self):
        return {cell: ("block" if kind == "bomb" else kind) for cell, (kind, _) in self.cells.items()}

    def fits(self):
        rows = g.row_count(self.scale)
        return all(0 <= c < self.scale and 0 <= r < rows for c, r in self.cells)


def build(n, attempt=0):
    """The level as written to its file, or None when the plan does not fit.
    Later attempts start from another column count, then shift the pattern's
    variant; a shape level goes without mobs after two rounds and without
    unbreakable blocks after three, a picture level gives room as
    PICTURE_ROUNDS says."""
    kind = scheduled_kind(n)
    makers = {"boss": boss_level, "hexagon": hexagon_level, "block": block_level}
    choices = curve.scale_choices(n)
    turn = attempt % len(choices)
    for scale in choices[turn:] + choices[:turn]:
        layout = makers[kind](n, scale, attempt // len(choices))
        if layout is not None and layout.fits() and open_up(layout):
            return to_file(n, layout)
    return None


def canvas_rows(n, scale, name, width, top):
    """Row counts to try for a shape, most first: the curve's height (rounder
    for round shapes), as far as the field allows, then fewer and fewer."""
    rows = round(curve.canvas_height(n) / g.block_height(scale))
    if name in ROUND_SHAPES:
        rows = max(rows, round(width * 0.7 / patterns.ASPECT))
    return range(max(3, min(rows, g.row_count(scale) - top)), 2, -1)


def picture_rows(name):
    """Pixel rows of a "motif:" or "word:" family, or None for a shape."""
    if name.startswith("motif:"):
        return patterns.motif_rows(name[6:])
    if name.startswith("word:"):
        return patterns.motif_rows(name)
    return None


# Ways a picture level gives room when it does not fit, one per round of
# attempts: (keeps mobs, keeps unbreakable blocks, keeps the top channel).
PICTURE_ROUNDS = (
    (True, True, True), (False, True, True), (False, False, True),
    (True, True, False), (False, True, False), (False, False, False),
)


def block_level(n, scale, extra):
    """The largest plan of the level's pattern whose play fits the level's time with its hit
    points lowered by a step at most (a shape's); failing that, with all blocks of 1 hit point;
    or the smallest plan that fits the field."""
    if n in curve.TUTORIALS:
        name, width, rows = curve.TUTORIALS[n]
        layout = Layout(scale)
        cells = patterns.SHAPES[name](width, rows, 0)
        layout.add(cells, (scale - width) // 2, curve.TUTORIAL_TOP)
        return layout
    name = curve.family(n)
    picture = picture_rows(name)
    var = (curve.variant(n) + extra) % 4
    keep_mobs, keep_style, keep_top = (
        PICTURE_ROUNDS[min(extra, len(PICTURE_ROUNDS) - 1)] if picture else (extra < 2, extra < 3, True))
    style = curve.unbreakable_style(n) if keep_style else None
    mobs = curve.mob_kinds(n, curve.mob_count(n) if keep_mobs else 0)
    top = curve.top_gap(n) if keep_top else 0
    plans = picture_cells(n, picture, scale) if picture else shape_cells(n, name, scale, var)
    layouts = []
    for cells in plans:
        if len(cells) < 12:
            break
        layout = place(n, scale, cells, top, style, mobs)
        if layout is not None:
            layouts.append(layout)
    # A picture keeps a fuller form at a little over the level's time, and its shape rather
    # than the strength of its blocks.
    limit = curve.target_seconds(n) * (curve.PICTURE_LEEWAY if picture else 1)
    for weakest in (1,) if picture else (max(curve.hp_ladder(n)) - 1, 1):
        for layout in layouts:
            layout.ladder = hit_ladder(n, layout, limit, weakest)
            if pace.seconds(layout, layout.ladder) <= limit:
                return layout
    return layouts[-1] if layouts else None


def place(n, scale, cells, top, style, mobs):
    """The pattern laid out with its specials: as low under the top gap as the curve's lift
    says, leaving room below for unbreakable blocks and mobs; None when it does not fit. Mobs
    turn balls back sooner the lower they stand, so each mob lifts the pattern and them."""
    height = max(r for _, r in cells) + 1
    free = g.row_count(scale) - top - height - UNBREAKABLE_ROWS.get(style, 0) - (MOB_ROWS if mobs else 0)
    if free < 0:
        return None
    layout = Layout(scale)
    layout.add(cells, 0, top + round(free * curve.lift(n) * max(0.0, 1 - 0.3 * len(mobs))))
    add_bombs(layout, curve.bomb_pairs(n))
    add_unbreakable(layout, style)
    return layout if layout.fits() and place_mobs(layout, mobs) else None


# Rows kept free under a pattern for its unbreakable blocks and for a row of mobs.
UNBREAKABLE_ROWS = {"pegs": 4, "sides": 1}
MOB_ROWS = 5


def picture_cells(n, picture, scale):
    """The picture centred in each form it may take, most blocks first; with a frame on wide
    fields late on; nothing when it is too big for the field."""
    width, rows = patterns.picture_size(picture)
    if (scale - width) % 2 or rows > g.row_count(scale):
        return
    for form in patterns.PICTURE_FORMS:
        cells = patterns.picture(picture, scale, rows, form)
        if n > 90 and scale - width >= 6:
            yield {**cells, **frame(scale, width, rows)}
        yield cells


def shape_cells(n, name, scale, var):
    """The shape centred, at the curve's height and the full width, then smaller in both
    directions so that it keeps its proportions, and at each size with fewer rows."""
    full = scale - 2 if var == 3 and n > 30 else scale
    for size in SHAPE_SIZES:
        width = max(5, full - 2 * round(full * (1 - size) / 2))
        tallest = max(3, round(canvas_rows(n, scale, name, width, 0)[0] * size))
        for rows in range(tallest, max(2, round(tallest * 0.6)) - 1, -1):
            cells = patterns.SHAPES[name](width, rows, var)
            yield {(c + (scale - width) // 2, r): v for (c, r), v in cells.items()}


SHAPE_SIZES = (1.0, 0.9, 0.8, 0.7, 0.6, 0.5)


def frame(scale, width, rows):
    """Two mirrored columns of blocks beside a picture, one column apart from it."""
    left = (scale - width) // 2 - 2
    return {(c, r): 3 for c in (left, scale - 1 - left) for r in range(rows) if r % 4 != 3}


def hexagon_level(n, scale, extra):
    """Hexagons sit in nests of blocks open at the bottom; later nests get
    unbreakable roofs and then walls, so the way in is from below or the side.
    A level takes all the hexagons its plan asks for or does not fit; mobs
    need five rows under the nests."""
    reserve = 5 if n > 10 else 0
    rows_free = g.row_count(scale) - reserve
    count = curve.hexagon_count(n)
    spots = hexagon_spots(scale, count, rows_free, (curve.variant(n) + extra) % 2, extra // 2)
    if len(spots) < count:
        return None
    layout = Layout(scale)
    # Before nests get roofs their side walls stop short of the top, so a ball finds its way in
    # at the side as well as from below.
    short = n < 50
    for hc, hr in spots:
        region = hr // NEST_ROWS
        for dc in range(-2, 3):
            for dr in range(-3, 4):
                edge = (abs(dc) == 2 and (not short or dr >= -1)) or abs(dr) == 3
                opening = dr == 3 and abs(dc) <= (1 if n < 100 else 0)
                if edge and not opening:
                    kind = "block"
                    if (n >= 50 and dr == -3) or (n >= 120 and abs(dc) == 2 and dr <= 0):
                        kind = "unbreakable"
                    layout.cells[(hc + dc, hr + dr)] = [kind, region]
        layout.cells[(hc, hr)] = ["hexagon", 0]
    add_bombs(layout, curve.bomb_pairs(n) // 2)
    if n > 10 and not place_mobs(layout, curve.mob_kinds(n, min(2, curve.mob_count(n)))):
        return None
    return layout


NEST_ROWS = 8


def hexagon_spots(scale, count, rows_free, var, drop=0):
    """Centres of symmetric rows of nests (5 columns by 7 rows each); a row holds
    a mirrored pair, a pair and a centre nest on wide odd fields, or a centre nest.
    `drop` lowers the nests by that many rows, for another layout of the same plan."""
    odd = scale % 2 == 1
    pair_col = (scale - 1) // 2 - 3 - (scale - 11) // 4
    wide_col = (scale - 1) // 2 - 6
    rows = []
    while count > 0 and (len(rows) + 1) * NEST_ROWS - 1 + drop <= rows_free:
        if count >= 3 and odd and scale >= 17:
            rows.append([wide_col, (scale - 1) // 2, scale - 1 - wide_col])
        elif count >= 2 or not odd:
            rows.append([pair_col, scale - 1 - pair_col])
        else:
            rows.append([(scale - 1) // 2])
        count -= len(rows[-1])
    if var:
        rows.reverse()
    return [(c, 3 + drop + NEST_ROWS * i) for i, cols in enumerate(rows) for c in cols]


def boss_level(n, scale, extra):
    layout = Layout(scale)
    h = g.block_height(scale)
    boss_world_y = curve.boss_height(n)
    crown_rows = int((g.ROW_LINE - boss_world_y - g.BOSS_BAND_HALF) / h)
    if n > 10:
        name = CROWNS[(n // 10 + extra) % len(CROWNS)]
        layout.add(patterns.SHAPES[name](scale, crown_rows, curve.variant(n) + extra))
        add_bombs(layout, curve.bomb_pairs(n) // 2)
    boss_y = round(g.file_y(scale, boss_world_y), 4)
    layout.mobs.append({"name": curve.boss_name(n), "tip": 0, "x": 0.0, "y": boss_y})
    helpers = curve.mob_kinds(n, max(0, curve.mob_count(n) - 1)) if n >= 30 else []
    if not place_mobs(layout, helpers, below=boss_world_y - g.BOSS_HALF_HEIGHT):
        return None
    return layout


def add_bombs(layout, pairs):
    """Bombs in pairs, mirrored, where blocks crowd most so a blast does much."""
    def crowd(cell):
        c, r = cell
        return sum(layout.cells.get((c + dc, r + dr), [""])[0] == "block"
                   for dc in (-1, 0, 1) for dr in (-1, 0, 1))
    centre = (layout.scale - 1) / 2
    candidates = sorted(
        (cell for cell, (kind, _) in layout.cells.items()
         if kind == "block" and cell[0] <= centre
         and layout.cells.get((layout.mirror(cell[0]), cell[1]), [""])[0] == "block"),
        key=lambda cell: (-crowd(cell), cell[1], abs(cell[0] - centre)))
    placed = []
    for c, r in candidates:
        if len(placed) >= pairs:
            break
        if all(abs(c - pc) >= 3 or abs(r - pr) >= 5 for pc, pr in placed):
            placed.append((c, r))
            layout.cells[(c, r)][0] = "bomb"
            layout.cells[(layout.mirror(c), r)][0] = "bomb"


def add_unbreakable(layout, style):
    """Unbreakable blocks that turn throws aside but never stand under a breakable block, so
    none is hidden from below: a roof over the pattern (a cave between the two), walls beside
    it, or single pegs in its open columns."""
    if style is None:
        return
    scale = layout.scale
    cols = [c for c, _ in layout.cells]
    rows = [r for _, r in layout.cells]
    left, right, top, bottom = min(cols), max(cols), min(rows), max(rows)
    spots = []
    if style == "roof" and top >= 2:
        quarter = (right - left) // 4
        spots = [(c, top - 2) for c in range(left + quarter, right - quarter + 1)]
    elif style == "sides":
        spots = [(c, r) for c in (left - 2, right + 2) for r in range(top, bottom + 2)]
    elif style == "pegs":
        spots = [(c, bottom + 2 + (c // 2) % 2) for c in range(0, scale, 2)]
    for c, r in spots:
        pair = (c, layout.mirror(c))
        if all(0 <= col < scale and r >= 0 and layout.cells.get((col, r), ["block"])[0] == "block"
               and not any(layout.cells.get((col, k), [""])[0] in ("block", "bomb") for k in range(r))
               for col in pair):
            for col in pair:
                layout.cells[(col, r)] = ["unbreakable", 0]


def open_up(layout):
    """Removes unbreakable blocks, mirrored, until every breakable cell can be
    reached; False when something stays out of reach without them."""
    while True:
        missing = g.unreachable(layout.scale, layout.kinds())
        if not missing:
            return True
        c0, r0 = missing[0]
        walls = [cell for cell, (kind, _) in layout.cells.items() if kind == "unbreakable"]
        if not walls:
            return False
        c, r = min(walls, key=lambda cell: (abs(cell[0] - c0) + abs(cell[1] - r0), cell))
        for col in (c, layout.mirror(c)):
            layout.cells.pop((col, r), None)


def place_mobs(layout, kinds, below=None):
    """Puts mobs in a row under the blocks (and under `below`, a world y), as
    high as they fit; False when they do not fit above the floor."""
    if not kinds:
        return True
    scale = layout.scale
    h = g.block_height(scale)
    m = g.mob_half_size(scale)
    # A pair keeps to the sides, leaving the middle of the field, where the ball mostly goes, open.
    xs = {1: [0.0], 2: [-3.7, 3.7], 3: [0.0, -3.7, 3.7]}[len(kinds)]
    rects = [g.cell_rect(scale, c, r) for c, r in layout.cells]
    top = min([rect[1] for rect in rects] + [g.ROW_LINE] + ([below] if below is not None else []))
    # A block height keeps mobs off the blocks. Under a boss the gap may shrink
    # to nothing where the floor leaves less: the boss's body is taken larger
    # than it is drawn.
    gap = min(h, top - 2 * m - g.FLOOR_Y - 1e-3) if below is not None else h
    if gap < 0:
        return False
    y = top - gap - m
    while y - m >= g.FLOOR_Y:
        spots = [g.mob_rect(scale, x, g.file_y(scale, y), gap) for x in xs]
        if all(g.inside_field(g.mob_rect(scale, x, g.file_y(scale, y))) for x in xs) and not any(
                g.rects_overlap(s, rect) for s in spots for rect in rects):
            for (name, tip), x in zip(kinds, xs):
                layout.mobs.append({"name": name, "tip": tip, "x": x, "y": round(g.file_y(scale, y), 4)})
            return True
        y -= h / 2
    return False


def hit_ladder(n, layout, limit, weakest=1):
    """The curve's hit point ladder, lowered a step at a time while the level takes longer than
    `limit` seconds, as long as its strongest blocks keep `weakest` hit points."""
    ladder = curve.hp_ladder(n)
    while max(ladder) > max(1, weakest) and pace.seconds(layout, ladder) > limit:
        ladder = tuple(max(1, hp - 1) for hp in ladder)
    return ladder


def to_file(n, layout):
    scale = layout.scale
    colours = curve.palette(n, curve.family(n) if scheduled_kind(n) == "block" and n > 5 else "")
    ladder = layout.ladder or hit_ladder(n, layout, curve.target_seconds(n))
    boxes = []
    for (c, r), (kind, region) in sorted(layout.cells.items(), key=lambda item: (item[0][1], item[0][0])):
        colour = colours[region % len(colours)]
        box = {"x": g.column_x(scale, c), "y": g.row_y(scale, r)}
        if kind == "block":
            box.update(can=ladder[region % len(ladder)], renk=colour)
        elif kind == "bomb":
            box.update(can=1, renk=g.BOMB)
        elif kind == "unbreakable":
            box.update(can=1, renk=g.UNBREAKABLE)
        else:
            box.update(can=g.HEXAGON_HP, renk=colour)
        boxes.append(box)
    return {"kutulars": boxes, "Mobs": layout.mobs, "time": STAR_TIME, "scale": scale}
