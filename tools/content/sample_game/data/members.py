"""Members and training materials, with their growth, skills, awakenings and lines."""

from ..source import Row
from ..vocabulary import JOBS, SUITS
from . import items, skills
from .ranges import RANGES

MAX_LEVELS = {1: 10, 2: 15, 3: 20, 4: 30, 5: 40, 6: 50}
LIMIT_BREAKS = 10
_CATEGORIES = {"member": 1, "training": 2, "awakening": 3}
_MATERIAL_LEVEL_GROUP = 9
_DROP_RARITIES = {1: 1, 2: 2, 3: 3, 4: 4, 5: 4, 6: 4}
# Factors of hit points, attack, defence and recovery.
_BUILDS = {
    "soldier": (1.15, 1.05, 1.0, 0.7),
    "sniper": (0.85, 1.15, 0.8, 0.8),
    "engineer": (1.05, 0.95, 1.35, 0.9),
    "command": (0.95, 0.9, 1.0, 1.6),
}
_GREETING, _CHAT, _NAVIGATION, _SCOUTED = 1, 2, 3, 4
_SCOUTED_VOICE, _GREETING_VOICE, _FIRST_NAVIGATION_VOICE = 20, 21, 53
# How urgent each moment of the navigation bar is.
_NAVIGATION_PRIORITIES = (5, 6, 6, 4, 7, 8, 3, 1, 2, 2, 1)
_MATERIAL_TRAITS = {
    "job": "command",
    "manner": "tiny",
    "reach": "cross1",
    "charge": "たいあたり",
    "skill": {"name": "おうえん", "cost": 12, "effects": ["heal_share 0.05"]},
}


def add_to(game):
    file = game.load("members")
    manners = game.load("manners").keyed("manners")
    for manner in manners.values():
        game.voices[manner.key] = game.bundle("voice", manner["id"], manner)
    _add_growth(game, file)
    for timing, priority in enumerate(_NAVIGATION_PRIORITIES, 1):
        game.add("MasterNavigation", file, id=timing, timingId=timing, priority=priority)

    for row in file.children("members"):
        if "awakens_from" in row:
            base = row.choice("awakens_from", game.character_rows)
            row = row.inheriting(Row(base.path, base.name, base.values | {"rarity": base["rarity"] + 1}))
        _add_character(game, row, row.choice("manner", manners))
    for row in file.children("materials"):
        manner = manners[_MATERIAL_TRAITS["manner"]]
        _add_character(
            game, row.inheriting(Row(row.path, row.name, _MATERIAL_TRAITS | {"lines": manner["lines"]})), manner
        )
    for row in game.character_rows.values():
        if "awakens_from" in row:
            _add_awakening(game, row, file.child("awakening").child(str(row["rarity"])))


def _add_growth(game, origin):
    for group, last in (*MAX_LEVELS.items(), (_MATERIAL_LEVEL_GROUP, 1)):
        for level in range(1, last + 1):
            gained = level - 1
            power = 1 + 0.06 * gained
            game.add(
                "MasterCharacterLevel",
                origin,
                characterLevelGroupId=group,
                levelNumber=level,
                # The last level has nothing left to gain: its gauge stays full.
                levelExperience=0 if level == last else 60 + 14 * gained + gained * gained // 2,
                hitPointCorrection=power,
                attackCorrection=power,
                defenseCorrection=1 + 0.04 * gained,
                recoverCorrection=power,
                dexterityCorrection=1,
                criticalCorrection=1,
                comboCorrection=1,
                givingSaleGameMoneyCorrection=1 + gained / 8,
                synthesisGameMoneyCorrection=1 + gained / 8,
                givingSynthesisExperienceCorrection=1 + gained / 4,
                maxLevelFlag=level == last,
            )
    for count in range(1, LIMIT_BREAKS + 1):
        power = 1 + 0.03 * count
        game.add(
            "MasterCharacterLimitBreak",
            origin,
            characterLimitBreakGroupId=1,
            limitBreakNumber=count,
            attackCorrection=power,
            defenseCorrection=power,
            recoverCorrection=power,
        )


def _stats(row):
    # The id spreads members of one job and rarity a little apart.
    power = (0.7 + 0.15 * row["rarity"]) * (0.3 if "use" in row else 1)
    lean = (row["id"] * 7 % 11 - 5) / 100
    health, attack, defence, recovery = row.choice("job", _BUILDS)
    return {
        "hitPoint": round(210 * power * (health + lean)),
        "attack": round(170 * power * (attack - lean)),
        "defense": round(8 * power * defence),
        "recover": round(70 * power * recovery),
        "dexterity": 1 if row["job"] == "sniper" else 0.5,
        "critical": 10 if row["job"] == "sniper" else 5,
    }


