"""Animated effects as numbered frames: the fire-ball flame, the bomb explosion, the enemy death burst."""
import math

from .canvas import new, save, radial, glow, hsv, mix, with_alpha, polygon, star_points
from .blocks import seeded

FRAMES = 8


def tongues(ctx, c, base, amp, phase, harmonics):
    """Closed outline whose radius wavers like a flame: r(a) = base + amp * sum of shifted sines."""
    steps = 120
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps
        wave = sum(w * (0.5 + 0.5 * math.sin(n * a + p + phase * (n % 3 + 1))) for n, w, p in harmonics)
        r = base + amp * wave
        (ctx.line_to if i else ctx.move_to)(c + math.cos(a) * r, c + math.sin(a) * r)
    ctx.close_path()


def fire_frame(k):
    """Flickering corona that surrounds a fire ball; the ball covers the middle third."""
    size = 128
    surf, ctx = new(size, size)
    rng = seeded("fire")
    harmonics = [(n, rng.uniform(0.3, 1.0) / (1 + n * 0.15), rng.uniform(0, 6.3)) for n in (5, 7, 9, 13)]
    c = size / 2
    phase = k * 2 * math.pi / 6
    for base, amp, stops in ((22, 20, [(0, (1, 0.45, 0.05, 0.95)), (1, (0.9, 0.1, 0.0, 0.0))]),
                             (20, 12, [(0, (1, 0.85, 0.3, 1)), (1, (1, 0.45, 0.05, 0.2))]),
                             (16, 6, [(0, (1, 1, 0.85, 1)), (1, (1, 0.8, 0.3, 0.6))])):
        tongues(ctx, c, base, amp, phase, harmonics)
        ctx.set_source(radial(c, c, base * 0.6, base + amp * 2.2, stops))
        ctx.fill()
    return surf


def explosion_frame(k):
    size = 256
    surf, ctx = new(size, size)
    rng = seeded("explosion")
    c = size / 2
    t = k / (FRAMES - 1)
    r = 30 + 90 * t
    fade = (1 - t) ** 0.6
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, r, [(0, (1, 1, 0.85, fade)), (0.4, (1, 0.7, 0.2, 0.95 * fade)),
                                       (0.8, (1, 0.25, 0.05, 0.7 * fade)), (1, (0.6, 0.05, 0, 0))]))
    ctx.fill()
    ctx.arc(c, c, r * 1.05, 0, 2 * math.pi)
    ctx.set_line_width(6 * (1 - t) + 1)
    ctx.set_source_rgba(1, 0.85, 0.5, 0.8 * (1 - t))
    ctx.stroke()
    for n in range(16):
        a = rng.uniform(0, 2 * math.pi)
        d = (40 + rng.uniform(0, 70)) * (0.3 + t)
        s = rng.uniform(3, 7) * (1 - t * 0.7)
        ctx.arc(c + math.cos(a) * d, c + math.sin(a) * d, s, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 0.8 - 0.5 * t, 0.3, 1 - t)
        ctx.fill()
    return surf


# Mobs show the death burst 2 units wide, bosses 5: drawn in 256 units on 512 pixels.
DEATH_PIXELS = 512


def death_frame(k):
    size = 256
    surf, ctx = new(DEATH_PIXELS, DEATH_PIXELS)
    ctx.scale(DEATH_PIXELS / size, DEATH_PIXELS / size)
    rng = seeded("death")
    c = size / 2
    t = k / (FRAMES - 1)
    col = hsv(285, 0.7, 1.0)
    for ring, delay in ((1.0, 0.0), (0.65, 0.25)):
        tt = max(0.0, (t - delay) / (1 - delay))
        if tt <= 0:
            continue
        ctx.arc(c, c, 20 + 100 * tt * ring, 0, 2 * math.pi)
        ctx.set_line_width(10 * (1 - tt) + 1)
        ctx.set_source_rgba(*mix(col, (1, 1, 1), 0.4), 0.9 * (1 - tt))
        ctx.stroke()
    glow(ctx, size, size, lambda g: (g.arc(c, c, 30 * (1 - t) + 4, 0, 2 * math.pi), g.fill()), col, 16, 1.5 * (1 - t))
    for n in range(12):
        a = 2 * math.pi * n / 12 + rng.uniform(-0.2, 0.2)
        d = 25 + 95 * t * rng.uniform(0.7, 1.0)
        polygon(ctx, star_points(c + math.cos(a) * d, c + math.sin(a) * d, 9 * (1 - t) + 2, 3 * (1 - t) + 1, 4))
        ctx.set_source_rgba(1, 1, 1, 1 - t)
        ctx.fill()
    ctx.arc(c, c, 26 * (1 - t), 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, 26, [(0, (1, 1, 1, 1 - t)), (1, with_alpha(col, 0))]))
    ctx.fill()
    return surf


def generate():
    for k in range(6):
        save(fire_frame(k), f"PaqeObj/Level/fire/{k:02d}")
    for k in range(FRAMES):
        save(explosion_frame(k), f"PaqeObj/Level/Effects/explosion/{k:02d}")
        save(death_frame(k), f"PaqeObj/Level/Effects/death/{k:02d}")
