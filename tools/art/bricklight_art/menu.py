"""The level map, the menu's bars and the result and death panels, in layout units (1080 = screen width)."""
import math

import cairo

from .blocks import seeded, tile as block_tile
from .canvas import new, save, rounded_rect, linear, radial, glow, hsv, mix, polygon, star_points, with_alpha
from .icons import heart_path, star
from .palette import CYAN, GOLD
from .ui import PANEL_EDGE, panel


def road():
    """A stretch of the map's road, even along its length so it can be stretched between two tiles.
    White, so that the map tints it lit or dark."""
    w, h = 72, 64
    surf, ctx = new(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, w, 0, [(0, (1, 1, 1, 0)), (0.2, (1, 1, 1, 0.22)), (0.34, (1, 1, 1, 0.95)),
                                       (0.42, (1, 1, 1, 0.55)), (0.58, (1, 1, 1, 0.55)), (0.66, (1, 1, 1, 0.95)),
                                       (0.8, (1, 1, 1, 0.22)), (1, (1, 1, 1, 0))]))
    ctx.fill()
    return surf


def halo():
    """A ring of light with sparkles behind the tile of the last stand."""
    s = 340
    surf, ctx = new(s, s)
    c = s / 2
    ctx.arc(c, c, c, 0, 2 * math.pi)
    # Clear inside, so that it rings the tile it is drawn over.
    ctx.set_source(radial(c, c, 0, c, [(0, with_alpha(CYAN, 0.0)), (0.5, with_alpha(CYAN, 0.0)), (0.6, with_alpha(CYAN, 0.55)),
                                       (0.72, with_alpha(mix(CYAN, (1, 1, 1), 0.5), 0.22)), (1, with_alpha(CYAN, 0))]))
    ctx.fill()
    for k in range(8):
        a = 2 * math.pi * k / 8
        r = c * (0.8 if k % 2 else 0.9)
        size = 16 if k % 2 else 24
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        glow(ctx, s, s, lambda g: (polygon(g, star_points(x, y, size, size * 0.22, 4)), g.fill()), (0.7, 0.95, 1.0), 6, 0.9)
        polygon(ctx, star_points(x, y, size, size * 0.22, 4))
        ctx.set_source_rgba(1, 1, 1, 0.95)
        ctx.fill()
    return surf


def planet(hue, ringed=False, size=300):
    surf, ctx = new(size, size)
    c = size / 2
    r = size * (0.3 if ringed else 0.4)
    col = hsv(hue, 0.6, 0.9)
    glow(ctx, size, size, lambda g: (g.arc(c, c, r, 0, 2 * math.pi), g.fill()), col, size * 0.05, 0.6)

    def ring(back):
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(-0.35)
        ctx.scale(1, 0.28)
        ctx.arc(0, 0, r * 1.55, math.pi if back else 0, 2 * math.pi if back else math.pi)
        ctx.restore()
        ctx.set_line_width(size * 0.035)
        ctx.set_source_rgba(*mix(hsv(hue + 40, 0.45, 1.0), (1, 1, 1), 0.2), 0.85 if not back else 0.45)
        ctx.stroke()

    if ringed:
        ring(True)
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, r, [(0, mix(col, (1, 1, 1), 0.35)), (0.6, col), (1, mix(col, (0, 0, 0), 0.7))],
                          c - r * 0.4, c - r * 0.45))
    ctx.fill()
    ctx.save()
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.clip()
    rng = seeded("planet", str(hue))
    for _ in range(5):
        x, y, cr = c + rng.uniform(-0.6, 0.6) * r, c + rng.uniform(-0.6, 0.6) * r, rng.uniform(0.08, 0.18) * r
        ctx.arc(x, y, cr, 0, 2 * math.pi)
        ctx.set_source_rgba(0, 0, 0.05, 0.18)
        ctx.fill()
    ctx.restore()
    if ringed:
        ring(False)
    return surf


def asteroid_blocks():
    """A few loose bricks drifting in space."""
    s = 280
    surf, ctx = new(s, s)
    for hue, x, y, a in ((284, 0.2, 0.3, -0.4), (186, 0.55, 0.2, 0.3), (30, 0.42, 0.62, -0.15), (135, 0.72, 0.58, 0.6)):
        ctx.save()
        ctx.translate(s * x, s * y)
        ctx.rotate(a)
        block_tile(ctx, hue, -40, -20, 80, 40, 10)
        ctx.restore()
    return surf


