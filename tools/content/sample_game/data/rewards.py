"""Mandates and login bonuses."""

from ..records import Record
from ..vocabulary import ALWAYS

_ORDER_TYPES = {
    "area": 200,
    "clears": 201,
    "creations": 300,
    "reinforcements": 302,
    "rank_ups": 402,
    "daily_reinforcements": 500,
    "daily_trainings": 502,
    "daily_clears": 503,
    "daily_event_clears": 504,
    "daily_scouts": 506,
    "level": 600,
    "friends": 601,
    "profile_edits": 602,
    "trainings": 701,
    "awakenings": 702,
    "logins": 904,
}
_IN_PROGRESS = 1
_ALWAYS_OPEN = 1
_LONGEST_MONTH = 31


def add_to(game):
    file = game.load("rewards")
    mandates = file.keyed("mandates")
    locks = game.load("town").keyed("locks")
    game.server["mandates"] = [_add_mandate(game, row, mandates, locks) for row in mandates.values()]
    for row in file.children("campaigns"):
        _add_campaign(game, row)
    week = [
        _add_bonus_items(game, day, number) for number, day in enumerate(file.child("calendar").children("week"), 1)
    ]
    game.server["dailyBonusItemGroupIds"] = [week[day % len(week)] for day in range(_LONGEST_MONTH)]


def _add_mandate(game, row, mandates, locks):
    for item, amount in game.amounts(row, "reward"):
        game.add("MasterOrderItem", row, orderItemGroupId=row["id"], itemId=item["id"], amount=amount)
    order = Record(
        "OrderInformation",
        row,
        id=row["id"],
        name=row["name"],
        content=row["name"],
        orderStatus=_IN_PROGRESS,
        orderType=row.choice("counts", _ORDER_TYPES),
        orderResultGoal=row.get("goal", 1),
        orderItemGroupId=row["id"],
    )
    return {
        "order": order,
        "daily": row["counts"].startswith("daily"),
        "previousId": row.choice("after", mandates)["id"] if "after" in row else 0,
        "targetId": row.choice("area", game.areas)["id"] if row["counts"] == "area" else 0,
        "functionLockId": row.choice("needs", locks)["id"] if "needs" in row else 0,
    }


def _add_campaign(game, row):
    row.choice("host", game.characters)
    game.add(
        "MasterLoginBonusInformation",
        row,
        id=row["id"],
        bonusType=_ALWAYS_OPEN,
        title=row["title"],
        loginMessage=row["message"],
        assetbundleId=game.bundle("campaign", row["id"], row),
        **ALWAYS,
    )
    for number, day in enumerate(row.children("days"), 1):
        group = _add_bonus_items(game, day, row["id"] * 100 + number)
        game.add(
            "MasterLoginBonusDetail",
            day,
            id=group,
            loginBonusInformationId=row["id"],
            message=f"{number}日目",
            orderNumber=number,
            loginBonusItemGroupId=group,
        )


def _add_bonus_items(game, row, group):
    for item, amount in game.amounts(row, None):
        game.add("MasterLoginBonusItem", row, loginBonusItemGroupId=group, itemId=item["id"], amount=amount)
    return group
