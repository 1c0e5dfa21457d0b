"""What the server sends when an area starts: waves, enemies, the townsperson and the possible drops."""

import json

from ..records import Record
from ..vocabulary import TARGETS
from .enemies import HARMLESS_LEVEL

_NORMAL_WAVE, _EMERGENCY_WAVE = 1, 2
_TURNS, _BOSS_TURNS = 10, 15
# List of the layout: (first layout id, key of the master id).
_FIXTURES = {"gimmicks": (200, "gimmickId"), "items": (300, "itemId"), "barricades": (400, "barricadeId")}
_PLAYER_LAYOUT_ID, _NPC_LAYOUT_ID, _FIRST_ENEMY_LAYOUT_ID = 1, 10, 100


def build(game, area, boards, npc):
    """`npc` is the master row of the townsperson to guard, or None."""
    level = HARMLESS_LEVEL if area.get("weakened") else area["level"]
    npc_row = npc and Record(
        "InGameAreaWaveEnemy",
        area,
        areaWaveEnemyId=area["id"] * 1000,
        areaWaveId=area["id"] * 10 + 1,
        enemyId=npc["id"],
        enemyLevelNumber=level,
        attackTargetTypeId=TARGETS["player"],
    )
    waves, enemies = [], []
    for order, pieces in enumerate(boards, 1):
        wave_id = area["id"] * 10 + order
        foes = [
            (piece, _enemy(area, wave_id, index, piece, level))
            for index, piece in enumerate(_of_kind(pieces, "enemies"))
        ]
        area.require(bool(npc) == bool(_of_kind(pieces, "npc")), f"wave {order}: an 'N' goes with a 'guard' goal")
        is_emergency = area.get("emergency", False) and order == len(boards)
        waves.append(
            Record(
                "InGameAreaWave",
                area,
                id=wave_id,
                orderNumber=order,
                areaWavePuzzleFieldId=wave_id,
                waveTypeId=_EMERGENCY_WAVE if is_emergency else _NORMAL_WAVE,
                turnCount=_BOSS_TURNS if any(enemy["bossFlag"] for _, enemy in foes) else _TURNS,
                fieldData=json.dumps(_layout(pieces, foes, npc_row), separators=(",", ":")),
            )
        )
        enemies += [enemy for _, enemy in foes]
    return {"waves": waves, "enemies": enemies, "npc": npc_row, "drops": _drops(game, area, enemies)}


def _of_kind(pieces, kind):
    return [piece for piece in pieces if piece.kind == kind]


def _enemy(area, wave_id, index, piece, level):
    number = wave_id * 100 + index
    is_boss = piece.row.get("boss", False)
    gold = (15 + 5 * area["level"]) * piece.row.get("gold", 8 if is_boss else 1)
    return Record(
        "InGameAreaWaveEnemy",
        area,
        areaWaveEnemyId=number,
        areaWaveId=wave_id,
        enemyId=piece.record["id"],
        enemyLevelNumber=level,
        dropGameMoney=gold,
        gameAreaWaveEnemyItemId=number,
        bossFlag=is_boss,
        attackTargetTypeId=TARGETS["player"],
    )


def _layout(pieces, foes, npc_row):
    def place(layout_id, piece, **more):
        return {"id": layout_id, "x": piece.x, "y": piece.y, **more}

    def fighter(layout_id, piece, row):
        return place(
            layout_id,
            piece,
            areaWaveEnemyId=row["areaWaveEnemyId"],
            enemyId=row["enemyId"],
            level=row["enemyLevelNumber"],
        )

    layout = {
        "player": place(_PLAYER_LAYOUT_ID, _of_kind(pieces, "player")[0]),
        "enemies": [fighter(_FIRST_ENEMY_LAYOUT_ID + index, *foe) for index, foe in enumerate(foes)],
        "nonPlayerCharacters": [fighter(_NPC_LAYOUT_ID, piece, npc_row) for piece in _of_kind(pieces, "npc")],
    }
    for kind, (first_id, key) in _FIXTURES.items():
        layout[kind] = [
            place(first_id + index, piece, **{key: piece.record["id"]})
            for index, piece in enumerate(_of_kind(pieces, kind))
        ]
    return layout


def _drops(game, area, enemies):
    """Deals the area's drops out to its enemies until every enemy has one and every drop has an enemy."""
    table = game.amounts(area, "drops")
    drops = []
    for index in range(max(len(table), len(enemies))):
        item, percent = table[index % len(table)]
        area.require(percent <= 100, "a drop's chance is at most 100")
        drop = Record(
            "InGameAreaWaveEnemyItem",
            area,
            id=area["id"] * 100 + index,
            itemId=item["id"],
            amount=1,
            itemCategoryId=item["itemCategoryId"],
            characterLevelId=1,
            gameAreaWaveEnemyItemId=enemies[index % len(enemies)]["gameAreaWaveEnemyItemId"],
        )
        drops.append({"percent": percent, "drop": drop})
    return drops
