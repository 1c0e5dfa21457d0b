"""The gacha: pools, pages and draw buttons."""

from ..game import Product
from ..records import Record
from ..vocabulary import ALWAYS, SITE

# Group: (id, key of its currency).
_GROUPS = {"friend": (1, "friend_point"), "premium": (2, "diamond")}
_ANY_TIME, _ONCE_A_DAY = 1, 2
_WEIGHT_OF_ONE_PERCENT = 1000
# The client styles page 1 as the friend scout, but shows the pickups of page 1
# on the premium scout and of page 2 on the friend's.
_PICKUP_PAGE_IDS = {1: 2, 2: 1}


def add_to(game):
    file = game.load("scouts")
    pools = {row.key: _pool(game, row) for row in file.children("pools")}
    pages = file.keyed("pages")
    game.server |= {"gachaPools": list(pools.values()), "gachaPages": [], "gachaPickups": []}
    for row in pages.values():
        _add_page(game, row, row.choice("pool", pools))
    game.server["gachas"] = [_button(game, row, row.choice("page", pages), pools) for row in file.children("buttons")]


def _pool(game, row):
    shares = dict(row.get("extra", {}))
    for rarity, percent in row["rarities"].items():
        keys = [
            key
            for key, member in game.character_rows.items()
            if member["rarity"] == int(rarity) and "awakens_from" not in member and "use" not in member
        ]
        row.require(keys, f"no member has rarity {rarity}")
        shares |= {key: percent / len(keys) for key in keys}
    row.require(round(sum(shares.values()), 6) == 100, "the shares must add up to 100")
    return {
        "id": row["id"],
        "entries": [
            {
                "characterId": row.pick(game.characters, key, "member")["id"],
                "weight": round(share * _WEIGHT_OF_ONE_PERCENT),
            }
            for key, share in shares.items()
        ],
    }


def _add_page(game, row, pool):
    group, currency = row.choice("group", _GROUPS)
    game.pages.append(Product("rates", f"rates_{row['id']}.html", row, {"entries": pool["entries"]}))
    game.server["gachaPages"].append(
        Record(
            "MasterGachaPage",
            row,
            id=row["id"],
            gachaGroupId=group,
            pageNumber=row["number"],
            itemId=game.items[currency]["id"],
            listUrl=f"{SITE}/pages/{game.pages[-1].name}",
            mainResourceUrl=game.image("scout", row),
            gadgetUrl=game.image("scout_title", row),
        )
    )
    row.require(len(row["pickups"]) >= 2, "a page needs two pickups")
    for key in row["pickups"]:
        member = row.pick(game.characters, key, "member")
        row.require(
            any(entry["characterId"] == member["id"] for entry in pool["entries"]), f"'{key}' is not in the pool"
        )
        game.server["gachaPickups"].append(
            Record(
                "MasterGachaPagePickupCharacter",
                row,
                id=len(game.server["gachaPickups"]) + 1,
                gachaPageId=_PICKUP_PAGE_IDS.get(row["id"], row["id"]),
                characterId=member["id"],
                assetbundleId=member["assetbundleId"],
            )
        )


def _button(game, row, page, pools):
    group, currency = _GROUPS[page["group"]]
    row.require(row["price"] >= 1, "a price is at least 1")
    return Record(
        "MasterGacha",
        row,
        id=row["id"],
        gachaGroupId=group,
        name=row["name"],
        description=page["caption"],
        gachaCategoryId=_ONCE_A_DAY if row.get("daily") else _ANY_TIME,
        gachaPageId=page["id"],
        pageNumber=page["number"],
        pageButtonId=row["position"],
        itemId=game.items[currency]["id"],
        amount=row["price"],
        gachaRateGroupId=pools[page["pool"]]["id"],
        drawCount=row.get("draws", 1),
        maxAmount=row.get("repeats", 1),
        **ALWAYS,
    )
