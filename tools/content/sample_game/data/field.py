"""Gimmicks, barricades and the items that lie on the board."""

from ..vocabulary import TARGETS
from . import effects, staging
from .ranges import RANGES

SETTINGS = {"floor": 1, "building": 2, "wall": 3}
_GIMMICK_EFFECTS = (1, 2, 201, 206, 401, 402, 403, 404)
_BOOTS_WHEN_STEPPED_ON, _BOOTS_BY_TURNS = 1, 2
_FACING_DOWN = 5
_EVERYONE_IN_RANGE = -1
# Skills may hit a gimmick whose attacker type is 0; the bare gimmick bit admits no character at all.
_UNBREAKABLE = 8
_RECOVERY, _C_BALL = 1, 2


def add_to(game):
    file = game.load("field")
    for row in file.children("gimmicks"):
        game.gimmicks[row.key] = _add_gimmick(game, row)
        game.add_symbol(row, "gimmicks", game.gimmicks[row.key])
    for row in file.children("barricades"):
        size = row.get("size", 1)
        game.add_symbol(
            row,
            "barricades",
            game.add(
                "MasterBarricade",
                row,
                id=row["id"],
                name=row["name"],
                widthSizeValue=size,
                heightSizeValue=size,
                blockFlag=row.get("low", False),
                assetbundleId=game.bundle("barricade", row["id"], row),
            ),
        )
    for row in file.children("pickups"):
        effect, value = (_RECOVERY, row["heals"]) if "heals" in row else (_C_BALL, row["seconds"])
        row.require(0 < value <= 1 if effect == _RECOVERY else value >= 1, "a share is at most 1, a time at least 1")
        game.add_symbol(
            row,
            "items",
            game.add(
                "MasterFieldItem",
                row,
                id=row["id"],
                name=row["name"],
                widthSizeValue=1,
                heightSizeValue=1,
                effectId=effect,
                effect1Value=value,
                assetbundleId=game.bundle("pickup", row["id"], row),
            ),
        )


def _add_gimmick(game, row):
    parsed = effects.parse_all(game, row)
    for effect in parsed:
        row.require(effect.kind.id in _GIMMICK_EFFECTS, "gimmicks can only harm")
        effect.values[0] = effect.count or _EVERYONE_IN_RANGE
    on_floor = row["setting"] == "floor"
    row.require(on_floor or "span" in row, "only a floor gimmick can do without a span")
    victims = row.choice("hits", TARGETS)
    breakers = TARGETS["enemies" if row["hits"] == "enemies" else "player"] if "health" in row else _UNBREAKABLE
    return game.add(
        "MasterGimmick",
        row,
        id=row["id"],
        name=row["name"],
        settingId=row.choice("setting", SETTINGS),
        bootTypeId=_BOOTS_WHEN_STEPPED_ON if on_floor else _BOOTS_BY_TURNS,
        widthSizeValue=1,
        heightSizeValue=1,
        direction=_FACING_DOWN,
        attackerTargetTypeId=breakers,
        targetId=victims if on_floor else 0,
        attackTargetTypeId=victims,
        bootSpan=row.get("span", 0),
        disappearanceTurn=row.get("lasts", 0),
        oneTimeFlag=row.get("once", False),
        hitPoint=row.get("health", 1),
        attack=row.get("attack", 0),
        attackRangeId=row.pick(RANGES, row.get("range", "self"), "range").id,
        effectId=parsed[0].kind.id,
        subEffectId=parsed[1].kind.id if parsed[1:] else 0,
        assetbundleId=game.bundle("gimmick", row["id"], row),
        soundId=row.choice("sound", game.sounds)["id"],
        effectGroupId=staging.gimmick_group(game, row),
        **effects.value_fields(parsed, "effect{}Value", "subEffect{}Value")
    )
