"""Block faces, crack overlays and shatter frames for the eleven block colours."""
import math
import random
import zlib

import cairo

from .canvas import new, save, rounded_rect, linear, radial, glow, hsv, mix, polygon, with_alpha
from .palette import BLOCK_HUES

W, H = 192, 98
INSET = 3
RADIUS = 16

# Crack pictures a block can show: (hit points at start, hit points left) -> number of variants.
CRACKS = {(2, 1): 3, (3, 2): 2, (3, 1): 2}


def seeded(*parts):
    return random.Random(zlib.crc32("/".join(map(str, parts)).encode()))


def face_fill(hue, x0, x1, y0, y1, bright=1.0):
    """Body gradient of a face: vertical light fall for a hue, a rainbow sweep for the rainbow block."""
    if hue is None:
        g = cairo.LinearGradient(x0, y0, x1, y1 * 0.6)
        for i in range(7):
            g.add_color_stop_rgb(i / 6, *hsv(i * 50 + 330, 0.8, 0.95 * bright))
        return g
    return linear(0, y0, 0, y1, [(0, hsv(hue, 0.62, 1.0 * bright)), (0.45, hsv(hue, 0.85, 0.85 * bright)),
                                 (1, hsv(hue, 0.95, 0.42 * bright))])


def edge_colour(hue):
    return (0.92, 0.97, 1.0) if hue is None else hsv(hue, 0.35, 1.0)


def gloss(ctx, x, y, w, h, r):
    """The glossy upper sheen of a tile."""
    ctx.save()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.clip()
    ctx.move_to(x, y)
    ctx.line_to(x + w, y)
    ctx.line_to(x + w, y + h * 0.38)
    ctx.curve_to(x + w * 0.6, y + h * 0.52, x + w * 0.35, y + h * 0.36, x, y + h * 0.5)
    ctx.close_path()
    ctx.set_source(linear(0, y, 0, y + h * 0.5, [(0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0.04))]))
    ctx.fill()
    ctx.restore()


def tile(ctx, hue, x, y, w, h, r, bright=1.0):
    """A glossy rounded tile with a lit edge."""
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source(face_fill(hue, x, x + w, y, y + h, bright))
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.clip()
    ctx.set_source(radial(x + w * 0.5, y + h * 1.1, 2, w * 0.6, [(0, with_alpha(edge_colour(hue), 0.35)), (1, (1, 1, 1, 0))]))
    ctx.paint()
    ctx.restore()
    gloss(ctx, x, y, w, h, r)
    rounded_rect(ctx, x + 1.5, y + 1.5, w - 3, h - 3, r - 1.5)
    ctx.set_line_width(3)
    ctx.set_source(linear(0, y, 0, y + h, [(0, with_alpha(edge_colour(hue), 1.0)), (0.5, with_alpha(edge_colour(hue), 0.5)),
                                           (1, with_alpha(edge_colour(hue), 0.85))]))
    ctx.stroke()


def frame(ctx, hue, inset, width, alpha=0.95):
    rounded_rect(ctx, inset, inset, W - 2 * inset, H - 2 * inset, RADIUS - inset + INSET + 2)
    ctx.set_line_width(width)
    ctx.set_source_rgba(*edge_colour(hue), alpha)
    ctx.stroke()
    rounded_rect(ctx, inset + width, inset + width, W - 2 * (inset + width), H - 2 * (inset + width), RADIUS - inset)
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.stroke()


def metal_rim(ctx):
    """Steel bevel around a three-point block, with four rivets."""
    rounded_rect(ctx, INSET, INSET, W - 2 * INSET, H - 2 * INSET, RADIUS)
    ctx.set_source(linear(0, 0, 0, H, [(0, (0.92, 0.94, 0.98)), (0.35, (0.55, 0.58, 0.66)), (0.55, (0.33, 0.35, 0.42)),
                                       (1, (0.75, 0.78, 0.86))]))
    ctx.fill()
    rounded_rect(ctx, INSET + 1, INSET + 1, W - 2 * INSET - 2, H - 2 * INSET - 2, RADIUS - 1)
    ctx.set_line_width(2)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.stroke()
    for cx, cy in ((14, 14), (W - 14, 14), (14, H - 14), (W - 14, H - 14)):
        ctx.arc(cx, cy, 4.2, 0, 2 * math.pi)
        ctx.set_source(radial(cx, cy, 0.5, 4.2, [(0, (1, 1, 1)), (1, (0.35, 0.37, 0.45))], cx - 1.5, cy - 1.5))
        ctx.fill()


def draw_face(ctx, hue, hp):
    if hp == 3:
        metal_rim(ctx)
        tile(ctx, hue, 22, 11, W - 44, H - 22, 10)
        rounded_rect(ctx, 28, 17, W - 56, H - 34, 6)
        ctx.set_line_width(2)
        ctx.set_source_rgba(*edge_colour(hue), 0.9)
        ctx.stroke()
        return
    tile(ctx, hue, INSET, INSET, W - 2 * INSET, H - 2 * INSET, RADIUS)
    if hp == 2:
        frame(ctx, hue, 12, 3.5)


def block_face(hue, hp):
    surf, ctx = new(W, H)
    draw_face(ctx, hue, hp)
    return surf


