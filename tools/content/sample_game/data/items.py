"""The item table. Everything that can be given, and every enemy, has a row in it."""

NOT_IN_BOX = 999
CHARACTER_CATEGORY = 8

# Kind: (category, tab of the item box).
_KINDS = {
    "diamonds": (1, NOT_IN_BOX),
    "gold": (2, NOT_IN_BOX),
    "friend_points": (3, NOT_IN_BOX),
    "member_box": (4, NOT_IN_BOX),
    "equipment_box": (5, NOT_IN_BOX),
    "full_recovery": (6, NOT_IN_BOX),
    "continue": (7, NOT_IN_BOX),
    "part": (10, 2),
    "rank": (12, 3),
    "keepsake": (13, 4),
    "drink": (14, 1),
    "treasure": (15, 1),
    "reinforcement": (16, 2),
    "rank_limit": (17, 3),
    "key": (18, 1),
    "product": (999, NOT_IN_BOX),
}

# Kind: (first item id, category).
_STAND_INS = {
    "character": (200000, CHARACTER_CATEGORY),
    "equipment": (300000, 9),
    "recipe": (400000, 11),
    "enemy": (500000, 0),
}


def add_to(game):
    for row in game.load("items").children("items"):
        category, tab = row.choice("kind", _KINDS)
        in_box = tab != NOT_IN_BOX
        game.items[row.key] = game.add(
            "MasterItem",
            row,
            id=row["id"],
            name=row["name"],
            description=row["text"],
            itemTypeId=tab,
            itemCategoryId=category,
            value=row.get("value", 0),
            saleGameMoney=row["price"] if in_box else 0,
            availableSaleFlag=in_box,
            enableItemBoxFlag=in_box,
            dropRarityId=row.get("rarity", 1),
            assetbundleId=game.bundle("item", row["id"], row),
        )


def add_stand_in(game, kind, row, key, *, name, text, bundle, rarity):
    """Adds the item that stands for a character, a piece of equipment, a recipe or an enemy, and returns its id."""
    first_id, category = _STAND_INS[kind]
    row.require(key not in game.items, f"'{key}' is already the key of an item")
    game.items[key] = game.add(
        "MasterItem",
        row,
        id=first_id + row["id"],
        name=name,
        description=text,
        itemTypeId=NOT_IN_BOX,
        itemCategoryId=category,
        dropRarityId=rarity,
        assetbundleId=bundle,
    )
    return game.items[key]["id"]
