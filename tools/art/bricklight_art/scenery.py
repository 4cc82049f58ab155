"""Background skins and touch-control skins with their store pictures."""
import math

import cairo

from .canvas import new, save, rounded_rect, linear, radial, glow, hsv, mix, polygon, regular, star_points, with_alpha
from .blocks import seeded

BG_W, BG_H = 1536, 1280

# Background skin -> (hue, pattern)
BACKGROUNDS = {
    "Arkamain": (250, "hexes"),
    "Arkaoldmain": (200, "squares"),
    "Arkamavi": (215, "streaks"),
    "Arkayeşil": (150, "circuit"),
    "Arkasarı": (40, "dots"),
    "Arkamor": (285, "stars"),
    "ArkaEski": (320, "horizon"),
}


def backdrop(ctx, hue):
    ctx.rectangle(0, 0, BG_W, BG_H)
    ctx.set_source(linear(0, 0, 0, BG_H, [(0, hsv(hue, 0.75, 0.16)), (0.55, hsv(hue + 15, 0.8, 0.09)), (1, hsv(hue + 30, 0.7, 0.05))]))
    ctx.fill()
    for x, y, r, a in ((0.25, 0.2, 520, 0.22), (0.78, 0.55, 600, 0.16), (0.4, 0.95, 480, 0.12)):
        ctx.arc(BG_W * x, BG_H * y, r, 0, 2 * math.pi)
        ctx.set_source(radial(BG_W * x, BG_H * y, 0, r, [(0, with_alpha(hsv(hue + 20, 0.8, 0.6), a)), (1, with_alpha(hsv(hue, 0.8, 0.4), 0))]))
        ctx.fill()


def pattern(ctx, hue, kind, rng):
    line = with_alpha(hsv(hue, 0.5, 0.9), 0.10)
    ctx.set_source_rgba(*line)
    ctx.set_line_width(2)
    if kind == "hexes":
        r = 64
        for j in range(-1, int(BG_H / (r * 1.5)) + 2):
            for i in range(-1, int(BG_W / (r * 1.732)) + 2):
                polygon(ctx, regular(i * r * 1.732 + (j % 2) * r * 0.866, j * r * 1.5, r - 4, 6))
        ctx.stroke()
    elif kind == "squares":
        for x in range(0, BG_W + 1, 80):
            ctx.move_to(x, 0)
            ctx.line_to(x, BG_H)
        for y in range(0, BG_H + 1, 80):
            ctx.move_to(0, y)
            ctx.line_to(BG_W, y)
        ctx.stroke()
    elif kind == "streaks":
        for _ in range(26):
            x, y, n = rng.uniform(-300, BG_W), rng.uniform(0, BG_H), rng.uniform(120, 420)
            ctx.move_to(x, y)
            ctx.line_to(x + n, y - n * 0.6)
            ctx.set_line_width(rng.uniform(1.5, 5))
            ctx.set_source_rgba(*hsv(hue - 10, 0.5, 1.0), rng.uniform(0.05, 0.16))
            ctx.stroke()
    elif kind == "circuit":
        for _ in range(60):
            x, y = round(rng.uniform(0, BG_W) / 40) * 40, round(rng.uniform(0, BG_H) / 40) * 40
            ctx.move_to(x, y)
            for _ in range(3):
                if rng.random() < 0.5:
                    x += rng.choice((-1, 1)) * 40 * rng.randint(1, 4)
                else:
                    y += rng.choice((-1, 1)) * 40 * rng.randint(1, 4)
                ctx.line_to(x, y)
            ctx.stroke()
            ctx.arc(x, y, 5, 0, 2 * math.pi)
            ctx.fill()
    elif kind == "dots":
        for y in range(20, BG_H, 48):
            for x in range(20 + (y // 48 % 2) * 24, BG_W, 48):
                ctx.arc(x, y, 3, 0, 2 * math.pi)
                ctx.fill()
    elif kind == "stars":
        for _ in range(220):
            x, y, s = rng.uniform(0, BG_W), rng.uniform(0, BG_H), rng.uniform(0.8, 2.6)
            ctx.arc(x, y, s, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 1, 1, rng.uniform(0.25, 0.8))
            ctx.fill()
        for _ in range(10):
            x, y = rng.uniform(0, BG_W), rng.uniform(0, BG_H)
            polygon(ctx, star_points(x, y, 14, 2.5, 4))
            ctx.set_source_rgba(1, 1, 1, 0.7)
            ctx.fill()
    elif kind == "horizon":
        horizon = BG_H * 0.62
        ctx.arc(BG_W / 2, horizon, 300, math.pi, 2 * math.pi)
        ctx.set_source(linear(0, horizon - 300, 0, horizon, [(0, with_alpha(hsv(50, 0.8, 1.0), 0.22)), (1, with_alpha(hsv(330, 0.9, 0.9), 0.14))]))
        ctx.fill()
        ctx.set_source_rgba(*hsv(hue, 0.6, 1.0), 0.18)
        for k in range(-16, 17):
            ctx.move_to(BG_W / 2 + k * 30, horizon)
            ctx.line_to(BG_W / 2 + k * 260, BG_H)
        y, step = horizon, 12
        while y < BG_H:
            ctx.move_to(0, y)
            ctx.line_to(BG_W, y)
            y += step
            step *= 1.3
        ctx.stroke()


def background(skin):
    hue, kind = BACKGROUNDS[skin]
    surf, ctx = new(BG_W, BG_H)
    backdrop(ctx, hue)
    pattern(ctx, hue, kind, seeded("background", skin))
    ctx.rectangle(0, 0, BG_W, BG_H)
    ctx.set_source(radial(BG_W / 2, BG_H / 2, BG_H * 0.3, BG_W * 0.75, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.45))]))
    ctx.fill()
    return surf


