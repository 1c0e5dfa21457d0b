"""A fault put into a copy of the sample game is reported with its file and row."""

import shutil
import tempfile
import unittest
from pathlib import Path

from sample_game import checks, data, output
from sample_game.source import ContentError

CONTENT = Path(__file__).parents[2] / "content"

# File, a text in it, what replaces that, and what the message must say.
FAULTS = [
    (
        "equipment.toml",
        "cog = 2, branch",
        "cogg = 2, branch",
        r"equipment.toml: \[equipment.apprentice_sword\]: unknown item 'cogg'",
    ),
    ("members.toml", "id = 15\n", "id = 1\n", r"\[members.galeo\].*also that of .*\[members.tika\]"),
    ("members.toml", 'range = "cross_all"', 'range = "front2"', r"\[members.galeo.skill\]: only enemies"),
    ("members.toml", "{ moon_sprite = 2 }", "{ cog = 2 }", r"\[awakening.4\].*only characters"),
    ("members.toml", '"attack 2.2", "poison 70"', '"attack 2.2", "heal 1"', r"\[members.fennel.skill\]: both effects"),
    ("members.toml", '"regenerate_big 100", ', "", "nothing uses these skill effects: regenerate_big"),
    ("equipment.toml", "amount = -0.4", "amount = 0.4", r"\[passives.gimmick_ease\]"),
    ("items.toml", "id = 110001", "id = 110002", r"items.toml: the client needs MasterItem with the ids \[110001\]"),
    ("missions/01_forest.toml", "..MM...\n", "..M....\n", r"\[areas.mushroom_throne\]: wave 3: 'M'"),
    (
        "missions/01_forest.toml",
        "...N...",
        "...#...",
        r"\[areas.lost_hollow\]: wave 2: \(4, 9\) must hold no barricade",
    ),
    ("missions/01_forest.toml", "level = 2\n", "level = 77\n", r"\[areas.firefly_path\].*enemyLevelNumber 77"),
    ("town.toml", "id = 8, level = 9", "id = 8, level = 30", r"\[locks.limit_break\].*first two missions"),
    ("scouts.toml", "price = 5 ", "price = 0 ", r"\[buttons.premium_single\]"),
    ("town.toml", "[shop]", "[shop", r"town.toml: .*line \d+"),
    (
        "stories/opening.toml",
        '{ do = "SlideIn", left = "tika", sound = "toll" },',
        '{ screen = "Blackout", seconds = 0.2 },',
        r"stories/opening.toml: \[story.lines.1\]: a story cannot open with a cover",
    ),
]


class ContentTest(unittest.TestCase):
    def test_faults_are_named(self):
        for name, old, new, message in FAULTS:
            with self.subTest(fault=new), tempfile.TemporaryDirectory() as folder:
                path = shutil.copytree(CONTENT / "data", Path(folder) / "data") / name
                text = path.read_text(encoding="utf-8")
                self.assertIn(old, text)
                path.write_text(text.replace(old, new, 1), encoding="utf-8")
                with self.assertRaisesRegex(ContentError, message):
                    checks.check(data.read_game(Path(folder)))

    def test_only_a_changed_bundle_gets_a_higher_version(self):
        with tempfile.TemporaryDirectory() as folder:
            ledger = Path(folder) / "versions.json"
            first = output.versions(ledger, {"same": output.pack({"a": "1"}), "changed": output.pack({"a": "1"})})
            second = output.versions(ledger, {"same": output.pack({"a": "1"}), "changed": output.pack({"a": "2"})})
        self.assertGreaterEqual(first["same"], 1)
        self.assertEqual(second["same"], first["same"])
        self.assertGreater(second["changed"], first["changed"])


if __name__ == "__main__":
    unittest.main()
