"""Makes the packaged resources smaller for the page where it costs nothing a player can see: the
fonts keep only the glyphs the game can draw, with what the page's text drawing reads of them
untouched (outlines, hinting, the "kern" table), and JSON files lose the spaces between tokens.
"""
import glob
import io
import os

# The game's own text: every character of its sources and of its packaged JSON files (labels are
# literals in the code; numbers and level data come from the files), and printable ASCII.
SOURCE_FOLDERS = ["app", "platform", "profile", "level", "playfield", "enemies", "menus", "services", "editor", "scenes"]


def game_characters(repository, resources):
    characters = {chr(c) for c in range(0x20, 0x7F)} | {"\uFFFD"}
    files = [f for folder in SOURCE_FOLDERS for f in glob.glob(os.path.join(repository, folder, "**", "*"), recursive=True)
             if f.endswith((".cpp", ".h"))]
    files += glob.glob(os.path.join(resources, "**", "*.json"), recursive=True)
    for name in files:
        with open(name, encoding="utf-8") as f:
            characters.update(c for c in f.read() if ord(c) > 0x7E)
    return characters


def subset_font(data, characters):
    """The font with only the glyphs of these characters (and .notdef), tables kept as they are."""
    from fontTools import subset  # Debian's python3-fonttools, installed by scripts/setup-web
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = False
    # The page's SDL_ttf is built without a text shaper: it kerns by the "kern" table and never
    # reads the layout tables. FFTM is a font editor's time stamp.
    options.legacy_kern = True
    options.drop_tables = ["FFTM", "GDEF", "GPOS", "GSUB", "MATH"]
    font = subset.load_font(io.BytesIO(data), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def minify_json(data):
    """The same JSON text without whitespace between tokens; strings are copied byte for byte."""
    out, in_string, escaped = bytearray(), False, False
    for byte in data:
        if in_string:
            out.append(byte)
            if escaped:
                escaped = False
            elif byte == 0x5C:  # backslash
                escaped = True
            elif byte == 0x22:
                in_string = False
        elif byte == 0x22:
            out.append(byte)
            in_string = True
        elif byte not in b" \t\r\n":
            out.append(byte)
    return bytes(out)


def shrink(path, data, characters):
    """The bytes to pack for the resource at `path` (relative, with "/")."""
    if path.startswith("Fonts/") and path.endswith(".ttf"):
        return subset_font(data, characters)
    if path.endswith(".json"):
        return minify_json(data)
    return data
