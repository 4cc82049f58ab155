"""Figures of the pacing runs: per level and per decade, the targets the set is tuned to, and
the levels that stand out from their neighbours."""

from collections import defaultdict
from statistics import median

from levelfile import LEVEL_COUNT

STAR_TIME = 180
# Seconds of play within which a level still gives 3, 2 and 1 stars.
STAR_LIMITS = (45, 90, 135)
# The screens the targets are measured on; the report shows the others beside them.
TARGET_SCREENS = ("9:16", "9:19.5")
NEIGHBOURS = 5


def stars_for(seconds):
    return sum(seconds <= limit for limit in STAR_LIMITS)


def per_level(runs, kinds):
    """Rows keyed by level number: the medians of each player on the target screens, the
    worst expert run, the casual player's lives, and the medians on the other screens."""
    groups = defaultdict(list)
    for run in runs:
        target = run["screen"] in TARGET_SCREENS
        groups[(run["level"], run["player"], target)].append(run)
    rows = {}
    for n in sorted({run["level"] for run in runs}):
        row = {"level": n, "kind": kinds.get(n, "?")}
        for player in ("expert", "casual"):
            mine = groups.get((n, player, True), [])
            if mine:
                row[player] = median(r["seconds"] for r in mine)
                row[player + " worst"] = max(r["seconds"] for r in mine)
                row[player + " stars"] = median(r["stars"] for r in mine)
                row[player + " unfinished"] = sum(r["result"] != "won" for r in mine)
                row[player + " lives"] = median(r["livesLost"] for r in mine)
                row[player + " mean lives"] = sum(r["livesLost"] for r in mine) / len(mine)
                row[player + " most lives"] = max(r["livesLost"] for r in mine)
            other = groups.get((n, player, False), [])
            if other:
                row[player + " other"] = median(r["seconds"] for r in other)
        rows[n] = row
    return rows


def _around(rows, n, key):
    values = [rows[k][key] for k in range(n - NEIGHBOURS, n + NEIGHBOURS + 1)
              if k != n and k in rows and key in rows[k]]
    return median(values) if values else None


def outliers(rows):
    """Levels far harder for the casual player than the levels around them: twice their time,
    or two lives more and twice as many; as {level: reason}."""
    found = {}
    for n, row in rows.items():
        if "casual" not in row:
            continue
        reasons = []
        time_around = _around(rows, n, "casual")
        if time_around and row["casual"] > 2 * time_around:
            reasons.append(f"casual {row['casual']:.0f} s, around it {time_around:.0f} s")
        lives_around = _around(rows, n, "casual lives")
        if lives_around is not None and row["casual lives"] >= max(2 * lives_around, lives_around + 2):
            reasons.append(f"casual loses {row['casual lives']:g} lives, around it {lives_around:g}")
        if reasons:
            found[n] = "; ".join(reasons)
    return found


