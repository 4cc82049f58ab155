"""Mobs, bosses and the enemy health bar."""
import math

from .canvas import new, save, rounded_rect, linear, radial, glow, hsv, mix, polygon, regular, with_alpha


def eye(ctx, x, y, r, iris, look=(0.0, 0.15)):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source(radial(x, y, 0, r, [(0, (1, 1, 1)), (1, (0.75, 0.8, 0.9))]))
    ctx.fill()
    ix, iy = x + look[0] * r, y + look[1] * r
    ctx.arc(ix, iy, r * 0.55, 0, 2 * math.pi)
    ctx.set_source(radial(ix, iy, 0, r * 0.55, [(0, mix(iris, (1, 1, 1), 0.3)), (1, iris)]))
    ctx.fill()
    ctx.arc(ix, iy, r * 0.25, 0, 2 * math.pi)
    ctx.set_source_rgb(0.02, 0.02, 0.05)
    ctx.fill()
    ctx.arc(ix - r * 0.2, iy - r * 0.2, r * 0.12, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()


# Bosses are drawn 4.6 to 5.2 world units wide; 512 pixels keep them sharp on a 1080-wide screen.
BOSS_PIXELS = 512


def boss_canvas(design):
    """A boss picture of BOSS_PIXELS, drawn in `design` units."""
    surf, ctx = new(BOSS_PIXELS, BOSS_PIXELS)
    ctx.scale(BOSS_PIXELS / design, BOSS_PIXELS / design)
    return surf, ctx


def shell(ctx, path, col, top, bottom):
    """Fills a body outline with a lit gradient and a bright rim."""
    path(ctx)
    ctx.set_source(linear(0, top, 0, bottom, [(0, mix(col, (1, 1, 1), 0.45)), (0.35, col), (1, mix(col, (0, 0, 0), 0.65))]))
    ctx.fill()
    path(ctx)
    ctx.set_line_width(4)
    ctx.set_source_rgba(*mix(col, (1, 1, 1), 0.6), 1)
    ctx.stroke()


def dortgen():
    s = 192
    surf, ctx = new(s, s)
    c = s / 2
    col = hsv(300, 0.75, 0.95)
    body = lambda g: rounded_rect(g, 30, 30, s - 60, s - 60, 26)
    glow(ctx, s, s, lambda g: (body(g), g.fill()), col, 12, 1.1)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        polygon(ctx, [(c + dx * 50, c + dy * 76), (c + dx * 86, c + dy * 86), (c + dx * 76, c + dy * 50)])
        ctx.set_source_rgb(*mix(col, (1, 1, 1), 0.3))
        ctx.fill()
    shell(ctx, body, col, 30, s - 30)
    eye(ctx, c - 26, c - 12, 18, hsv(60, 0.9, 1.0))
    eye(ctx, c + 26, c - 12, 18, hsv(60, 0.9, 1.0))
    ctx.move_to(c - 30, c + 30)
    ctx.curve_to(c - 10, c + 44, c + 10, c + 44, c + 30, c + 30)
    ctx.set_line_width(6)
    ctx.set_line_cap(1)
    ctx.set_source_rgb(0.1, 0.02, 0.1)
    ctx.stroke()
    return surf


def roketli():
    s = 160
    surf, ctx = new(s, s)
    c = s / 2
    col = hsv(18, 0.85, 1.0)
    for k in range(4):
        a = k * math.pi / 2
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(a)
        polygon(ctx, [(-14, -44), (14, -44), (22, -66), (-22, -66)])
        ctx.set_source(linear(0, -66, 0, -44, [(0, (0.9, 0.92, 1.0)), (1, (0.35, 0.38, 0.48))]))
        ctx.fill()
        ctx.arc(0, -70, 8, 0, 2 * math.pi)
        ctx.set_source(radial(0, -70, 0, 8, [(0, (1, 1, 0.8)), (1, (1, 0.5, 0.1, 0))]))
        ctx.fill()
        ctx.restore()
    body = lambda g: g.arc(c, c, 46, 0, 2 * math.pi)
    glow(ctx, s, s, lambda g: (body(g), g.fill()), col, 10, 1.0)
    shell(ctx, body, col, c - 46, c + 46)
    ctx.arc(c, c, 30, 0, 2 * math.pi)
    ctx.set_source_rgb(0.08, 0.03, 0.04)
    ctx.fill()
    eye(ctx, c, c, 22, hsv(190, 0.9, 1.0), (0, 0))
    return surf


def boss1():
    """The crab: wide armoured shell, claws and three eyes."""
    s = 384
    surf, ctx = boss_canvas(s)
    c = s / 2
    col = hsv(355, 0.85, 0.9)

    def body(g):
        g.move_to(c - 130, c + 20)
        g.curve_to(c - 130, c - 110, c + 130, c - 110, c + 130, c + 20)
        g.curve_to(c + 110, c + 100, c - 110, c + 100, c - 130, c + 20)
        g.close_path()

    glow(ctx, s, s, lambda g: (body(g), g.fill()), col, 22, 1.1)
    for k in (-1, 1):
        ctx.save()
        ctx.translate(c + k * 140, c - 40)
        ctx.scale(k, 1)
        claw = lambda g: (g.move_to(0, 40), g.curve_to(50, 20, 60, -60, 20, -90), g.line_to(5, -50), g.curve_to(-20, -70, -30, -30, 0, 40))
        shell(ctx, lambda g: (claw(g), g.close_path()), mix(col, (1, 0.6, 0.2), 0.3), -90, 40)
        ctx.restore()
        for j in range(3):
            ctx.move_to(c + k * (60 + j * 30), c + 70)
            ctx.line_to(c + k * (90 + j * 34), c + 140)
            ctx.set_line_width(12)
            ctx.set_line_cap(1)
            ctx.set_source_rgb(*mix(col, (0, 0, 0), 0.4))
            ctx.stroke()
    shell(ctx, body, col, c - 110, c + 90)
    for x, y, r in ((c - 58, c - 20, 26), (c + 58, c - 20, 26), (c, c - 50, 20)):
        eye(ctx, x, y, r, hsv(50, 0.95, 1.0))
    for k in range(7):
        x = c - 60 + k * 20
        polygon(ctx, [(x - 8, c + 32), (x + 8, c + 32), (x, c + 52)])
        ctx.set_source_rgb(0.95, 0.95, 1.0)
        ctx.fill()
    return surf


def boss2():
    """The cyclops jelly: a domed body, one big eye and tentacles."""
    s = 384
    surf, ctx = boss_canvas(s)
    c = s / 2
    col = hsv(270, 0.75, 0.9)
    dome = lambda g: (g.arc(c, c - 20, 120, math.pi, 2 * math.pi), g.curve_to(c + 120, c + 40, c - 120, c + 40, c - 120, c - 20), g.close_path())
    glow(ctx, s, s, lambda g: (dome(g), g.fill()), col, 24, 1.2)
    for k in range(6):
        x = c - 100 + k * 40
        ctx.move_to(x, c + 20)
        ctx.curve_to(x - 20, c + 80, x + 25, c + 110, x + (k - 2.5) * 8, c + 160)
        ctx.set_line_width(16 - abs(k - 2.5) * 2)
        ctx.set_line_cap(1)
        ctx.set_source(linear(0, c + 20, 0, c + 160, [(0, col), (1, with_alpha(mix(col, (1, 1, 1), 0.4), 0.3))]))
        ctx.stroke()
    shell(ctx, dome, col, c - 140, c + 40)
    for k, (x, y) in enumerate(((c - 70, c - 80), (c + 75, c - 70), (c - 20, c - 118), (c + 40, c - 110))):
        ctx.arc(x, y, 8 + k % 2 * 4, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
    eye(ctx, c, c - 30, 52, hsv(130, 0.9, 1.0))
    return surf


def boss3():
    """The crystal core: a gem of facets around a burning heart, ringed by orbiting shards."""
    s = 384
    surf, ctx = boss_canvas(s)
    c = s / 2
    col = hsv(45, 0.85, 1.0)
    outer = regular(c, c, 120, 8, -math.pi / 8)
    inner = regular(c, c, 60, 8, -math.pi / 8)
    glow(ctx, s, s, lambda g: (polygon(g, outer), g.fill()), col, 26, 1.2)
    for k in range(8):
        polygon(ctx, [outer[k], outer[(k + 1) % 8], inner[(k + 1) % 8], inner[k]])
        ctx.set_source_rgb(*mix(col, (0.2, 0.1, 0.0) if k % 2 else (1, 1, 1), 0.25 + 0.1 * (k % 3)))
        ctx.fill_preserve()
        ctx.set_source_rgba(1, 1, 0.85, 0.9)
        ctx.set_line_width(2.5)
        ctx.stroke()
    polygon(ctx, inner)
    ctx.set_source(radial(c, c, 0, 60, [(0, (1, 1, 1)), (0.4, (1, 0.55, 0.1)), (1, (0.5, 0.1, 0.0))]))
    ctx.fill()
    for k in range(6):
        a = k * math.pi / 3 + math.pi / 6
        x, y = c + math.cos(a) * 160, c + math.sin(a) * 160
        polygon(ctx, regular(x, y, 16, 4, a))
        ctx.set_source_rgb(*mix(col, (1, 1, 1), 0.4))
        ctx.fill()
    eye(ctx, c, c, 30, hsv(0, 0.9, 1.0), (0, 0))
    return surf


# The health bar: the fill has the frame's size, its bar inset, so both share one layout rectangle.
BAR_W, BAR_H, BAR_INSET = 264, 40, 7


def health_back():
    surf, ctx = new(BAR_W, BAR_H)
    rounded_rect(ctx, 2, 2, BAR_W - 4, BAR_H - 4, (BAR_H - 4) / 2)
    ctx.set_source_rgba(0.03, 0.03, 0.08, 0.85)
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgb(0.85, 0.88, 0.95)
    ctx.stroke()
    return surf


def health_fill():
    surf, ctx = new(BAR_W, BAR_H)
    w, h = BAR_W - 2 * BAR_INSET, BAR_H - 2 * BAR_INSET
    rounded_rect(ctx, BAR_INSET, BAR_INSET, w, h, h / 2)
    ctx.set_source(linear(0, BAR_INSET, 0, BAR_INSET + h, [(0, (1, 0.7, 0.7)), (0.4, (1, 0.15, 0.25)), (1, (0.6, 0.02, 0.1))]))
    ctx.fill()
    rounded_rect(ctx, BAR_INSET + 6, BAR_INSET + 3, w - 12, h * 0.3, h * 0.15)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    return surf


def generate():
    save(dortgen(), "PaqeObj/Level/Mobs/Dortgen")
    save(roketli(), "PaqeObj/Level/Mobs/Roketli")
    save(boss1(), "PaqeObj/Level/Mobs/boss1")
    save(boss2(), "PaqeObj/Level/Mobs/boss2")
    save(boss3(), "PaqeObj/Level/Mobs/boss3")
    save(health_back(), "Image/HealthBar/back")
    save(health_fill(), "Image/HealthBar/fill")
