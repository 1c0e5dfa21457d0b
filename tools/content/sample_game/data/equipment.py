"""Equipment with its levels, recipes and passive skills."""

from ..vocabulary import JOBS, SUITS
from . import items, skills

MAX_LEVEL = 10
_LESSENING_PASSIVES = (301, 402, 501, 502)
_GUARD_PASSIVES = range(503, 509)


def add_to(game):
    file = game.load("equipment")
    passives = {row.key: _add_passive(game, row) for row in file.children("passives")}
    _add_levels(game, file)
    game.server["passivePools"] = []
    for row in file.children("equipment"):
        _add_piece(game, row)
        _add_recipe(game, row)
        game.server["passivePools"].append(
            {
                "equipmentId": row["id"],
                "passiveSkillIds": [row.pick(passives, key, "passive") for key in row["passives"]],
            }
        )


def _add_passive(game, row):
    row.require(
        (row["amount"] < 0) == (row["effect"] in _LESSENING_PASSIVES), "exactly the lessening passives are negative"
    )
    row.require(
        (abs(row["amount"]) >= 1) == (row["effect"] in _GUARD_PASSIVES), "factors are fractions, guards are percentages"
    )
    suit = row.choice("suit", SUITS) if "suit" in row else 0
    return game.add(
        "MasterEquipmentPassiveSkill",
        row,
        id=row["id"],
        skillId=row["id"],
        name=row["name"],
        rarityId=1,
        gradeId=1,
        description=row["text"],
        skillEffectId=row["effect"],
        attributeId=suit,
        skill2Value=row["amount"],
        skill1Value=row.choice("job", JOBS) if "job" in row else suit,
    )["id"]


def _add_levels(game, origin):
    for level in range(1, MAX_LEVEL + 1):
        power = 1 + (level - 1) / 4
        game.add(
            "MasterEquipmentLevel",
            origin,
            equipmentLevelGroupId=1,
            levelNumber=level,
            hitPointCorrection=power,
            attackCorrection=power,
            defenseCorrection=power,
            recoverCorrection=power,
            dexterityCorrection=1,
            criticalCorrection=1,
            skillLevelNumber=level,
            givingSaleGameMoneyCorrection=power,
            synthesisGameMoneyCorrection=level,
            maxLevelFlag=level == MAX_LEVEL,
            equipmentMaterialGroupId=level,
        )
        materials = {"oil": level} if level < 5 else {"oil": 4, "fine_oil": level - 4}
        for key, amount in materials.items():
            game.add(
                "MasterEquipmentLevelupMaterial",
                origin,
                equipmentMaterialGroupId=level,
                itemId=origin.pick(game.items, key, "item")["id"],
                amount=amount,
            )


def _add_piece(game, row):
    rarity = row["rarity"]
    bundle = game.bundle("equipment", row["id"], row)
    item = items.add_stand_in(
        game, "equipment", row, row.key, name=row["name"], text=row["text"], bundle=bundle, rarity=3
    )
    skill = skills.add_active(
        game, "MasterPlayerSkill", row.child("skill"), skills.User("equipment", row["suit"], "soldier")
    )
    game.equipment[row.key] = game.add(
        "MasterEquipment",
        row,
        id=row["id"],
        itemId=item,
        equipmentNumber=row["id"],
        equipmentTypeId=1,
        equipmentLevelGroupId=1,
        name=row["name"],
        description=row["text"],
        rarityId=rarity,
        attributeId=row.choice("suit", SUITS),
        hitPoint=40 * rarity,
        attack=15 + 25 * rarity,
        defense=2 + 2 * rarity,
        recover=10 * rarity,
        dexterity=0.5,
        critical=rarity,
        skillId=skill,
        synthesisGameMoney=100 * rarity,
        givingSaleGameMoney=100 * rarity,
        assetbundleId=bundle,
    )


def _add_recipe(game, row):
    key, name = f"{row.key}_recipe", f"{row['name']}の設計図"
    item = items.add_stand_in(
        game,
        "recipe",
        row,
        key,
        name=name,
        text=f"{row['name']}を作れるようになる。",
        bundle=game.bundle("recipe", row["id"], row),
        rarity=3,
    )
    game.recipes[row.key] = game.add(
        "MasterRecipe",
        row,
        id=row["id"],
        name=name,
        itemId=item,
        equipmentId=row["id"],
        recipeMaterialGroupId=row["id"],
        synthesisGameMoney=150 * row["rarity"] ** 2,
    )
    for material, amount in game.amounts(row, "recipe"):
        game.add("MasterRecipeMaterial", row, recipeMaterialGroupId=row["id"], itemId=material["id"], amount=amount)
