"""The level rules catch each kind of fault; run with python3 -m unittest in this folder."""

import copy
import unittest

import curve
import geometry as g
from checks import check_level, check_set
from build import build_all
from levelfile import box_kind, scheduled_kind


def box(scale, col, row, can=1, renk="mavi"):
    return {"x": g.column_x(scale, col), "y": g.row_y(scale, row), "can": can, "renk": renk}


def level(boxes, mobs=(), scale=11):
    return {"kutulars": list(boxes), "Mobs": list(mobs), "time": 180, "scale": scale}


class LevelRules(unittest.TestCase):
    def problems(self, n, content):
        return "\n".join(check_level(n, content))

    def test_a_plain_level_passes(self):
        self.assertEqual(check_level(11, level([box(11, c, 0) for c in range(11)])), [])

    def test_placement_faults(self):
        rows = g.row_count(11)
        cases = [
            ("off the grid", {"x": 0.3, "y": 6.5, "can": 1, "renk": "mavi"}),
            ("outside the walls", {"x": g.column_x(11, 11), "y": 6.5, "can": 1, "renk": "mavi"}),
            ("above the first row", box(11, 5, -1)),
            ("clear band above the paddle", box(11, 5, rows)),
        ]
        for text, bad in cases:
            with self.subTest(text):
                self.assertIn(text, self.problems(11, level([box(11, 0, 0), bad])))
        self.assertEqual(check_level(11, level([box(11, 5, rows - 1)])), [])

    def test_overlap(self):
        self.assertIn("overlaps another box", self.problems(11, level([box(11, 3, 2), box(11, 3, 2, 2, "mor")])))

    def test_block_values(self):
        for can, renk in ((4, "mavi"), (0, "mavi"), (1, "turuncu")):
            with self.subTest(can=can, renk=renk):
                self.assertIn("can 1 to 3", self.problems(11, level([box(11, 3, 2, can, renk)])))

    def test_walled_in_block_is_unreachable(self):
        walls = [box(11, c, r, renk=g.UNBREAKABLE) for c in (2, 3, 4) for r in (1, 2, 3)
                 if (c, r) != (3, 2)]
        walls += [box(11, 3, 0, renk=g.UNBREAKABLE)]
        closed = level(walls + [box(11, 3, 2)])
        self.assertIn("cannot be reached", self.problems(11, closed))
        opened = level([w for w in walls if (w["x"], w["y"]) != (g.column_x(11, 3), g.row_y(11, 3))]
                       + [box(11, 3, 2)])
        self.assertNotIn("cannot be reached", self.problems(11, opened))

    def test_diagonal_gap_does_not_let_a_ball_through(self):
        walls = [box(11, c, 4, renk=g.UNBREAKABLE) for c in range(0, 5)]
        walls += [box(11, c, 5, renk=g.UNBREAKABLE) for c in range(5, 11)]
        self.assertIn("cannot be reached", self.problems(11, level(walls + [box(11, 8, 1)])))

    def test_unbreakable_under_a_block_of_a_block_level(self):
        shelf = [box(11, c, 5, renk=g.UNBREAKABLE) for c in (4, 5, 6)]
        self.assertIn("column 5, row 5 stands under a breakable block",
                      self.problems(11, level(shelf + [box(11, 5, 2), box(11, 0, 0)])))
        beside = [box(11, 8, 5, renk=g.UNBREAKABLE), box(11, 5, 2), box(11, 2, 7)]
        self.assertEqual(check_level(11, level(beside)), [])

    def test_kind_follows_the_schedule(self):
        hexagon = box(11, 5, 3, can=99)
        self.assertIn("should be a hexagon level", self.problems(14, level([box(11, 0, 0)])))
        self.assertIn("should be a block level", self.problems(13, level([hexagon])))
        self.assertEqual(check_level(14, level([hexagon])), [])
        self.assertIn("should be a boss level", self.problems(20, level([box(11, 0, 0)])))

    def test_hexagon_needs_room(self):
        self.assertIn("no room", self.problems(14, level([box(11, 5, 3, can=99), box(11, 6, 4)])))
        self.assertIn("no room", self.problems(14, level([box(11, 5, 0, can=99)])))

    def test_boss_band_and_room(self):
        boss_y = g.file_y(11, 3.2)
        boss = {"name": "boss1", "tip": 0, "x": 0.0, "y": boss_y}
        self.assertEqual(check_level(20, level([box(11, 0, 0)], [boss])), [])
        self.assertIn("patrol band", self.problems(20, level([box(11, 0, 4)], [boss])))
        self.assertIn("no room", self.problems(20, level([], [dict(boss, x=3.0)])))

    def test_mobs(self):
        mob = {"name": "Dortgen", "tip": 0, "x": 0.0, "y": g.file_y(11, 2.0)}
        self.assertEqual(check_level(11, level([box(11, 0, 0)], [mob])), [])
        cases = [
            (9, [mob], "from level 11"),
            (11, [dict(mob, y=g.file_y(11, -1.0))], "band above the paddle"),
            (11, [dict(mob, x=5.0)], "outside the field"),
            (11, [dict(mob, y=g.row_y(11, 6))], "overlaps a box"),
            (11, [mob, dict(mob, x=0.5)], "overlaps another mob"),
            (11, [dict(mob, name="Kedi")], "unknown mob name"),
        ]
        for n, mobs, text in cases:
            with self.subTest(text):
                self.assertIn(text, self.problems(n, level([box(11, 0, 0), box(11, 5, 6)], mobs)))

    def test_tutorial_limits(self):
        self.assertIn("1 hit point", self.problems(2, level([box(11, 0, 0, can=2)])))
        self.assertIn("at most", self.problems(2, level([box(11, c, r) for c in range(11) for r in range(3)])))

    def test_members(self):
        self.assertIn("scale 21", self.problems(11, dict(level([]), scale=21)))
        self.assertIn("kutulars missing", self.problems(11, {"time": 180, "scale": 11}))


class SetRules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.levels = dict(enumerate(build_all(), 1))

    def test_generated_set_passes(self):
        problems = [f"{n}: {p}" for n, lv in self.levels.items() for p in check_level(n, lv)]
        self.assertEqual(problems + check_set(self.levels), [])

    def test_generation_is_deterministic(self):
        self.assertEqual(dict(enumerate(build_all(), 1)), self.levels)

    def test_levels_hold_the_planned_hexagons_and_boss_helpers(self):
        for n, lv in self.levels.items():
            kind = scheduled_kind(n)
            if kind == "hexagon":
                hexagons = sum(box_kind(b) == "hexagon" for b in lv["kutulars"])
                self.assertGreaterEqual(hexagons, curve.hexagon_count(n), f"level {n}")
            if kind == "boss":
                helpers = [m for m in lv["Mobs"] if m["name"] in g.MOB_NAMES]
                wanted = max(0, curve.mob_count(n) - 1) if n >= 30 else 0
                self.assertEqual(len(helpers), wanted, f"level {n}")

    def test_repeated_layout_and_missing_colour(self):
        levels = copy.deepcopy(self.levels)
        levels[12] = copy.deepcopy(levels[11])
        for lv in levels.values():
            for b in lv["kutulars"]:
                if b["renk"] == "yeşilmor":
                    b["renk"] = "yeşil"
        problems = "\n".join(check_set(levels))
        self.assertIn("level 12: same layout as level 11", problems)
        self.assertIn("colour yeşilmor is used by no level", problems)


if __name__ == "__main__":
    unittest.main()
