"""How long auto-play takes to clear a block layout, estimated from where its blocks stand, so
that the generator can keep each level to the time the curve gives it.

Auto-play lands about one hit per throw, and a throw lasts as long as the ball's way up to the
block and back: a level takes about TRIP seconds per hit per unit of height above the paddle.
The last blocks take longer to find the higher the pattern reaches (TOP) and the narrower the
blocks are (COLUMN, per column above 11). The numbers are fitted to the pacing report's runs
(tools/levels/pacing) of the set.
"""

import geometry as g

BASE = 4.3
TRIP = 0.126
TOP = 1.17
COLUMN = 3.44
# A bomb goes at one hit and takes its neighbours with it.
BOMB = -1.3
# Unbreakable blocks send throws back; a mob gets in the way.
UNBREAKABLE = 5.7
MOB = 0.45


def height(scale, cell):
    """World height of a cell's centre above the paddle on the reference screen."""
    _, bottom, _, top = g.cell_rect(scale, *cell)
    return (bottom + top) / 2 - g.PADDLE_Y


def seconds(layout, ladder):
    """Estimated seconds of auto-play for the layout with the given hit point ladder."""
    trip, top, bombs, walls = 0.0, 0.0, 0, False
    for cell, (kind, region) in layout.cells.items():
        if kind == "block":
            trip += ladder[region % len(ladder)] * height(layout.scale, cell)
        elif kind == "bomb":
            trip += 0.3 * height(layout.scale, cell)
            bombs += 1
        elif kind == "unbreakable":
            walls = True
            continue
        top = max(top, height(layout.scale, cell))
    mobs = sum(m["name"] in g.MOB_NAMES for m in layout.mobs)
    return (BASE + TRIP * trip + TOP * top + COLUMN * (layout.scale - 11) + BOMB * bombs
            + UNBREAKABLE * walls + MOB * mobs)
