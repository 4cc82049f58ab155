"""User-interface pictures in layout units (1080 = screen width): icons, buttons, panels, map, shop, daily bonus."""
import math

import cairo

from .canvas import new, save, save_web_icon, rounded_rect, linear, radial, glow, hsv, mix, polygon, regular, with_alpha, text
from .icons import coin, heart, star, lock, badge_text
from .palette import CYAN, GOLD, BLOCK_HUES
from .blocks import tile as block_tile
from .skills import flame, sphere

PANEL_EDGE = (0.45, 0.75, 1.0)


def panel_shape(ctx, w, h, r, fill_top, fill_bottom, edge, edge_alpha=0.9):
    rounded_rect(ctx, 4, 4, w - 8, h - 8, r)
    ctx.set_source(linear(0, 0, 0, h, [(0, fill_top), (1, fill_bottom)]))
    ctx.fill()
    rounded_rect(ctx, 5.5, 5.5, w - 11, h - 11, r - 1.5)
    ctx.set_line_width(3)
    ctx.set_source(linear(0, 0, 0, h, [(0, with_alpha(edge, edge_alpha)), (0.5, with_alpha(edge, edge_alpha * 0.35)),
                                       (1, with_alpha(edge, edge_alpha * 0.7))]))
    ctx.stroke()


def panel(w, h, r=36, edge=PANEL_EDGE, header=0):
    """Dark glass panel with a lit rim; `header` > 0 adds a brighter title band of that height."""
    surf, ctx = new(w, h)
    panel_shape(ctx, w, h, r, (0.09, 0.1, 0.2, 0.96), (0.03, 0.03, 0.09, 0.96), edge)
    if header:
        ctx.save()
        rounded_rect(ctx, 4, 4, w - 8, h - 8, r)
        ctx.clip()
        ctx.rectangle(0, 0, w, header)
        ctx.set_source(linear(0, 0, 0, header, [(0, with_alpha(mix(edge, (0, 0, 0), 0.45), 0.9)), (1, with_alpha(mix(edge, (0, 0, 0), 0.7), 0.9))]))
        ctx.fill()
        ctx.move_to(40, header)
        ctx.line_to(w - 40, header)
        ctx.set_line_width(2)
        ctx.set_source_rgba(*edge, 0.8)
        ctx.stroke()
        ctx.restore()
    return surf


def button(w, h, hue, sat=0.8, glyph=None):
    """Glossy pill button face; `glyph(ctx, cx, cy, size)` draws an emblem at its left or right end."""
    surf, ctx = new(w, h)
    col = hsv(hue, sat, 0.95)
    r = (h - 12) / 2
    glow(ctx, w, h, lambda g: (rounded_rect(g, 6, 6, w - 12, h - 12, r), g.fill()), col, 5, 0.8)
    rounded_rect(ctx, 6, 6, w - 12, h - 12, r)
    ctx.set_source(linear(0, 6, 0, h - 6, [(0, mix(col, (1, 1, 1), 0.45)), (0.45, col), (1, mix(col, (0, 0, 0), 0.45))]))
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, 6, 6, w - 12, h - 12, r)
    ctx.clip()
    ctx.rectangle(0, 0, w, h * 0.45)
    ctx.set_source(linear(0, 6, 0, h * 0.45, [(0, (1, 1, 1, 0.45)), (1, (1, 1, 1, 0.05))]))
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 7.5, 7.5, w - 15, h - 15, r - 1.5)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*mix(col, (1, 1, 1), 0.6), 1)
    ctx.stroke()
    if glyph:
        glyph(ctx, h / 2, w, h)
    return surf


def video_glyph(ctx, cx, cy, s, colour=(1, 1, 1)):
    rounded_rect(ctx, cx - s * 0.5, cy - s * 0.32, s * 0.72, s * 0.64, s * 0.12)
    ctx.set_source_rgb(*colour)
    ctx.fill()
    polygon(ctx, [(cx + s * 0.26, cy), (cx + s * 0.55, cy - s * 0.28), (cx + s * 0.55, cy + s * 0.28)])
    ctx.fill()
    polygon(ctx, [(cx - s * 0.24, cy - s * 0.15), (cx + s * 0.02, cy), (cx - s * 0.24, cy + s * 0.15)])
    ctx.set_source_rgb(0.1, 0.35, 0.15)
    ctx.fill()


