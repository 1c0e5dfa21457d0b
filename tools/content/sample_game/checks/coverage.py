"""The sample game must use everything that the battle can do, so that all of it is seen at work."""

import json

from ..data import effects, field, missions, staging
from ..source import ContentError
from ..vocabulary import PATTERNS

_SKILL_TABLES = ("MasterCharacterSkill", "MasterPlayerSkill", "MasterEnemySkill")
# Table: (list of a wave's layout, key of the master id).
_PLACED = {
    "MasterGimmick": ("gimmicks", "gimmickId"),
    "MasterBarricade": ("barricades", "barricadeId"),
    "MasterFieldItem": ("items", "itemId"),
}


def check(game):
    def values(tables, *fields):
        return {row[name] for table in tables for row in game.tables[table] for name in fields}

    _require_all(
        game,
        "skill effects",
        {name: kind.id for name, kind in effects.KINDS.items()},
        values(_SKILL_TABLES, "skillEffectId", "skillSubEffectId"),
    )
    _require_all(game, "gimmick settings", field.SETTINGS, values(["MasterGimmick"], "settingId"))
    _require_all(game, "action patterns", PATTERNS, values(["MasterEnemy"], "actionPatternTypeId"))
    _require_all(
        game,
        "goals",
        {name: goal[0] for name, goal in missions.GOALS.items()},
        values(["MasterAreaEvaluationPoint"], "evaluationTypeId"),
    )
    _require_all(
        game,
        "stage effect categories",
        {str(number): number for number in staging.CATEGORIES},
        values(["MasterSkillEffect"], "effectCategoryId"),
    )
    _check_everything_is_placed(game)


def _require_all(game, what, wanted, used):
    missing = [name for name, number in wanted.items() if number not in used]
    if missing:
        raise ContentError(f"{game.folder}: nothing uses these {what}: {', '.join(missing)}")


def _check_everything_is_placed(game):
    layouts = [json.loads(wave["fieldData"]) for area in game.server["areas"] for wave in area["waves"]]
    for table, (kind, key) in _PLACED.items():
        placed = {entry[key] for layout in layouts for entry in layout[kind]}
        for row in game.tables[table]:
            row.require(row["id"] in placed or "symbol" not in row.origin, "it stands on no board")
    met = {entry["enemyId"] for layout in layouts for entry in layout["enemies"] + layout["nonPlayerCharacters"]}
    for row in game.tables["MasterEnemy"]:
        row.require(row["id"] in met, "it stands on no board")
