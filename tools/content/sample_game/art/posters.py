"""Pictures with lettering: banners, the gacha's pages and cards, and the explanations of new functions."""

from . import figures
from .parts import inked, placed

_GOLD = "#ffd873"
# The colours behind a banner, by the scene that it advertises.
_BANNER_PAINTS = {
    "tower": "#352f78-#5a3f9e",
    "garden": "#6c1644-#c8487c",
    "forest": "#173a60-#2f96a4",
    "town": "#2a52c4-#5ab4f5",
}


def _frame(width, height, radius):
    edge = f'x="4" y="4" width="{width - 8}" height="{height - 8}" rx="{radius}" fill="none"'
    return f'<rect {edge} stroke="#261a40" w="8"/><rect {edge} stroke="#f0c05a" w="3"/>'


class Posters:
    def __init__(self, game, painter, lettering):
        self._game = game
        self._painter = painter
        self._text = lettering.line

    def _look(self, row, key):
        return self._painter.wardrobe.of(row.pick(self._game.character_rows, key, "member"))

    def banner(self, row):
        canvas, look = self._painter.canvas(), self._look(row, row["cast"])
        backdrop = canvas.markup(
            f'<rect x="4" y="4" width="680" height="104" rx="16" fill="@{row.choice("scene", _BANNER_PAINTS)}"/>'
            '<circle cx="570" cy="56" r="104" fill="*cream" opacity="0.6"/>'
            '<gear cx="440" cy="62" r="40" teeth="10" fill="#ffffff" opacity="0.1"/>'
            '<sparkle cx="474" cy="28" r="9"/><sparkle cx="662" cy="36" r="7"/><sparkle cx="412" cy="88" r="5"/>',
            look.roles,
        )
        words = self._text(row["caption"], 28, 40, 21, fill=_GOLD) + self._text(row["title"], 26, 88, 38, widest=440)
        content = (
            backdrop
            + placed(figures.draw(canvas, look), 474, -8, 0.6)
            + canvas.markup(_frame(688, 112, 16), look.roles)
        )
        return canvas.finish(content + words, 688, 112)

    def scout(self, row):
        canvas, roles = self._painter.canvas(), self._painter.plain
        left, middle, right = (figures.draw(canvas, self._look(row, key)) for key in row["cast"])
        content = (
            placed(canvas.part(f"scene/{row['scene']}", roles), 0, -70, 688 / 720)
            + canvas.markup('<circle cx="344" cy="290" r="300" fill="*cream" opacity="0.7"/>', roles)
            + placed(left, -22, 130, 1.0)
            + placed(right, 390, 130, 1.0)
            + placed(middle, 128, 56, 1.35)
            + canvas.markup(
                '<rect y="478" width="688" height="82" fill="#1c1848" opacity="0.85"/>'
                '<path d="M0 478 H688" stroke="#f0c05a" w="3"/>' + _frame(688, 560, 2),
                roles,
            )
        )
        return canvas.finish(content + self._text(row["caption"], 344, 532, 38, fill=_GOLD, centred=True), 688, 560)

    def scout_title(self, row):
        canvas = self._painter.canvas()
        plaque = canvas.markup(
            '<mirror about="280"><gear cx="44" cy="50" r="40" teeth="10" fill="@brass"/></mirror>'
            '<rect x="40" y="12" width="480" height="76" rx="38" fill="@brass"/>'
            '<rect x="47" y="19" width="466" height="62" rx="31" fill="@purple" w="2"/>',
            self._painter.plain,
        )
        return canvas.finish(
            inked(plaque, 3) + self._text(row["title"], 280, 65, 40, centred=True, widest=420), 560, 100
        )

    def unlock(self, row):
        canvas, look = self._painter.canvas(), self._look(row, row["picture"])
        backdrop = canvas.markup(
            '<rect x="4" y="4" width="492" height="792" rx="24" fill="@#352f78-#1c1848"/>'
            '<gear cx="250" cy="370" r="215" teeth="16" depth="0.12" fill="#ffffff" opacity="0.08"/>'
            '<circle cx="250" cy="370" r="240" fill="*cream" opacity="0.6"/>' + _frame(500, 800, 24),
            look.roles,
        )
        words = self._text(row["name"], 250, 108, 52, fill=_GOLD, centred=True) + "".join(
            self._text(line, 250, 672 + 48 * n, 26, centred=True, widest=450)
            for n, line in enumerate(row["text"].splitlines())
        )
        return canvas.finish(backdrop + placed(figures.draw(canvas, look), 42, 156, 1.3) + words, 500, 800)

    def pickup_card(self, row):
        canvas, look = self._painter.canvas(), self._painter.wardrobe.of(row)
        backdrop = canvas.markup(
            '<rect x="4" y="4" width="232" height="272" rx="18" fill="@lining"/>'
            '<circle cx="120" cy="120" r="114" fill="*cream"/>',
            canvas.library.roles(row["suit"]),
        )
        stars = "".join(
            f'<star cx="{120 + 26 * (n - (row["rarity"] - 1) / 2)}" cy="218" r="13" fill="@yellow"/>'
            for n in range(row["rarity"])
        )
        front = canvas.markup(_frame(240, 280, 18), look.roles) + inked(canvas.markup(stars, look.roles), 2.5)
        name = self._text(row["name"], 120, 260, 26, centred=True, widest=210)
        return canvas.finish(backdrop + placed(figures.draw(canvas, look), 18, 10, 0.64) + front + name, 240, 280)
