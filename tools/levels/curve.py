"""The difficulty curve: for each level number, its columns, canvas, pattern,
colours, hit points and specials. Everything here is a plain function of the
level number, so the set comes out the same on every run."""

import functools

import pace
import patterns
from levelfile import LEVEL_COUNT, scheduled_kind

# Columns allowed in each decade (levels 1-10, 11-20, ...).
SCALE_RANGE = (
    (11, 11), (11, 12), (11, 13), (12, 13), (12, 14), (13, 14), (13, 15), (13, 15), (14, 15), (14, 16),
    (14, 16), (14, 16), (15, 16), (15, 16), (15, 17), (15, 17), (15, 17), (16, 17), (16, 17), (16, 17),
)

PALETTES = (
    ("kırmızı", "sarıturuncu", "sarı", "yeşil", "denizmavi", "mavi", "mor"),
    ("mavi", "denizmavi", "mavisarı"),
    ("mor", "mavimor", "renk"),
    ("sarı", "sarıturuncu", "kırmızı"),
    ("yeşil", "yeşilmor", "sarı"),
    ("denizmavi", "mavisarı", "yeşil", "sarı"),
    ("renk", "mor", "mavimor", "mavi"),
    ("sarıturuncu", "sarı", "yeşilmor"),
    ("mavimor", "mavi", "denizmavi"),
    ("kırmızı", "renk", "sarı"),
    ("yeşilmor", "yeşil", "denizmavi"),
    ("mavisarı", "sarı", "sarıturuncu", "kırmızı"),
    ("mor", "renk", "sarıturuncu"),
)

MOTIF_COLOURS = {
    "heart": ("kırmızı", "renk"),
    "tree": ("yeşil", "sarı", "sarıturuncu"),
    "mushroom": ("kırmızı", "sarı", "sarıturuncu"),
    "fish": ("sarıturuncu", "mavi"),
    "flower": ("renk", "sarı", "yeşil"),
    "sailboat": ("sarı", "kırmızı", "mavi"),
    "house": ("kırmızı", "sarı", "mavi"),
    "smiley": ("sarıturuncu", "sarı", "kırmızı"),
    "ghost": ("mavimor", "sarı", "mavi"),
    "gem": ("denizmavi", "mavisarı"),
}

# Block levels after the tutorials take their pattern from this round; words
# and pictures are mixed among the shapes.
FAMILIES = (
    "stripes", "motif:invader", "pyramid", "diamond", "waves", "motif:heart", "checkerboard",
    "disc", "word:GO", "chevrons", "frames", "motif:mushroom", "rings", "zigzag",
    "brick wall", "motif:smiley", "hourglass", "dots", "inverted pyramid", "motif:tree",
    "bullseye", "cross", "word:WOW", "castle", "motif:fish", "diamonds", "lattice",
    "motif:squid", "spiral", "stairs", "motif:star", "bowtie", "rain", "motif:ghost",
    "pillars", "word:ZAP", "motif:house", "motif:crown", "motif:cup", "motif:cat",
    "word:STAR", "motif:rocket", "motif:anchor", "motif:flower", "word:GLOW",
    "motif:umbrella", "motif:gem", "word:NEON", "motif:skull", "motif:sailboat",
    "word:LIGHT", "word:JOY", "word:HERO", "word:BOOM",
)

TUTORIALS = {
    1: ("pyramid", 7, 3),
    2: ("stripes", 7, 3),
    3: ("diamond", 7, 6),
    4: ("brick wall", 9, 4),
    5: ("bowtie", 9, 4),
}


def decade(n):
    return (n - 1) // 10


def progress(n):
    """0 at the first level, 1 at the last."""
    return (n - 1) / 199


# Boss helpers need narrow rows to fit between the boss and the floor.
BOSS_HELPER_SCALES = (17, 20)


def scale_choices(n):
    """Column counts the level may use, the preferred one first; two more
    columns than the decade allows come last, for pictures too tall to leave
    mobs room at the decade's sizes."""
    lo, hi = BOSS_HELPER_SCALES if scheduled_kind(n) == "boss" and n >= 30 else SCALE_RANGE[decade(n)]
    options = list(range(lo, hi + 1))
    first = (n * 7) % len(options)
    choices = options[first:] + options[:first] + list(range(hi + 1, min(hi + 2, 20) + 1))
    preferred = revised(n, "scale", choices[0])
    return [preferred] + [s for s in choices if s != preferred]


def palette(n, family=""):
    if family.startswith("motif:") and family[6:] in MOTIF_COLOURS:
        return MOTIF_COLOURS[family[6:]]
    return PALETTES[n % len(PALETTES)]


def hp_ladder(n):
    """Hit points by colour region; the region order is rotated by level so the
    strong parts move around the picture."""
    if n <= 7:
        ladder = (1,)
    elif n <= 20:
        ladder = (2, 1, 1)
    elif n <= 35:
        ladder = (2, 1)
    elif n <= 60:
        ladder = (3, 1, 2, 1)
    elif n <= 100:
        ladder = (3, 2, 1)
    elif n <= 150:
        ladder = (3, 2, 2, 1)
    else:
        ladder = (3, 2, 3, 2, 1)
    k = n % len(ladder)
    return ladder[k:] + ladder[:k]


def target_seconds(n):
    """Seconds auto-play should take to clear the level (pace.seconds): well inside the three
    stars' 45 s at the start, rising to half the star clock at the end."""
    return 22 + 70 * progress(n)


