"""The colour-blind symbols: one bold shape per block colour, white with a dark rim, drawn over the face.

The shapes differ in outline, not in detail, so they stay apart on the smallest blocks (about 25 pixels):
drop, heart, triangle down, crescent, triangle up, two bars, star, plus, square, cross, ring.
"""
import math

from .canvas import new, save, polygon, regular, star_points, glow
from .icons import heart_path
from .palette import BLOCK_COLOURS

S = 80


def drop(ctx, c, r):
    ctx.move_to(c, c - r)
    ctx.curve_to(c + r * 0.35, c - r * 0.35, c + r * 0.8, c + r * 0.05, c + r * 0.8, c + r * 0.3)
    ctx.arc(c, c + r * 0.3, r * 0.8, 0, math.pi)
    ctx.curve_to(c - r * 0.8, c + r * 0.05, c - r * 0.35, c - r * 0.35, c, c - r)
    ctx.close_path()


def crescent(ctx, c, r):
    ctx.arc(c, c, r, math.pi * 0.3, math.pi * 1.7)
    ctx.arc_negative(c + r * 0.45, c - r * 0.05, r * 0.72, math.pi * 1.45, math.pi * 0.55)
    ctx.close_path()


def bar_cross(ctx, c, r, angle):
    w = r * 0.42
    ctx.save()
    ctx.translate(c, c)
    ctx.rotate(angle)
    polygon(ctx, [(-w / 2, -r), (w / 2, -r), (w / 2, -w / 2), (r, -w / 2), (r, w / 2), (w / 2, w / 2), (w / 2, r),
                  (-w / 2, r), (-w / 2, w / 2), (-r, w / 2), (-r, -w / 2), (-w / 2, -w / 2)])
    ctx.restore()


def bars(ctx, c, r):
    """Two upright bars side by side."""
    w, h = r * 0.55, r * 1.7
    for dx in (-0.45, 0.45):
        ctx.rectangle(c + dx * r * 1.2 - w / 2, c - h / 2, w, h)


def ring(ctx, c, r):
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(c, c, r * 0.5, 2 * math.pi, 0)


SHAPES = {
    "denizmavi": lambda ctx, c, r: drop(ctx, c, r),
    "kırmızı": lambda ctx, c, r: heart_path(ctx, c, c + r * 0.08, r * 0.95),
    "mavi": lambda ctx, c, r: polygon(ctx, regular(c, c - r * 0.15, r * 1.02, 3, math.pi / 2)),
    "mavimor": lambda ctx, c, r: crescent(ctx, c, r * 0.92),
    "mavisarı": lambda ctx, c, r: polygon(ctx, regular(c, c + r * 0.15, r * 1.02, 3)),
    "mor": lambda ctx, c, r: bars(ctx, c, r),
    "renk": lambda ctx, c, r: polygon(ctx, star_points(c, c + r * 0.05, r * 1.05, r * 0.45)),
    "sarı": lambda ctx, c, r: bar_cross(ctx, c, r * 0.95, 0),
    "sarıturuncu": lambda ctx, c, r: polygon(ctx, regular(c, c, r * 0.98, 4, math.pi / 4)),
    "yeşil": lambda ctx, c, r: bar_cross(ctx, c, r, math.pi / 4),
    "yeşilmor": lambda ctx, c, r: ring(ctx, c, r * 0.82),
}


def symbol(name):
    surf, ctx = new(S, S)
    c, r = S / 2, S * 0.38
    shape = SHAPES[name]
    glow(ctx, S, S, lambda g: (g.translate(0, 2), shape(g, c, r), g.fill()), (0, 0, 0.05), 4, 1.4)
    shape(ctx, c, r)
    ctx.set_line_join(1)
    ctx.set_line_width(S * 0.06)
    ctx.set_source_rgba(0.04, 0.04, 0.12, 0.95)
    ctx.stroke_preserve()
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return surf


def generate():
    for name in BLOCK_COLOURS:
        save(symbol(name), f"Blocks/Symbols/{name}")
