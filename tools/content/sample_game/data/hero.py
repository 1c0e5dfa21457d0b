"""The protagonist: player levels, looks, and each occupation's ranks and skills."""

from ..vocabulary import JOBS, SEXES, SUITS
from . import skills

MAX_LEVEL = 60
_ATTACK_SOUNDS = {"soldier": "slash", "sniper": "shot", "engineer": "clang", "command": "spell"}
# Ranks that teach no skill raise one stat each, in this order, by this share of rank 0.
_GAINS = (("hitPoint", 0.3), ("attack", 0.2), ("defense", 0.3), ("attack", 0.2), ("hitPoint", 0.3), ("recover", 0.4))
_CHARGE_FIELDS = {
    None: "chargeSkillIdNone",
    "spade": "chargeSkillIdSpade",
    "heart": "chargeSkillIdHeart",
    "clubs": "chargeSkillIdClover",
    "diamond": "chargeSkillIdDiamond",
}
_SKILL_LEVEL = 5


def add_to(game):
    file = game.load("hero")
    for level in range(1, MAX_LEVEL + 1):
        last = level == MAX_LEVEL
        game.add(
            "MasterLevel",
            file,
            id=level,
            levelNumber=level,
            experience=15 + 15 * level + 3 * level * level // 5,
            nextLevelId=0 if last else level + 1,
            maxFriend=10 + level // 2,
            maxStamina=29 + level,
            maxLevelFlag=last,
            maxPartySetNumber=6,
            searchMinLevelNum=1,
            searchMaxLevelNum=MAX_LEVEL,
            maxDailyStaminaRecoverCount=99,
        )
    ranks = file.child("ranks")
    for row in file.children("occupations"):
        job = row.pick(JOBS, row.key, "occupation")
        game.add(
            "MasterOccupation", row, id=job, name=row["name"], description=row["text"], synthesisGameMoney=ranks["gold"]
        )
        for sex, sex_id in SEXES.items():
            number = (job - 1) * len(SEXES) + sex_id
            game.add(
                "MasterPlayer",
                row,
                id=number,
                name=row["name"],
                sex=sex_id,
                occupationId=job,
                assetbundleId=game.bundle("player", number, row, look=f"{row.key}_{sex}"),
                attackSoundId=game.sounds[_ATTACK_SOUNDS[row.key]]["id"],
            )
        _add_ranks(game, row, job, ranks["highest"])
        for stage, rank in enumerate([0, *ranks["limits"]]):
            _add_limit(game, row, job, stage, rank)


def _add_ranks(game, row, job, highest):
    row.choice("suit", SUITS)
    user = skills.User("hero", row["suit"], row.key)
    taught = {
        skill["rank"]: skills.add_active(game, "MasterPlayerSkill", skill, user) for skill in row.children("skills")
    }
    row.require(0 in taught, "rank 0 must teach a skill")
    for rank in range(highest + 1):
        gain = {"playerSkillId": taught[rank], "skillLevelNumber": _SKILL_LEVEL} if rank in taught else {}
        if rank == 0:
            gain |= row["base"] | {"dexterity": 1, "critical": 5}
        elif not gain:
            stat, share = _GAINS[(rank - 1) % len(_GAINS)]
            gain = {stat: round(row["base"][stat] * share)}
        materials = {"notebook": 1 + rank // 3} if rank < 10 else {"notebook": 3, "tome": rank // 5 - 1}
        game.add(
            "MasterOccupationRank",
            row,
            occupationId=job,
            rankNumber=rank,
            name=f"ランク{rank}",
            synthesisGameMoneyCorrection=1 + rank,
            maxRankFlag=rank == highest,
            occupationMaterialGroupId=_add_materials(game, row, job * 1000 + rank, materials),
            **gain,
        )


def _add_limit(game, row, job, stage, rank):
    charge = row.child("charge")
    near, far = charge["ranges"]
    groups = {}
    for suit, field in _CHARGE_FIELDS.items():
        groups[field] = job * 100 + stage * 10 + SUITS.get(suit, 0)
        common = {
            "game": game,
            "table": "MasterPlayerChargeSkill",
            "origin": charge,
            "group": groups[field],
            "user": skills.User("charge", suit, row.key),
        }
        skills.add_charge(**common, blocks=6, name=charge["name"], range_name=near, power=1.4 + 0.4 * stage)
        skills.add_charge(**common, blocks=10, name=charge["name"] + "・改", range_name=far, power=2.0 + 0.6 * stage)
    materials = (
        _add_materials(game, row, job * 1000 + 900 + stage, {"medal": stage, "screw": 2 * stage}) if stage else 0
    )
    game.add(
        "MasterOccupationMaximum",
        row,
        occupationId=job,
        rankNumber=rank,
        name=f"限界突破{stage}",
        description="チャージスキルの威力が上がります。",
        materialGroupId=materials,
        synthesisGameMoneyCorrection=1 + 24 * stage,
        chargeSkillGroupId=game.add("MasterOccupationChargeSkillGroup", row, **groups)["id"],
    )


def _add_materials(game, row, group, materials):
    for key, amount in materials.items():
        game.add(
            "MasterOccupationMaterial",
            row,
            occupationMaterialGroupId=group,
            itemId=row.pick(game.items, key, "item")["id"],
            amount=amount,
        )
    return group
