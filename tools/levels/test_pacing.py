"""The pacing report's figures and targets; run with python3 -m unittest in this folder."""

import unittest

import pacing_report as report


def run(level, player, seconds, lives=0, screen="9:16", seed=1, result="won"):
    return {"level": level, "player": player, "seed": seed, "screen": screen, "result": result,
            "stars": report.stars_for(seconds), "seconds": seconds, "livesLost": lives}


def even_set(expert=40.0, casual=60.0, lives=0, levels=range(1, 61)):
    """Both players on both target screens, the same on every level."""
    return [run(n, p, t, l if p == "casual" else 0, screen)
            for n in levels for p, t, l in (("expert", expert, 0), ("casual", casual, lives))
            for screen in report.TARGET_SCREENS]


def rows_of(runs):
    return report.per_level(runs, {n: "block" for n in range(1, 201)})


class PerLevel(unittest.TestCase):
    def test_medians_come_from_the_target_screens_and_the_others_stand_beside(self):
        runs = [run(1, "expert", t, screen=s) for t, s in ((30, "9:16"), (50, "9:19.5"), (70, "9:16"), (300, "3:4"))]
        row = rows_of(runs)[1]
        self.assertEqual((row["expert"], row["expert worst"], row["expert other"]), (50, 70, 300))
        self.assertEqual(row["expert stars"], 2)


class StandingOut(unittest.TestCase):
    def test_casual_outliers_by_time_and_by_lives(self):
        cases = [  # level 30 of an even set made to: (casual seconds, lives lost), flagged
            ((130, 0), True), ((110, 0), False), ((60, 2), True), ((60, 1), False),
        ]
        for (seconds, lives), flagged in cases:
            with self.subTest(seconds=seconds, lives=lives):
                runs = [r for r in even_set() if not (r["level"] == 30 and r["player"] == "casual")]
                runs += [run(30, "casual", seconds, lives, s) for s in report.TARGET_SCREENS]
                self.assertEqual(30 in report.outliers(rows_of(runs)), flagged)

    def test_long_tail_is_measured_against_the_decade(self):
        runs = even_set() + [run(15, "expert", 81, screen=s) for s in report.TARGET_SCREENS]
        runs = [r for r in runs if not (r["level"] == 15 and r["player"] == "expert" and r["seconds"] == 40)]
        self.assertEqual(list(report.long_tail(rows_of(runs))), [15])
        self.assertIn("expert 81 s", report.long_tail(rows_of(runs))[15])
        self.assertEqual(report.long_tail(rows_of(even_set())), {})


class Rise(unittest.TestCase):
    def trend(self, lives_of):
        return {n: lives_of(n) for n in range(1, 101)}

    def test_a_steady_rise_and_a_fall_back(self):
        ratio, fall = report.rise(self.trend(lambda n: 0.5 + n / 100))
        self.assertAlmostEqual(ratio, 1.405 / 0.605)
        self.assertEqual(fall, 0)
        _, fall = report.rise(self.trend(lambda n: 2.0 if 40 <= n < 50 else 1.0))
        self.assertAlmostEqual(fall, 1.0)

    def test_trend_averages_the_neighbourhood_of_each_level(self):
        runs = even_set(lives=0) + [run(30, "casual", 60, 21, s) for s in report.TARGET_SCREENS]
        trend = report.lives_trend(rows_of([r for r in runs if not (r["level"] == 30 and r["livesLost"] == 0
                                                                     and r["player"] == "casual")]))
        self.assertAlmostEqual(trend[25], 1.0)
        self.assertEqual(trend[45], 0)


class Targets(unittest.TestCase):
    def test_an_even_quick_set_meets_all_but_the_rise(self):
        runs = even_set()
        met = [ok for ok, text in report.targets(runs, rows_of(runs)) if "rise" not in text]
        self.assertTrue(all(met))

    def test_each_target_fails_on_its_own_fault(self):
        cases = [
            ("every level within 135 s", [run(n, "expert", 140, screen=s) for n in range(41, 51)
                                          for s in report.TARGET_SCREENS]),
            ("median level", [run(n, "expert", 80, screen=s) for n in range(21, 61) for s in report.TARGET_SCREENS]),
            ("without losing all lives", [run(4, "casual", 60, 3, "9:19.5", seed=2)]),
        ]
        for name, extra in cases:
            with self.subTest(name):
                replaced = {(r["level"], r["player"], r["screen"]) for r in extra}
                runs = [r for r in even_set() if (r["level"], r["player"], r["screen"]) not in replaced] + extra
                failed = [text for ok, text in report.targets(runs, rows_of(runs)) if not ok and "rise" not in text]
                self.assertEqual(len(failed), 1, failed)
                self.assertIn(name, failed[0])


if __name__ == "__main__":
    unittest.main()