def glyph(ctx, name, cx, cy, s):
    """White emblems for round buttons and icons; white so that a tint can recolour them."""
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if name == "play":
        polygon(ctx, [(cx - s * 0.25, cy - s * 0.35), (cx + s * 0.38, cy), (cx - s * 0.25, cy + s * 0.35)])
        ctx.fill()
    elif name == "next":
        for dx in (-0.22, 0.14):
            polygon(ctx, [(cx + (dx - 0.12) * s, cy - s * 0.3), (cx + (dx + 0.22) * s, cy), (cx + (dx - 0.12) * s, cy + s * 0.3)])
            ctx.fill()
    elif name == "retry":
        ctx.arc(cx, cy, s * 0.3, -math.pi * 0.35, math.pi * 1.45)
        ctx.set_line_width(s * 0.1)
        ctx.stroke()
        a = -math.pi * 0.35
        x, y = cx + math.cos(a) * s * 0.3, cy + math.sin(a) * s * 0.3
        polygon(ctx, [(x - s * 0.16, y - s * 0.1), (x + s * 0.1, y - s * 0.14), (x, y + s * 0.14)])
        ctx.fill()
    elif name == "home":
        polygon(ctx, [(cx, cy - s * 0.38), (cx + s * 0.38, cy - s * 0.02), (cx - s * 0.38, cy - s * 0.02)])
        ctx.fill()
        ctx.rectangle(cx - s * 0.25, cy - s * 0.05, s * 0.5, s * 0.38)
        ctx.fill()
        ctx.rectangle(cx - s * 0.07, cy + s * 0.1, s * 0.14, s * 0.23)
        ctx.set_source_rgba(0.1, 0.1, 0.2, 0.9)
        ctx.fill()
    elif name == "upgrade":
        polygon(ctx, [(cx, cy - s * 0.4), (cx + s * 0.34, cy - s * 0.02), (cx + s * 0.13, cy - s * 0.02),
                      (cx + s * 0.13, cy + s * 0.24), (cx - s * 0.13, cy + s * 0.24), (cx - s * 0.13, cy - s * 0.02),
                      (cx - s * 0.34, cy - s * 0.02)])
        ctx.fill()
        ctx.rectangle(cx - s * 0.13, cy + s * 0.3, s * 0.26, s * 0.08)
        ctx.fill()
    elif name == "close":
        ctx.set_line_width(s * 0.12)
        for k in (-1, 1):
            ctx.move_to(cx - s * 0.26, cy - k * s * 0.26)
            ctx.line_to(cx + s * 0.26, cy + k * s * 0.26)
            ctx.stroke()
    elif name == "sound":
        polygon(ctx, [(cx - s * 0.36, cy - s * 0.12), (cx - s * 0.18, cy - s * 0.12), (cx + s * 0.05, cy - s * 0.34),
                      (cx + s * 0.05, cy + s * 0.34), (cx - s * 0.18, cy + s * 0.12), (cx - s * 0.36, cy + s * 0.12)])
        ctx.fill()
        ctx.set_line_width(s * 0.07)
        for r in (0.18, 0.32):
            ctx.arc(cx + s * 0.08, cy, s * r, -0.8, 0.8)
            ctx.stroke()
    elif name == "skins":
        sphere(ctx, cx - s * 0.12, cy - s * 0.06, s * 0.24, (0.7, 0.8, 1.0))
        rounded_rect(ctx, cx - s * 0.4, cy + s * 0.22, s * 0.8, s * 0.14, s * 0.07)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    elif name == "skills":
        polygon(ctx, [(cx + s * 0.08, cy - s * 0.42), (cx - s * 0.24, cy + s * 0.06), (cx - s * 0.02, cy + s * 0.06),
                      (cx - s * 0.1, cy + s * 0.42), (cx + s * 0.24, cy - s * 0.08), (cx + s * 0.02, cy - s * 0.08)])
        ctx.fill()
    elif name == "cash":
        rounded_rect(ctx, cx - s * 0.38, cy - s * 0.22, s * 0.76, s * 0.48, s * 0.08)
        ctx.fill()
        ctx.arc(cx, cy + s * 0.02, s * 0.12, 0, 2 * math.pi)
        ctx.set_source_rgba(0.1, 0.3, 0.15, 1)
        ctx.fill()
    elif name == "auto":
        ctx.set_line_width(s * 0.08)
        ctx.arc(cx, cy, s * 0.34, 0, 2 * math.pi)
        ctx.stroke()
        text(ctx, "A", cx, cy, s * 0.42, (1, 1, 1))
    elif name == "ad":
        video_glyph(ctx, cx - s * 0.04, cy, s * 0.8)
    elif name == "colourblind":
        eye(ctx, cx, cy, s * 1.1)
    elif name == "cloud":
        cloud(ctx, cx, cy + s * 0.04, s * 0.8)
        ctx.set_line_width(s * 0.08)
        ctx.set_source_rgba(0.1, 0.3, 0.55, 1)
        ctx.move_to(cx, cy + s * 0.2)
        ctx.line_to(cx, cy - s * 0.08)
        ctx.stroke()
        polygon(ctx, [(cx - s * 0.13, cy - s * 0.02), (cx, cy - s * 0.17), (cx + s * 0.13, cy - s * 0.02)])
        ctx.fill()
    elif name == "music":
        # Two beamed notes.
        for dx in (-0.2, 0.2):
            ctx.save()
            ctx.translate(cx + dx * s, cy + s * 0.24)
            ctx.scale(1, 0.75)
            ctx.arc(0, 0, s * 0.13, 0, 2 * math.pi)
            ctx.restore()
            ctx.fill()
            ctx.rectangle(cx + dx * s + s * 0.08, cy - s * 0.3, s * 0.06, s * 0.54)
            ctx.fill()
        polygon(ctx, [(cx - s * 0.12, cy - s * 0.3), (cx + s * 0.34, cy - s * 0.38), (cx + s * 0.34, cy - s * 0.26),
                      (cx - s * 0.12, cy - s * 0.18)])
        ctx.fill()
    elif name == "motion":
        # A ball with the streaks of its flight.
        ctx.arc(cx + s * 0.16, cy, s * 0.2, 0, 2 * math.pi)
        ctx.fill()
        ctx.set_line_width(s * 0.07)
        for dy, length in ((-0.13, 0.3), (0.0, 0.4), (0.13, 0.3)):
            ctx.move_to(cx - s * 0.1, cy + dy * s)
            ctx.line_to(cx - s * (0.1 + length), cy + dy * s)
            ctx.stroke()
    elif name == "create":
        # A brick, and the pencil that draws it.
        rounded_rect(ctx, cx - s * 0.42, cy + s * 0.14, s * 0.44, s * 0.22, s * 0.05)
        ctx.fill()
        ctx.save()
        ctx.translate(cx + s * 0.12, cy - s * 0.06)
        ctx.rotate(math.pi / 4)
        ctx.rectangle(-s * 0.1, -s * 0.36, s * 0.2, s * 0.4)
        ctx.fill()
        polygon(ctx, [(-s * 0.1, s * 0.08), (s * 0.1, s * 0.08), (0, s * 0.3)])
        ctx.fill()
        ctx.set_source_rgba(0.35, 0.2, 0.05, 0.9)
        ctx.rectangle(-s * 0.1, s * 0.02, s * 0.2, s * 0.05)
        ctx.fill()
        polygon(ctx, [(-s * 0.035, s * 0.23), (s * 0.035, s * 0.23), (0, s * 0.3)])
        ctx.fill()
        ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
    elif name == "noads":
        video_glyph(ctx, cx - s * 0.04, cy, s * 0.7)
        ctx.set_source_rgb(1, 1, 1)
        ctx.set_line_width(s * 0.09)
        ctx.move_to(cx - s * 0.34, cy - s * 0.34)
        ctx.line_to(cx + s * 0.34, cy + s * 0.34)
        ctx.stroke()


