"""Pictures of the local services' own screens (the ad overlays, the rating prompt and the store's
purchase sheet, under Sdk/) and of the game's service controls (the auto-play countdown, the cash page rows)."""
import math

import cairo

from .canvas import new, save, rounded_rect, linear, radial, glow, hsv, mix, polygon, text, with_alpha
from .icons import coin, star
from .palette import CYAN, GOLD
from .blocks import tile as block_tile
from .skills import sphere
from .ui import PANEL_EDGE, panel, button, round_button, emblem, app_icon, video_glyph


def countdown_face(size=160):
    """The auto-play control while it runs: a dark dial in a lit ring, its centre left for the time."""
    surf, ctx = new(size, size)
    c = size / 2
    glow(ctx, size, size, lambda g: (g.arc(c, c, c - 14, 0, 2 * math.pi), g.fill()), CYAN, 6, 0.8)
    ctx.arc(c, c, c - 14, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, c - 14, [(0, (0.08, 0.12, 0.28)), (1, (0.02, 0.03, 0.1))]))
    ctx.fill()
    ctx.arc(c, c, c - 17, 0, 2 * math.pi)
    ctx.set_line_width(6)
    ctx.set_source_rgba(*CYAN, 1)
    ctx.stroke()
    ctx.arc(c, c, c - 28, -math.pi * 0.9, -math.pi * 0.1)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.stroke()
    return surf


def ad_creative(rewarded, w=960, h=1500):
    """A sample advertisement: a bright poster for an imaginary product, plainly marked as a sample."""
    surf, ctx = new(w, h)
    top, bottom = ((0.1, 0.55, 0.5), (0.02, 0.12, 0.2)) if rewarded else ((0.95, 0.35, 0.45), (0.25, 0.05, 0.35))
    rounded_rect(ctx, 0, 0, w, h, 48)
    ctx.set_source(linear(0, 0, 0, h, [(0, top), (1, bottom)]))
    ctx.fill()
    for k in range(14):
        a = k * math.pi / 7
        ctx.move_to(w / 2, h * 0.42)
        ctx.arc(w / 2, h * 0.42, h, a, a + math.pi / 14)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.05)
        ctx.fill()
    title = "SAMPLE VIDEO AD" if rewarded else "SAMPLE AD"
    glow(ctx, w, h, lambda g: text(g, title, w / 2, 170, 80, (1, 1, 1)), (1, 1, 1), 14, 0.6)
    text(ctx, title, w / 2, 170, 80, (1, 1, 1))
    text(ctx, "shown by the local ads service", w / 2, 265, 38, (1, 1, 1, 0.75), bold=False)
    if rewarded:
        cx, cy = w / 2, h * 0.5
        glow(ctx, w, h, lambda g: (g.arc(cx, cy, 230, 0, 2 * math.pi), g.fill()), GOLD, 40, 0.8)
        for x, y, r in ((-120, 80, 95), (120, 80, 95), (0, 60, 105), (-60, -60, 95), (60, -60, 95), (0, -170, 100)):
            coin(ctx, cx + x, cy + y, r)
        text(ctx, "Watch to the end for your reward", w / 2, h * 0.78, 46, (1, 0.95, 0.7))
    else:
        hues = [356, 30, 52, 135, 186, 218, 284]
        for row in range(4):
            for col in range(6):
                block_tile(ctx, hues[(row + col) % 7], 90 + col * 132, 420 + row * 74, 124, 64, 14)
        glow(ctx, w, h, lambda g: (g.arc(w * 0.58, h * 0.62, 40, 0, 2 * math.pi), g.fill()), (0.7, 0.9, 1.0), 30, 1.4)
        sphere(ctx, w * 0.58, h * 0.62, 40, (0.75, 0.9, 1.0))
        rounded_rect(ctx, w * 0.3, h * 0.7, w * 0.4, 44, 22)
        ctx.set_source(linear(0, h * 0.7, 0, h * 0.7 + 44, [(0, (1, 0.7, 0.75)), (1, (0.8, 0.05, 0.2))]))
        ctx.fill()
        text(ctx, "Your advertisement could be here", w / 2, h * 0.8, 44, (1, 1, 1))
    rounded_rect(ctx, w * 0.22, h - 190, w * 0.56, 120, 60)
    ctx.set_source(linear(0, h - 190, 0, h - 70, [(0, (1, 1, 1)), (1, (0.85, 0.88, 0.95))]))
    ctx.fill()
    text(ctx, "LEARN MORE", w / 2, h - 130, 50, mix(bottom, (0, 0, 0), 0.2))
    return surf


