"""Checks that resources/ holds every picture and clip the game asks for, in the promised formats.

The names below are written out from the game's own rules, not taken from the generators, so a
generator that forgets a picture fails here.
"""
import os
import re
import sys
import wave

import numpy as np
from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")
sys.path.insert(0, os.path.join(ROOT, "tools", "sound"))
from bricklight_sound import adpcm  # noqa: E402  (the loops' format)

COLOURS = ["denizmavi", "kırmızı", "mavi", "mavimor", "mavisarı", "mor", "renk", "sarı", "sarıturuncu", "yeşil", "yeşilmor"]
SKINS = {
    "Toplar": ["main0", "main1", "main2", "main3", "main5", "main6", "main7", "NewFolder", "NewFolder1", "main001", "main0001",
               "main00001", "main01"] + [f"nm{k}" for k in (1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14)],
    "Tahtalar": ["main", "mavi", "mor", "turuncu", "yeşil", "ykırmızı", "ymavi", "ymor", "yturuncu", "yyeşil"],
    "Tuslar": ["amain", "astoree", "az"],
    "Arkaplanlar": ["Arkamain", "Arkaoldmain", "Arkamavi", "Arkayeşil", "Arkasarı", "Arkamor", "ArkaEski"],
}
CONTROL_PIECES = 5
CLIP_FAMILIES = {"block": 6, "boss": 4, "wall": 5, "tahta": 3}
SINGLE_CLIPS = ["levelStart", "levelEnd", "guard", "laser", "bullet", "coin", "upgrade", "click", "page", "purchase",
                "refused"]
LOOPS = {"menuMusic": 22050}
LONG_CLIPS = {"levelStart", "levelEnd"}

failures = []
passed = 0


def expect(ok, what):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(what)


def picture(path):
    """Size of resources/<path>.png, or None when it is missing or unreadable."""
    try:
        with Image.open(os.path.join(RESOURCES, path + ".png")) as im:
            im.load()
            return im.size
    except (OSError, ValueError):
        return None


def frames(path, extension=".png"):
    """Sorted names of the pictures (or clips) in a folder."""
    folder = os.path.join(RESOURCES, path)
    return sorted(f[:-4] for f in os.listdir(folder) if f.endswith(extension)) if os.path.isdir(folder) else []


def crack_paths():
    """Every crack a block can show: each start and remaining hit point after a non-breaking hit, each variant."""
    paths = set()
    for max_hp in (1, 2, 3):
        for left in range(max_hp - 1, 0, -1):
            for block_id in range(1, 7):
                variant = block_id % 2 + 1 if max_hp == 3 else block_id % 3 + 1
                for colour in COLOURS:
                    paths.add(f"Fracture/{max_hp}/{left}/{colour}/{variant}")
    return sorted(paths)


def check_pictures():
    for hp in (1, 2, 3):
        for colour in COLOURS:
            expect(picture(f"Blocks/{hp}/{colour}") == (192, 98), f"block face Blocks/{hp}/{colour} (192x98)")
    for colour in COLOURS:
        expect(picture(f"Blocks/Symbols/{colour}") == (80, 80), f"colour-blind symbol Blocks/Symbols/{colour} (80x80)")
    for path in crack_paths():
        expect(picture(path) == (192, 98), f"crack {path} (192x98)")
    for colour in COLOURS:
        expect(len(frames(f"FractureEffect/{colour}")) >= 2, f"shatter frames FractureEffect/{colour}/")
    for level in (1, 2, 3):
        for skill in range(1, 8):
            expect(picture(f"Skills/{level}/{skill}") is not None, f"skill icon Skills/{level}/{skill}")
    for level in (1, 2, 3, 4):
        expect(picture(f"Image/Ring/{level}") is not None, f"ring Image/Ring/{level}")
    for category, skins in SKINS.items():
        for skin in skins:
            expect(picture(f"{category}/{skin}/store") is not None, f"store picture {category}/{skin}/store")
            if category == "Tuslar":
                names = frames(f"Tuslar/{skin}/{skin}")
                expect(len(names) == 1 + CONTROL_PIECES, f"control pictures Tuslar/{skin}/{skin}/ (main + {CONTROL_PIECES} pieces)")
            else:
                expect(picture(f"{category}/{skin}/{skin}") is not None, f"skin picture {category}/{skin}/{skin}")
            if category == "Tahtalar":
                names = frames(f"Tahtalar/{skin}/kol")
                sizes = {picture(f"Tahtalar/{skin}/kol/{n}") for n in names}
                expect(len(names) >= 6 and len(sizes) == 1, f"arm frames Tahtalar/{skin}/kol/ (6 or more, one size)")


