"""Skill rows for every kind of user, with descriptions worded from their effects."""

from dataclasses import dataclass

from ..source import Row
from ..vocabulary import SUITS, TARGETS
from . import effects, staging
from .ranges import RANGES

MAX_LEVEL = 10
_COMBO_GROWS_MAIN_EFFECT = 1


@dataclass(frozen=True)
class User:
    role: str  # "member", "hero", "equipment", "charge", "enemy" or "npc".
    suit: str | None
    job: str
    size: int = 1


def add_to(game):
    """Skills used one after another grow stronger: damage and recovery by 15% a link."""
    origin = game.load("hero")
    combo = game.add(
        "MasterSkillComboEnhancing", origin, **{f"enhanceCombo{n}Value": 1 + 0.15 * (n - 1) for n in range(2, 8)}
    )
    for name in ("attack", "heal", "heal_share"):
        game.add(
            "MasterSkillEffectInformation",
            origin,
            skillEffectId=effects.KINDS[name].id,
            skillComboEnhancingId=combo["id"],
        )


def add_active(game, table, row, user):
    """Adds a skill with its levels to "MasterCharacterSkill" or "MasterPlayerSkill" and returns its id."""
    skill = game.add(table, row, skillEffectComboTypeId=_COMBO_GROWS_MAIN_EFFECT, **_fields(game, row, user))
    skill["skillLevelGroupId"] = skill["id"]
    flag = bool if table == "MasterPlayerSkill" else int
    for level in range(1, MAX_LEVEL + 1):
        # `cost` is the blocks needed at the highest level; each level below needs one more.
        game.add(
            f"{table}Level",
            row,
            skillLevelNumber=level,
            skillLevelGroupId=skill["id"],
            useBlockCount=row["cost"] + MAX_LEVEL - level,
            maxSkillLevelFlag=flag(level == MAX_LEVEL),
        )
    return skill["id"]


def add_charge(game, table, origin, user, *, group, blocks, name, range_name, power):
    """Adds an attack that fires at the end of a route of `blocks` blocks."""
    row = Row(
        origin.path,
        origin.name,
        {"name": name, "range": range_name, "stage": "wave", "effects": [f"attack {power:.1f}"]},
    )
    game.add(
        table,
        row,
        bootCount=blocks,
        skillGroupNumber=group,
        resourceTypeId=1,
        targetGimmickFlag=False,
        **_fields(game, row, user),
    )


def add_rotation(game, rows, user, group):
    """Adds the skills that an enemy or a townsperson uses in turn."""
    for priority, row in enumerate(rows, 1):
        fields = _fields(game, row, user)
        skill = game.add(
            "MasterEnemySkill", row, ignoreTargetFlag=fields["attackTargetTypeId"] == TARGETS["anyone"], **fields
        )
        game.add(
            "MasterEnemySkillGroup",
            row,
            skillGroupName=row["name"],
            enemySkillGroupId=group,
            enemySkillId=skill["id"],
            priorityNumber=priority,
            skillRate=100,
        )


def _fields(game, row, user):
    parsed = effects.parse_all(game, row)
    main = parsed[0]
    row.require(len({effect.kind.aim for effect in parsed} - {"field"}) <= 1, "both effects get the same targets")
    range_name = row.get("range", "self" if main.kind.aim == "friend" else None)
    reach = row.pick(RANGES, range_name, "range")
    row.require(user.role in ("enemy", "npc") or not range_name.startswith("front"), "only enemies have a front")
    return {
        "name": row["name"],
        "description": _description(parsed, reach),
        "attributeId": SUITS.get(user.suit, 0),
        "skillEffectId": main.kind.id,
        "skillSubEffectId": parsed[1].kind.id if parsed[1:] else 0,
        "attackRangeId": reach.id_for(user.size),
        "attackTargetTypeId": TARGETS[_target(main.kind.aim, user.role)],
        "throughBlockFlag": True,
        "effectGroupId": staging.group_for(game, row, user, main),
        **effects.value_fields(parsed, "skill{}Value", "subSkill{}Value"),
    }


def _target(aim, role):
    if aim == "field":
        return "anyone"
    if role == "enemy":
        return "allies" if aim == "foe" else "enemies"
    return "enemies" if aim == "foe" else "player"


def _description(parsed, reach):
    main = parsed[0]
    whom = f"敵{main.count}体" if main.count else "敵"
    particle = "の" if "ダウン" in main.wording else "に"
    opening = {"foe": f"{reach.wording}の{whom}{particle}", "field": f"{reach.wording}に", "friend": ""}[main.kind.aim]
    return opening + "。".join(effect.wording for effect in parsed) + "。"