def cloud(ctx, cx, cy, s):
    """A white cloud, `s` wide."""
    for dx, dy, r in ((-0.22, 0.06, 0.2), (0.0, -0.08, 0.27), (0.24, 0.05, 0.2)):
        ctx.arc(cx + dx * s, cy + dy * s, r * s, 0, 2 * math.pi)
        ctx.fill()
    rounded_rect(ctx, cx - s * 0.42, cy + s * 0.02, s * 0.84, s * 0.24, s * 0.12)
    ctx.fill()


def eye(ctx, cx, cy, s):
    """The colour-blind switch's emblem: an eye whose iris holds three block colours."""
    ctx.move_to(cx - s * 0.42, cy)
    ctx.curve_to(cx - s * 0.2, cy - s * 0.34, cx + s * 0.2, cy - s * 0.34, cx + s * 0.42, cy)
    ctx.curve_to(cx + s * 0.2, cy + s * 0.34, cx - s * 0.2, cy + s * 0.34, cx - s * 0.42, cy)
    ctx.close_path()
    ctx.fill()
    for k, hue in enumerate((356, 52, 218)):
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, s * 0.19, -math.pi / 2 + k * 2 * math.pi / 3, -math.pi / 2 + (k + 1) * 2 * math.pi / 3)
        ctx.close_path()
        ctx.set_source_rgb(*hsv(hue, 0.85, 0.9))
        ctx.fill()
    ctx.arc(cx, cy, s * 0.08, 0, 2 * math.pi)
    ctx.set_source_rgb(0.05, 0.06, 0.15)
    ctx.fill()
    ctx.set_source_rgb(1, 1, 1)