def crack_lines(rng, count, reach):
    """Polylines spreading from one or two impact points, with short side branches."""
    impacts = [(rng.uniform(0.3, 0.7) * W, rng.uniform(0.35, 0.65) * H)]
    if count > 6:
        impacts.append((rng.uniform(0.15, 0.85) * W, rng.uniform(0.3, 0.7) * H))
    lines = []
    for ix, iy in impacts:
        base = rng.uniform(0, 2 * math.pi)
        for k in range(count):
            a = base + 2 * math.pi * k / count + rng.uniform(-0.35, 0.35)
            pts, x, y = [(ix, iy)], ix, iy
            steps = rng.randint(3, 5)
            length = reach * rng.uniform(0.6, 1.0) / steps
            for _ in range(steps):
                a += rng.uniform(-0.4, 0.4)
                x, y = x + math.cos(a) * length, y + math.sin(a) * length * 0.6
                pts.append((x, y))
                if rng.random() < 0.25:
                    b = a + rng.choice((-1, 1)) * rng.uniform(0.6, 1.1)
                    lines.append(([(x, y), (x + math.cos(b) * length * 0.6, y + math.sin(b) * length * 0.4)], 0.6))
            lines.append((pts, 1.0))
    return impacts, lines


def crack(hue, hp_start, hp_left, variant, colour):
    """Bright fracture lines on a transparent picture the size of a block face."""
    damage = (hp_start - hp_left) / hp_start
    rng = seeded(hp_start, hp_left, colour, variant)
    count = 4 if damage < 0.5 else (6 if damage < 0.6 else 8)
    impacts, lines = crack_lines(rng, count, 38 + 70 * damage)
    tint = edge_colour(hue)

    def stroke_all(c, width_scale):
        c.save()
        rounded_rect(c, INSET + 2, INSET + 2, W - 2 * INSET - 4, H - 2 * INSET - 4, RADIUS - 2)
        c.clip()
        c.set_line_cap(cairo.LINE_CAP_ROUND)
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        for pts, weight in lines:
            polyline(c, pts)
            c.set_line_width((1.4 + 2.2 * weight) * width_scale)
            c.stroke()
        c.restore()

    surf, ctx = new(W, H)
    glow(ctx, W, H, lambda c: stroke_all(c, 1.6), mix(tint, (1, 1, 1), 0.2), 4, 1.6)
    ctx.set_source_rgba(0.02, 0.02, 0.06, 0.55)
    stroke_all(ctx, 1.5)
    ctx.set_source_rgba(*mix(tint, (1, 1, 1), 0.75), 1)
    stroke_all(ctx, 0.7)
    for ix, iy in impacts:
        ctx.arc(ix, iy, 7 + 6 * damage, 0, 2 * math.pi)
        ctx.set_source(radial(ix, iy, 0, 7 + 6 * damage, [(0, (1, 1, 1, 0.95)), (0.4, with_alpha(tint, 0.55)), (1, with_alpha(tint, 0))]))
        ctx.fill()
    return surf


def polyline(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)


SHATTER_FRAMES = 6
SW, SH = 2 * W, 2 * H


def shards(rng):
    """Triangles cut from the face: (corner points, centre)."""
    cols, rows = 5, 3
    grid = [[(W * i / cols + (rng.uniform(-9, 9) if 0 < i < cols else 0), H * j / rows + (rng.uniform(-6, 6) if 0 < j < rows else 0))
             for i in range(cols + 1)] for j in range(rows + 1)]
    pieces = []
    for j in range(rows):
        for i in range(cols):
            a, b, c, d = grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]
            for tri in ((a, b, c), (a, c, d)) if (i + j) % 2 else ((a, b, d), (b, c, d)):
                cx, cy = sum(p[0] for p in tri) / 3, sum(p[1] for p in tri) / 3
                pieces.append((tri, (cx, cy)))
    return pieces


def shatter_frame(hue, colour, k):
    """Frame k of a block bursting into glowing shards, centred on a picture twice the block's size."""
    rng = seeded("shatter", colour)
    t = k / (SHATTER_FRAMES - 1)
    face = block_face(hue, 1)
    surf, ctx = new(SW, SH)
    ox, oy = (SW - W) / 2, (SH - H) / 2
    if k == 0:
        ctx.arc(SW / 2, SH / 2, W * 0.55, 0, 2 * math.pi)
        ctx.set_source(radial(SW / 2, SH / 2, 0, W * 0.55, [(0, (1, 1, 1, 0.7)), (0.5, with_alpha(edge_colour(hue), 0.35)),
                                                              (1, with_alpha(edge_colour(hue), 0))]))
        ctx.fill()
    for tri, (cx, cy) in shards(rng):
        dx, dy = cx - W / 2, cy - H / 2
        dist = math.hypot(dx, dy) + 1
        speed = rng.uniform(0.6, 1.1)
        move = t * speed * 95
        tx, ty = dx / dist * move, dy / dist * move * 0.8 + 40 * t * t
        spin = rng.uniform(-2.2, 2.2) * t
        shrink = 1 - 0.55 * t
        ctx.save()
        ctx.translate(ox + cx + tx, oy + cy + ty)
        ctx.rotate(spin)
        ctx.scale(shrink, shrink)
        ctx.translate(-cx, -cy)
        polygon(ctx, tri)
        ctx.clip_preserve()
        ctx.set_source_surface(face, 0, 0)
        ctx.paint_with_alpha(1 - t * 0.85)
        ctx.set_source_rgba(*edge_colour(hue), 0.9 * (1 - t))
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.restore()
    return surf


def generate():
    for name, hue in BLOCK_HUES:
        for hp in (1, 2, 3):
            save(block_face(hue, hp), f"Blocks/{hp}/{name}")
        for (start, left), variants in CRACKS.items():
            for v in range(1, variants + 1):
                save(crack(hue, start, left, v, name), f"Fracture/{start}/{left}/{name}/{v}")
        for k in range(SHATTER_FRAMES):
            save(shatter_frame(hue, name, k), f"FractureEffect/{name}/{k:02d}")
