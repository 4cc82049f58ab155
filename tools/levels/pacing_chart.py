"""The pacing chart: time of each player against level number over the star zones, the casual
player's lives lost below, and the kind of every level along the bottom."""

import cairo

from pacing_report import STAR_LIMITS, STAR_TIME, lives_trend, long_tail, outliers

WIDTH, HEIGHT = 1800, 1000
LEFT, RIGHT, TOP = 80, 30, 80
TIME_BOTTOM = 700           # lower edge of the time panel
LIVES_TOP, LIVES_BOTTOM = 740, 900
KINDS_Y = 925
EXPERT = (0.16, 0.42, 0.86)
CASUAL = (0.93, 0.45, 0.10)
LIVES = (0.80, 0.18, 0.22)
KIND_COLOUR = {"block": (0.62, 0.64, 0.70), "hexagon": (0.95, 0.75, 0.10), "boss": (0.80, 0.10, 0.25)}
ZONES = ((0, STAR_LIMITS[0], (1.0, 0.93, 0.62), "3 stars"), (STAR_LIMITS[0], STAR_LIMITS[1], (1.0, 0.97, 0.80), "2 stars"),
         (STAR_LIMITS[1], STAR_LIMITS[2], (0.97, 0.97, 0.92), "1 star"), (STAR_LIMITS[2], 10 ** 6, (0.90, 0.90, 0.92), "0 stars"))