ROUND = ["play", "next", "retry", "home", "close", "sound", "skins", "skills", "cash", "auto", "ad", "colourblind", "upgrade",
         "cloud", "noads", "music", "motion", "create"]


def round_button(name, size=150):
    surf, ctx = new(size, size)
    c = size / 2
    hue = {"close": 355, "cash": 130, "ad": 130, "retry": 35, "next": 130, "play": 130, "upgrade": 275, "noads": 355,
           "create": 35}.get(name, 205)
    col = hsv(hue, 0.75, 0.95)
    glow(ctx, size, size, lambda g: (g.arc(c, c, c - 12, 0, 2 * math.pi), g.fill()), col, 6, 0.9)
    ctx.arc(c, c, c - 12, 0, 2 * math.pi)
    ctx.set_source(linear(0, 12, 0, size - 12, [(0, mix(col, (1, 1, 1), 0.45)), (0.5, col), (1, mix(col, (0, 0, 0), 0.5))]))
    ctx.fill()
    ctx.arc(c, c, c - 14, 0, 2 * math.pi)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*mix(col, (1, 1, 1), 0.6), 1)
    ctx.stroke()
    ctx.save()
    ctx.translate(2, 3)
    ctx.push_group()
    glyph(ctx, name, c, c, size * 0.5)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.35)
    ctx.restore()
    glyph(ctx, name, c, c, size * 0.5)
    return surf


def emblem(draw, size=96, halo=None):
    surf, ctx = new(size, size)
    if halo:
        glow(ctx, size, size, lambda g: draw(g, size), halo, size * 0.06, 0.9)
    draw(ctx, size)
    return surf


def goal_blok(ctx, s):
    hues = [h for _, h in BLOCK_HUES if h is not None]
    for k, (x, y) in enumerate(((0.08, 0.2), (0.5, 0.2), (0.29, 0.52))):
        block_tile(ctx, hues[k * 3], s * x, s * y, s * 0.42, s * 0.28, s * 0.06)


def goal_altigen(ctx, s):
    c = s / 2
    polygon(ctx, regular(c, c, s * 0.42, 6, 0))
    ctx.set_source(radial(c, c, 0, s * 0.42, [(0, (0.3, 0.8, 0.95)), (1, (0.02, 0.2, 0.3))]))
    ctx.fill_preserve()
    ctx.set_line_width(s * 0.05)
    ctx.set_source_rgb(*mix(CYAN, (1, 1, 1), 0.4))
    ctx.stroke()
    polygon(ctx, regular(c, c, s * 0.2, 6, 0))
    ctx.stroke()


def goal_boss(ctx, s):
    c = s / 2
    ctx.arc(c, c - s * 0.04, s * 0.36, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, s * 0.36, [(0, (0.95, 0.95, 1)), (1, (0.6, 0.62, 0.72))]))
    ctx.fill()
    rounded_rect(ctx, c - s * 0.2, c + s * 0.16, s * 0.4, s * 0.22, s * 0.05)
    ctx.fill()
    ctx.set_source_rgb(0.6, 0.05, 0.12)
    for dx in (-0.14, 0.14):
        ctx.arc(c + dx * s, c - s * 0.06, s * 0.09, 0, 2 * math.pi)
        ctx.fill()
    for k in range(3):
        ctx.rectangle(c - s * 0.15 + k * s * 0.11, c + s * 0.2, s * 0.06, s * 0.16)
    ctx.fill()


