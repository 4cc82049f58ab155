"""The page's pictures as lossless WebP wherever that is smaller than the PNG, with exactly the same
pixels: every colour, every alpha, and the colour under fully transparent pixels too (the page's
SDL_image reads both kinds; the game finds a picture by its name without the extension).

Debian's cwebp (package webp) encodes; every picture it makes is decoded again with python3-pil
beside its PNG, and one whose pixels differ is not used. Results are kept in a cache folder by the
content of the PNG and the encoder, so a rebuild encodes only pictures that changed.
"""
import concurrent.futures
import hashlib
import io
import os
import subprocess

# Lossless, keeping the colour of transparent pixels (-exact), at a level that encodes the whole
# set in seconds (-z 9 saves 3% more for 25 times the time).
ENCODER = ["cwebp", "-quiet", "-lossless", "-exact", "-z", "6"]
# A cache entry for a PNG that stays as it is (its WebP is not smaller, or not exact).
KEEP = ".keep"


def rgba(data):
    """The picture's size and its pixels as 8-bit RGBA rows, as the game's surfaces hold them."""
    from PIL import Image  # Debian's python3-pil, installed by scripts/setup-web
    with Image.open(io.BytesIO(data)) as image:
        return image.size, image.convert("RGBA").tobytes()


def encode(png):
    """The WebP of a PNG if it has the same pixels, else None."""
    done = subprocess.run(ENCODER + ["-o", "-", "--", "-"], input=png, capture_output=True)
    if done.returncode != 0 or not done.stdout:
        raise RuntimeError("cwebp failed: " + done.stderr.decode(errors="replace").strip())
    webp = done.stdout
    return webp if rgba(webp) == rgba(png) else None


def encoder_identity():
    try:
        version = subprocess.run(["cwebp", "-version"], capture_output=True, check=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise SystemExit(f"cannot run cwebp ({error}): scripts/setup-web installs Debian's webp") from error
    return " ".join(ENCODER) + " " + version.strip()


def workers():
    return len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 1)


def smaller(files, cache):
    """`files` as [(path, bytes)] with each ".png" replaced by its ".webp" where that is smaller.
    `cache` is a folder of earlier results; entries not used by these files are removed from it."""
    identity = encoder_identity().encode()
    keys = {path: hashlib.sha256(identity + b"\0" + data).hexdigest()
            for path, data in files if path.endswith(".png")}
    os.makedirs(cache, exist_ok=True)
    kept = set(os.listdir(cache))
    missing = {key: data for path, data in files if (key := keys.get(path))
               and key + ".webp" not in kept and key + KEEP not in kept}

    def store(key, png):
        webp = encode(png)
        use = webp is not None and len(webp) < len(png)
        name = key + (".webp" if use else KEEP)
        # Written aside and renamed, so an interrupted build leaves no half entry.
        part = os.path.join(cache, name + ".part")
        with open(part, "wb") as f:
            f.write(webp if use else b"")
        os.replace(part, os.path.join(cache, name))

    with concurrent.futures.ThreadPoolExecutor(workers()) as pool:
        for done in [pool.submit(store, key, png) for key, png in missing.items()]:
            done.result()

    out, used = [], set()
    for path, data in files:
        key = keys.get(path)
        if key and os.path.exists(webp := os.path.join(cache, key + ".webp")):
            with open(webp, "rb") as f:
                out.append((path[:-len(".png")] + ".webp", f.read()))
            used.add(key + ".webp")
        else:
            out.append((path, data))
            if key:
                used.add(key + KEEP)
    for name in set(os.listdir(cache)) - used:
        os.remove(os.path.join(cache, name))
    return out