def background_store(big):
    """A 9:16 view of the centre of a background, with rounded corners and a lit frame."""
    w, h = 180, 320
    surf, ctx = new(w, h)
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 18)
    ctx.save()
    ctx.clip_preserve()
    s = h / BG_H
    ctx.translate(w / 2 - BG_W * s / 2, 0)
    ctx.scale(s, s)
    ctx.set_source_surface(big, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    ctx.restore()
    ctx.set_line_width(3)
    ctx.set_source_rgba(0.85, 0.9, 1.0, 0.8)
    ctx.stroke()
    return surf


CONTROL = 220

# Control skin -> (hue, second hue)
CONTROLS = {"amain": (190, 300), "astoree": (320, 45), "az": (130, 60)}


def knob(ctx, hue):
    c = CONTROL / 2
    col = hsv(hue, 0.8, 1.0)
    glow(ctx, CONTROL, CONTROL, lambda g: (g.arc(c, c, 46, 0, 2 * math.pi), g.fill()), col, 12, 1.2)
    ctx.arc(c, c, 46, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, 46, [(0, (0.95, 1, 1)), (0.35, mix(col, (1, 1, 1), 0.3)), (0.8, col), (1, mix(col, (0, 0, 0), 0.5))],
                          c - 12, c - 14))
    ctx.fill()
    ctx.arc(c, c, 44, 0, 2 * math.pi)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.stroke()
    for k in (-1, 1):
        polygon(ctx, [(c + k * 30, c), (c + k * 18, c - 10), (c + k * 18, c + 10)])
        ctx.set_source_rgba(0.05, 0.05, 0.12, 0.7)
        ctx.fill()


def arc_ring(ctx, radius, width, segments, gap, col, alpha):
    """A ring of `segments` arcs with gaps, so its turning shows."""
    c = CONTROL / 2
    span = 2 * math.pi / segments
    for k in range(segments):
        ctx.arc(c, c, radius, k * span + gap / 2, (k + 1) * span - gap / 2)
        ctx.new_sub_path()
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgba(*col, alpha)
    ctx.stroke()


def piece(skin, k):
    """Control pieces 1-3 are spinning rings that swell with the slow-down; 4-5 appear only while slowed."""
    hue, hue2 = CONTROLS[skin]
    surf, ctx = new(CONTROL, CONTROL)
    c = CONTROL / 2
    col, col2 = hsv(hue, 0.7, 1.0), hsv(hue2, 0.7, 1.0)
    if k <= 3:
        radius, width, segments, gap = ((58, 5, 3, 0.6), (70, 3, 5, 0.35), (82, 2, 8, 0.25))[k - 1]
        glow(ctx, CONTROL, CONTROL, lambda g: arc_ring(g, radius, width + 3, segments, gap, (1, 1, 1), 1), col if k != 2 else col2, 5, 0.9)
        arc_ring(ctx, radius, width, segments, gap, mix(col if k != 2 else col2, (1, 1, 1), 0.45), 1)
    else:
        n = 4 if k == 4 else 6
        for i in range(n):
            a = 2 * math.pi * i / n + (0.3 if k == 5 else 0)
            x, y = c + math.cos(a) * (92 if k == 4 else 100), c + math.sin(a) * (92 if k == 4 else 100)
            if k == 4:
                polygon(ctx, star_points(x, y, 10, 3, 4))
            else:
                ctx.arc(x, y, 4, 0, 2 * math.pi)
            ctx.set_source_rgba(*mix(col2, (1, 1, 1), 0.5), 1)
            ctx.fill()
    return surf


def control(skin):
    surf, ctx = new(CONTROL, CONTROL)
    knob(ctx, CONTROLS[skin][0])
    return surf


def control_store(skin):
    surf, ctx = new(200, 200)
    ctx.translate(-10, -10)
    for k in (3, 2, 1):
        ctx.set_source_surface(piece(skin, k), 0, 0)
        ctx.paint()
    knob(ctx, CONTROLS[skin][0])
    return surf


def generate():
    for skin in BACKGROUNDS:
        big = background(skin)
        save(big, f"Arkaplanlar/{skin}/{skin}", opaque=True)
        save(background_store(big), f"Arkaplanlar/{skin}/store")
    for skin in CONTROLS:
        save(control(skin), f"Tuslar/{skin}/{skin}/00")
        for k in range(1, 6):
            save(piece(skin, k), f"Tuslar/{skin}/{skin}/{k:02d}")
        save(control_store(skin), f"Tuslar/{skin}/store")