def check(ctx, s):
    ctx.arc(s / 2, s / 2, s * 0.44, 0, 2 * math.pi)
    ctx.set_source(linear(0, 0, 0, s, [(0, (0.5, 1, 0.6)), (1, (0.05, 0.55, 0.2))]))
    ctx.fill()
    ctx.move_to(s * 0.27, s * 0.52)
    ctx.line_to(s * 0.44, s * 0.68)
    ctx.line_to(s * 0.74, s * 0.34)
    ctx.set_line_width(s * 0.11)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()


def plus_marker(ctx, s):
    ctx.arc(s / 2, s / 2, s * 0.44, 0, 2 * math.pi)
    ctx.set_source(linear(0, 0, 0, s, [(0, (1, 0.6, 0.5)), (1, (0.7, 0.08, 0.12))]))
    ctx.fill()
    ctx.set_line_width(s * 0.12)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(1, 1, 1)
    for dx, dy in ((1, 0), (0, 1)):
        ctx.move_to(s / 2 - dx * s * 0.22, s / 2 - dy * s * 0.22)
        ctx.line_to(s / 2 + dx * s * 0.22, s / 2 + dy * s * 0.22)
        ctx.stroke()


def map_tile(super_level):
    s = 160
    surf, ctx = new(s, s)
    edge = GOLD if super_level else PANEL_EDGE
    glow(ctx, s, s, lambda g: (rounded_rect(g, 12, 12, s - 24, s - 24, 30), g.fill()), edge, 6, 0.7 if super_level else 0.4)
    rounded_rect(ctx, 12, 12, s - 24, s - 24, 30)
    if super_level:
        ctx.set_source(linear(0, 12, 0, s - 12, [(0, (0.55, 0.38, 0.08)), (1, (0.2, 0.1, 0.02))]))
    else:
        ctx.set_source(linear(0, 12, 0, s - 12, [(0, (0.14, 0.2, 0.42)), (1, (0.04, 0.05, 0.14))]))
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, 12, 12, s - 24, s - 24, 30)
    ctx.clip()
    ctx.rectangle(0, 0, s, s * 0.42)
    ctx.set_source(linear(0, 12, 0, s * 0.42, [(0, (1, 1, 1, 0.25)), (1, (1, 1, 1, 0.02))]))
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 14, 14, s - 28, s - 28, 28)
    ctx.set_line_width(4)
    ctx.set_source_rgba(*edge, 1)
    ctx.stroke()
    return surf


def tile_mask():
    s = 160
    surf, ctx = new(s, s)
    rounded_rect(ctx, 12, 12, s - 24, s - 24, 30)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return surf


def shop_tile(buyable):
    w, h = 220, 260
    surf = panel(w, h, 30, GOLD if buyable else CYAN)
    ctx = cairo.Context(surf)
    if buyable:
        ctx.arc(w - 40, 40, 24, 0, 2 * math.pi)
        ctx.set_source_rgb(*GOLD)
        ctx.fill()
        coin(ctx, w - 40, 40, 20)
    return surf


def daily_tile(selected):
    w, h = 220, 280
    edge = GOLD if selected else PANEL_EDGE
    surf = panel(w, h, 28, edge)
    if selected:
        ctx = cairo.Context(surf)
        rounded_rect(ctx, 4, 4, w - 8, h - 8, 28)
        ctx.set_source(radial(w / 2, h * 0.45, 10, h * 0.6, [(0, with_alpha(GOLD, 0.35)), (1, with_alpha(GOLD, 0.0))]))
        ctx.fill()
    return surf


def coin_pile(ctx, s):
    for k, (x, y) in enumerate(((0.3, 0.62), (0.7, 0.62), (0.5, 0.6), (0.4, 0.42), (0.6, 0.42), (0.5, 0.26))):
        coin(ctx, s * x, s * y, s * 0.2)