def comet():
    w, h = 360, 200
    surf, ctx = new(w, h)
    ctx.move_to(w * 0.82, h * 0.28)
    ctx.line_to(w * 0.05, h * 0.9)
    ctx.line_to(w * 0.78, h * 0.4)
    ctx.close_path()
    ctx.set_source(linear(w * 0.82, h * 0.3, w * 0.05, h * 0.9, [(0, with_alpha((0.7, 0.95, 1.0), 0.7)), (1, with_alpha(CYAN, 0))]))
    ctx.fill()
    glow(ctx, w, h, lambda g: (g.arc(w * 0.82, h * 0.32, 20, 0, 2 * math.pi), g.fill()), (0.6, 0.9, 1.0), 14, 1.4)
    ctx.arc(w * 0.82, h * 0.32, 16, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return surf


def sign():
    """The banner that opens each world of twenty levels on the map."""
    w, h = 460, 110
    surf, ctx = new(w, h)
    glow(ctx, w, h, lambda g: (rounded_rect(g, 10, 14, w - 20, h - 28, 40), g.fill()), GOLD, 8, 0.6)
    rounded_rect(ctx, 10, 14, w - 20, h - 28, 40)
    ctx.set_source(linear(0, 14, 0, h - 14, [(0, (0.24, 0.16, 0.42, 0.96)), (1, (0.08, 0.05, 0.18, 0.96))]))
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*GOLD, 1)
    ctx.stroke()
    for k in (-1, 1):
        polygon(ctx, star_points(w / 2 + k * (w / 2 - 50), h / 2, 16, 6))
        ctx.set_source_rgba(*GOLD, 1)
        ctx.fill()
    return surf


def pill():
    """The coin counter's frame."""
    w, h = 320, 100
    surf, ctx = new(w, h)
    rounded_rect(ctx, 6, 10, w - 12, h - 20, (h - 20) / 2)
    ctx.set_source(linear(0, 10, 0, h - 10, [(0, (0.05, 0.05, 0.14, 0.92)), (1, (0.02, 0.02, 0.07, 0.92))]))
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*GOLD, 0.85)
    ctx.stroke()
    return surf


def dock(w=1080, h=250):
    """The menu's bottom bar: glass with a lit top rim."""
    surf, ctx = new(w, h)
    ctx.move_to(0, h)
    ctx.line_to(0, 50)
    ctx.curve_to(0, 20, 20, 8, 60, 8)
    ctx.line_to(w - 60, 8)
    ctx.curve_to(w - 20, 8, w, 20, w, 50)
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.set_source(linear(0, 0, 0, h, [(0, (0.1, 0.1, 0.24, 0.94)), (1, (0.02, 0.02, 0.07, 0.98))]))
    ctx.fill()
    ctx.move_to(10, 40)
    ctx.curve_to(10, 20, 30, 12, 60, 12)
    ctx.line_to(w - 60, 12)
    ctx.curve_to(w - 30, 12, w - 10, 20, w - 10, 40)
    ctx.set_line_width(3)
    ctx.set_source(linear(0, 0, w, 0, [(0, with_alpha(PANEL_EDGE, 0.2)), (0.5, with_alpha(PANEL_EDGE, 0.95)), (1, with_alpha(PANEL_EDGE, 0.2))]))
    ctx.stroke()
    return surf


def top_band(w=1080, h=200):
    """The menu's top bar: dark glass fading out downwards."""
    surf, ctx = new(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, [(0, (0.02, 0.02, 0.08, 0.9)), (0.7, (0.02, 0.02, 0.08, 0.55)), (1, (0.02, 0.02, 0.08, 0))]))
    ctx.fill()
    return surf


def ribbon(w=820, h=170, top=(0.45, 0.95, 0.5), bottom=(0.05, 0.5, 0.2)):
    """A title ribbon with folded ends."""
    surf, ctx = new(w, h)
    band_top, band_h = 22, h - 58
    for k in (-1, 1):
        x0 = w / 2 + k * (w / 2 - 10)
        x1 = w / 2 + k * (w / 2 - 130)
        polygon(ctx, [(x0, band_top + 30), (x1, band_top + 30), (x1, band_top + band_h + 30), (x0, band_top + band_h + 30),
                      (x0 - k * 44, band_top + band_h / 2 + 30)])
        ctx.set_source_rgb(*mix(bottom, (0, 0, 0), 0.35))
        ctx.fill()
        polygon(ctx, [(x1, band_top + band_h), (x1 + k * 30, band_top + band_h), (x1, band_top + band_h + 30)])
        ctx.set_source_rgb(*mix(bottom, (0, 0, 0), 0.6))
        ctx.fill()
    glow(ctx, w, h, lambda g: (g.rectangle(100, band_top, w - 200, band_h), g.fill()), top, 10, 0.7)
    rounded_rect(ctx, 100, band_top, w - 200, band_h, 14)
    ctx.set_source(linear(0, band_top, 0, band_top + band_h, [(0, mix(top, (1, 1, 1), 0.35)), (0.5, top), (1, bottom)]))
    ctx.fill()
    rounded_rect(ctx, 106, band_top + 5, w - 212, band_h * 0.42, 10)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill()
    rounded_rect(ctx, 101.5, band_top + 1.5, w - 203, band_h - 3, 13)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*mix(top, (1, 1, 1), 0.6), 1)
    ctx.stroke()
    return surf


