"""Renders pictures under resources/ as labelled thumbnails on one PNG."""
import math
import os
import sys

import cairo

from .canvas import RESOURCES

CELL, THUMB, LABEL, COLS = 176, 150, 22, 12


def pictures(prefixes):
    found = []
    for root, _, files in os.walk(RESOURCES):
        for f in files:
            if f.endswith(".png"):
                rel = os.path.relpath(os.path.join(root, f), RESOURCES)[:-4]
                if not prefixes or any(rel.startswith(p) for p in prefixes):
                    found.append(rel)
    return sorted(found)


def checker(ctx, x, y, size):
    ctx.rectangle(x, y, size, size)
    ctx.set_source_rgb(0.16, 0.17, 0.2)
    ctx.fill()
    step = 10
    ctx.set_source_rgb(0.2, 0.21, 0.25)
    for i in range(0, size, step):
        for j in range(0, size, step):
            if (i + j) // step % 2:
                ctx.rectangle(x + i, y + j, step, step)
    ctx.fill()


def render(out, prefixes, scale_up):
    names = pictures(prefixes)
    rows = max(1, math.ceil(len(names) / COLS))
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, COLS * CELL, rows * (CELL + LABEL))
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(0.07, 0.07, 0.09)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(10)
    for n, name in enumerate(names):
        x, y = (n % COLS) * CELL + (CELL - THUMB) // 2, (n // COLS) * (CELL + LABEL) + 8
        checker(ctx, x, y, THUMB)
        pic = cairo.ImageSurface.create_from_png(os.path.join(RESOURCES, name + ".png"))
        w, h = pic.get_width(), pic.get_height()
        s = min(THUMB / w, THUMB / h) if scale_up else min(1.0, THUMB / w, THUMB / h)
        ctx.save()
        ctx.translate(x + (THUMB - w * s) / 2, y + (THUMB - h * s) / 2)
        ctx.scale(s, s)
        ctx.set_source_surface(pic, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        label = name if len(name) <= 30 else "…" + name[-29:]
        ctx.set_source_rgb(0.85, 0.87, 0.92)
        ext = ctx.text_extents(label)
        ctx.move_to(x + THUMB / 2 - ext.width / 2, y + THUMB + 13)
        ctx.show_text(label)
        ctx.set_source_rgb(0.55, 0.57, 0.62)
        size = f"{w}×{h}"
        ext = ctx.text_extents(size)
        ctx.move_to(x + THUMB / 2 - ext.width / 2, y + THUMB + 24)
        ctx.show_text(size)
    surf.write_to_png(out)
    print(f"{out}: {len(names)} pictures")


def main(argv):
    if len(argv) < 2:
        print("usage: contact_sheet OUT.png [PATH-PREFIX ...]", file=sys.stderr)
        return 2
    render(argv[1], argv[2:], scale_up=True)
    return 0
