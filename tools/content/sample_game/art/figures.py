"""Looks, and the figures that they make on the 320 canvas."""

from dataclasses import dataclass

from .. import source
from .parts import group, inked

CANVAS = 320
# The layers from back to front. A part is drawn on the layer named like its kind, unless it says otherwise.
LAYERS = (
    "halo",
    "shadow",
    "back",
    "behind",
    "hair",
    "legs",
    "other_leg",
    "outfit",
    "monster",
    "head",
    "eyes",
    "extra",
    "mouth",
    "bangs",
    "hat",
    "headgear",
    "weapon",
    "hand",
)
_PERSON = ("shadow/person", "legs/boots", "head/plain", "hand/grip")
_GRIP = "translate(95 231) rotate(-22)"


@dataclass
class Look:
    parts: dict  # By kind.
    roles: dict
    outline: float

    @property
    def is_person(self):
        return "monster" not in self.parts


class Wardrobe:
    def __init__(self, folder, library):
        self._file = source.load(folder / "looks.toml")
        self._library = library

    def look(self, section, key, suit, outline=None):
        parts, roles = self._read(section, self._file.child(section).child(key))
        base = ("shadow/monster",) if "monster" in parts else _PERSON
        return Look(
            _by_kind(base) | parts, self._library.roles(suit) | roles, outline or (6 if "monster" in parts else 3.5)
        )

    def of(self, row):
        """The look of a member, a material or an enemy."""
        return self.look("looks", row.key, row["suit"], 4.5 if row.get("boss") or "use" in row else None)

    def _read(self, section, row):
        parts, roles = (
            self._read(section, self._file.child(section).child(row["extends"])) if "extends" in row else ({}, {})
        )
        for name in row["parts"].split():
            row.pick(self._library.parts, name, "part")
        own = {role: paint for role, paint in row.values.items() if role not in ("parts", "extends")}
        for paint in own.values():
            row.pick(self._library.paints, paint, "paint")
        return parts | _by_kind(row["parts"].split()), roles | own


def _by_kind(names):
    return {name.partition("/")[0]: name for name in names}


def draw(canvas, look, *, only=LAYERS, without=()):
    layers = dict.fromkeys((layer for layer in LAYERS if layer in only and layer not in without), "")
    for kind, name in look.parts.items():
        part = canvas.library.part(name)
        for element in part:
            layer = element.get("name") if element.tag == "layer" else part.get("layer", kind)
            if layer in layers:
                layers[layer] += canvas.elements([element], look.roles)
    if layers.get("weapon"):
        layers["weapon"] = group(layers["weapon"], canvas.library.part(look.parts["weapon"]).get("held", _GRIP))
    return inked("".join(layers.values()), look.outline)
