"""Play-field objects other than blocks and skins: bombs, walls of steel, hexagons, guard, projectiles, lights."""
import math

import cairo

from .canvas import new, save, rounded_rect, linear, radial, glow, hsv, mix, polygon, regular, with_alpha
from .blocks import W, H, INSET, RADIUS, gloss
from .palette import CYAN


def bomb():
    surf, ctx = new(W, H)
    rounded_rect(ctx, INSET, INSET, W - 2 * INSET, H - 2 * INSET, RADIUS)
    ctx.set_source(linear(0, 0, 0, H, [(0, (0.28, 0.06, 0.06)), (1, (0.08, 0.02, 0.03))]))
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, INSET, INSET, W - 2 * INSET, H - 2 * INSET, RADIUS)
    ctx.clip()
    ctx.set_line_width(9)
    ctx.set_source_rgba(1, 0.75, 0.1, 0.9)
    for x in range(-H, W + H, 26):
        for y0, y1 in ((INSET, INSET + 10), (H - INSET - 10, H - INSET)):
            ctx.move_to(x, y1)
            ctx.line_to(x + (y1 - y0), y0)
        ctx.stroke()
    ctx.restore()
    cx, cy, r = W / 2, H / 2 + 4, 24
    glow(ctx, W, H, lambda c: (c.arc(cx, cy, r, 0, 2 * math.pi), c.fill()), (1, 0.3, 0.1), 8, 1.2)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx, cy, 0, r, [(0, (0.5, 0.5, 0.58)), (1, (0.06, 0.06, 0.1))], cx - 8, cy - 8))
    ctx.fill()
    ctx.rectangle(cx + 10, cy - 27, 12, 10)
    ctx.set_source_rgb(0.55, 0.56, 0.62)
    ctx.fill()
    ctx.move_to(cx + 16, cy - 27)
    ctx.curve_to(cx + 22, cy - 38, cx + 30, cy - 34, cx + 34, cy - 40)
    ctx.set_line_width(3)
    ctx.set_source_rgb(0.9, 0.8, 0.6)
    ctx.stroke()
    ctx.arc(cx + 35, cy - 41, 6, 0, 2 * math.pi)
    ctx.set_source(radial(cx + 35, cy - 41, 0, 6, [(0, (1, 1, 0.8)), (0.5, (1, 0.7, 0.1)), (1, (1, 0.3, 0, 0))]))
    ctx.fill()
    rounded_rect(ctx, INSET + 1.5, INSET + 1.5, W - 2 * INSET - 3, H - 2 * INSET - 3, RADIUS - 1.5)
    ctx.set_line_width(3)
    ctx.set_source_rgb(1, 0.45, 0.25)
    ctx.stroke()
    return surf


def unbreakable():
    surf, ctx = new(W, H)
    rounded_rect(ctx, INSET, INSET, W - 2 * INSET, H - 2 * INSET, RADIUS * 0.6)
    ctx.set_source(linear(0, 0, 0, H, [(0, (0.55, 0.58, 0.66)), (0.5, (0.25, 0.27, 0.33)), (1, (0.14, 0.15, 0.19))]))
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, 12, 12, W - 24, H - 24, 6)
    ctx.clip_preserve()
    ctx.set_source_rgb(0.1, 0.11, 0.14)
    ctx.fill()
    ctx.set_line_width(4)
    ctx.set_source_rgba(0.4, 0.43, 0.5, 0.8)
    for x in range(-H, W + H, 18):
        ctx.move_to(x, H)
        ctx.line_to(x + H, 0)
    ctx.stroke()
    ctx.restore()
    for cx, cy in ((7.5, H / 2), (W - 7.5, H / 2), (W / 2, 7.5), (W / 2, H - 7.5)):
        ctx.arc(cx, cy, 3.5, 0, 2 * math.pi)
        ctx.set_source_rgb(0.85, 0.88, 0.95)
        ctx.fill()
    gloss(ctx, INSET, INSET, W - 2 * INSET, H - 2 * INSET, RADIUS * 0.6)
    rounded_rect(ctx, INSET + 1, INSET + 1, W - 2 * INSET - 2, H - 2 * INSET - 2, RADIUS * 0.6)
    ctx.set_line_width(2)
    ctx.set_source_rgba(0.85, 0.9, 1, 0.9)
    ctx.stroke()
    return surf


def hexagon():
    size = 160
    surf, ctx = new(size, size)
    c = size / 2
    outer = regular(c, c, 70, 6, 0)
    glow(ctx, size, size, lambda g: (polygon(g, outer), g.fill()), CYAN, 8, 1.1)
    polygon(ctx, outer)
    ctx.set_source(radial(c, c, 4, 70, [(0, (0.2, 0.6, 0.75)), (1, (0.02, 0.12, 0.2))]))
    ctx.fill()
    for r, width, alpha in ((66, 5, 1.0), (48, 3, 0.8), (28, 3, 0.6)):
        polygon(ctx, regular(c, c, r, 6, 0))
        ctx.set_line_width(width)
        ctx.set_source_rgba(*mix(CYAN, (1, 1, 1), 0.4), alpha)
        ctx.stroke()
    ctx.arc(c, c, 10, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, 10, [(0, (1, 1, 1)), (1, with_alpha(CYAN, 0.2))]))
    ctx.fill()
    return surf


def bullet():
    surf, ctx = new(24, 56)
    shape = lambda c: (rounded_rect(c, 7, 6, 10, 44, 5), c.fill())
    glow(ctx, 24, 56, shape, (1, 0.7, 0.2), 4, 1.4)
    rounded_rect(ctx, 7, 6, 10, 44, 5)
    ctx.set_source(linear(0, 6, 0, 50, [(0, (1, 1, 0.9)), (0.4, (1, 0.85, 0.35)), (1, (1, 0.45, 0.05, 0.3))]))
    ctx.fill()
    return surf