def documented_paths():
    """Literal resource paths in the README's path tables (rows with placeholders are skipped)."""
    with open(os.path.join(os.path.dirname(__file__), "README.md"), encoding="utf-8") as f:
        readme = f.read()
    tables = readme[readme.find("## Paths"):]
    return re.findall(r"^\| `([^`<]+)` \|", tables, re.MULTILINE)


def check_documented():
    paths = documented_paths()
    expect(len(paths) > 0, "README path table found")
    for path in paths:
        exists = (picture(path) is not None or os.path.isfile(os.path.join(RESOURCES, path + ".wav"))
                  or frames(path) or frames(path, ".wav"))
        expect(bool(exists), f"documented path {path}")


def clip(path):
    """(rate, channels, bits, samples in -1..1), or None when missing."""
    full = os.path.join(RESOURCES, path + ".wav")
    if not os.path.isfile(full):
        return None
    with wave.open(full) as w:
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(np.float64) / 32768
        return w.getframerate(), w.getnchannels(), w.getsampwidth() * 8, data


def check_clip(path, name):
    found = clip(path)
    expect(found is not None, f"clip {path}")
    if found is None:
        return
    rate, channels, bits, x = found
    expect((rate, channels, bits) == (44100, 1, 16), f"{path}: 44100 Hz mono 16-bit")
    seconds = len(x) / rate
    expect(seconds < 1.0 or (name in LONG_CLIPS and seconds < 2.5), f"{path}: length {seconds:.2f} s")
    peak = np.max(np.abs(x))
    expect(0.7 <= peak < 0.999, f"{path}: normalised without clipping (peak {peak:.3f})")
    expect(abs(x[0]) < 0.01 and abs(x[-1]) < 0.01, f"{path}: fades in and out")


def check_loop(path, wanted_rate):
    """A loop plays over and over: IMA ADPCM, long, quieter than the clips, and without a click where it wraps."""
    full = os.path.join(RESOURCES, path + ".wav")
    expect(os.path.isfile(full), f"loop {path}")
    if not os.path.isfile(full):
        return
    rate, x = adpcm.read(full)
    expect(rate == wanted_rate, f"{path}: {wanted_rate} Hz")
    expect(10 <= len(x) / rate <= 40, f"{path}: length {len(x) / rate:.1f} s")
    peak = np.max(np.abs(x))
    expect(0.4 <= peak < 0.8, f"{path}: below the clips' loudness (peak {peak:.3f})")
    step = np.max(np.abs(np.diff(x)))
    expect(abs(x[0] - x[-1]) <= step, f"{path}: its end runs on into its start")


def check_sounds():
    for family, count in CLIP_FAMILIES.items():
        for k in range(count):
            check_clip(f"Sounds/{family}/{k:02d}", family)
    for name in SINGLE_CLIPS:
        check_clip(f"Sounds/{name}", name)
    for name, rate in LOOPS.items():
        check_loop(f"Sounds/{name}", rate)


def main():
    check_pictures()
    check_documented()
    check_sounds()
    for what in failures:
        print(f"FAIL {what}")
    print(f"resources: {passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
