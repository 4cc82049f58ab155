"""The difficulty curve: for each level number, its columns, canvas, pattern,
colours, hit points and specials. Everything here is a plain function of the
level number, so the set comes out the same on every run."""

from levelfile import scheduled_kind

# Columns allowed in each decade (levels 1-10, 11-20, ...).
SCALE_RANGE = (
    (11, 11), (11, 12), (11, 13), (12, 14), (12, 15), (13, 16), (13, 17), (14, 18),
    (14, 19), (15, 20), (15, 20), (16, 20), (16, 20), (16, 20), (17, 20), (17, 20),
    (17, 20), (18, 20), (18, 20), (18, 20),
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
    2: ("stripes", 9, 3),
    3: ("diamond", 7, 6),
    4: ("dots", 9, 6),
    5: ("bowtie", 9, 5),
}


def decade(n):
    return (n - 1) // 10


def progress(n):
    """0 at the first level, 1 at the last."""
    return (n - 1) / 199


def scale_choices(n):
    """Column counts the level may use, the preferred one first; two more
    columns than the decade allows come last, for pictures too tall to leave
    mobs room at the decade's sizes and for boss helpers, which need narrow
    rows to fit between the boss and the floor."""
    lo, hi = SCALE_RANGE[decade(n)]
    options = list(range(lo, hi + 1))
    first = (n * 7) % len(options)
    return options[first:] + options[:first] + list(range(hi + 1, min(hi + 2, 20) + 1))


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


def hp_budget(n):
    """Most hit points of blocks a level may ask for: 60 at the start, 400 at
    the end; a denser level gets weaker blocks."""
    return 60 + 340 * progress(n)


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
    styles = ("shelf", "studs", "wings", "posts")
    return styles[(n // 3) % len(styles)]


def mob_count(n):
    if n <= 10:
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
    """Mob name and tip for each mob; a pair shares its kind so it stays symmetric."""
    first = MOB_KINDS[n % 3]
    second = MOB_KINDS[(n + 1) % 3]
    return [first, second, second][:count] if count != 2 else [first, first]


def hexagon_count(n):
    return min(6, 2 + n // 40)


def boss_name(n):
    return ("boss1", "boss2", "boss3")[(n // 10 - 1) % 3]


def family(n):
    """Pattern of a block level after the tutorials."""
    block_levels = [k for k in range(6, n) if scheduled_kind(k) == "block"]
    return FAMILIES[len(block_levels) % len(FAMILIES)]


def variant(n):
    return (n * 5 + n // 7) % 4
