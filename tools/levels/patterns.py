"""Block patterns on a canvas of C columns and R rows.

Every pattern returns {(col, row): region}; the region picks a block's colour
and hit points, so colour follows rows, bands, rings or motif parts. Shapes are
measured in column widths with rows scaled by the block's height-to-width
ratio, so circles come out round whatever the scale.
"""

import math

from pictures import MOTIFS, word_picture

ASPECT = 5.5 / 10.78


def _coords(C, R, c, r):
    """Centre of a cell relative to the canvas centre, in column widths."""
    return c - (C - 1) / 2, (r - (R - 1) / 2) * ASPECT


def _fill(C, R, region_of):
    cells = {}
    for r in range(R):
        for c in range(C):
            x, y = _coords(C, R, c, r)
            region = region_of(c, r, x, y)
            if region is not None:
                cells[(c, r)] = region
    return cells


def pyramid(C, R, p):
    def region(c, r, x, y):
        half = (r + 1) / R * (C / 2)
        return r * 3 // R if abs(x) < half else None
    return _fill(C, R, region)


def inverted_pyramid(C, R, p):
    def region(c, r, x, y):
        half = (R - r) / R * (C / 2)
        if abs(x) >= half or (p % 2 and r % 3 == 2):
            return None
        return r * 3 // R
    return _fill(C, R, region)


def diamond(C, R, p):
    rx, ry = C / 2, R * ASPECT / 2

    def region(c, r, x, y):
        d = abs(x) / rx + abs(y) / ry
        if d >= 1 or (p % 2 and d < 0.3):
            return None
        return int(d * 4)
    return _fill(C, R, region)


