"""The game's colours and skin names: block hues, paddle table, skin catalogue."""
from .canvas import hsv, byte_colour

# Block colour names in colour-index order, each with its hue (None: the rainbow block).
BLOCK_HUES = [
    ("denizmavi", 186),
    ("kırmızı", 356),
    ("mavi", 218),
    ("mavimor", 252),
    ("mavisarı", 88),
    ("mor", 284),
    ("renk", None),
    ("sarı", 52),
    ("sarıturuncu", 30),
    ("yeşil", 135),
    ("yeşilmor", 322),
]
BLOCK_COLOURS = [name for name, _ in BLOCK_HUES]


def block_tone(name, v=1.0, s=0.85):
    """Main colour of a block colour name; the rainbow block answers with its middle hue."""
    hue = dict(BLOCK_HUES)[name]
    return hsv(205 if hue is None else hue, s, v)


# Paddle skins: shape, background colour, light colour (as the paddle's colour table gives them).
PADDLES = {
    "main": ("kare", byte_colour(116, 0, 0), byte_colour(252, 2, 3)),
    "mavi": ("kare", byte_colour(2, 38, 88), byte_colour(40, 108, 199)),
    "mor": ("kare", byte_colour(87, 0, 78), byte_colour(197, 2, 180)),
    "turuncu": ("kare", byte_colour(44, 32, 2), byte_colour(120, 97, 36)),
    "yeşil": ("kare", byte_colour(12, 48, 10), byte_colour(0, 134, 0)),
    "ykırmızı": ("yuvarlak", byte_colour(116, 0, 0), byte_colour(252, 2, 3)),
    "ymavi": ("yuvarlak", byte_colour(2, 38, 88), byte_colour(40, 108, 199)),
    "ymor": ("yuvarlak", byte_colour(87, 0, 78), byte_colour(197, 2, 180)),
    "yturuncu": ("yuvarlak", byte_colour(44, 32, 2), byte_colour(120, 97, 36)),
    "yyeşil": ("yuvarlak", byte_colour(12, 48, 10), byte_colour(0, 134, 0)),
}

BALLS = ["main0", "main1", "main2", "main3", "main5", "main6", "main7", "NewFolder", "NewFolder1",
         "main001", "main0001", "main00001", "main01",
         "nm1", "nm2", "nm3", "nm4", "nm6", "nm7", "nm8", "nm9", "nm10", "nm11", "nm12", "nm13", "nm14"]
CONTROLS = ["amain", "astoree", "az"]
BACKGROUNDS = ["Arkamain", "Arkaoldmain", "Arkamavi", "Arkayeşil", "Arkasarı", "Arkamor", "ArkaEski"]

# The shared UI accents.
GOLD = (1.0, 0.78, 0.22)
CYAN = (0.2, 0.9, 1.0)
MAGENTA = (1.0, 0.25, 0.8)
INK = (0.05, 0.06, 0.12)
