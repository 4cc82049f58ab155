"""Ball skins: the ball in play and its store picture."""
import math

from .canvas import new, save, radial, glow, hsv, mix, polygon, regular, star_points, with_alpha
from .blocks import seeded

# Skin name -> (pattern, hue, second hue); hue None is white.
SKINS = {
    "main0": ("core", None, None),
    "main1": ("core", 190, None),
    "main2": ("core", 355, None),
    "main3": ("stripes", 45, 20),
    "main5": ("ring", 130, 60),
    "main6": ("swirl", 280, 320),
    "main7": ("magma", 20, 50),
    "NewFolder": ("galaxy", 235, 300),
    "NewFolder1": ("target", 0, 50),
    "main001": ("checker", 200, None),
    "main0001": ("hexes", 150, None),
    "main00001": ("split", 200, 20),
    "main01": ("gem", 330, None),
    "nm1": ("star", 50, 15),
    "nm2": ("plasma", 185, 260),
    "nm3": ("dots", 300, None),
    "nm4": ("stripes", 200, 250),
    "nm6": ("ring", 20, 200),
    "nm7": ("gem", 140, None),
    "nm8": ("swirl", 100, 180),
    "nm9": ("galaxy", 330, 20),
    "nm10": ("target", 220, 180),
    "nm11": ("core", 270, None),
    "nm12": ("plasma", 10, 50),
    "nm13": ("checker", 330, None),
    "nm14": ("split", 60, 290),
}


def tone(hue, s=0.85, v=1.0):
    return (0.95, 0.97, 1.0) if hue is None else hsv(hue, s, v)


