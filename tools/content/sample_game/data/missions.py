"""Missions and their areas. Each file of data/missions/ is one mission."""

from ..records import Record, has_field
from ..vocabulary import SUITS
from . import battles, boards

_GROUPS = {"normal": 1, "event": 2, "elite": 3, "tutorial": 9}
_EVENT_TYPES = {"material": 1, "training": 2, "awakening": 3, "gold": 4, "limited": 6}
GOALS = {
    "guard": (1, "{}を守りぬく"),
    "health": (2, "残りHP{}%以上でクリア"),
    "turns": (3, "合計{}ターン以内にクリア"),
    "chain": (4, "ブロックを{}個以上つなぐ"),
}
_STORY_FIELDS = {"start_story": "areaStartStoryId", "boss_story": "bossStoryId", "clear_story": "areaClearStoryId"}
_OPEN = 1


def add_to(game):
    game.server |= {"areas": [], "eventMissions": [], "eventAreas": []}
    # A mission's number counts within its own kind: the first chapter is "No.1" whatever comes before it.
    counts = {}
    for file in game.load_folder("missions"):
        mission, areas = file.child("mission"), file.children("areas")
        kind = mission.choice("kind", _GROUPS)
        counts[kind] = counts.get(kind, 0) + 1
        foes = [_add_area(game, mission, areas, index) for index in range(len(areas))]
        _add_mission(game, mission, counts[kind], foes)


def _suit_flags(foes):
    return {f"enemyAttribute{suit.title()}": any(foe["suit"] == suit for foe in foes) for suit in SUITS}


def _most_striking(foes):
    """The enemy for a plate: the boss, or else the first one of the last wave."""
    return next((foe for foe in foes if foe.get("boss")), foes[0])


def _add_mission(game, row, order, foes_by_area):
    fields = {
        "id": row["id"],
        "name": row["name"],
        **_suit_flags(sum(foes_by_area, [])),
        "assetbundleId": game.bundle(
            "mission", row["id"], row, scene=row["scene"], foe=_most_striking(foes_by_area[-1])
        ),
    }
    if row["kind"] == "event":
        game.server["eventMissions"].append(
            Record(
                "EventMisson",
                row,
                missionType=row.choice("event", _EVENT_TYPES),
                dailyChallengeLimit=row.get("daily_limit", 0),
                status=_OPEN,
                useKeyFlag="key" in row,
                **fields,
            )
        )
        return
    fields |= {"missionGroupId": _GROUPS[row["kind"]], "orderNum": order, "nextMissionId": row.get("opens", 0)}
    if row["kind"] == "tutorial":
        game.server.setdefault("tutorialBattle", {})["mission"] = Record("MasterMission", row, **fields)
    else:
        game.add("MasterMission", row, **fields)


def _add_area(game, mission, areas, index):
    """Adds an area and returns the source rows of its enemies, those of the last regular wave first."""
    row = areas[index]
    is_last = index == len(areas) - 1
    waves = boards.read_waves(game, row)
    regular = waves[:-1] if row.get("emergency") else waves
    foes = [piece.row for pieces in reversed(regular) for piece in pieces if piece.kind == "enemies"]
    goals, npc = _add_goals(game, row)
    key = mission.choice("key", game.items) if "key" in mission else None
    has_boss = any(foe.get("boss") for foe in foes)
    music = game.sounds["boss"] if has_boss else mission.choice("music", game.sounds)
    fields = {
        "id": row["id"],
        "name": row["name"],
        "missionId": mission["id"],
        "orderNum": index + 1,
        "useStamina": row["stamina"],
        "waveCount": len(regular),
        "requirementLevel": row["level"],
        "evaluationItemGroupId": row["id"] if goals else 0,
        "nextAreaId": 0 if is_last else areas[index + 1]["id"],
        "bgmId": music["id"],
        "assetbundleId": game.bundle("area", row["id"], row, scene=mission["scene"], foe=_most_striking(foes)),
        **({"useItemId": key["id"], "useItemCategoryId": key["itemCategoryId"], "useAmount": 1} if key else {}),
        **{field: row.choice(name, game.stories)["id"] for name, field in _STORY_FIELDS.items() if name in row},
        **_suit_flags(foes),
        **goals,
    }
    game.areas[row.key] = _store_area(game, row, mission["kind"], fields)
    game.server["areas"].append(
        {
            "id": row["id"],
            "missionId": mission["id"],
            "kind": mission["kind"],
            "stamina": row["stamina"],
            "keyItemId": key["id"] if key else 0,
            "keyAmount": 1 if key else 0,
            "experience": row["experience"],
            "gameMoney": 100 + 40 * row["level"],
            "nextAreaId": fields["nextAreaId"],
            "opensMissionId": mission.get("opens", 0) if is_last else 0,
            "evaluationItemGroupId": fields["evaluationItemGroupId"],
            "firstClearRewards": [
                {"itemId": item["id"], "amount": amount} for item, amount in game.amounts(row, "first_clear")
            ],
            **battles.build(game, row, waves, npc),
        }
    )
    _add_listings(game, mission, row, waves)
    return foes


def _store_area(game, row, kind, fields):
    if kind == "event":
        shared = {name: value for name, value in fields.items() if has_field("EventArea", name)}
        game.server["eventAreas"].append(Record("EventArea", row, status=_OPEN, evaluationStatus=_OPEN, **shared))
        return game.server["eventAreas"][-1]
    if kind == "tutorial":
        return game.server.setdefault("tutorialBattle", {}).setdefault("area", Record("MasterArea", row, **fields))
    return game.add("MasterArea", row, **fields)


def _add_goals(game, row):
    """Returns the area's evaluation fields and the townsperson that one of them guards."""
    fields, npc = {}, None
    for number, (word, _, value) in enumerate((goal.partition(" ") for goal in row.get("goals", [])), 1):
        goal_type, wording = row.pick(GOALS, word, "goal")
        name = wording.format(value)
        if word == "guard":
            npc = row.pick(game.enemies, value, "townsperson")
            name, value = wording.format(npc["name"]), str(npc["id"])
        row.require(value.isdigit(), f"goal '{word}' needs a number")
        fields[f"areaEvaluationPointId{number}"] = game.add(
            "MasterAreaEvaluationPoint",
            row,
            id=row["id"] * 10 + number,
            evaluationTypeId=goal_type,
            name=name,
            extentionValue1=value,
        )["id"]
    for item, amount in game.amounts(row, "prize"):
        game.add(
            "MasterAreaEvaluationPointItem",
            row,
            evaluationItemGroupId=row["id"],
            itemId=item["id"],
            amount=amount,
            itemCategoryId=item["itemCategoryId"],
            characterLevelNumber=1,
            skillLevelNumber=1,
        )
    return fields, npc


def _add_listings(game, mission, row, waves):
    """The rows behind the area's detail page and the search for a material."""
    foes = {piece.row["id"]: piece.row for pieces in waves for piece in pieces if piece.kind == "enemies"}
    for foe in foes.values():
        game.add("AreaEnemy", row, areaId=row["id"], enemyId=foe["id"], bossFlag=foe.get("boss", False))
    for item, _ in game.amounts(row, "drops"):
        game.add("AreaItem", row, areaId=row["id"], itemId=item["id"], itemCategoryId=item["itemCategoryId"])
        if mission["kind"] != "tutorial":
            game.add(
                "MasterItemDropArea",
                row,
                itemId=item["id"],
                missionId=mission["id"],
                areaId=row["id"],
                orderNumber=row["level"],
            )
