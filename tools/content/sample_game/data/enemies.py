"""Enemies, bosses and the townsfolk who wait to be rescued."""

from ..vocabulary import JOBS, PATTERNS, SUITS
from . import items, skills

MAX_LEVEL = 40
# The tutorial's enemies stand on a level of their own, at which no defence is too low to stop them.
HARMLESS_LEVEL = MAX_LEVEL + 1
_ENEMY, _TOWNSPERSON = 1, 2
_RAGE_GROUP_OFFSET = 1000
_COMMON = {"hitPoint": 260, "attack": 310, "defense": 12}
_BOSS = {"hitPoint": 1500, "attack": 430, "defense": 16}


def add_to(game):
    file = game.load("enemies")
    for level in range(1, MAX_LEVEL + 1):
        gained = level - 1
        _add_level(game, file, level, health=1 + 0.15 * gained, attack=1 + 0.04 * gained, defence=1 + 0.09 * gained)
    _add_level(game, file, HARMLESS_LEVEL, health=0.5, attack=0.1, defence=1)
    for row in file.children("enemies"):
        game.enemy_rows[row.key] = row
        game.enemies[row.key] = _add_enemy(game, row)
        game.add_symbol(row, "enemies", game.enemies[row.key])


def _add_level(game, origin, level, *, health, attack, defence):
    game.add(
        "MasterEnemyLevel",
        origin,
        enemyLevelGroupId=1,
        enemyLevelNumber=level,
        hitPointCorrectionValue=health,
        attackCorrectionValue=attack,
        defenseCorrectionValue=defence,
        recoverCorrectionValue=attack,
        dexterityCorrectionValue=1,
        criticalCorrectionValue=1,
    )


def _add_enemy(game, row):
    number, is_boss, is_npc = row["id"], row.get("boss", False), row.get("npc", False)
    size = 2 if is_boss else 1
    user = skills.User("npc" if is_npc else "enemy", row["suit"], row["job"], size)
    suit, job, pattern = row.choice("suit", SUITS), row.choice("job", JOBS), row.choice("pattern", PATTERNS)
    row.require(row["skills"], "there is no plain attack: a skill is needed")
    skills.add_rotation(game, row.children("skills"), user, number)
    if is_boss:
        skills.add_rotation(game, row.children("rage"), user, number + _RAGE_GROUP_OFFSET)
    base = _BOSS if is_boss else _COMMON
    icon = game.bundle("enemy_icon", number, row)
    return game.add(
        "MasterEnemy",
        row,
        id=number,
        name=row["name"],
        description=row["text"],
        attributeId=suit,
        occupationId=job,
        itemId=items.add_stand_in(
            game, "enemy", row, row.key, name=row["name"], text=row["text"], bundle=icon, rarity=1
        ),
        enemySkillGroupId=number,
        emergencyEnemySkillGroupId=number + _RAGE_GROUP_OFFSET if is_boss else 0,
        enemyLevelGroupId=1,
        enemyTypeId=_TOWNSPERSON if is_npc else _ENEMY,
        hitPoint=round(base["hitPoint"] * row.get("health", 1)),
        attack=round(base["attack"] * row.get("power", 1)),
        defense=70 if is_npc else base["defense"],
        recover=100,
        dexterity=1,
        critical=3,
        widthSizeValue=size,
        heightSizeValue=size,
        walkCount=row["walk"],
        actionPatternTypeId=pattern,
        emergencyPatternTypeId=row.choice("rage_pattern", PATTERNS) if is_boss else pattern,
        trackFlag=is_npc,
        iconAssetbundleId=icon,
        assetbundleId=game.bundle("enemy", number, row),
    )
