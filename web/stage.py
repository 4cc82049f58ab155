"""Stages the browser page: packs the resources into one file, copies the page and writes the
service worker with the list of files to keep offline and a version that changes with them.

usage: stage.py WEB_SOURCE RESOURCES SITE
"""
import hashlib
import json
import os
import shutil
import struct
import sys

PAGE = ["index.html", "page.css", "page.js", "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png"]
GAME = ["bricklight.js", "bricklight.wasm", "bricklight.data"]


def pack(resources, out):
    """A little-endian u32 length, a JSON index {"files": [[path, offset, size]]}, then the bytes."""
    files, blobs, offset = [], [], 0
    for folder, dirs, names in os.walk(resources):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(folder, name)
            with open(full, "rb") as f:
                data = f.read()
            files.append([os.path.relpath(full, resources).replace(os.sep, "/"), offset, len(data)])
            blobs.append(data)
            offset += len(data)
    index = json.dumps({"files": files}, separators=(",", ":")).encode()
    write_if_changed(out, struct.pack("<I", len(index)) + index + b"".join(blobs))


def write_if_changed(path, data):
    """Leaves an unchanged file alone, so its time (and the browser's cached copy) stays valid."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(source, resources, site):
    pack(resources, os.path.join(site, "bricklight.data"))
    for name in PAGE:
        with open(os.path.join(source, name), "rb") as f:
            write_if_changed(os.path.join(site, name), f.read())
    version = hashlib.sha256()
    for name in PAGE + GAME:
        with open(os.path.join(site, name), "rb") as f:
            version.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(source, "sw.js.in")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + PAGE + GAME))
    write_if_changed(os.path.join(site, "sw.js"), worker.encode())


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