def pattern(ctx, kind, hue, hue2, cx, cy, r, rng):
    """Fills the inside of the ball (already clipped to it)."""
    a, b = tone(hue), tone(hue2 if hue2 is not None else hue, 0.9, 0.55)
    if kind == "core":
        ctx.set_source(radial(cx, cy, 0, r, [(0, (1, 1, 1)), (0.35, mix(a, (1, 1, 1), 0.5)), (0.8, a), (1, mix(a, (0, 0, 0), 0.5))]))
        ctx.paint()
    elif kind == "stripes":
        ctx.set_source_rgb(*a)
        ctx.paint()
        ctx.set_source_rgb(*b)
        for k in range(-3, 4, 2):
            ctx.rectangle(cx - r, cy + k * r / 3.5 - r / 7, 2 * r, r / 3.5)
        ctx.fill()
    elif kind == "ring":
        ctx.set_source(radial(cx, cy, 0, r, [(0, mix(a, (1, 1, 1), 0.3)), (1, mix(a, (0, 0, 0), 0.4))]))
        ctx.paint()
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(-0.45)
        ctx.scale(1, 0.3)
        ctx.arc(0, 0, r * 0.98, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_line_width(r * 0.16)
        ctx.set_source_rgb(*tone(hue2, 0.6, 1.0))
        ctx.stroke()
    elif kind == "swirl":
        ctx.set_source_rgb(*b)
        ctx.paint()
        ctx.set_source_rgb(*a)
        for k in range(3):
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(k * 2 * math.pi / 3)
            ctx.move_to(0, 0)
            ctx.curve_to(r * 0.6, -r * 0.2, r * 0.7, -r * 0.9, 0, -r * 1.1)
            ctx.curve_to(r * 0.2, -r * 0.6, r * 0.2, -r * 0.2, 0, 0)
            ctx.restore()
            ctx.fill()
    elif kind == "magma":
        ctx.set_source_rgb(0.16, 0.05, 0.03)
        ctx.paint()
        ctx.set_source_rgb(*tone(hue2, 0.9, 1.0))
        ctx.set_line_width(r * 0.09)
        for _ in range(7):
            x, y = cx + rng.uniform(-r, r) * 0.6, cy + rng.uniform(-r, r) * 0.6
            ctx.move_to(x, y)
            for _ in range(3):
                x, y = x + rng.uniform(-r, r) * 0.45, y + rng.uniform(-r, r) * 0.45
                ctx.line_to(x, y)
            ctx.stroke()
        ctx.set_source(radial(cx, cy, 0, r, [(0, with_alpha(a, 0.7)), (1, with_alpha(a, 0))]))
        ctx.paint()
    elif kind == "galaxy":
        ctx.set_source(radial(cx, cy, 0, r, [(0, mix(b, (1, 1, 1), 0.2)), (0.6, mix(tone(hue), (0, 0, 0), 0.55)), (1, (0.02, 0.02, 0.08))]))
        ctx.paint()
        for _ in range(14):
            x, y, s = cx + rng.uniform(-r, r), cy + rng.uniform(-r, r), rng.uniform(0.6, 2.0) * r / 40
            ctx.arc(x, y, s, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            ctx.fill()
    elif kind == "target":
        for k in range(5):
            ctx.arc(cx, cy, r * (1 - k * 0.2), 0, 2 * math.pi)
            ctx.set_source_rgb(*(a if k % 2 == 0 else tone(hue2, 0.15, 1.0)))
            ctx.fill()
    elif kind == "checker":
        n = 5
        ctx.set_source_rgb(*mix(a, (0, 0, 0), 0.55))
        ctx.paint()
        ctx.set_source_rgb(*a)
        for i in range(n):
            for j in range(n):
                if (i + j) % 2 == 0:
                    ctx.rectangle(cx - r + 2 * r * i / n, cy - r + 2 * r * j / n, 2 * r / n, 2 * r / n)
        ctx.fill()
    elif kind == "hexes":
        ctx.set_source_rgb(0.95, 0.97, 1.0)
        ctx.paint()
        ctx.set_source_rgb(*mix(a, (0, 0, 0), 0.3))
        polygon(ctx, regular(cx, cy, r * 0.34, 6))
        ctx.fill()
        for k in range(6):
            ang = -math.pi / 2 + k * math.pi / 3
            polygon(ctx, regular(cx + math.cos(ang) * r * 0.85, cy + math.sin(ang) * r * 0.85, r * 0.3, 6))
            ctx.fill()
    elif kind == "split":
        ctx.set_source_rgb(*a)
        ctx.paint()
        ctx.set_source_rgb(*tone(hue2, 0.85, 0.9))
        ctx.move_to(cx - r, cy + r * 0.3)
        ctx.curve_to(cx - r * 0.3, cy - r * 0.4, cx + r * 0.3, cy + r * 0.4, cx + r, cy - r * 0.3)
        ctx.line_to(cx + r, cy + r)
        ctx.line_to(cx - r, cy + r)
        ctx.close_path()
        ctx.fill()
    elif kind == "gem":
        ctx.set_source_rgb(*mix(a, (0, 0, 0), 0.35))
        ctx.paint()
        pts = regular(cx, cy, r * 1.05, 8, -math.pi / 8)
        inner = regular(cx, cy, r * 0.45, 8, -math.pi / 8)
        for k in range(8):
            polygon(ctx, [pts[k], pts[(k + 1) % 8], inner[(k + 1) % 8], inner[k]])
            ctx.set_source_rgb(*mix(a, (1, 1, 1), 0.1 + 0.5 * ((k * 3) % 8) / 8))
            ctx.fill()
        polygon(ctx, inner)
        ctx.set_source_rgb(*mix(a, (1, 1, 1), 0.55))
        ctx.fill()
    elif kind == "star":
        ctx.set_source(radial(cx, cy, 0, r, [(0, mix(b, (1, 1, 1), 0.1)), (1, mix(b, (0, 0, 0), 0.5))]))
        ctx.paint()
        polygon(ctx, star_points(cx, cy, r * 0.8, r * 0.34))
        ctx.set_source_rgb(*tone(hue, 0.7, 1.0))
        ctx.fill()
    elif kind == "plasma":
        ctx.set_source_rgb(*mix(b, (0, 0, 0), 0.5))
        ctx.paint()
        ctx.set_line_width(r * 0.07)
        for k in range(9):
            ang = k * 2 * math.pi / 9 + rng.uniform(-0.2, 0.2)
            ctx.move_to(cx, cy)
            ctx.curve_to(cx + math.cos(ang + 0.5) * r * 0.4, cy + math.sin(ang + 0.5) * r * 0.4,
                         cx + math.cos(ang - 0.4) * r * 0.7, cy + math.sin(ang - 0.4) * r * 0.7,
                         cx + math.cos(ang) * r, cy + math.sin(ang) * r)
            ctx.set_source_rgb(*mix(a, (1, 1, 1), 0.4))
            ctx.stroke()
        ctx.set_source(radial(cx, cy, 0, r * 0.45, [(0, (1, 1, 1, 1)), (1, with_alpha(a, 0))]))
        ctx.paint()
    elif kind == "dots":
        ctx.set_source_rgb(*mix(a, (0, 0, 0), 0.2))
        ctx.paint()
        ctx.set_source_rgb(*mix(a, (1, 1, 1), 0.7))
        for i in range(-2, 3):
            for j in range(-2, 3):
                ctx.arc(cx + i * r * 0.45 + (j % 2) * r * 0.22, cy + j * r * 0.42, r * 0.11, 0, 2 * math.pi)
                ctx.fill()


def draw_ball(ctx, size, skin, halo):
    kind, hue, hue2 = SKINS[skin]
    cx = cy = size / 2
    r = size * (0.36 if halo else 0.44)
    glow_colour = tone(hue, 0.7, 1.0)
    glow(ctx, size, size, lambda c: (c.arc(cx, cy, r, 0, 2 * math.pi), c.fill()), glow_colour, size * (0.09 if halo else 0.04),
         1.3 if halo else 0.9)
    ctx.save()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.clip()
    pattern(ctx, kind, hue, hue2, cx, cy, r, seeded("ball", skin))
    ctx.set_source(radial(cx, cy, r * 0.2, r * 1.02, [(0, (0, 0, 0, 0)), (0.75, (0, 0, 0, 0.12)), (1, (0, 0, 0, 0.55))],
                          cx - r * 0.25, cy - r * 0.3))
    ctx.paint()
    ctx.restore()
    ctx.arc(cx, cy, r - size * 0.01, 0, 2 * math.pi)
    ctx.set_line_width(size * 0.02)
    ctx.set_source_rgba(*mix(glow_colour, (1, 1, 1), 0.5), 0.9)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx - r * 0.35, cy - r * 0.42)
    ctx.scale(1, 0.62)
    ctx.arc(0, 0, r * 0.32, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(radial(cx - r * 0.35, cy - r * 0.45, 0, r * 0.32, [(0, (1, 1, 1, 0.9)), (1, (1, 1, 1, 0))]))
    ctx.fill()


def picture(skin, size, halo):
    surf, ctx = new(size, size)
    draw_ball(ctx, size, skin, halo)
    return surf


def generate():
    for skin in SKINS:
        save(picture(skin, 96, False), f"Toplar/{skin}/{skin}")
        save(picture(skin, 180, True), f"Toplar/{skin}/store")