def _add_character(game, row, manner):
    number, rarity, is_material = row["id"], row["rarity"], "use" in row
    max_level = row.choice("rarity", MAX_LEVELS)
    bundle = game.bundle("character", number, row)
    identity = {
        "bookNumber": len(game.characters) + 1,
        "characterRarityId": rarity,
        "characterRarityIconId": 1,
        "attributeId": row.choice("suit", SUITS),
        "occupationId": row.choice("job", JOBS),
        "subAttributeId": row.choice("sub_suit", SUITS) if "sub_suit" in row else 0,
    }
    item = items.add_stand_in(
        game,
        "character",
        row,
        row.key,
        name=row["name"],
        text=row["profile"],
        bundle=bundle,
        rarity=_DROP_RARITIES[rarity],
    )
    skill = skills.add_active(
        game, "MasterCharacterSkill", row.child("skill"), skills.User("member", row["suit"], row["job"])
    )
    game.character_rows[row.key] = row
    game.characters[row.key] = game.add(
        "MasterCharacter",
        row,
        id=number,
        itemId=item,
        name=row["name"],
        description=row["profile"],
        characterCategoryId=row.pick(_CATEGORIES, row.get("use", "member"), "use"),
        characterNum=number,
        characterVoice=manner["cast"],
        characterLevelGroupId=_MATERIAL_LEVEL_GROUP if is_material else rarity,
        maxLevelNumber=1 if is_material else max_level,
        skillId=skill,
        characterChargeSkillGroupNumber=number,
        attackRangeId=row.choice("reach", RANGES).id,
        givingSynthesisExperience=row.get("experience", 80 * rarity),
        synthesisGameMoney=20 + 20 * rarity,
        givingSynthesisFortune=1,
        givingSaleGameMoney=50 * rarity * rarity,
        characterLimitBreakGroupId=1,
        maxEvolveFlag=True,
        maxFortuneValue=99,
        partySetEnableFlag=True,
        assetbundleId=bundle,
        voiceAssetbundleId=game.voices[manner.key],
        **identity,
        **_stats(row)
    )
    game.add("MasterCharacterBook", row, id=number, characterId=number, profile=row["profile"], **identity)
    _add_charge_skills(game, row)
    _add_lines(game, row, manner)


def _add_charge_skills(game, row):
    user = skills.User("charge", row["suit"], row["job"])
    near, far = ("cross3", "cross_all") if row["job"] == "sniper" else ("diamond2", "diamond3")
    power = 1 + 0.1 * row["rarity"]
    common = {"game": game, "table": "MasterCharacterChargeSkill", "origin": row, "user": user, "group": row["id"]}
    skills.add_charge(**common, blocks=7, name=row["charge"], range_name=near, power=power)
    if row["rarity"] >= 3:
        skills.add_charge(**common, blocks=11, name=row["charge"] + "・改", range_name=far, power=power + 0.8)


def _add_lines(game, row, manner):
    def add(category, text, voice):
        return game.add(
            "MasterMessage",
            row,
            characterId=row["id"],
            comment=text,
            messageCategoryId=category,
            voiceNumber=voice,
            assetbundleId=game.voices[manner.key],
        )["id"]

    row.require(len(row["lines"]) >= 3, "there must be at least three lines")
    manner.require(
        len(manner["battle"]) == len(_NAVIGATION_PRIORITIES), "there must be a line for each moment of a battle"
    )
    scouted, greeting, *chat = row["lines"]
    add(_SCOUTED, scouted, _SCOUTED_VOICE)
    add(_GREETING, greeting, _GREETING_VOICE)
    for index, text in enumerate(chat):
        add(_CHAT, text, _GREETING_VOICE + 1 + index % 2)
    for index, text in enumerate(manner["battle"]):
        game.add(
            "MasterNavigationInformation",
            row,
            navigationId=index + 1,
            characterId=row["id"],
            messageId=add(_NAVIGATION, text, _FIRST_NAVIGATION_VOICE + index),
        )


def _add_awakening(game, row, price):
    base = game.characters[row["awakens_from"]]
    base.update(evolveGroupId=row["id"], maxEvolveFlag=False)
    game.add(
        "MasterCharacterEvolveGroup",
        row,
        name=row["name"],
        characterId=base["id"],
        evolveCharacterId=row["id"],
        evolveGroupId=row["id"],
        gameMoney=price["gold"],
    )
    for item, amount in game.amounts(price, "materials"):
        game.add(
            "MasterCharacterMaterial",
            price,
            characterMaterialGroupId=row["id"],
            itemId=item["id"],
            itemCategoryId=item["itemCategoryId"],
            amount=amount,
        )