def frames(C, R, p):
    def region(c, r, x, y):
        depth = min(c, C - 1 - c, r // 2, (R - 1 - r) // 2)
        filled = depth % 2 == 0 if p % 2 == 0 else depth % 3 != 1
        return depth // 2 if filled else None
    return _fill(C, R, region)


def _round_radii(C, R):
    """Radii of an ellipse no flatter than 4:3 that fits the canvas."""
    rx, ry = C / 2, R * ASPECT / 2
    return min(rx, ry * 4 / 3), ry


def rings(C, R, p):
    rx, ry = _round_radii(C, R)
    band = 0.24 if p % 2 else 0.17

    def region(c, r, x, y):
        d = math.hypot(x / rx, y / ry)
        if d >= 1:
            return None
        ring = int(d / band)
        return ring // 2 if ring % 2 == 0 else None
    return _fill(C, R, region)


def disc(C, R, p):
    rx, ry = _round_radii(C, R)

    def region(c, r, x, y):
        d = math.hypot(x / rx, y / ry)
        return int(d * 4) if d < 1 else None
    return _fill(C, R, region)


def waves(C, R, p):
    count = 2 + p % 2
    spacing = R / count
    amp = spacing * 0.35

    def region(c, r, x, y):
        for i in range(count):
            mid = spacing * (i + 0.5) + amp * math.sin(x / C * 2 * math.pi * (1 + p % 3 * 0.5))
            if abs(r - mid) < spacing * 0.3:
                return i
        return None
    return _fill(C, R, region)


def chevrons(C, R, p):
    pitch = 3 + p % 2
    up = p % 4 < 2

    def region(c, r, x, y):
        k = r + abs(x) * 0.9 if up else r - abs(x) * 0.9 + C
        return int(k // pitch) % 4 if k % pitch < pitch - 1.5 else None
    return _fill(C, R, region)


def checkerboard(C, R, p):
    size = 1 + p % 2

    def region(c, r, x, y):
        cx, cy = (c + (C % 2 == 0)) // size, r // (2 * size)
        return (cy % 3) if (cx + cy) % 2 == 0 else None
    return _fill(C, R, region)


def stripes(C, R, p):
    pitch = 2 + p % 3

    def region(c, r, x, y):
        if r % pitch == pitch - 1 and r != R - 1:
            return None
        if p % 2 and (c == C // 2 or c == (C - 1) // 2):
            return None
        return (r // pitch) % 4
    return _fill(C, R, region)


def pillars(C, R, p):
    def region(c, r, x, y):
        k = round(abs(x))
        if k % 3 == 1 and p % 2 == 0:
            return None
        if k % 2 == 1 and p % 2 == 1:
            return None
        top = abs(x) * (0.6 if p % 4 >= 2 else -0.6) + (0 if p % 4 >= 2 else C * 0.6)
        return (k // 2) % 3 if r >= min(R - 2, max(0, top * 0.6)) else None
    return _fill(C, R, region)


def cross(C, R, p):
    arm = 1.1 + 0.5 * (p % 2)

    def region(c, r, x, y):
        u, v = x / (C / 2), y / (R * ASPECT / 2)
        on_x = abs(abs(u) - abs(v)) * (C / 2) < arm
        on_plus = p % 4 >= 2 and (abs(x) < arm or abs(r - (R - 1) / 2) < arm)
        return 0 if on_plus else (1 if on_x else None)
    return _fill(C, R, region)


def spiral(C, R, p):
    cells = {}
    grid = [[None] * C for _ in range(R)]
    top, left, bottom, right = 0, 0, R - 1, C - 1
    turn = 0
    while top <= bottom and left <= right:
        for c in range(left, right + 1):
            grid[top][c] = turn
        for r in range(top, bottom + 1):
            grid[r][right] = turn
        if top + 2 <= bottom:
            for c in range(left, right + 1):
                grid[bottom][c] = turn
        if left + 2 <= right:
            for r in range(top + 3, bottom + 1):
                grid[r][left] = turn
        top, left, bottom, right = top + 3, left + 2, bottom - 3, right - 2
        turn += 1
    for r in range(R):
        for c in range(C):
            if grid[r][c] is not None:
                cells[(c if p % 2 == 0 else C - 1 - c, r)] = grid[r][c] % 3
    return cells


def hourglass(C, R, p):
    def region(c, r, x, y):
        v = abs(r - (R - 1) / 2) / (R / 2)
        if abs(x) > v * C / 2 + 0.5:
            return None
        if p % 2 and abs(r - (R - 1) / 2) < 1:
            return None
        return 0 if r < R / 2 else 1
    return _fill(C, R, region)


def zigzag(C, R, p):
    period = 4 + p % 3

    def region(c, r, x, y):
        t = abs((abs(x) % period) - period / 2) / (period / 2)
        for band in range(0, R, 4):
            if band + t * 2 <= r < band + t * 2 + 2:
                return (band // 4) % 3
        return None
    return _fill(C, R, region)


def brick_wall(C, R, p):
    span = 3 + p % 2

    def region(c, r, x, y):
        if r % 3 == 2:
            return None
        course = r // 3
        shift = (course % 2) * (span // 2 + 1)
        k = round(abs(x)) + shift
        return course % 3 if k % (span + 1) != span else None
    return _fill(C, R, region)


def bullseye(C, R, p):
    rx = C / 2
    ry = R * ASPECT / 2
    scale = min(rx, ry)

    def region(c, r, x, y):
        d = math.hypot(x, y) / scale
        if d >= 1:
            return None
        ring = int(d * 5)
        return ring if ring % 2 == 0 or (p % 2 and ring == 3 and abs(x) < 1) else None
    return _fill(C, R, region)


def concentric_diamonds(C, R, p):
    rx, ry = C / 2, R * ASPECT / 2

    def region(c, r, x, y):
        d = abs(x) / rx + abs(y) / ry
        if d >= 1.1:
            return None
        ring = int(d * 5)
        return ring // 2 if ring % 2 == 0 else None
    return _fill(C, R, region)


def stairs(C, R, p):
    step = 2 + p % 2

    def region(c, r, x, y):
        k = int(abs(x)) // step
        level = R - 1 - k * step * (1 if p % 4 < 2 else -1)
        if p % 4 >= 2:
            level = k * step + step
        return (k % 3) if r <= level and r >= level - step * 2 else None
    return _fill(C, R, region)


def dots(C, R, p):
    def region(c, r, x, y):
        col = round(abs(x))
        if p % 2 == 0:
            return (r // 3) % 3 if col % 2 == 0 and r % 3 != 2 else None
        return (col // 2) % 3 if (col + r // 2) % 2 == 0 and r % 2 == 0 else None
    return _fill(C, R, region)


def castle(C, R, p):
    def region(c, r, x, y):
        k = round(abs(x))
        tower = k >= C // 2 - 2 or (p % 2 and k <= 1)
        if r < 2:
            return 0 if tower and k % 2 == (C // 2) % 2 else None
        if r < 4:
            return 0 if tower or k % 2 == 0 and r == 3 else None
        if tower:
            return 0
        return 1 if not (k <= 1 and r >= R - 4) else None
    return _fill(C, R, region)


def lattice(C, R, p):
    pitch = 3 + p % 2

    def region(c, r, x, y):
        k = round(abs(x))
        on_col = k % pitch == 0
        on_row = r % (pitch * 2 - 2) == 0
        if on_col and on_row:
            return 0
        return 1 if on_col or on_row else None
    return _fill(C, R, region)


def bowtie(C, R, p):
    def region(c, r, x, y):
        v = abs(r - (R - 1) / 2) / (R / 2)
        u = abs(x) / (C / 2)
        if v > u + 0.05:
            return None
        return int(u * 3) if not (p % 2 and u < 0.2) else None
    return _fill(C, R, region)


def rain(C, R, p):
    def region(c, r, x, y):
        k = round(abs(x))
        phase = (k * (2 + p % 2)) % 5
        return (k // 2) % 3 if (r + phase) % 5 < 3 else None
    return _fill(C, R, region)


# How a pixel picture may be drawn, most blocks first: every pixel two rows high, or only the
# upper row of each (lines).
PICTURE_FORMS = ("solid", "lines")


def picture(rows, C, R, form="solid"):
    """A pixel picture centred on the canvas, one column and two rows per pixel."""
    width = len(rows[0])
    left = (C - width) // 2
    top = max(0, (R - 2 * len(rows)) // 2)
    cells = {}
    for py, line in enumerate(rows):
        for px, ch in enumerate(line):
            if ch == ".":
                continue
            for dy in (0, 1) if form == "solid" else (0,):
                cells[(left + px, top + 2 * py + dy)] = int(ch)
    return cells


def picture_size(rows):
    """(columns, rows) a pixel picture needs."""
    return len(rows[0]), 2 * len(rows)


SHAPES = {
    "pyramid": pyramid, "inverted pyramid": inverted_pyramid, "diamond": diamond,
    "frames": frames, "rings": rings, "disc": disc, "waves": waves,
    "chevrons": chevrons, "checkerboard": checkerboard, "stripes": stripes,
    "pillars": pillars, "cross": cross, "spiral": spiral, "hourglass": hourglass,
    "zigzag": zigzag, "brick wall": brick_wall, "bullseye": bullseye,
    "diamonds": concentric_diamonds, "stairs": stairs, "dots": dots,
    "castle": castle, "lattice": lattice, "bowtie": bowtie, "rain": rain,
}


def motif_rows(name):
    """Rows of a named motif, or of a word written as "word:TEXT"."""
    if name.startswith("word:"):
        return word_picture(name[5:])
    return MOTIFS[name]
