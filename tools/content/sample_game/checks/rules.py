"""What the client takes for granted about the tables."""

from collections import Counter
from itertools import groupby

from ..data.items import CHARACTER_CATEGORY
from ..source import ContentError

# Ids that the client's code names.
_NAMED_IDS = {
    "MasterMission": (1, 20001),
    "MasterArea": (1, 20001),
    "MasterCharacter": (1, 15, 29, 41, 53),
    "MasterItem": (1, 2, 3, 10019, 110001),
    "MasterShop": range(1, 5),
    "MasterFunctionLock": range(1, 13),
    "MasterTutorial": range(1, 6),
    "MasterOccupation": range(1, 5),
    "MasterLevel": range(1, 61),
}
_NAMED_SOUNDS = {
    2: (
        3,
        15,
        21,
        *range(100005, 100015),
        100087,
        100088,
        100090,
        100093,
        100094,
        *range(100110, 100114),
        100116,
        100117,
    ),
    3: (
        13,
        14,
        100004,
        100056,
        *range(100063, 100074),
        100075,
        100076,
        100077,
        100083,
        100086,
        100095,
        100096,
        *range(100104, 100110),
        100114,
        100115,
    ),
}
_MAY_BE_EMPTY = ("MasterLoginDailyBonusInformation", "MasterLoginDailyBonusDay", "MasterPaymentBonusItem")
# Table: (group field, step field, flag of the last step).
_LADDERS = {
    "MasterCharacterLevel": ("characterLevelGroupId", "levelNumber", "maxLevelFlag"),
    "MasterEquipmentLevel": ("equipmentLevelGroupId", "levelNumber", "maxLevelFlag"),
    "MasterOccupationRank": ("occupationId", "rankNumber", "maxRankFlag"),
}
_PRICES = {
    "MasterCharacter": ("synthesisGameMoney", "givingSaleGameMoney"),
    "MasterEquipment": ("synthesisGameMoney", "givingSaleGameMoney"),
    "MasterRecipe": ("synthesisGameMoney",),
    "MasterOccupation": ("synthesisGameMoney",),
    "MasterShop": ("chargeMoney", "amount"),
    "MasterCharacterEvolveGroup": ("gameMoney",),
    "MasterCharacterSkillLevel": ("useBlockCount",),
    "MasterPlayerSkillLevel": ("useBlockCount",),
}


def check(game):
    _check_named_rows(game)
    _check_ladders(game)
    _check_member_levels(game)
    _check_awakenings(game)
    _check_locks_open_early(game)
    for table, fields in _PRICES.items():
        for row in game.tables[table]:
            row.require(all(row[field] >= 1 for field in fields), f"{' and '.join(fields)} must be at least 1")
    for item in game.tables["MasterItem"]:
        highest = 4 if item["itemCategoryId"] == CHARACTER_CATEGORY else 3
        item.require(1 <= item["dropRarityId"] <= highest, f"the drop rarity must be 1 to {highest}")
    for rank in game.tables["MasterOccupationRank"]:
        rank.require(
            any(rank[gain] > 0 for gain in ("hitPoint", "attack", "defense", "recover", "skillLevelNumber")), "no gain"
        )


def _require_ids(what, rows, ids):
    missing = sorted(set(ids) - {row["id"] for row in rows})
    if missing:
        raise ContentError(f"{rows[0].origin.path}: the client needs {what} with the ids {missing}")


def _check_named_rows(game):
    for table, rows in game.tables.items():
        if not rows and table not in _MAY_BE_EMPTY:
            raise ContentError(f"{game.folder}: {table} has no rows")
    for table, ids in _NAMED_IDS.items():
        _require_ids(table, game.tables[table], ids)
    for timing, ids in _NAMED_SOUNDS.items():
        _require_ids(
            f"sounds of load timing {timing}",
            [s for s in game.tables["MasterSound"] if s["loadTimingType"] == timing],
            ids,
        )
    _require_ids("gacha buttons", game.server["gachas"], range(1, 6))
    _require_ids("gacha pages", game.server["gachaPages"], range(1, 4))
    for page in game.server["gachaPages"]:
        page.require((page["id"] == 1) == (page["gachaGroupId"] == 1), "page 1, and no other, is the friend page")
        page.require(
            any(
                other["gachaGroupId"] == page["gachaGroupId"] and other["pageNumber"] == 1
                for other in game.server["gachaPages"]
            ),
            "its group has no page number 1",
        )


def _check_ladders(game):
    for table, (group_field, step_field, last_flag) in _LADDERS.items():
        for _, group in groupby(game.tables[table], key=lambda row, field=group_field: row[field]):
            rows = list(group)
            for index, row in enumerate(rows):
                row.require(row[step_field] == rows[0][step_field] + index, "a step is missing before this one")
                row.require(row[last_flag] == (row is rows[-1]), "the last step, and no other, must be flagged")


def _check_member_levels(game):
    """A member at its last level has nothing left to gain: its gauge is full, and it needs no more."""
    for row in game.tables["MasterCharacterLevel"]:
        row.require((row["levelExperience"] == 0) == row["maxLevelFlag"], "only the last level needs no experience")


def _check_awakenings(game):
    paths = Counter()
    for path in game.tables["MasterCharacterEvolveGroup"]:
        paths[path["characterId"]] += 1
        path.require(paths[path["characterId"]] <= 2, "a member has at most two awakenings")
    for material in game.tables["MasterCharacterMaterial"]:
        material.require(material["itemCategoryId"] == CHARACTER_CATEGORY, "only characters can be spent in awakening")


def _check_locks_open_early(game):
    """Clearing the first two missions once must open every function."""
    experience = sum(area["experience"] for area in game.server["areas"] if area["missionId"] in (1, 2))
    for lock in game.tables["MasterFunctionLock"]:
        needed = sum(level["experience"] for level in game.tables["MasterLevel"][: lock["levelNumber"] - 1])
        lock.require(
            needed <= experience, f"it needs {needed} experience, and the first two missions give {experience}"
        )