def cash_picture(kind):
    s = 240
    surf, ctx = new(s, s)
    c = s / 2
    if kind == "coins":
        glow(ctx, s, s, lambda g: coin_pile(g, s), GOLD, 10, 0.9)
        coin_pile(ctx, s)
        badge_text(ctx, "10K", c, s * 0.88, 46, (1, 0.95, 0.7))
    elif kind == "lives":
        glow(ctx, s, s, lambda g: heart(g, c, c * 0.9, s * 0.32), (1, 0.2, 0.35), 10, 1.0)
        heart(ctx, c, c * 0.9, s * 0.32)
        badge_text(ctx, "∞", c, c * 0.88, 80)
    elif kind == "skills":
        col = hsv(10, 0.8, 1.0)
        glow(ctx, s, s, lambda g: flame(g, c, c * 0.92, 1.7, col), col, 10, 1.0)
        flame(ctx, c, c * 0.92, 1.7, col)
        badge_text(ctx, "∞", c, s * 0.86, 70)
    elif kind == "noads":
        ctx.arc(c, c, s * 0.36, 0, 2 * math.pi)
        ctx.set_source_rgb(0.15, 0.55, 0.25)
        ctx.fill()
        video_glyph(ctx, c - 6, c, s * 0.42)
        ctx.arc(c, c, s * 0.4, 0, 2 * math.pi)
        ctx.move_to(c - s * 0.28, c - s * 0.28)
        ctx.line_to(c + s * 0.28, c + s * 0.28)
        ctx.set_line_width(s * 0.07)
        ctx.set_source_rgb(1, 0.2, 0.25)
        ctx.stroke()
    return surf


def star_bar(fill):
    w, h = (454, 28) if fill else (487, 44)
    surf, ctx = new(w, h)
    if fill:
        rounded_rect(ctx, 0, 0, w, h, h / 2)
        ctx.set_source(linear(0, 0, w, 0, [(0, (1, 0.5, 0.1)), (0.6, GOLD), (1, (1, 0.95, 0.6))]))
        ctx.fill()
        rounded_rect(ctx, 6, 3, w - 12, h * 0.3, h * 0.15)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.fill()
    else:
        rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
        ctx.set_source_rgba(0.03, 0.03, 0.09, 0.9)
        ctx.fill_preserve()
        ctx.set_line_width(3)
        ctx.set_source_rgba(*PANEL_EDGE, 0.9)
        ctx.stroke()
    return surf


def shade():
    surf, ctx = new(64, 64)
    ctx.set_source_rgba(0.01, 0.01, 0.05, 0.78)
    ctx.paint()
    return surf


