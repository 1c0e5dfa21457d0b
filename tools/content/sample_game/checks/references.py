"""Ids are unique, and every field that names a row or a group names one that exists."""

from ..records import Record

# Field: (table, field of it). A value of 0 names nothing.
_TARGETS = {
    "assetbundleId": ("MasterAssetbundle", "id"),
    "iconAssetbundleId": ("MasterAssetbundle", "id"),
    "voiceAssetbundleId": ("MasterAssetbundle", "id"),
    "itemId": ("MasterItem", "id"),
    "useItemId": ("MasterItem", "id"),
    "characterId": ("MasterCharacter", "id"),
    "evolveCharacterId": ("MasterCharacter", "id"),
    "enemyId": ("MasterEnemy", "id"),
    "soundId": ("MasterSound", "id"),
    "bgmId": ("MasterSound", "id"),
    "attackSoundId": ("MasterSound", "id"),
    "equipmentId": ("MasterEquipment", "id"),
    "recipeId": ("MasterRecipe", "id"),
    "messageId": ("MasterMessage", "id"),
    "nextMissionId": ("MasterMission", "id"),
    "nextAreaId": ("MasterArea", "id"),
    "playerSkillId": ("MasterPlayerSkill", "id"),
    "enemyLevelNumber": ("MasterEnemyLevel", "enemyLevelNumber"),
    "effectGroupId": ("MasterSkillEffect", "effectGroupId"),
    "enemySkillGroupId": ("MasterEnemySkillGroup", "enemySkillGroupId"),
    "emergencyEnemySkillGroupId": ("MasterEnemySkillGroup", "enemySkillGroupId"),
    "evaluationItemGroupId": ("MasterAreaEvaluationPointItem", "evaluationItemGroupId"),
    "orderItemGroupId": ("MasterOrderItem", "orderItemGroupId"),
    "recipeMaterialGroupId": ("MasterRecipeMaterial", "recipeMaterialGroupId"),
    "loginBonusItemGroupId": ("MasterLoginBonusItem", "loginBonusItemGroupId"),
    "evolveGroupId": ("MasterCharacterMaterial", "characterMaterialGroupId"),
    "chargeSkillGroupId": ("MasterOccupationChargeSkillGroup", "id"),
}


def check(game):
    server = game.server
    for rows in (
        *game.tables.values(),
        server["gachas"],
        server["gachaPages"],
        game.areas.values(),
        game.tables["MasterMission"] + server["eventMissions"],
        [mandate["order"] for mandate in server["mandates"]],
    ):
        _check_unique_ids(rows)
    known = {field: {row[key] for row in game.tables[table]} | {0} for field, (table, key) in _TARGETS.items()}
    for record in _records([game.tables, server]):
        for field in record.keys() & known.keys():
            record.require(record[field] in known[field], f"{field} {record[field]} is not in {_TARGETS[field][0]}")


def _check_unique_ids(rows):
    seen = {}
    for row in rows:
        if "id" in row:
            first = seen.setdefault(row["id"], row)
            row.require(first is row, f"the id is also that of {first.origin}")


def _records(value):
    if isinstance(value, Record):
        yield value
    elif isinstance(value, (dict, list)):
        for child in value.values() if isinstance(value, dict) else value:
            yield from _records(child)
