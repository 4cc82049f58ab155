"""Skill icons at three upgrade levels, upgrade rings and the coin pickup."""
import math

from .canvas import new, save, radial, linear, glow, hsv, mix, polygon, rounded_rect, with_alpha
from .icons import LEVEL_METALS, coin, metal_ring, star

SIZE = 160
RING = 200

# Skill number -> (hue of its emblem, emblem drawer name).
SKILL_HUES = {1: 190, 2: 32, 3: 10, 4: 130, 5: 215, 6: 280, 7: 330}


def guard(ctx, c, col):
    ctx.move_to(c - 34, c - 30)
    ctx.curve_to(c - 10, c - 36, c + 10, c - 36, c + 34, c - 30)
    ctx.curve_to(c + 34, c + 4, c + 22, c + 26, c, c + 38)
    ctx.curve_to(c - 22, c + 26, c - 34, c + 4, c - 34, c - 30)
    ctx.close_path()
    ctx.set_source(linear(0, c - 36, 0, c + 38, [(0, mix(col, (1, 1, 1), 0.6)), (1, col)]))
    ctx.fill()
    rounded_rect(ctx, c - 44, c - 4, 88, 12, 6)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()


def bullets(ctx, c, col):
    for dx in (-17, 17):
        x = c + dx
        ctx.move_to(x - 10, c + 32)
        ctx.line_to(x - 10, c - 12)
        ctx.curve_to(x - 10, c - 30, x, c - 38, x, c - 38)
        ctx.curve_to(x, c - 38, x + 10, c - 30, x + 10, c - 12)
        ctx.line_to(x + 10, c + 32)
        ctx.close_path()
        ctx.set_source(linear(x - 10, 0, x + 10, 0, [(0, col), (0.45, mix(col, (1, 1, 1), 0.7)), (1, col)]))
        ctx.fill()
        ctx.rectangle(x - 11, c + 20, 22, 5)
        ctx.set_source_rgba(0, 0, 0, 0.4)
        ctx.fill()


def flame(ctx, cx, cy, s, col):
    """A flame with a bright core; s scales it."""
    for scale, colour in ((1.0, col), (0.6, mix(col, (1, 1, 0.6), 0.7))):
        k = s * scale
        ctx.move_to(cx, cy + 36 * k - 6 * s * (1 - scale))
        ctx.curve_to(cx - 34 * k, cy + 30 * k, cx - 30 * k, cy - 8 * k, cx - 8 * k, cy - 40 * k)
        ctx.curve_to(cx - 8 * k, cy - 16 * k, cx + 4 * k, cy - 12 * k, cx + 10 * k, cy - 24 * k)
        ctx.curve_to(cx + 34 * k, cy - 4 * k, cx + 34 * k, cy + 30 * k, cx, cy + 36 * k - 6 * s * (1 - scale))
        ctx.close_path()
        ctx.set_source_rgb(*colour)
        ctx.fill()


def fire(ctx, c, col):
    flame(ctx, c, c + 2, 1.0, col)


def sphere(ctx, x, y, r, col):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source(radial(x, y, 0, r, [(0, (1, 1, 1)), (0.5, mix(col, (1, 1, 1), 0.3)), (1, col)], x - r * 0.35, y - r * 0.35))
    ctx.fill()


def multiball(ctx, c, col):
    for x, y in ((c - 20, c + 14), (c + 20, c + 14), (c, c - 18)):
        sphere(ctx, x, y, 17, col)


def bigpaddle(ctx, c, col):
    rounded_rect(ctx, c - 40, c + 6, 80, 16, 8)
    ctx.set_source(linear(0, c + 6, 0, c + 22, [(0, mix(col, (1, 1, 1), 0.6)), (1, col)]))
    ctx.fill()
    ctx.set_source_rgb(1, 1, 1)
    for k in (-1, 1):
        polygon(ctx, [(c + k * 46, c - 14), (c + k * 26, c - 26), (c + k * 26, c - 2)])
        ctx.fill()
        ctx.rectangle(min(c + k * 8, c + k * 28), c - 17, 20, 6)
        ctx.fill()


