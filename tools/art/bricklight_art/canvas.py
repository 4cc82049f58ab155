"""Drawing primitives shared by every picture: surfaces, shapes, gradients, glows, saving."""
import math
import os

import cairo
import numpy as np
from PIL import Image

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources"))
WEB_ICONS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "web", "icons"))


def new(w, h):
    """A transparent ARGB picture and a context drawing on it."""
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surf, ctx


def to_array(surf):
    """Premultiplied float RGBA copy of a surface, shape (h, w, 4), channels 0..1."""
    surf.flush()
    h, stride = surf.get_height(), surf.get_stride()
    raw = np.ndarray((h, stride // 4, 4), np.uint8, surf.get_data())[:, : surf.get_width()]
    bgra = raw.astype(np.float32) / 255.0
    return bgra[..., [2, 1, 0, 3]]


def from_array(arr):
    """A surface holding a premultiplied float RGBA array."""
    h, w = arr.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    data = np.clip(np.round(arr[..., [2, 1, 0, 3]] * 255.0), 0, 255).astype(np.uint8)
    view = np.ndarray((h, surf.get_stride() // 4, 4), np.uint8, surf.get_data())
    view[:, :w] = data
    surf.mark_dirty()
    return surf


def blur(arr, radius):
    """Approximate Gaussian blur: three box blurs along each axis."""
    r = max(1, int(round(radius / 1.7)))
    out = arr
    for axis in (0, 1):
        for _ in range(3):
            pad = [(0, 0)] * out.ndim
            pad[axis] = (r + 1, r)
            c = np.cumsum(np.pad(out, pad), axis=axis, dtype=np.float64)
            n = out.shape[axis]
            hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
            lo = np.take(c, np.arange(0, n), axis=axis)
            out = ((hi - lo) / (2 * r + 1)).astype(np.float32)
    return out


def glow(ctx, w, h, draw, color, radius, strength=1.0):
    """Paints a soft halo of `color` around whatever `draw(ctx)` fills, under the current content."""
    surf, c = new(w, h)
    c.set_source_rgba(1, 1, 1, 1)
    draw(c)
    alpha = blur(to_array(surf)[..., 3:4], radius) * strength
    alpha = np.clip(alpha, 0, 1)
    rgb = np.array(color[:3], np.float32) * alpha
    halo = from_array(np.concatenate([rgb, alpha], axis=2))
    ctx.save()
    ctx.set_source_surface(halo, 0, 0)
    ctx.paint()
    ctx.restore()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def regular(cx, cy, r, n, start=-math.pi / 2):
    """Corners of a regular n-gon."""
    return [(cx + r * math.cos(start + 2 * math.pi * i / n), cy + r * math.sin(start + 2 * math.pi * i / n)) for i in range(n)]


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def linear(x0, y0, x1, y1, stops):
    """A linear gradient from (offset, rgba) stops."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *rgba(col))
    return g


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *rgba(col))
    return g


def rgba(col):
    return tuple(col) if len(col) == 4 else (*col, 1.0)


def with_alpha(col, a):
    return (col[0], col[1], col[2], a)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hsv(h, s, v):
    """Colour from hue in degrees, saturation and value 0..1."""
    h = (h % 360) / 60.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]


def byte_colour(r, g, b):
    return (r / 255.0, g / 255.0, b / 255.0)


def text(ctx, s, cx, cy, size, color, bold=True):
    """Centred label in DejaVu Sans."""
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    ctx.move_to(cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing)
    ctx.set_source_rgba(*rgba(color))
    ctx.show_text(s)


def straight_rgba(surf):
    """The surface as an 8-bit RGBA picture with straight (not premultiplied) alpha."""
    arr = to_array(surf)
    a = arr[..., 3:4]
    rgb = np.where(a > 0, arr[..., :3] / np.maximum(a, 1e-6), 0)
    px = np.clip(np.round(np.concatenate([rgb, a], axis=2) * 255), 0, 255).astype(np.uint8)
    return Image.fromarray(px, "RGBA")


def write_png(picture, full, opaque=False):
    """Quantised to a dithered 256-colour palette with alpha, which keeps gradients smooth at a third
    of the size of full RGBA. `opaque` pictures (the large, dark, smooth backgrounds, where the palette
    shows as dark streaks) are kept as full RGB instead."""
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if opaque:
        picture.convert("RGB").save(full, "PNG", optimize=True)
        return full
    picture = picture.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
    picture.save(full, "PNG", optimize=True)
    return full


def save(surf, path, opaque=False):
    """Writes resources/<path>.png."""
    return write_png(straight_rgba(surf), os.path.join(RESOURCES, path + ".png"), opaque)


def save_web_icon(surf, size, name):
    """Writes web/icons/<name>.png, the picture scaled to size x size: the installable page's icons."""
    return write_png(straight_rgba(surf).resize((size, size), Image.Resampling.LANCZOS), os.path.join(WEB_ICONS, name + ".png"))
