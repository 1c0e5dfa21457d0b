"""Paints, and the gradients that a picture needs for them."""

from ..source import ContentError

# These run over the whole figure, so that pieces drawn apart meet without a seam: role: (top, bottom) on the canvas.
_SPANS = {"hair": (30, 230)}


class Gradients:
    """Collects the gradients of one picture."""

    def __init__(self, paints):
        self._paints = paints
        self._definitions = {}

    def resolve(self, value, roles):
        """Turns "@paint", "@#top-#bottom" or the glow "*paint" into a reference; a role may stand for the paint."""
        mark, name = value[:1], value[1:]
        if mark not in ("@", "*"):
            return value
        paint = roles.get(name, name)
        if paint not in self._paints and not paint.startswith("#"):
            raise ContentError(f"unknown paint '{paint}'")
        colours = self._paints.get(paint) or paint.split("-")
        key = (mark, *colours, _SPANS.get(name))
        if key not in self._definitions:
            identifier = f"p{len(self._definitions)}"
            text = _glow(identifier, colours[-1]) if mark == "*" else _linear(identifier, colours, _SPANS.get(name))
            self._definitions[key] = (identifier, text)
        return f"url(#{self._definitions[key][0]})"

    def definitions(self):
        return "<defs>" + "".join(text for _, text in self._definitions.values()) + "</defs>"


def _linear(identifier, colours, span):
    axis = (
        f'gradientUnits="userSpaceOnUse" x1="0" y1="{span[0]}" x2="0" y2="{span[1]}"'
        if span
        else 'x1="0%" y1="0%" x2="0%" y2="100%"'
    )
    stops = "".join(
        f'<stop offset="{n / (len(colours) - 1):g}" stop-color="{colour}"/>' for n, colour in enumerate(colours)
    )
    return f'<linearGradient id="{identifier}" {axis}>{stops}</linearGradient>'


def _glow(identifier, colour):
    stops = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for offset, opacity in ((0, 0.9), (0.45, 0.4), (1, 0))
    )
    return f'<radialGradient id="{identifier}" cx="50%" cy="50%" r="50%">{stops}</radialGradient>'
