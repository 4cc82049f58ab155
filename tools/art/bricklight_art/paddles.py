"""Paddle skins (body, arm frames, store picture) and the paddle's two shape lights."""
import math

from .canvas import new, save, rounded_rect, linear, radial, glow, mix, with_alpha
from .palette import PADDLES

BODY_W, BODY_H = 480, 80
ARM_W, ARM_H = 96, 128
ARM_FRAMES = 6
LIGHT_W, LIGHT_H = 560, 160


def outline(ctx, shape, x, y, w, h):
    rounded_rect(ctx, x, y, w, h, h / 2 if shape == "yuvarlak" else h * 0.22)


def lit(light):
    """The light colour lifted so that dark table entries still glow on screen."""
    peak = max(light)
    return tuple(min(1.0, c / peak * 0.95 + 0.05) for c in light) if peak > 0 else light


def draw_body(ctx, shape, back, light, x, y, w, h):
    rim = lit(light)
    outline(ctx, shape, x, y, w, h)
    ctx.set_source(linear(0, y, 0, y + h, [(0, mix(rim, (1, 1, 1), 0.35)), (0.18, rim), (0.5, mix(back, rim, 0.35)),
                                           (0.85, back), (1, mix(back, (0, 0, 0), 0.5))]))
    ctx.fill()
    inset = h * 0.2
    outline(ctx, shape, x + inset * 1.5, y + inset, w - inset * 3, h - inset * 2)
    ctx.set_source(linear(x, 0, x + w, 0, [(0, with_alpha(back, 0.9)), (0.5, with_alpha(mix(back, rim, 0.6), 0.9)),
                                           (1, with_alpha(back, 0.9))]))
    ctx.fill()
    ctx.set_source_rgba(*mix(rim, (1, 1, 1), 0.6), 0.95)
    ctx.set_line_width(max(1.5, h * 0.03))
    for k in (-1, 1):
        cx = x + w / 2 + k * w * 0.3
        ctx.move_to(cx - w * 0.06, y + h / 2)
        ctx.line_to(cx + w * 0.06, y + h / 2)
        ctx.stroke()
    ctx.arc(x + w / 2, y + h / 2, h * 0.16, 0, 2 * math.pi)
    ctx.set_source(radial(x + w / 2, y + h / 2, 0, h * 0.16, [(0, (1, 1, 1)), (0.6, mix(rim, (1, 1, 1), 0.5)), (1, rim)]))
    ctx.fill()
    outline(ctx, shape, x + 1.5, y + 1.5, w - 3, h - 3)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*mix(rim, (1, 1, 1), 0.5), 1)
    ctx.stroke()
    ctx.save()
    outline(ctx, shape, x, y, w, h)
    ctx.clip()
    ctx.rectangle(x, y, w, h * 0.42)
    ctx.set_source(linear(0, y, 0, y + h * 0.42, [(0, (1, 1, 1, 0.45)), (1, (1, 1, 1, 0))]))
    ctx.fill()
    ctx.restore()


def body(skin):
    shape, back, light = PADDLES[skin]
    surf, ctx = new(BODY_W, BODY_H)
    draw_body(ctx, shape, back, light, 4, 6, BODY_W - 8, BODY_H - 12)
    return surf


def draw_arm(ctx, shape, back, light, k, ox=0, oy=0, scale=1.0):
    """Arm frame k: a folded stub at k = 0 that rises into a finned cannon at the last frame."""
    t = k / (ARM_FRAMES - 1)
    rim = lit(light)
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(scale, scale)
    cx, base = ARM_W / 2, ARM_H / 2 + 22
    barrel_top = base - 30 - 50 * t
    fin = 10 + 26 * t
    ctx.move_to(cx - 14 - fin, base)
    ctx.line_to(cx - 14, base - 18 - 22 * t)
    ctx.line_to(cx + 14, base - 18 - 22 * t)
    ctx.line_to(cx + 14 + fin, base)
    ctx.close_path()
    ctx.set_source(linear(0, base - 40, 0, base, [(0, mix(rim, (1, 1, 1), 0.2)), (1, back)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*mix(rim, (1, 1, 1), 0.5), 1)
    ctx.set_line_width(2)
    ctx.stroke()
    rounded_rect(ctx, cx - 11, barrel_top, 22, base - barrel_top, 6)
    ctx.set_source(linear(cx - 11, 0, cx + 11, 0, [(0, back), (0.45, mix(rim, (1, 1, 1), 0.45)), (1, back)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*mix(rim, (1, 1, 1), 0.6), 1)
    ctx.stroke()
    rounded_rect(ctx, cx - 15, barrel_top - 4, 30, 10, 4)
    ctx.set_source_rgb(*mix(rim, (1, 1, 1), 0.3))
    ctx.fill()
    outline(ctx, shape, cx - 26, base - 14, 52, 28)
    ctx.set_source(linear(0, base - 14, 0, base + 14, [(0, mix(rim, (1, 1, 1), 0.3)), (0.4, rim), (1, back)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*mix(rim, (1, 1, 1), 0.6), 1)
    ctx.stroke()
    ctx.arc(cx, base, 5, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.restore()


def arm(skin, k):
    shape, back, light = PADDLES[skin]
    surf, ctx = new(ARM_W, ARM_H)
    draw_arm(ctx, shape, back, light, k)
    return surf


def store(skin):
    """Store and daily-bonus picture: the paddle with its arms open, on a 296 x 80 picture."""
    shape, back, light = PADDLES[skin]
    w, h = 296, 80
    surf, ctx = new(w, h)
    bx, by, bw, bh = 30, 44, 236, 30
    glow(ctx, w, h, lambda c: (outline(c, shape, bx, by, bw, bh), c.fill()), lit(light), 7, 1.2)
    for x in (bx - 8, bx + bw - 40):
        draw_arm(ctx, shape, back, light, ARM_FRAMES - 1, x, 12, 0.5)
    draw_body(ctx, shape, back, light, bx, by, bw, bh)
    return surf


def shape_light(shape):
    """White glow in the paddle's outline, for the tinted two-colour light layer."""
    surf, ctx = new(LIGHT_W, LIGHT_H)
    x, y, w, h = (LIGHT_W - BODY_W) / 2 + 4, (LIGHT_H - BODY_H) / 2 + 6, BODY_W - 8, BODY_H - 12
    glow(ctx, LIGHT_W, LIGHT_H, lambda c: (outline(c, shape, x, y, w, h), c.fill()), (1, 1, 1), 20, 0.95)
    outline(ctx, shape, x - 2, y - 2, w + 4, h + 4)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.stroke()
    return surf


def generate():
    for skin in PADDLES:
        save(body(skin), f"Tahtalar/{skin}/{skin}")
        save(store(skin), f"Tahtalar/{skin}/store")
        for k in range(ARM_FRAMES):
            save(arm(skin, k), f"Tahtalar/{skin}/kol/{k:02d}")
    for shape in ("kare", "yuvarlak"):
        save(shape_light(shape), f"PaqeObj/Level/Tahta/{shape}")
