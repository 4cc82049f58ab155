"""The layering rules on small trees: a sound tree passes, each planted include is caught."""

import tempfile
import unittest
from pathlib import Path

from layers import problems

SOUND_TREE = {
    "platform/core/Object.h": "#include <string>\n",
    "platform/render/Painter.h": '#include "platform/core/Object.h"\n',
    "platform/render/sdl/Quads.h": "#include <SDL.h>\nSDL_Rect Whole(SDL_Renderer* r);\n",
    "platform/physics/Shape.h": "// Box2D's b2Fixture, seen from the engine.\nclass Shape;\n",
    "platform/render/Painter.cpp": '#include <SDL.h>\n#include "platform/render/sdl/Quads.h"\n',
    "shared/Tags.h": "#include <string_view>\n",
    "level/GameManage.h": '#include "platform/core/Object.h"\n#include "shared/Tags.h"\n',
    "playfield/Ball.cpp": '#include "level/GameManage.h"\n',
    "level/GameManage.cpp": '#include "playfield/Ball.h"\n',
    "playfield/Ball.h": "",
    "scenes/LevelScene.cpp": '#include "level/GameManage.h"\n',
    "app/App.cpp": '#include "scenes/Managers.h"\n',
    "scenes/Managers.h": "",
    "tests/platform/blits_test.cpp": '#include "platform/render/sdl/Quads.h"\n#include <SDL.h>\n',
}


def tree(files):
    root = Path(tempfile.mkdtemp())
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return root


class LayerRules(unittest.TestCase):
    def test_sound_tree_passes(self):
        # Game folders include each other; platform's own tests reach the backend.
        self.assertEqual(problems(tree(SOUND_TREE)), [])

    def test_each_planted_include_is_caught(self):
        cases = [
            ("platform/core/Object.cpp", '#include "level/GameManage.h"\n', "engine layer includes the game's"),
            ("level/Finish.cpp", "#include <SDL.h>\n", "backend header SDL.h"),
            ("scenes/Field.cpp", "#include <SDL_image.h>\n", "backend header SDL_image.h"),
            ("playfield/Bomb.cpp", "#include <box2d/box2d.h>\n", "backend header box2d/box2d.h"),
            ("app/Run.cpp", '#include "platform/render/sdl/Quads.h"\n', "backend header platform/render/sdl"),
            ("tests/level/a_test.cpp", '#include "platform/physics/detail/Links.h"\n', "backend header platform/physics/detail"),
            ("shared/Colours.h", '#include "level/GameManage.h"\n', "shared leaf includes"),
            ("shared/Tags.h", '#include "platform/core/Object.h"\n', "shared leaf includes platform/core/Object.h"),
            ("scenes/Managers.h", '#include "app/App.h"\n', "circle of includes between folders: app -> scenes"),
            ("platform/core/Object.h", '#include "platform/render/Painter.h"\n', "platform/core -> platform/render"),
            ("platform/render/Painter.h", "struct SDL_Renderer;\n", "names the backend type SDL_Renderer"),
            ("platform/physics/Shape.h", "class b2Body;\n", "names the backend type b2Body"),
        ]
        for name, text, expected in cases:
            with self.subTest(name=name):
                files = dict(SOUND_TREE, **{name: text, "app/App.h": "", "platform/physics/detail/Links.h": ""})
                found = problems(tree(files))
                self.assertTrue(any(expected in line for line in found), found)


if __name__ == "__main__":
    unittest.main()
