"""The pictures' renderer draws a picture again only when something it shows has changed: the
picture's scene file, a template it names (or one those name), an animator or clip named down
that line, or the game's sources; a change to a template it doesn't name costs nothing."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.environ["SW_RENDER_PICTURE"]

# Stands in for the game: writes its scene file's text as the "picture" and counts its runs.
FAKE_GAME = """#!{python}
import sys
scene, out = sys.argv[2], sys.argv[3]
open(out, "w").write(open(scene).read())
open({runs!r}, "a").write("run\\n")
"""


class RenderPictureCacheTest(unittest.TestCase):
    ROOF = "name: Roof\ncomponents:\n  - {class: Animator, controller: roof_lift}\n"

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        root = self.dir.name
        self.assets, self.sources = os.path.join(root, "assets"), os.path.join(root, "src")
        for folder in ("templates", "animators", "animations", "pictures"):
            os.makedirs(os.path.join(self.assets, folder))
        os.makedirs(self.sources)
        self.write("templates/house.yaml", "name: House\nchildren:\n  - template: roof\n")
        self.write("templates/roof.yaml", self.ROOF)
        self.write("animators/roof_lift.yaml", "default: Up\nstates:\n  - {name: Up, clip: RoofUp}\n")
        self.write("animations/RoofUp.yaml", "length: 1\n")
        self.write("templates/truck.yaml", "name: Truck\n")
        self.write("pictures/goal.yaml", "objects:\n  - template: house\n")
        self.write("../src/game.cpp", "int main() {}\n")
        self.runs = os.path.join(root, "runs")
        self.game = os.path.join(root, "game")
        with open(self.game, "w") as f:
            f.write(FAKE_GAME.format(python=sys.executable, runs=self.runs))
        os.chmod(self.game, 0o755)
        self.out = os.path.join(root, "out", "goal.png")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.assets, name), "w") as f:
            f.write(text)

    def render(self):
        subprocess.run([sys.executable, SCRIPT, self.game, os.path.join(self.assets, "pictures", "goal.yaml"), self.out,
                        "--size", "64x36", "--assets", self.assets, "--sources", self.sources,
                        "--cache", os.path.join(self.dir.name, "cache")], check=True)
        with open(self.runs) as f:
            return len(f.readlines())

    def test_only_what_the_picture_shows_draws_it_again(self):
        self.assertEqual(self.render(), 1)
        os.remove(self.out)
        self.assertEqual(self.render(), 1, "unchanged: from the cache")
        self.assertTrue(os.path.isfile(self.out))
        self.write("templates/truck.yaml", "name: Truck\n# a bigger truck\n")
        self.assertEqual(self.render(), 1, "a template the picture doesn't name")
        cases = [
            ("animations/RoofUp.yaml", "length: 2\n", "a clip an animator there plays"),
            ("animators/roof_lift.yaml", "default: Up\nstates:\n  - {name: Up, clip: RoofUp, loop: true}\n",
             "an animator a template there names"),
            ("templates/roof.yaml", self.ROOF + "# red tiles\n", "a template named by a template it names"),
            ("templates/house.yaml", "name: House\n# bricks\nchildren:\n  - template: roof\n", "a template it names"),
            ("pictures/goal.yaml", "objects:\n  - template: house\n# closer\n", "the picture's own scene file"),
            ("../src/game.cpp", "int main() { return 0; }\n", "the game's sources"),
        ]
        for runs, (name, text, what) in enumerate(cases, 2):
            with self.subTest(what):
                self.write(name, text)
                self.assertEqual(self.render(), runs, what)


if __name__ == "__main__":
    unittest.main()