def energy_band(w, h, colour, core, across_x):
    """A beam: bright core, coloured falloff to both sides, across x (vertical beam) or across y."""
    surf, ctx = new(w, h)
    ctx.rectangle(0, 0, w, h)
    stops = [(0, with_alpha(colour, 0)), (0.3, with_alpha(colour, 0.5)), (0.45, (*core, 1)), (0.55, (*core, 1)),
             (0.7, with_alpha(colour, 0.5)), (1, with_alpha(colour, 0))]
    ctx.set_source(linear(0, 0, w, 0, stops) if across_x else linear(0, 0, 0, h, stops))
    ctx.fill()
    return surf, ctx


def laser_beam():
    w, h = 40, 384
    surf, ctx = energy_band(w, h, hsv(330, 0.8, 1.0), (1, 0.85, 0.95), True)
    ctx.set_operator(cairo.OPERATOR_DEST_IN)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, [(0, (1, 1, 1, 0)), (0.08, (1, 1, 1, 1)), (0.85, (1, 1, 1, 1)), (1, (1, 1, 1, 0.2))]))
    ctx.fill()
    return surf


def light(size, colour, core=0.25):
    """A round additive-looking light: white core, coloured halo, transparent edge."""
    surf, ctx = new(size, size)
    c = size / 2
    ctx.arc(c, c, c, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, c, [(0, (1, 1, 1, 1)), (core, (*mix(colour, (1, 1, 1), 0.5), 0.9)),
                                       (0.55, with_alpha(colour, 0.35)), (1, with_alpha(colour, 0))]))
    ctx.fill()
    return surf


def flare(size, colour, rays):
    surf = light(size, colour, 0.18)
    ctx = cairo.Context(surf)
    c = size / 2
    for k in range(rays):
        a = k * math.pi / rays * 2
        ctx.move_to(c + math.cos(a) * c * 0.95, c + math.sin(a) * c * 0.95)
        ctx.line_to(c + math.cos(a + 0.5 * math.pi) * 3, c + math.sin(a + 0.5 * math.pi) * 3)
        ctx.line_to(c - math.cos(a + 0.5 * math.pi) * 3, c - math.sin(a + 0.5 * math.pi) * 3)
        ctx.close_path()
        ctx.set_source(radial(c, c, 0, c, [(0, (1, 1, 1, 0.9)), (1, with_alpha(colour, 0))]))
        ctx.fill()
    return surf


def guard_end():
    surf, ctx = new(96, 96)
    c = 48
    glow(ctx, 96, 96, lambda g: (g.arc(c, c, 26, 0, 2 * math.pi), g.fill()), CYAN, 8, 1.2)
    polygon(ctx, regular(c, c, 30, 6, 0))
    ctx.set_source(linear(0, 18, 0, 78, [(0, (0.8, 0.9, 1.0)), (0.5, (0.25, 0.35, 0.5)), (1, (0.1, 0.14, 0.22))]))
    ctx.fill()
    ctx.arc(c, c, 13, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, 13, [(0, (1, 1, 1)), (0.6, CYAN), (1, mix(CYAN, (0, 0, 0), 0.5))]))
    ctx.fill()
    return surf


def guard_beam():
    """Horizontal energy band, even along x: half the guard bar, wide enough for a 3:4 screen."""
    return energy_band(704, 48, CYAN, (0.9, 1, 1), False)[0]


def big_paddle():
    w, h = 768, 96
    surf, ctx = new(w, h)
    x, y, bw, bh = 24, 26, w - 48, 44
    glow(ctx, w, h, lambda g: (rounded_rect(g, x, y, bw, bh, bh / 2), g.fill()), CYAN, 12, 1.3)
    rounded_rect(ctx, x, y, bw, bh, bh / 2)
    ctx.set_source(linear(0, y, 0, y + bh, [(0, (0.85, 1, 1)), (0.3, CYAN), (0.7, (0.05, 0.35, 0.5)), (1, (0.02, 0.12, 0.2))]))
    ctx.fill()
    rounded_rect(ctx, x + 30, y + 12, bw - 60, bh - 24, (bh - 24) / 2)
    ctx.set_source(linear(x, 0, x + bw, 0, [(0, (0.05, 0.2, 0.3)), (0.5, (0.6, 1, 1)), (1, (0.05, 0.2, 0.3))]))
    ctx.fill()
    gloss(ctx, x, y, bw, bh, bh / 2)
    rounded_rect(ctx, x + 1.5, y + 1.5, bw - 3, bh - 3, bh / 2)
    ctx.set_line_width(3)
    ctx.set_source_rgb(0.85, 1, 1)
    ctx.stroke()
    return surf


def generate():
    save(bomb(), "PaqeObj/Level/bomba")
    save(unbreakable(), "PaqeObj/Level/kirilmaz")
    save(hexagon(), "PaqeObj/Level/altigen")
    save(bullet(), "PaqeObj/Level/bullet")
    save(laser_beam(), "PaqeObj/Level/laser")
    save(guard_end(), "PaqeObj/Level/Guard/end")
    save(guard_beam(), "PaqeObj/Level/Guard/beam")
    save(big_paddle(), "PaqeObj/Level/bigtahta")
    save(flare(64, (1, 0.8, 0.3), 4), "PaqeObj/Level/Tahta/muzzle")
    save(light(96, hsv(330, 0.8, 1.0), 0.2), "PaqeObj/Level/Tahta/charge")
    save(light(24, (0.85, 0.95, 1.0), 0.45), "PaqeObj/Level/Tahta/aim")