def ad_badge(w=140, h=72):
    surf, ctx = new(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    ctx.set_source(linear(0, 4, 0, h - 4, [(0, (1, 0.93, 0.55)), (1, (0.85, 0.55, 0.05))]))
    ctx.fill()
    text(ctx, "AD", w / 2, h / 2 + 1, 40, (0.25, 0.12, 0.0))
    return surf


def ad_ring(size=110):
    """The countdown's ring; the overlay shows as much of it as time is left."""
    surf, ctx = new(size, size)
    c = size / 2
    ctx.arc(c, c, c - 8, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.fill()
    ctx.arc(c, c, c - 8, 0, 2 * math.pi)
    ctx.set_line_width(9)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.stroke()
    return surf


def review_star(lit, size=130):
    return emblem(lambda c, s: star(c, s / 2, s * 0.53, s * 0.44, lit), size, GOLD if lit else None)


def small_icon(size=170):
    big = app_icon()
    surf, ctx = new(size, size)
    ctx.scale(size / big.get_width(), size / big.get_height())
    ctx.set_source_surface(big, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    return surf


def store_sheet(w=1080, h=760, r=48):
    """The store's purchase sheet: a light card rising from the bottom edge, its top corners round,
    a grab handle at its top and a soft shadow above it."""
    surf, ctx = new(w, h)
    top = 24
    ctx.rectangle(0, 0, w, top + r)
    ctx.set_source(linear(0, 0, 0, top + r, [(0, (0, 0, 0, 0)), (1, (0, 0, 0.05, 0.35))]))
    ctx.fill()
    ctx.new_sub_path()
    ctx.arc(w - r, top + r, r, -math.pi / 2, 0)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.arc(r, top + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()
    ctx.set_source(linear(0, top, 0, h, [(0, (0.98, 0.98, 1.0)), (1, (0.92, 0.93, 0.96))]))
    ctx.fill()
    rounded_rect(ctx, w / 2 - 60, top + 18, 120, 12, 6)
    ctx.set_source_rgba(0.62, 0.65, 0.72, 1)
    ctx.fill()
    ctx.rectangle(60, 334, w - 120, 2)
    ctx.set_source_rgba(0.8, 0.82, 0.87, 1)
    ctx.fill()
    return surf


def store_cancel(w=880, h=130):
    """The sheet's quiet button: light grey with a thin edge."""
    surf, ctx = new(w, h)
    r = (h - 12) / 2
    rounded_rect(ctx, 6, 6, w - 12, h - 12, r)
    ctx.set_source(linear(0, 6, 0, h - 6, [(0, (0.95, 0.96, 0.98)), (1, (0.86, 0.88, 0.92))]))
    ctx.fill()
    rounded_rect(ctx, 7.5, 7.5, w - 15, h - 15, r - 1.5)
    ctx.set_line_width(3)
    ctx.set_source_rgba(0.7, 0.73, 0.8, 1)
    ctx.stroke()
    return surf


def generate():
    save(countdown_face(), "Image/Auto/count")
    save(ad_creative(False), "Sdk/Ads/interstitial")
    save(ad_creative(True), "Sdk/Ads/rewarded")
    save(ad_badge(), "Sdk/Ads/badge")
    save(ad_ring(), "Sdk/Ads/ring")
    save(round_button("close", 120), "Sdk/Ads/close")
    save(panel(900, 820, 44), "Sdk/Review/panel")
    save(review_star(True), "Sdk/Review/star_on")
    save(review_star(False), "Sdk/Review/star_off")
    save(button(340, 116, 210, 0.8), "Sdk/Review/submit")
    save(button(340, 116, 220, 0.1), "Sdk/Review/later")
    save(small_icon(), "Sdk/Review/icon")
    save(store_sheet(), "Sdk/Store/sheet")
    save(button(880, 130, 215, 0.8), "Sdk/Store/buy")
    save(store_cancel(), "Sdk/Store/cancel")
    save(small_icon(150), "Sdk/Store/icon")