# Levels the pacing report (tools/levels/pacing) showed far harder than the levels around them,
# and what they have instead of the curve's plan: other mobs, or another column count first.
REVISIONS = {
    # Auto-play needed twice the time of the levels around them to get past their rockets.
    33: {"mobs": 1},
    39: {"mobs": 1},
    46: {"mobs": 2},
    69: {"mobs": 1},
    # The casual player needed twice the time of the levels around it past the rockets.
    47: {"mobs": 0},
    65: {"mobs": 0},
    93: {"mobs": 1},
    # Auto-play circled the nests of 13 columns for twice the time of the levels around it.
    28: {"scale": 14},
    # Auto-play needed longer than the star clock's last star past the row of three mobs.
    198: {"mobs": 1},
}


def revised(n, what, planned):
    """The revision's value for `what` at level n, or the plan's."""
    return REVISIONS.get(n, {}).get(what, planned)


def lift(n):
    """Where a pattern stands between the top gap (0) and the room kept above the floor (1).
    Lower patterns are met sooner by the ball and send it back sooner: the field closes in as
    the set goes on."""
    return (0.9, 0.7, 0.8, 0.6, 1.0, 0.75)[n % 6] * (0.6 + 0.4 * progress(n))


# First row of the tutorials' patterns: a few rows under the top wall.
TUTORIAL_TOP = 4


def canvas_height(n):
    """World height of a block pattern: grows from 3 to 7.5 units."""
    return 3.0 + 4.5 * progress(n) ** 0.8


def top_gap(n):
    """Empty rows left under the top wall; a channel behind the blocks."""
    return 2 if n % 9 == 4 else (1 if n % 5 == 2 else 0)


def bomb_pairs(n):
    if n < 12 or n % 4 == 1:
        return 0
    return 1 + (n - 12) // 45


def unbreakable_style(n):
    """How unbreakable blocks stand in a level, or None."""
    if n < 23:
        return None
    if n <= 60 and n % 3 != 2:
        return None
    if n <= 120 and n % 2 == 1:
        return None
    if n > 120 and n % 4 == 3:
        return None
    styles = ("pegs", "roof", "sides")
    return styles[(n // 3) % len(styles)]


def mob_count(n):
    return revised(n, "mobs", _planned_mobs(n))


def _planned_mobs(n):
    # The first twenty levels teach the ball and the paddle: no mob gets in the way yet.
    if n <= 20:
        return 0
    if n <= 30:
        return n % 2
    if n <= 80:
        return 1 + (n % 3 == 0)
    if n <= 140:
        return 1 + (n % 2)
    return 2 + (n % 3 == 0)


MOB_KINDS = (("Dortgen", 0), ("Roketli", 1), ("Roketli", -1))


def mob_kinds(n, count):
    """Mob name and tip for each mob; a pair shares its kind so it stays symmetric. A pair of
    squares would shut the field's middle between them, where the ball comes and goes: a pair
    is always of rockets."""
    first = MOB_KINDS[n % 3]
    second = MOB_KINDS[(n + 1) % 3]
    if count == 2:
        return [first, first] if first[0] == "Roketli" else [second, second]
    return [first, second, second][:count]


def hexagon_count(n):
    return min(6, 2 + n // 40)


def boss_height(n):
    """World height of the boss: the first two stand higher, so that balls it turns back take
    longer to come down to a new player's paddle."""
    return 3.6 if n <= 20 else 3.0


def boss_name(n):
    """Each boss is stronger than the one before it, and none should stand far above the levels
    around it: the crab guards the first thirty levels, then the jelly and the crab take turns,
    and the crystal core, the strongest by far, guards levels 170 and 200 among the longest
    levels of the set."""
    if n in (170, 200):
        return "boss3"
    return "boss1" if n <= 30 else ("boss2", "boss1")[(n // 10 - 4) % 2]


def family(n):
    """Pattern of a block level after the tutorials."""
    return _family_schedule()[n]


# A picture may take a little longer than the level's time rather than lose its form.
PICTURE_LEEWAY = 1.25
# Heights above the paddle at which a picture's blocks are taken to stand, on average and at
# the top, when judging whether it fits a level.
PICTURE_HEIGHT, PICTURE_TOP = 10.5, 12.5


def _fits(name, n):
    """Whether a family can be drawn at level n within its time: a picture needs its width in
    columns (with room on both sides alike), and its smallest form, standing high as pictures
    do, must not take auto-play longer than the level's time (pace.seconds); shapes shrink to fit."""
    if not name.startswith(("motif:", "word:")):
        return True
    rows = patterns.motif_rows(name[6:] if name.startswith("motif:") else name)
    width, _ = patterns.picture_size(rows)
    scales = [s for s in scale_choices(n) if s >= width and (s - width) % 2 == 0]
    if not scales:
        return False
    blocks = len(patterns.picture(rows, width, len(rows) * 2, patterns.PICTURE_FORMS[-1]))
    seconds = (pace.BASE + pace.TRIP * PICTURE_HEIGHT * blocks + pace.TOP * PICTURE_TOP
               + pace.COLUMN * (min(scales) - 11))
    return seconds <= target_seconds(n) * PICTURE_LEEWAY


@functools.cache
def _family_schedule():
    """Block levels take the families in turn; a picture with more blocks than the level's time
    allows waits, and the first level that has the time takes it before the next in turn."""
    turn, waiting, schedule = 0, [], {}
    for n in range(max(TUTORIALS) + 1, LEVEL_COUNT + 1):
        if scheduled_kind(n) != "block":
            continue
        chosen = next((name for name in waiting if _fits(name, n)), None)
        while chosen is None:
            name = FAMILIES[turn % len(FAMILIES)]
            turn += 1
            if name in waiting:
                continue
            if _fits(name, n):
                chosen = name
            else:
                waiting.append(name)
        if chosen in waiting:
            waiting.remove(chosen)
        schedule[n] = chosen
    return schedule


def variant(n):
    return (n * 5 + n // 7) % 4
