"""What a new account holds before, during and after the tutorial, and the other players."""

from collections import Counter

from ..records import Record, list_name
from ..vocabulary import JOBS

_TEAM_SETS = range(1, 7)
_FIRST_CANDIDATE_ID = 19
_FIRST_PLAYER_ID = 900000
_GUEST = 4


def add_to(game):
    file = game.load("accounts")
    start, tutorial = file.child("start"), file.child("tutorial")
    team, recruit, created = start["team"], tutorial["recruit"], tutorial["creates"]
    tutorial.require(created in start["recipes"], "the piece to create needs its recipe")
    recipe = tutorial.choice("creates", game.recipes)
    tutorial.require(recipe["synthesisGameMoney"] <= start["gold"], "the starting gold must pay for the piece")
    materials = Counter(
        {
            row["itemId"]: row["amount"]
            for row in game.tables["MasterRecipeMaterial"]
            if row["recipeMaterialGroupId"] == recipe["recipeMaterialGroupId"]
        }
    )
    everyone, both_pieces = [*team, recruit], [start["equipment"], created]

    new = _holdings(game, start, members=team, team_size=len(team), pieces=both_pieces[:1])
    forging = _holdings(
        game, start, members=everyone, team_size=len(team), pieces=both_pieces[:1], extra_items=materials
    )
    organising = _holdings(game, start, members=everyone, team_size=len(team), pieces=both_pieces)
    ready = _holdings(game, start, members=everyone, team_size=len(everyone), pieces=both_pieces)
    choosing = ready | {"userCharacterDtoList": _members(game, tutorial, tutorial["candidates"], _FIRST_CANDIDATE_ID)}
    players = {row.key: _player(game, row) for row in file.children("players")}
    game.server["tutorialBattle"]["supportUserIds"] = [
        tutorial.pick(players, key, "player")["profile"]["userId"] for key in tutorial["supporters"]
    ]
    game.server |= {
        "newAccount": new,
        "readyAccount": ready,
        "players": list(players.values()),
        "tutorials": [
            {"id": n, "holdings": holdings, "price": recipe["synthesisGameMoney"] if holdings is forging else 0}
            for n, holdings in enumerate((new, new, forging, organising, choosing), 1)
        ],
        "welcomePresents": [
            {
                "subject": row["subject"],
                "body": row["body"],
                "itemId": row.choice("item", game.items)["id"],
                "amount": row["amount"],
            }
            for row in file.children("presents")
        ],
    }


def _members(game, row, keys, first_id):
    characters = [row.pick(game.characters, key, "member") for key in keys]
    return [
        Record(
            "UserCharacter",
            row,
            id=number,
            itemId=character["itemId"],
            characterId=character["id"],
            characterLevelNumber=1,
            skillLevelNumber=1,
            chargeSkillLevelNumber=1,
            fortuneValue=1,
        )
        for number, character in enumerate(characters, first_id)
    ]


def _holdings(game, start, *, members, team_size, pieces, extra_items=Counter()):
    """The first `team_size` members stand in every team, and the first piece is worn."""
    passives = {pool["equipmentId"]: pool["passiveSkillIds"][0] for pool in game.server["passivePools"]}
    equipment = [start.pick(game.equipment, key, "equipment") for key in pieces]
    recipes = [start.pick(game.recipes, key, "recipe") for key in start["recipes"]]
    stacks = Counter({item["id"]: amount for item, amount in game.amounts(start, "items")}) + extra_items
    first_ranks = [rank for rank in game.tables["MasterOccupationRank"] if rank["rankNumber"] == 0]
    lists = {
        "UserOccupation": [{"id": job, "occupationId": job} for job in JOBS.values()],
        "UserPlayerSkill": [
            {
                "id": rank["occupationId"],
                "occupationId": rank["occupationId"],
                "playerSkillId": rank["playerSkillId"],
                "skillLevelNumber": rank["skillLevelNumber"],
            }
            for rank in first_ranks
        ],
        "UserPlayerSet": [
            {
                "setNumber": team,
                "occupationId": JOBS["soldier"],
                "userPlayerSkillId": JOBS["soldier"],
                "userEquipmentId": 1,
            }
            for team in _TEAM_SETS
        ],
        "UserCharacterParty": [
            {"setNumber": team, "orderNumber": slot, "userCharacterId": slot}
            for team in _TEAM_SETS
            for slot in range(1, team_size + 1)
        ],
        "UserEquipment": [
            {
                "id": n,
                "itemId": piece["itemId"],
                "equipmentId": piece["id"],
                "equipmentLevelNumber": 1,
                "equipmentPassiveSkillId": passives[piece["id"]],
            }
            for n, piece in enumerate(equipment, 1)
        ],
        "UserItem": [{"id": n, "itemId": item, "amount": amount} for n, (item, amount) in enumerate(stacks.items(), 1)],
        "UserRecipe": [
            {"id": n, "itemId": recipe["itemId"], "recipeId": recipe["id"]} for n, recipe in enumerate(recipes, 1)
        ],
    }
    return {
        "gameMoney": start["gold"],
        "chargeMoney": start["diamonds"],
        "gachaPoint": start["friend_points"],
        "maxCharacterBoxCount": start["member_box"],
        "maxPlayerEquipmentBoxCount": start["equipment_box"],
        "supportUserCharacterId": 1,
        "userCharacterDtoList": _members(game, start, members, 1),
        **{list_name(kind): [Record(kind, start, **values) for values in rows] for kind, rows in lists.items()},
    }


def _player(game, row):
    member = row.choice("member", game.characters)
    row.require(row["member_level"] <= member["maxLevelNumber"], "the member cannot reach that level")
    profile = Record(
        "UserInformation",
        row,
        userId=_FIRST_PLAYER_ID + row["id"],
        searchUserId=100000000 + row["id"],
        userName=row["name"],
        comment=row["comment"],
        userLevelNumber=row["level"],
        characterId=member["id"],
        characterLevelNumber=row["member_level"],
        characterSkillLevelNumber=1,
        registrationEndFlag=True,
        occupationId=member["occupationId"],
        friendStatus=_GUEST,
    )
    return {"profile": profile, "acceptsRequests": row.get("accept", False), "sendsRequest": row.get("ask", False)}
