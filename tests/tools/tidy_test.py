"""tools/tidy refuses a Japanese text that the game's code shows, and lets comments and the log's texts be."""

import contextlib
import importlib.machinery
import importlib.util
import io
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
loader = importlib.machinery.SourceFileLoader("tidy", str(ROOT / "tools" / "tidy"))
tidy = importlib.util.module_from_spec(importlib.util.spec_from_loader("tidy", loader))
loader.exec_module(tidy)

# A source, and the lines of the texts that it shows.
CASES = [
    ('label->Text = "なし";', [1]),
    ('AlertPopup::Open(Format("残り{0}回",\n  count));', [1]),
    ('constexpr const char* Message =\n    "ミッションを"\n    "開始できません";', [2, 3]),
    ('auto text = R"(ホーム)";', [1]),
    ('label->Text = "Lv.{0}";  // 日本語の注釈', []),
    ('/* "なし"\n */ label->Text = GameString::None;', []),
    ('Log::Info("ログイン済み");', []),
    ('Log::Error("・敵ID:{0}の攻撃 -> {1}",\n  id, target->IsPlayer() ? "プレイヤー" : "NPC");', []),
    ('Require(index < limit, Format("使用できないインデックス {0}", index));', []),
    ('Fail("定義されていない攻撃範囲 type=" + ToString(type));', []),
    ('Log::Info("{0}", 1\'000); label->Text = "\\"なし\\"";', [1]),
    ("const char quote = '\"'; label->Text = \"なし\";", [1]),
]


class ShownTexts(unittest.TestCase):
    def test_each_case(self):
        for source, lines in CASES:
            with self.subTest(source=source):
                self.assertEqual([line for line, _ in tidy.shown_texts(source)], lines)

    def test_the_game_shows_none_outside_the_string_table(self):
        self.assertEqual(tidy.check_texts([ROOT / "src"]), 0)


class Examples(unittest.TestCase):
    def test_an_example_is_refused_on_its_line_in_the_document(self):
        with tempfile.TemporaryDirectory(dir=ROOT / "build") as folder:
            document = Path(folder) / "page.md"
            document.write_text('# A page\n\n```xml\n<text label="なし"/>\n```\n\n```cpp\nvoid Show() {\n'
                                '  Log::Info("ログ");\n  label->Text = "なし";\n}\n```\n', encoding="utf-8")
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                self.assertEqual(tidy.check_examples([document]), 1)
            self.assertIn("page.md:10: an example shows a text", output.getvalue())

    def test_the_documents_show_none(self):
        self.assertEqual(tidy.check_examples(), 0)


if __name__ == "__main__":
    unittest.main()
