"""What goes into each kind of bundle: a dictionary from zip entry to content."""

import json

from .art.painter import CELL, ICON
from .art.templates import effect_sprites
from .source import ContentError

# Picture of a model: the layers of the figure that it holds.
_PERSON_LAYERS = {
    "shadow": ("shadow",),
    "back": ("back",),
    "hair": ("behind", "hair"),
    "leg": ("legs",),
    "other_leg": ("other_leg",),
    "torso": ("outfit",),
    "head": ("head", "eyes", "extra", "mouth", "bangs", "hat"),
    "arm": ("weapon", "hand"),
}
_MONSTER_LAYERS = {"shadow": ("shadow",), "back": ("back",), "body": ("monster", "headgear")}
# How the 320 canvas stands on a footprint of one cell and of four.
_MONSTER_STANCE = {"scale": 0.33, "foot": -38}
_BOSS_STANCE = {"scale": 0.6, "foot": -80}
_EFFECT_SPRITE = 128


def _sprites(name, pictures):
    return {f"sprite/{name}{suffix}.svg": picture for suffix, picture in pictures.items()}


class BundleMaker:
    """Has a method for each kind of bundle, which takes the bundle's name, its source row and its details."""

    def __init__(self, game, painter, posters, templates, studio):
        self._pickups = {pickup["characterId"] for pickup in game.server["gachaPickups"]}
        self._members = game.character_rows
        self._painter, self._posters, self._templates, self._studio = painter, posters, templates, studio
        self._wardrobe = painter.wardrobe

    def entries(self, product):
        try:
            return getattr(self, f"_{product.kind}")(product.name, product.row, **product.details)
        except ContentError as error:
            raise ContentError(f"{product.row}: {error}") from error

    def _template(self, template, name, roles=None, **constants):
        layout = self._templates.layout(template, name, **constants)
        sparks = {
            sprite: self._painter.part(f"fx/{sprite}", _EFFECT_SPRITE, outline=0, roles=roles)
            for sprite in effect_sprites(layout)
        }
        return {f"template/{name}.xml": layout} | _sprites("fx_", sparks)

    def _model(self, name, look, stance=_MONSTER_STANCE):
        template, layers = ("person", _PERSON_LAYERS) if look.is_person else ("monster", _MONSTER_LAYERS)
        pictures = {picture: self._painter.model_layer(look, held) for picture, held in layers.items()}
        return self._template(template, name, **stance) | _sprites("layer_", pictures)

    def _cut_in(self, look):
        return self._painter.figure(look, without=("shadow",))

    def _player(self, name, row, look):
        look, paint = self._wardrobe.look("heroes", look, row["suit"]), self._painter
        return self._model(f"{name}_3dmodel", look) | _sprites(
            name,
            {
                "_image": paint.figure(look),
                "_icon": paint.face(look),
                "_largeicon": paint.portrait(look),
                "_image_skill_cut_in": self._cut_in(look),
            },
        )

    def _character(self, name, row):
        look, paint = self._wardrobe.of(row), self._painter
        pictures = {
            "_image_out_game": paint.figure(look),
            "_image_silhouette": paint.silhouette(look),
            "_small": paint.face(look),
            "_large": paint.portrait(look),
            "_image_skill_cut_in": self._cut_in(look),
        }
        # Some lists ask every item for its plain icon, whatever the item stands for.
        pictures[""] = pictures["_small"]
        if row["id"] in self._pickups:
            pictures["_Icon"] = self._posters.pickup_card(row)
        return _sprites(name, pictures)

    def _actor(self, name, row):
        return _sprites(name, {"": self._cut_in(self._wardrobe.of(row))})

    def _enemy(self, name, row):
        return self._model(name, self._wardrobe.of(row), _BOSS_STANCE if row.get("boss") else _MONSTER_STANCE)

    def _enemy_icon(self, name, row):
        return _sprites(name, {"": self._painter.figure(self._wardrobe.of(row), scale=0.5, without=("shadow",))})

    def _item(self, name, row):
        return _sprites(name, {"": self._painter.part(f"item/{row.key}", ICON, scale=1.5)})

    def _equipment(self, name, row):
        look = self._wardrobe.look("equipment", row.key, row["suit"])
        large = self._painter.weapon(look, scale=6)
        return _sprites(
            name, {"": self._painter.weapon(look, scale=1.5), "_image": large, "_image_skill_cut_in": large}
        )

    def _recipe(self, name, row):
        return _sprites(
            name,
            {
                "": self._painter.weapon(
                    self._wardrobe.look("equipment", row.key, row["suit"]), on_blueprint=True, scale=1.5
                )
            },
        )

    def _mission(self, name, _, scene, foe):
        return _sprites(name, {"_list_icon": self._painter.plate(scene, self._wardrobe.of(foe))})

    def _area(self, name, row, scene, foe):
        return self._mission(name, row, scene, foe) | _sprites(
            name, {"_in_game_background": self._painter.scene(scene)}
        )

    def _field_object(self, kind, name, row, **constants):
        return self._template(kind, name, **constants) | _sprites(
            "layer_", {"body": self._painter.part(f"{kind}/{row.key}", CELL)}
        )

    def _gimmick(self, name, row):
        return self._field_object("gimmick", name, row) | self._template("gimmick_break", f"{name}_break")

    def _barricade(self, name, row):
        return self._field_object("barricade", name, row, size=94 * row.get("size", 1))

    def _pickup(self, name, row):
        return self._field_object("pickup", name, row)

    def _effect(self, name, _, template, suit, sound):
        roles = self._painter.library.roles(suit) if suit else self._painter.plain | {"mark": "snow"}
        return self._template(template, name, roles, sound=sound)

    def _campaign(self, name, row):
        host = self._painter.figure(self._wardrobe.of(self._members[row["host"]]))
        return self._template("campaign", name) | _sprites(
            "layer_", {"backdrop": self._painter.scene("town"), "host": host}
        )

    def _story(self, name, _, script):
        return {f"data/{name}_data.json": json.dumps(script, ensure_ascii=False)}

    def _sound(self, name, row, music):
        return {f"clip/{name}.wav": self._studio.clip(row.key, music)}

    def _voice(self, _, row):
        return {f"clip/character_voice{number:06}.wav": clip for number, clip in self._studio.voices(row)}