def heavy(ctx, c, col):
    sphere(ctx, c, c - 4, 30, col)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(5)
    ctx.set_line_cap(1)
    for dx in (-22, 0, 22):
        ctx.move_to(c + dx, c + 34)
        ctx.line_to(c + dx * 1.3, c + 44)
        ctx.stroke()


def laser(ctx, c, col):
    ctx.rectangle(c - 9, c - 44, 18, 80)
    ctx.set_source(linear(c - 9, 0, c + 9, 0, [(0, with_alpha(col, 0.0)), (0.5, (1, 1, 1, 1)), (1, with_alpha(col, 0.0))]))
    ctx.fill()
    ctx.rectangle(c - 3, c - 44, 6, 80)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    rounded_rect(ctx, c - 22, c + 28, 44, 16, 5)
    ctx.set_source(linear(0, c + 28, 0, c + 44, [(0, mix(col, (1, 1, 1), 0.5)), (1, col)]))
    ctx.fill()


EMBLEMS = {1: guard, 2: bullets, 3: fire, 4: multiball, 5: bigpaddle, 6: heavy, 7: laser}


def icon(skill, level):
    """Round badge: the skill's emblem on a dark disc, a metal rim of its level and one to three stars."""
    surf, ctx = new(SIZE, SIZE)
    c = SIZE / 2
    col = hsv(SKILL_HUES[skill], 0.8, 1.0)
    light, dark = LEVEL_METALS[level]
    glow(ctx, SIZE, SIZE, lambda g: (g.arc(c, c - 4, 62, 0, 2 * math.pi), g.fill()), col, 8, 0.8 + 0.25 * level)
    ctx.arc(c, c - 4, 62, 0, 2 * math.pi)
    ctx.set_source(radial(c, c - 4, 4, 62, [(0, mix(col, (0.05, 0.05, 0.1), 0.45)), (1, (0.04, 0.04, 0.09))]))
    ctx.fill()
    metal_ring(ctx, c, c - 4, 60, 7 + level, level)
    ctx.save()
    ctx.translate(0, -6)
    glow(ctx, SIZE, SIZE, lambda g: EMBLEMS[skill](g, c, col), col, 5, 1.2)
    EMBLEMS[skill](ctx, c, col)
    ctx.restore()
    for k in range(level):
        star(ctx, c + (k - (level - 1) / 2) * 26, SIZE - 20, 12, True)
    return surf


def ring(level):
    """Upgrade ring of a level: a metal circle with as many lit notches as the level."""
    surf, ctx = new(RING, RING)
    c = RING / 2
    light, dark = LEVEL_METALS[level]
    glow(ctx, RING, RING, lambda g: (g.arc(c, c, 88, 0, 2 * math.pi), g.set_line_width(10), g.stroke()), light, 7, 1.0)
    metal_ring(ctx, c, c, 88, 10, level)
    ctx.arc(c, c, 80, 0, 2 * math.pi)
    ctx.set_line_width(2)
    ctx.set_source_rgba(*light, 0.6)
    ctx.stroke()
    for k in range(4):
        a = -math.pi / 2 + k * math.pi / 2
        x, y = c + math.cos(a) * 88, c + math.sin(a) * 88
        ctx.arc(x, y, 9, 0, 2 * math.pi)
        lit = k < level
        ctx.set_source(radial(x, y, 0, 9, [(0, (1, 1, 1) if lit else (0.3, 0.3, 0.35)), (1, light if lit else (0.12, 0.12, 0.16))]))
        ctx.fill()
    return surf


def coin_pickup():
    surf, ctx = new(64, 64)
    glow(ctx, 64, 64, lambda g: (g.arc(32, 32, 24, 0, 2 * math.pi), g.fill()), (1, 0.8, 0.3), 5, 1.0)
    coin(ctx, 32, 32, 25)
    return surf


def generate():
    for level in (1, 2, 3):
        for skill in EMBLEMS:
            save(icon(skill, level), f"Skills/{level}/{skill}")
    for level in (1, 2, 3, 4):
        save(ring(level), f"Image/Ring/{level}")
    save(coin_pickup(), "PaqeObj/Level/coin")