def long_tail(rows):
    """Levels whose median time is more than twice the median of their decade, by player."""
    found = {}
    for player in ("expert", "casual"):
        by_decade = defaultdict(list)
        for n, row in rows.items():
            if player in row:
                by_decade[(n - 1) // 10].append(row[player])
        for n, row in rows.items():
            if player in row and row[player] > 2 * median(by_decade[(n - 1) // 10]):
                found.setdefault(n, []).append(f"{player} {row[player]:.0f} s, decade median "
                                               f"{median(by_decade[(n - 1) // 10]):.0f} s")
    return {n: "; ".join(reasons) for n, reasons in found.items()}


def lives_trend(rows, reach=10):
    """The casual player's mean lives lost per level, averaged over each level's neighbourhood:
    how hard the set is there, through the scatter of single levels and runs."""
    numbers = sorted(n for n, row in rows.items() if "casual mean lives" in row)
    trend = {}
    for n in numbers:
        values = [rows[k]["casual mean lives"] for k in range(n - reach, n + reach + 1)
                  if k in rows and "casual mean lives" in rows[k]]
        trend[n] = sum(values) / len(values)
    return trend


def rise(trend):
    """(the trend over the last twenty levels as a multiple of the first twenty, its largest
    fall below its running maximum): a smooth rise has the first well above 1, the second small."""
    values = [trend[n] for n in sorted(trend)]
    if len(values) < 40:
        return 0.0, 0.0
    highest, fall = values[0], 0.0
    for v in values:
        highest = max(highest, v)
        fall = max(fall, highest - v)
    first, last = sum(values[:20]) / 20, sum(values[-20:]) / 20
    return last / max(first, 0.05), fall


def targets(runs, rows):
    """(met, text) for each target, measured on the target screens."""
    checks = []
    expert = [row["expert"] for row in rows.values() if "expert" in row]
    casual = [row["casual"] for row in rows.values() if "casual" in row]
    if expert:
        slow = [n for n, row in rows.items() if row.get("expert", 0) > STAR_LIMITS[-1]]
        runs_over = sum(1 for r in runs if r["player"] == "expert" and r["screen"] in TARGET_SCREENS
                        and r["seconds"] > STAR_LIMITS[-1])
        checks.append((not slow, f"expert: every level within {STAR_LIMITS[-1]} s (median of its runs): "
                                 f"{len(slow)} over ({_levels(slow)}); single runs over it: {runs_over}"))
        checks.append((median(expert) <= 75, f"expert: median level {median(expert):.0f} s (at most 75 s)"))
        first = [row for n, row in rows.items() if n <= 20 and "expert" in row]
        three = sum(row["expert stars"] == 3 for row in first)
        if first:
            checks.append((three > len(first) / 2, f"expert: levels 1-20 with 3 stars: {three} of {len(first)} (most)"))
    if casual:
        early = [r for r in runs if r["player"] == "casual" and r["level"] <= 10 and r["screen"] in TARGET_SCREENS]
        dead = sorted({r["level"] for r in early if r["livesLost"] >= 3})
        if early:
            checks.append((not dead, f"casual: levels 1-10 won without losing all lives in every run: "
                                     f"{len(dead)} levels lost all ({_levels(dead)}); most lives lost "
                                     f"{max(r['livesLost'] for r in early)}"))
        checks.append((median(casual) <= STAR_TIME,
                       f"casual: median level {median(casual):.0f} s (at most {STAR_TIME} s)"))
        gain, fall = rise(lives_trend(rows))
        checks.append((gain >= 2 and fall <= 0.5,
                       f"casual: lives lost rise smoothly over the set: the trend (mean over 21 levels) over the last "
                       f"20 levels is {gain:.1f} times that over the first 20 (at least 2) and falls back at most "
                       f"{fall:.2f} lives (at most 0.5)"))
        odd = outliers(rows)
        checks.append((not odd, f"casual: levels far harder than their neighbours: {len(odd)} ({_levels(sorted(odd))})"))
    tail = long_tail(rows)
    checks.append((not tail, f"no level over twice the median of its decade: {len(tail)} ({_levels(sorted(tail))})"))
    return checks


def _levels(numbers):
    return ", ".join(str(n) for n in numbers) if numbers else "none"


def _s(value):
    return "-" if value is None else f"{value:.0f}"


def _stars(value):
    return "-" if value is None else f"{value:g}"


def markdown(runs, rows, title):
    """The report: targets, the decades, then one line per level."""
    seeds = sorted({r["seed"] for r in runs})
    screens = sorted({r["screen"] for r in runs})
    lines = [f"# {title}", "",
             f"{len(runs)} runs: seeds {', '.join(map(str, seeds))}; screens {', '.join(screens)}. "
             f"Times are seconds of play, medians over the seeds on {' and '.join(TARGET_SCREENS)} "
             f"(3:4 beside them); stars by the star clock: 3 within {STAR_LIMITS[0]} s, 2 within "
             f"{STAR_LIMITS[1]} s, 1 within {STAR_LIMITS[2]} s.", "", "## Targets", ""]
    lines += [f"- {'met' if ok else '**not met**'}: {text}" for ok, text in targets(runs, rows)]
    lines += ["", "## By decade", "",
              "| levels | expert s (worst) | levels with 3/2/1/0 stars (expert) | casual s (worst) | casual stars | "
              "casual lives lost (most) | 3:4 expert s | 3:4 casual s |",
              "|---|---|---|---|---|---|---|---|"]
    for start in range(1, LEVEL_COUNT + 1, 10):
        decade = [rows[n] for n in range(start, start + 10) if n in rows]
        if not decade:
            continue
        def col(key, pick=median):
            values = [row[key] for row in decade if key in row]
            return pick(values) if values else None
        counts = [sum("expert" in row and stars_for(row["expert"]) == s for row in decade) for s in (3, 2, 1, 0)]
        lines.append(
            f"| {start}-{start + 9} | {_s(col('expert'))} ({_s(col('expert worst', max))}) | "
            f"{'/'.join(map(str, counts))} | {_s(col('casual'))} ({_s(col('casual worst', max))}) | "
            f"{_stars(col('casual stars'))} | {_stars(col('casual lives'))} ({_stars(col('casual most lives', max))}) | "
            f"{_s(col('expert other'))} | {_s(col('casual other'))} |")
    odd, tail = outliers(rows), long_tail(rows)
    lines += ["", "## By level", "",
              "| level | kind | expert s | stars | casual s | stars | lives lost | 3:4 expert s | 3:4 casual s | note |",
              "|---|---|---|---|---|---|---|---|---|---|"]
    for n, row in rows.items():
        notes = [text for text in (odd.get(n), tail.get(n)) if text]
        unfinished = sum(row.get(p + " unfinished", 0) for p in ("expert", "casual"))
        if unfinished:
            notes.append(f"{unfinished} runs unfinished")
        lines.append(
            f"| {n} | {row['kind']} | {_s(row.get('expert'))} | {_stars(row.get('expert stars'))} | "
            f"{_s(row.get('casual'))} | {_stars(row.get('casual stars'))} | {_stars(row.get('casual lives'))} | "
            f"{_s(row.get('expert other'))} | {_s(row.get('casual other'))} | {'; '.join(notes)} |")
    return "\n".join(lines) + "\n"
