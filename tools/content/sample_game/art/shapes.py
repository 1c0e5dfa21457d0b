"""The shorthand shapes of the part files. Each takes its element's attributes and gives plain paths' attributes."""

import math

INK = "#261a40"
_SUITS = {
    "spade": "M0 -27 C8 -16 25 -8 25 6 C25 18 11 22 4 13 C4 19 6 23 11 27 H-11 C-6 23 -4 19 -4 13 C-11 22 -25 18 -25 6 "
    "C-25 -8 -8 -16 0 -27Z",
    "heart": "M0 25 C-9 16 -26 6 -26 -9 C-26 -25 -6 -29 0 -13 C6 -29 26 -25 26 -9 C26 6 9 16 0 25Z",
    "clubs": "M-9 -5 C-19 -14 -11 -27 0 -27 C11 -27 19 -14 9 -5 C20 -10 27 -2 27 6 C27 19 10 23 3 11 C3 19 6 23 11 27 H-11 "
    "C-6 23 -3 19 -3 11 C-10 23 -27 19 -27 6 C-27 -2 -20 -10 -9 -5Z",
    "diamond": "M0 -28 Q9 -12 23 0 Q9 12 0 28 Q-9 12 -23 0 Q-9 -12 0 -28Z",
}
_CROWN_OF_HEAD = " C232 70 204 46 160 46 C116 46 88 70 90 118Z"
_HAIR_SHINE = (
    "M104 88 Q114 74 130 70 L128 78 L140 69 L146 77 L154 68 L166 76 L174 68 L184 78 L188 70 Q206 75 216 88 L202 83 "
    "L200 90 L186 83 L176 87 L162 82 L148 87 L138 83 L122 90 L119 83Z"
)


def _circle(attributes):
    return (float(attributes.pop(name)) for name in ("cx", "cy", "r"))


def _radial(attributes, count, profile):
    """A polygon that repeats `profile`, pairs of (share of one period, share of the radius), around a centre."""
    x, y, radius = _circle(attributes)
    corners = [((n + phase) / count * math.tau, radius * reach) for n in range(count) for phase, reach in profile]
    points = (f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}" for angle, reach in corners)
    return [attributes | {"d": "M" + " L".join(points) + "Z"}]


def _gear(attributes, _):
    root = 1 - float(attributes.pop("depth", 0.2))
    profile = (
        ((0, 1), (0.5, root)) if attributes.pop("sharp", None) else ((-0.3, root), (-0.18, 1), (0.18, 1), (0.3, root))
    )
    return _radial(attributes, int(attributes.pop("teeth")), profile)


def _sparkle(attributes, _):
    x, y, radius = _circle(attributes)
    sides = "".join(f"Q{x} {y} {x + dx * radius} {y + dy * radius}" for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
    return [{"fill": "#ffffff", "stroke": "none", "d": f"M{x} {y - radius}{sides}Z"} | attributes]


def _bangs(attributes, _):
    """A fringe from temple to temple, with its shadow on the face and the shine above it."""
    edge = attributes["d"]
    return [
        {
            "d": edge + " L222 100 H98Z",
            "fill": "#b5566a",
            "opacity": "0.22",
            "stroke": "none",
            "transform": "translate(8 6) scale(0.95 1)",
        },
        {"d": edge + _CROWN_OF_HEAD, "fill": "@hair", "stroke": "none"},
        {"d": edge, "fill": "none", "w": "3"},
        {"d": _HAIR_SHINE, "fill": "#ffffff", "opacity": "0.34", "stroke": "none"},
    ]


def _styled(**style):
    return lambda attributes, _: [style | attributes]


SHAPES = {
    "gear": _gear,
    "sparkle": _sparkle,
    "bangs": _bangs,
    "star": lambda attributes, _: _radial(attributes, 5, ((0, 1), (0.5, 0.5))),
    "suit": lambda attributes, suit: [{"d": _SUITS[attributes.pop("name", suit)]} | attributes],
    "shade": _styled(fill=INK, opacity="0.2", stroke="none"),
    "shine": _styled(fill="#ffffff", opacity="0.45", stroke="none"),
    "crease": _styled(fill="none", opacity="0.35", w="2"),
    "glint": _styled(fill="none", stroke="#ffffff", opacity="0.75", w="3"),
}
