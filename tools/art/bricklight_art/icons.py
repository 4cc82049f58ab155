"""Small emblems drawn in many places: coin, heart, star, lock, level metals."""
import math

from .canvas import radial, linear, polygon, rounded_rect, star_points, text
from .palette import GOLD

# Rim metal of upgrade levels 1 to 4: bronze, silver, gold, prism.
LEVEL_METALS = {
    1: ((0.95, 0.6, 0.35), (0.45, 0.22, 0.1)),
    2: ((0.95, 0.97, 1.0), (0.42, 0.46, 0.55)),
    3: ((1.0, 0.9, 0.45), (0.6, 0.4, 0.05)),
    4: ((0.85, 0.7, 1.0), (0.25, 0.2, 0.6)),
}


def coin(ctx, cx, cy, r):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx, cy, 0, r, [(0, (1, 0.95, 0.6)), (0.7, GOLD), (1, (0.7, 0.42, 0.05))], cx - r * 0.3, cy - r * 0.3))
    ctx.fill()
    ctx.arc(cx, cy, r * 0.72, 0, 2 * math.pi)
    ctx.set_line_width(r * 0.1)
    ctx.set_source_rgba(0.6, 0.35, 0.02, 0.8)
    ctx.stroke()
    polygon(ctx, star_points(cx, cy, r * 0.45, r * 0.2))
    ctx.set_source_rgb(1, 0.97, 0.75)
    ctx.fill()
    ctx.arc(cx, cy, r - r * 0.05, 0, 2 * math.pi)
    ctx.set_line_width(r * 0.08)
    ctx.set_source_rgba(1, 0.98, 0.8, 0.9)
    ctx.stroke()


def heart_path(ctx, cx, cy, r):
    ctx.move_to(cx, cy + r * 0.85)
    ctx.curve_to(cx - r * 1.3, cy - r * 0.05, cx - r * 0.75, cy - r * 1.05, cx, cy - r * 0.45)
    ctx.curve_to(cx + r * 0.75, cy - r * 1.05, cx + r * 1.3, cy - r * 0.05, cx, cy + r * 0.85)
    ctx.close_path()


def heart(ctx, cx, cy, r):
    heart_path(ctx, cx, cy, r)
    ctx.set_source(radial(cx, cy, 0, r * 1.1, [(0, (1, 0.45, 0.55)), (0.7, (0.95, 0.1, 0.3)), (1, (0.55, 0.02, 0.12))],
                          cx - r * 0.35, cy - r * 0.4))
    ctx.fill_preserve()
    ctx.set_line_width(r * 0.08)
    ctx.set_source_rgba(1, 0.75, 0.8, 1)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx - r * 0.42, cy - r * 0.35)
    ctx.rotate(-0.6)
    ctx.scale(1, 0.55)
    ctx.arc(0, 0, r * 0.22, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()


def star(ctx, cx, cy, r, lit):
    pts = star_points(cx, cy, r, r * 0.48)
    if lit:
        polygon(ctx, pts)
        ctx.set_source(radial(cx, cy, 0, r, [(0, (1, 1, 0.85)), (0.55, GOLD), (1, (0.9, 0.45, 0.05))], cx, cy - r * 0.3))
    else:
        polygon(ctx, pts)
        ctx.set_source(radial(cx, cy, 0, r, [(0, (0.45, 0.47, 0.55)), (1, (0.2, 0.21, 0.27))]))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    ctx.set_line_width(r * 0.08)
    ctx.set_source_rgba(*((1, 0.95, 0.7) if lit else (0.55, 0.57, 0.66)), 1)
    ctx.stroke()


def lock(ctx, cx, cy, s):
    ctx.arc(cx, cy - s * 0.18, s * 0.28, math.pi, 2 * math.pi)
    ctx.set_line_width(s * 0.1)
    ctx.set_source_rgb(0.75, 0.78, 0.86)
    ctx.stroke()
    rounded_rect(ctx, cx - s * 0.4, cy - s * 0.2, s * 0.8, s * 0.62, s * 0.1)
    ctx.set_source(linear(0, cy - s * 0.2, 0, cy + s * 0.42, [(0, (0.9, 0.92, 0.98)), (1, (0.45, 0.48, 0.58))]))
    ctx.fill()
    ctx.arc(cx, cy + s * 0.05, s * 0.08, 0, 2 * math.pi)
    ctx.set_source_rgb(0.15, 0.16, 0.22)
    ctx.fill()
    ctx.rectangle(cx - s * 0.03, cy + s * 0.05, s * 0.06, s * 0.18)
    ctx.fill()


def metal_ring(ctx, cx, cy, r, width, level):
    light, dark = LEVEL_METALS[level]
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_line_width(width)
    ctx.set_source(linear(cx - r, cy - r, cx + r, cy + r, [(0, light), (0.5, dark), (0.75, light), (1, dark)]))
    ctx.stroke()


def badge_text(ctx, s, cx, cy, size, colour=(1, 1, 1)):
    text(ctx, s, cx + size * 0.04, cy + size * 0.05, size, (0, 0, 0, 0.6))
    text(ctx, s, cx, cy, size, colour)