def menu_background():
    w, h = 720, 1280
    surf, ctx = new(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, [(0, (0.1, 0.05, 0.25)), (0.6, (0.03, 0.03, 0.12)), (1, (0.01, 0.04, 0.1))]))
    ctx.fill()
    for x, y, r, col in ((0.2, 0.15, 420, (0.6, 0.2, 1.0)), (0.85, 0.6, 480, (0.1, 0.6, 1.0)), (0.3, 0.95, 380, (1.0, 0.2, 0.6))):
        ctx.arc(w * x, h * y, r, 0, 2 * math.pi)
        ctx.set_source(radial(w * x, h * y, 0, r, [(0, with_alpha(col, 0.22)), (1, with_alpha(col, 0))]))
        ctx.fill()
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(0.6, 0.7, 1.0, 0.08)
    for j in range(0, h + 60, 55):
        for i in range(-1, w // 64 + 2):
            polygon(ctx, regular(i * 64 + (j // 55 % 2) * 32, j, 30, 6))
    ctx.stroke()
    return surf


def logo():
    w, h = 900, 260
    surf, ctx = new(w, h)
    draw = lambda g: text(g, "BRICKLIGHT", w / 2, h / 2, 128, (1, 1, 1))
    glow(ctx, w, h, draw, (0.3, 0.8, 1.0), 18, 1.4)
    glow(ctx, w, h, draw, (1.0, 0.3, 0.8), 6, 0.8)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(128)
    ext = ctx.text_extents("BRICKLIGHT")
    ctx.move_to(w / 2 - ext.width / 2 - ext.x_bearing, h / 2 - ext.height / 2 - ext.y_bearing)
    ctx.text_path("BRICKLIGHT")
    ctx.set_source(linear(0, h / 2 - 60, 0, h / 2 + 60, [(0, (1, 1, 1)), (0.5, (0.6, 0.9, 1.0)), (1, (0.9, 0.5, 1.0))]))
    ctx.fill()
    return surf


def app_icon():
    s = 512
    surf, ctx = new(s, s)
    rounded_rect(ctx, 0, 0, s, s, 110)
    ctx.set_source(linear(0, 0, 0, s, [(0, (0.14, 0.06, 0.32)), (1, (0.02, 0.03, 0.1))]))
    ctx.fill()
    hues = [356, 30, 52, 135, 186, 218, 284]
    for row in range(3):
        for col in range(4):
            block_tile(ctx, hues[(row * 4 + col) % 7], 44 + col * 108, 70 + row * 62, 100, 54, 12)
    glow(ctx, s, s, lambda g: (g.arc(300, 340, 34, 0, 2 * math.pi), g.fill()), (0.6, 0.9, 1.0), 20, 1.6)
    sphere(ctx, 300, 340, 34, (0.7, 0.9, 1.0))
    glow(ctx, s, s, lambda g: (rounded_rect(g, 120, 420, 272, 36, 18), g.fill()), (1, 0.2, 0.3), 16, 1.4)
    rounded_rect(ctx, 120, 420, 272, 36, 18)
    ctx.set_source(linear(0, 420, 0, 456, [(0, (1, 0.6, 0.6)), (0.4, (1, 0.1, 0.15)), (1, (0.45, 0, 0.05))]))
    ctx.fill()
    return surf


def generate():
    save(emblem(lambda c, s: coin(c, s / 2, s / 2, s * 0.42), 96, GOLD), "Image/Icon/coin")
    save(emblem(lambda c, s: heart(c, s / 2, s * 0.52, s * 0.36), 96, (1, 0.2, 0.35)), "Image/Icon/heart")
    save(emblem(lambda c, s: star(c, s / 2, s * 0.53, s * 0.44, True), 128, GOLD), "Image/Icon/star_on")
    save(emblem(lambda c, s: star(c, s / 2, s * 0.53, s * 0.44, False), 128), "Image/Icon/star_off")
    save(emblem(check, 64), "Image/Icon/check")
    save(emblem(lambda c, s: lock(c, s / 2, s / 2, s * 0.9), 96), "Image/Icon/lock")
    save(emblem(goal_blok, 96), "Image/Goal/blok")
    save(emblem(goal_altigen, 96, CYAN), "Image/Goal/altigen")
    save(emblem(goal_boss, 96, (1, 0.2, 0.3)), "Image/Goal/boss")
    for name in ROUND:
        save(round_button(name), f"Image/Button/Round/{name}")
    for name, hue, sat in (("green", 130, 0.8), ("blue", 210, 0.8), ("red", 355, 0.8), ("gold", 42, 0.85), ("grey", 220, 0.1)):
        save(button(360, 120, hue, sat), f"Image/Button/{name}")
    save(button(280, 96, 130, 0.8, lambda c, cy, w, h: video_glyph(c, w - 62, cy, 52)), "Image/Button/ad")
    save(button(280, 96, 210, 0.8), "Image/Button/select")
    save(button(280, 96, 42, 0.85, lambda c, cy, w, h: coin(c, 54, cy, 26)), "Image/Button/coin")
    save(panel(900, 1100, 44, header=150), "Image/Panel/dialog")
    save(panel(300, 400, 30), "Image/Panel/tile")
    save(panel(960, 220, 32), "Image/Panel/row")
    save(panel(1080, 200, 0), "Image/Panel/hud")
    save(star_bar(False), "Image/Panel/starbar")
    save(star_bar(True), "Image/Panel/starbar_fill")
    save(shade(), "Image/Panel/shade")
    save(map_tile(False), "Image/Map/tile")
    save(map_tile(True), "Image/Map/tile_super")
    save(tile_mask(), "Image/Map/mask")
    save(emblem(lambda c, s: lock(c, s / 2, s / 2, s * 0.8), 96), "Image/Map/lock")
    save(emblem(lambda c, s: star(c, s / 2, s * 0.53, s * 0.44, True), 48), "Image/Map/star")
    save(button(400, 130, 42, 0.85), "Image/Daily/button")
    save(daily_tile(False), "Image/Daily/tile")
    save(daily_tile(True), "Image/Daily/selected")
    save(emblem(coin_pile, 140, GOLD), "Image/Daily/coins")
    save(shop_tile(True), "Image/Shop/buyable")
    save(shop_tile(False), "Image/Shop/notbuyable")
    save(emblem(check, 56), "Image/Shop/available")
    save(emblem(plus_marker, 56), "Image/Shop/notavailable")
    save(round_button("auto", 160), "Image/Auto/auto")
    save(round_button("ad", 160), "Image/Auto/ads")
    for kind in ("noads", "lives", "skills", "coins"):
        save(cash_picture(kind), f"Image/Cash/{kind}")
    save(menu_background(), "Image/Background/menu", opaque=True)
    save(logo(), "Image/Logo")
    icon = app_icon()
    save(icon, "Image/AppIcon")
    for size in (192, 512):
        save_web_icon(icon, size, f"icon-{size}")