def star_slot():
    """The dark socket a result star lands in."""
    s = 200
    surf, ctx = new(s, s)
    c = s / 2
    pts = star_points(c, c * 1.04, c * 0.86, c * 0.42)
    polygon(ctx, pts)
    ctx.set_source(radial(c, c, 0, c, [(0, (0.03, 0.03, 0.1, 0.95)), (1, (0.12, 0.12, 0.24, 0.95))]))
    ctx.fill_preserve()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(5)
    ctx.set_source_rgba(0.35, 0.4, 0.6, 0.9)
    ctx.stroke()
    return surf


def shine():
    """Soft rays behind the result stars."""
    s = 800
    surf, ctx = new(s, s)
    c = s / 2
    rays = 16
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        a1 = a0 + math.pi / rays * 0.8
        polygon(ctx, [(c, c), (c + math.cos(a0) * c, c + math.sin(a0) * c), (c + math.cos(a1) * c, c + math.sin(a1) * c)])
    ctx.set_source(radial(c, c, 0, c, [(0, with_alpha(GOLD, 0.55)), (0.5, with_alpha(GOLD, 0.18)), (1, with_alpha(GOLD, 0))]))
    ctx.fill()
    ctx.arc(c, c, c * 0.45, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, c * 0.45, [(0, (1, 0.95, 0.7, 0.5)), (1, (1, 0.9, 0.5, 0))]))
    ctx.fill()
    return surf


def inset(w=820, h=150):
    """A recessed box inside a panel, for the coin reckoning."""
    surf, ctx = new(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 28)
    ctx.set_source(linear(0, 0, 0, h, [(0, (0.01, 0.01, 0.05, 0.85)), (1, (0.05, 0.06, 0.14, 0.85))]))
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*PANEL_EDGE, 0.35)
    ctx.stroke()
    return surf


def broken_heart():
    s = 260
    surf, ctx = new(s, s)
    c = s / 2
    r = s * 0.36
    glow(ctx, s, s, lambda g: (heart_path(g, c, c * 1.02, r), g.fill()), (1, 0.15, 0.3), 14, 0.9)
    crack = [(c + 4, c * 1.02 - r * 0.45), (c - r * 0.16, c - r * 0.05), (c + r * 0.14, c + r * 0.22), (c - r * 0.06, c + r * 0.85)]
    for side in (-1, 1):
        ctx.save()
        ctx.translate(side * 10, 4 if side < 0 else -2)
        ctx.rotate(side * 0.06)
        ctx.move_to(c, -10)
        for x, y in crack:
            ctx.line_to(x, y)
        ctx.line_to(c, s + 10)
        ctx.line_to(0 if side < 0 else s, s + 10)
        ctx.line_to(0 if side < 0 else s, -10)
        ctx.close_path()
        ctx.clip()
        heart_path(ctx, c, c * 1.02, r)
        ctx.set_source(radial(c, c, 0, r * 1.1, [(0, (1, 0.45, 0.55)), (0.7, (0.85, 0.08, 0.25)), (1, (0.45, 0.02, 0.1))],
                              c - r * 0.35, c - r * 0.4))
        ctx.fill_preserve()
        ctx.set_line_width(r * 0.07)
        ctx.set_source_rgba(1, 0.7, 0.76, 1)
        ctx.stroke()
        ctx.restore()
    return surf


def generate():
    save(road(), "Image/Map/road")
    save(halo(), "Image/Map/halo")
    save(sign(), "Image/Map/sign")
    save(planet(284), "Image/Map/Deco/planet")
    save(planet(175, True), "Image/Map/Deco/ringed")
    save(planet(30, False, 160), "Image/Map/Deco/moon")
    save(asteroid_blocks(), "Image/Map/Deco/bricks")
    save(comet(), "Image/Map/Deco/comet")
    save(pill(), "Image/Panel/pill")
    save(dock(), "Image/Panel/dock")
    save(top_band(), "Image/Panel/topband")
    save(ribbon(), "Image/Panel/ribbon")
    save(ribbon(top=(1.0, 0.45, 0.5), bottom=(0.55, 0.04, 0.12)), "Image/Panel/ribbon_red")
    save(star_slot(), "Image/Panel/starslot")
    save(shine(), "Image/Panel/shine")
    save(inset(), "Image/Panel/inset")
    save(panel(960, 1320, 48), "Image/Panel/result")
    save(broken_heart(), "Image/Icon/heart_broken")
