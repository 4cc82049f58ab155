"""The page's pictures: WebP only where it is smaller and has exactly the PNG's pixels, and a
cache that encodes each picture once.

usage: python3 -m unittest test_pictures   (in web/, with Debian's python3-pil and webp)
"""
import io
import os
import random
import tempfile
import unittest
from unittest import mock

from PIL import Image

import pictures


def png(image):
    out = io.BytesIO()
    image.save(out, "PNG")
    return out.getvalue()


def noise(mode, size, seed):
    """A picture of random pixels; in RGBA a third of them fully transparent over random colours."""
    rng = random.Random(seed)
    bands = len(mode)
    data = bytearray(rng.randrange(256) for _ in range(size[0] * size[1] * bands))
    if mode == "RGBA":
        for i in range(3, len(data), 12):
            data[i] = 0
    return Image.frombytes(mode, size, bytes(data))


def shapes(mode):
    """Flat areas and a few edges, as the game's pictures are: compresses well either way."""
    image = Image.new("RGBA", (96, 64), (0, 0, 0, 0))
    for i in range(6):
        image.paste((40 * i, 255 - 30 * i, 90, 255 if i % 2 else 128), (i * 16, i * 8, i * 16 + 30, i * 8 + 20))
    # Transparent pixels with colours of their own, which a plain lossless encoder would drop.
    image.paste((200, 30, 30, 0), (0, 56, 96, 64))
    if mode == "P":
        return image.convert("P")
    return image.convert(mode)


class PicturesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.cache = os.path.join(self.folder.name, "cache")

    def tearDown(self):
        self.folder.cleanup()

    def test_each_picture_is_the_smaller_exact_form(self):
        palette = shapes("RGBA").quantize(16)
        palette.info["transparency"] = 0
        cases = {
            "Toplar/rgba.png": shapes("RGBA"),
            "Toplar/rgb.png": shapes("RGB"),
            "Toplar/grey-alpha.png": shapes("LA"),
            "Toplar/palette.png": palette,
            "Toplar/noise.png": noise("RGBA", (8, 8), 1),
        }
        files = [(path, png(image)) for path, image in cases.items()] + [("Leveller/1.json", b"{}")]
        out = dict(pictures.smaller(files, self.cache))
        self.assertEqual(out["Leveller/1.json"], b"{}")
        for path, data in files[:-1]:
            with self.subTest(path):
                webp = path[:-4] + ".webp"
                self.assertNotEqual(webp in out, path in out, "one form of each picture")
                staged = out.get(webp, out.get(path))
                self.assertEqual(pictures.rgba(staged), pictures.rgba(data))
                if webp in out:
                    self.assertLess(len(staged), len(data))
                else:
                    self.assertEqual(staged, data)
                    self.assertGreaterEqual(len(pictures.encode(data) or data), len(data))
        # The flat pictures, as most of the game's are, do become WebP; a small noisy one is
        # smaller as PNG.
        self.assertIn("Toplar/rgba.webp", out)
        self.assertIn("Toplar/palette.webp", out)
        self.assertIn("Toplar/noise.png", out)

    def test_a_webp_with_other_pixels_is_not_used(self):
        image = shapes("RGBA")
        data = png(image)
        self.assertIsNotNone(pictures.encode(data))
        # Without -exact the encoder clears the colour under transparent pixels: the check sees it.
        lossy = [part for part in pictures.ENCODER if part != "-exact"]
        with mock.patch.object(pictures, "ENCODER", lossy):
            self.assertIsNone(pictures.encode(data))
            self.assertEqual(pictures.smaller([("a.png", data)], self.cache), [("a.png", data)])

    def test_a_rebuild_encodes_only_changed_pictures_and_forgets_the_rest(self):
        first = [("a.png", png(shapes("RGBA"))), ("b.png", png(shapes("RGB"))), ("c.png", png(noise("RGBA", (8, 8), 2)))]
        made = pictures.smaller(first, self.cache)
        entries = set(os.listdir(self.cache))
        self.assertEqual(len(entries), 3)
        with mock.patch.object(pictures, "encode", side_effect=pictures.encode) as encode:
            self.assertEqual(pictures.smaller(first, self.cache), made)
            self.assertEqual(encode.call_count, 0)
            changed = [first[0], ("b.png", png(shapes("P")))]
            pictures.smaller(changed, self.cache)
            self.assertEqual(encode.call_count, 1)
        now = set(os.listdir(self.cache))
        self.assertEqual(len(now), 2, "the entries of the old b and of c are gone")
        self.assertEqual(len(now & entries), 1)


if __name__ == "__main__":
    unittest.main()
