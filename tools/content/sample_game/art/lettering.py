"""Text as paths, since the client's SVG loader draws none."""

import subprocess

from .parts import placed
from .shapes import INK

_EM = 1000


class Lettering:
    def __init__(self, program, font):
        self._command = [program, font]
        self._glyphs = {}

    def line(self, text, x, y, size, *, fill="#fffaf0", centred=False, widest=None):
        """One outlined line of text on the baseline `y`; it shrinks to fit `widest`."""
        self._load(text)
        paths, pen = "", 0
        for character in text:
            advance, path = self._glyphs[character]
            paths += f'<path transform="translate({pen} 0)" d="{path}"/>' if path else ""
            pen += advance
        scale = min(size / _EM, (widest or pen) / pen)
        outline = f'<g fill="{INK}" stroke="{INK}" stroke-width="{(4 + size / 8) / scale:.0f}" stroke-linejoin="round">{paths}</g>'
        return placed(
            f'{outline}<g fill="{fill}" stroke="none">{paths}</g>', x - pen * scale / 2 if centred else x, y, scale
        )

    def _load(self, text):
        missing = sorted(set(text) - self._glyphs.keys())
        if not missing:
            return
        result = subprocess.run(
            [*self._command, *(str(ord(c)) for c in missing)], stdout=subprocess.PIPE, text=True, check=True
        )
        for character, line in zip(missing, result.stdout.splitlines()):
            advance, _, path = line.partition(" ")
            self._glyphs[character] = (int(advance), path.strip().replace(" M", "Z M") + "Z" if path.strip() else "")
