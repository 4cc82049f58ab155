"""Stages the browser page: packs the resources into one file (made smaller where it costs nothing,
see shrink.py and pictures.py), copies the page, writes the service worker with the list of files
to keep offline and a version that changes with them, and puts a gzip and a brotli copy beside each
file that compresses, for servers that send them to browsers that take them.

usage: stage.py WEB_SOURCE RESOURCES SITE PICTURE_CACHE
"""
import gzip
import hashlib
import json
import os
import struct
import sys

import pictures
import shrink

PAGE = ["index.html", "page.css", "page.js", "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png"]
GAME = ["bricklight.js", "bricklight.wasm", "bricklight.data"]
WORKER = "sw.js"
COMPRESSED = (".html", ".css", ".js", ".webmanifest", ".wasm", ".data")


def pack(repository, resources, picture_cache):
    """A little-endian u32 length, a JSON index {"files": [[path, offset, size]]}, then the bytes."""
    characters = shrink.game_characters(repository, resources)
    files = []
    for folder, dirs, names in os.walk(resources):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(folder, name)
            path = os.path.relpath(full, resources).replace(os.sep, "/")
            with open(full, "rb") as f:
                files.append((path, shrink.shrink(path, f.read(), characters)))
    files = pictures.smaller(files, picture_cache)
    entries, offset = [], 0
    for path, data in files:
        entries.append([path, offset, len(data)])
        offset += len(data)
    index = json.dumps({"files": entries}, separators=(",", ":")).encode()
    return struct.pack("<I", len(index)) + index + b"".join(data for _, data in files)


def write_if_changed(path, data):
    """Leaves an unchanged file alone, so its time (and the browser's cached copy) stays valid."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def compress_beside(path):
    """PATH.gz and PATH.br beside the file, remade only when it is newer; none where they would not
    be smaller. Brotli needs Debian's python3-brotli (scripts/setup-web); without it only gzip."""
    try:
        import brotli
    except ImportError:
        brotli = None
    for suffix, squeeze in ((".gz", lambda d: gzip.compress(d, 9, mtime=0)),
                            (".br", brotli and (lambda d: brotli.compress(d, quality=11)))):
        target = path + suffix
        if not squeeze:
            continue
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        small = squeeze(data)
        if len(small) < len(data) * 0.95:
            with open(target, "wb") as f:
                f.write(small)
        elif os.path.exists(target):
            os.remove(target)


def main(source, resources, site, picture_cache):
    repository = os.path.dirname(os.path.abspath(source))
    data = pack(repository, resources, picture_cache)
    write_if_changed(os.path.join(site, "bricklight.data"), data)
    sources = {}
    for name in PAGE:
        with open(os.path.join(source, name), "rb") as f:
            sources[name] = f.read()
    version = hashlib.sha256()
    for name in PAGE + GAME:
        content = sources.get(name)
        if content is None:
            with open(os.path.join(site, name), "rb") as f:
                content = f.read()
        version.update(name.encode() + b"\0" + content)
    version = version.hexdigest()[:16]
    # The page names the worker's cache, to put there what it downloaded itself, and knows the size
    # of the resource package, for its progress bar (a compressed download does not tell it).
    for name in PAGE:
        content = sources[name].replace(b"@VERSION@", version.encode()).replace(b"@DATA_SIZE@", str(len(data)).encode())
        write_if_changed(os.path.join(site, name), content)
    with open(os.path.join(source, "sw.js.in")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + PAGE + GAME))
    write_if_changed(os.path.join(site, WORKER), worker.encode())
    for name in PAGE + GAME + [WORKER]:
        if name.endswith(COMPRESSED):
            compress_beside(os.path.join(site, name))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