def _rolling(rows, key, reach=5):
    """Median over each level's neighbourhood, so the trend reads through the scatter."""
    numbers = sorted(n for n, row in rows.items() if key in row)
    line = []
    for n in numbers:
        values = sorted(rows[k][key] for k in range(n - reach, n + reach + 1) if k in rows and key in rows[k])
        line.append((n, values[len(values) // 2]))
    return line


def draw(rows, path, title):
    levels = sorted(rows)
    first, last = levels[0], levels[-1]
    times = [rows[n][k] for n in levels for k in ("expert", "casual") if k in rows[n]]
    top_time = max(300, min(900, (int(max(times, default=0) * 1.05) // 60 + 1) * 60))
    lives = [rows[n].get("casual most lives", 0) for n in levels]
    top_lives = max(4, max(lives, default=0))

    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)

    def x_of(n):
        return LEFT + (n - first + 0.5) / (last - first + 1) * (WIDTH - LEFT - RIGHT)

    def y_of(seconds):
        return TIME_BOTTOM - min(seconds, top_time) / top_time * (TIME_BOTTOM - TOP)

    def y_lives(count):
        return LIVES_BOTTOM - min(count, top_lives) / top_lives * (LIVES_BOTTOM - LIVES_TOP)

    # Star zones and their labels.
    for low, high, colour, label in ZONES:
        ctx.set_source_rgb(*colour)
        ctx.rectangle(LEFT, y_of(high), WIDTH - LEFT - RIGHT, y_of(low) - y_of(high))
        ctx.fill()
        text(ctx, label, WIDTH - RIGHT - 8, (y_of(low) + y_of(min(high, top_time))) / 2 + 5, 15,
             (0.45, 0.45, 0.45), align="right")
    # Time grid and axis.
    for seconds in range(0, top_time + 1, 60 if top_time > 360 else 30):
        ctx.set_source_rgba(0, 0, 0, 0.10)
        ctx.rectangle(LEFT, y_of(seconds), WIDTH - LEFT - RIGHT, 1)
        ctx.fill()
        text(ctx, f"{seconds} s", LEFT - 8, y_of(seconds) + 5, 14, (0.3, 0.3, 0.3), align="right")
    ctx.set_source_rgb(0.2, 0.2, 0.2)
    ctx.set_line_width(1.5)
    ctx.set_dash([6, 4])
    ctx.move_to(LEFT, y_of(STAR_TIME))
    ctx.line_to(WIDTH - RIGHT, y_of(STAR_TIME))
    ctx.stroke()
    ctx.set_dash([])
    text(ctx, f"star clock {STAR_TIME} s", WIDTH - RIGHT - 8, y_of(STAR_TIME) - 6, 14, (0.2, 0.2, 0.2), align="right")

    # Each player: the spread of its runs, its median per level, the trend.
    for key, colour in (("casual", CASUAL), ("expert", EXPERT)):
        for n in levels:
            row = rows[n]
            if key not in row:
                continue
            ctx.set_source_rgba(*colour, 0.35)
            ctx.set_line_width(2)
            ctx.move_to(x_of(n), y_of(row[key]))
            ctx.line_to(x_of(n), y_of(row[key + " worst"]))
            ctx.stroke()
            ctx.set_source_rgb(*colour)
            ctx.arc(x_of(n), y_of(row[key]), 3.2, 0, 6.2832)
            ctx.fill()
            if row[key + " worst"] > top_time:
                ctx.move_to(x_of(n) - 4, TOP + 7)
                ctx.line_to(x_of(n), TOP)
                ctx.line_to(x_of(n) + 4, TOP + 7)
                ctx.fill()
        trend = _rolling(rows, key)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(3)
        for i, (n, seconds) in enumerate(trend):
            (ctx.move_to if i == 0 else ctx.line_to)(x_of(n), y_of(seconds))
        ctx.stroke()

    # Outliers and the long tail, ringed and named.
    marked = {**{n: "tail" for n in long_tail(rows)}, **{n: "outlier" for n in outliers(rows)}}
    for n in marked:
        row = rows[n]
        seconds = max(row.get("expert", 0), row.get("casual", 0))
        ctx.set_source_rgb(0.75, 0.0, 0.0)
        ctx.set_line_width(2)
        ctx.new_path()
        ctx.arc(x_of(n), y_of(seconds), 9, 0, 6.2832)
        ctx.stroke()
        text(ctx, str(n), x_of(n), y_of(seconds) - 13, 13, (0.75, 0.0, 0.0), align="centre")

    # Lives lost by the casual player.
    ctx.set_source_rgb(0.97, 0.95, 0.95)
    ctx.rectangle(LEFT, LIVES_TOP, WIDTH - LEFT - RIGHT, LIVES_BOTTOM - LIVES_TOP)
    ctx.fill()
    bar = (WIDTH - LEFT - RIGHT) / (last - first + 1) * 0.7
    for n in levels:
        row = rows[n]
        if "casual lives" not in row:
            continue
        ctx.set_source_rgba(*LIVES, 0.30)
        ctx.rectangle(x_of(n) - bar / 2, y_lives(row["casual most lives"]), bar,
                      LIVES_BOTTOM - y_lives(row["casual most lives"]))
        ctx.fill()
        ctx.set_source_rgb(*LIVES)
        ctx.rectangle(x_of(n) - bar / 2, y_lives(row["casual lives"]), bar, LIVES_BOTTOM - y_lives(row["casual lives"]))
        ctx.fill()
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.rectangle(LEFT, y_lives(3), WIDTH - LEFT - RIGHT, 1)
    ctx.fill()
    ctx.set_source_rgb(0.35, 0.0, 0.05)
    ctx.set_line_width(2.5)
    for i, (n, lives) in enumerate(sorted(lives_trend(rows).items())):
        (ctx.move_to if i == 0 else ctx.line_to)(x_of(n), y_lives(lives))
    ctx.stroke()
    for count in range(0, top_lives + 1, max(1, top_lives // 4)):
        text(ctx, str(count), LEFT - 8, y_lives(count) + 5, 14, (0.3, 0.3, 0.3), align="right")
    text(ctx, "casual lives lost (median, light: most); dark line: trend over 21 levels; grey line: all 3 lives", LEFT + 6, LIVES_TOP + 16, 14, LIVES)

    # Kinds, and the level numbers under them.
    for n in levels:
        ctx.set_source_rgb(*KIND_COLOUR.get(rows[n]["kind"], (0, 0, 0)))
        ctx.rectangle(x_of(n) - bar / 2, KINDS_Y - 8, bar, 16)
        ctx.fill()
        if n % 10 == 0 or n == first:
            text(ctx, str(n), x_of(n), KINDS_Y + 30, 14, (0.2, 0.2, 0.2), align="centre")

    # Title and legend.
    text(ctx, title, LEFT, 30, 22, (0.1, 0.1, 0.1), bold=True)
    legend = [("expert (auto-play)", EXPERT), ("casual player", CASUAL), ("block", KIND_COLOUR["block"]),
              ("hexagon", KIND_COLOUR["hexagon"]), ("boss", KIND_COLOUR["boss"]), ("outlier / long tail", (0.75, 0, 0))]
    x = LEFT
    for label, colour in legend:
        ctx.set_source_rgb(*colour)
        ctx.rectangle(x, 44, 14, 14)
        ctx.fill()
        x = text(ctx, label, x + 20, 56, 15, (0.2, 0.2, 0.2)) + 24
    text(ctx, "dots: median per level; bars: up to the slowest run; lines: trend", WIDTH - RIGHT, 30, 14,
         (0.35, 0.35, 0.35), align="right")
    text(ctx, "level", WIDTH / 2, HEIGHT - 12, 15, (0.2, 0.2, 0.2), align="centre")
    surface.write_to_png(str(path))


def text(ctx, string, x, y, size, colour, align="left", bold=False):
    ctx.save()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.set_source_rgb(*colour)
    extents = ctx.text_extents(string)
    shift = {"left": 0, "centre": extents.x_advance / 2, "right": extents.x_advance}[align]
    ctx.move_to(x - shift, y)
    ctx.show_text(string)
    ctx.restore()
    return x - shift + extents.x_advance
