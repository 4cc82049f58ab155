"""Where things lie in a level file: the block grid of each scale, the walls,
the paddle band, and the reach of a ball through unbreakable blocks.

File units equal world units on the reference 9:16 screen in x; in y they are
shifted so that the starter point of a scale is the centre of the first row.
"""

from collections import deque

STARTER_POINT = {
    11: 6.5, 12: 6.416667, 13: 6.346154, 14: 6.678571, 15: 6.6,
    16: 6.53125, 17: 6.470589, 18: 6.722222, 19: 6.657895, 20: 6.599999,
}
SCALES = range(11, 21)

COLOURS = (
    "denizmavi", "kırmızı", "mavi", "mavimor", "mavisarı", "mor",
    "renk", "sarı", "sarıturuncu", "yeşil", "yeşilmor",
)
BOMB = "bomba"
UNBREAKABLE = "kırılmaz"
HEXAGON_HP = 99

MOB_NAMES = ("Dortgen", "Roketli")
BOSS_NAMES = ("boss1", "boss2", "boss3")

# Reference screen, world units.
HALF_WIDTH = 5.625
ROW_LINE = 6.875
PADDLE_Y = -6.0
# Nothing may reach below this line: 5.5 units of open field above the paddle.
# A wider screen stretches the field below the first row (by about 1.35 on a
# 3:4 screen), which still leaves about 1.9 units above the paddle there.
FLOOR_Y = -0.5

# A boss body and the horizontal band its probes sweep while it patrols.
BOSS_HALF_WIDTH = 2.1
BOSS_HALF_HEIGHT = 2.2
BOSS_BAND_HALF = 2.6

GRID_TOLERANCE = 1e-4


def block_width(scale):
    return 10.78 / scale


def block_height(scale):
    return 5.5 / scale


def row_count(scale):
    """Rows whose bottom edge stays on or above the floor line."""
    return int((ROW_LINE - FLOOR_Y) / block_height(scale) + 1e-9)


def column_x(scale, col):
    return round((col - (scale - 1) / 2) * block_width(scale), 6)


def row_y(scale, row):
    return round(STARTER_POINT[scale] - row * block_height(scale), 6)


def world_y(scale, file_y):
    """World y on the reference screen of a file y."""
    h = block_height(scale)
    return ROW_LINE - h / 2 - (STARTER_POINT[scale] - file_y)


def file_y(scale, world):
    h = block_height(scale)
    return world - (ROW_LINE - h / 2 - STARTER_POINT[scale])


def cell_of(scale, x, y):
    """(col, row) of a file position, or None when it is off the grid."""
    col = x / block_width(scale) + (scale - 1) / 2
    row = (STARTER_POINT[scale] - y) / block_height(scale)
    if abs(col - round(col)) > GRID_TOLERANCE or abs(row - round(row)) > GRID_TOLERANCE:
        return None
    return round(col), round(row)


def mob_half_size(scale):
    """Half the side of the square a mob fills: mobs are sized by twice the block height."""
    return 2 * block_height(scale)


def rects_overlap(a, b):
    """Rectangles as (left, bottom, right, top)."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def cell_rect(scale, col, row):
    """World rectangle of a grid cell on the reference screen."""
    w, h = block_width(scale), block_height(scale)
    x = (col - (scale - 1) / 2) * w
    top = ROW_LINE - row * h
    return (x - w / 2, top - h, x + w / 2, top)


def mob_rect(scale, x, y, margin=0.0):
    """World rectangle of a mob at file position (x, y), grown by margin."""
    m = mob_half_size(scale) + margin
    wy = world_y(scale, y)
    return (x - m, wy - m, x + m, wy + m)


def boss_rect(scale, x, y):
    wy = world_y(scale, y)
    return (x - BOSS_HALF_WIDTH, wy - BOSS_HALF_HEIGHT, x + BOSS_HALF_WIDTH, wy + BOSS_HALF_HEIGHT)


def boss_band(scale, y):
    """World (bottom, top) of the band a boss patrols: no box may lie in it."""
    wy = world_y(scale, y)
    return wy - BOSS_BAND_HALF, wy + BOSS_BAND_HALF


def inside_field(rect):
    left, bottom, right, top = rect
    return left >= -HALF_WIDTH and right <= HALF_WIDTH and top <= ROW_LINE and bottom >= FLOOR_Y


def unreachable(scale, cells):
    """Breakable cells and hexagons a ball cannot get to.

    cells maps (col, row) to one of "block", "hexagon", "unbreakable". A ball is
    taken as a window one column wide and two rows high (about a square); it
    enters from the open field below the last row, moves a cell at a time
    sideways or up and down, passes through breakable blocks (it can break
    them) but never through unbreakable blocks or hexagons. A breakable block is
    reached when a reached window covers it, a hexagon when it borders one.
    """
    rows = row_count(scale)

    def passable(col, row):
        return row >= rows or cells.get((col, row)) not in ("unbreakable", "hexagon")

    def window_ok(col, row):
        return 0 <= col < scale and 0 <= row < rows and passable(col, row) and passable(col, row + 1)

    start = [(c, rows - 1) for c in range(scale) if window_ok(c, rows - 1)]
    seen = set(start)
    queue = deque(start)
    while queue:
        c, r = queue.popleft()
        for nc, nr in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
            if (nc, nr) not in seen and window_ok(nc, nr):
                seen.add((nc, nr))
                queue.append((nc, nr))
    covered = {(c, r) for c, r in seen} | {(c, r + 1) for c, r in seen}
    missing = []
    for (c, r), kind in sorted(cells.items()):
        if kind == "block" and (c, r) not in covered:
            missing.append((c, r))
        elif kind == "hexagon" and not any(
                n in covered for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1))):
            missing.append((c, r))
    return missing
