"""The stores' own pictures: the blue title ribbon, the skin store's tabs and the before-after arrow."""
from .canvas import new, save, rounded_rect, linear, glow, mix, polygon, with_alpha
from .menu import ribbon
from .palette import GOLD
from .ui import PANEL_EDGE

BLUE_TOP, BLUE_BOTTOM = (0.42, 0.78, 1.0), (0.06, 0.24, 0.66)


def tab(active, w=226, h=136, r=28):
    """A tab of the skin store: dark glass at rest, lit blue when its tab is on show."""
    surf, ctx = new(w, h)
    if active:
        glow(ctx, w, h, lambda g: (rounded_rect(g, 8, 8, w - 16, h - 16, r), g.fill()), BLUE_TOP, 7, 0.9)
        top, bottom, edge = mix(BLUE_TOP, (1, 1, 1), 0.1), BLUE_BOTTOM, mix(BLUE_TOP, (1, 1, 1), 0.6)
    else:
        top, bottom, edge = (0.12, 0.14, 0.27), (0.05, 0.05, 0.13), PANEL_EDGE
    rounded_rect(ctx, 8, 8, w - 16, h - 16, r)
    ctx.set_source(linear(0, 8, 0, h - 8, [(0, with_alpha(top, 0.97)), (1, with_alpha(bottom, 0.97))]))
    ctx.fill()
    if active:
        ctx.save()
        rounded_rect(ctx, 8, 8, w - 16, h - 16, r)
        ctx.clip()
        ctx.rectangle(0, 0, w, h * 0.45)
        ctx.set_source(linear(0, 8, 0, h * 0.45, [(0, (1, 1, 1, 0.35)), (1, (1, 1, 1, 0.04))]))
        ctx.fill()
        ctx.restore()
    rounded_rect(ctx, 9.5, 9.5, w - 19, h - 19, r - 1.5)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*edge, 1 if active else 0.55)
    ctx.stroke()
    return surf


def arrow(w=120, h=96):
    """A gold chevron pointing from the level a skill has to the next."""
    surf, ctx = new(w, h)
    cy = h / 2

    def shape(g):
        polygon(g, [(14, cy - 16), (60, cy - 16), (60, 10), (w - 12, cy), (60, h - 10), (60, cy + 16), (14, cy + 16)])
        g.fill()

    glow(ctx, w, h, shape, GOLD, 5, 0.8)
    polygon(ctx, [(14, cy - 16), (60, cy - 16), (60, 10), (w - 12, cy), (60, h - 10), (60, cy + 16), (14, cy + 16)])
    ctx.set_source(linear(0, 10, 0, h - 10, [(0, mix(GOLD, (1, 1, 1), 0.5)), (0.5, GOLD), (1, mix(GOLD, (0, 0, 0), 0.35))]))
    ctx.fill_preserve()
    ctx.set_line_width(2.5)
    ctx.set_source_rgba(*mix(GOLD, (1, 1, 1), 0.7), 1)
    ctx.stroke()
    return surf


def generate():
    save(ribbon(720, 150, BLUE_TOP, BLUE_BOTTOM), "Image/Panel/ribbon_blue")
    save(tab(False), "Image/Store/tab")
    save(tab(True), "Image/Store/tab_on")
    save(arrow(), "Image/Icon/arrow")
