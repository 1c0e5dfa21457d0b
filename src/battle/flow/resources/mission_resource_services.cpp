/*
 * Turns the contents of a battle into asset bundle ids, enters each for loading and then starts
 * the loaders. The two Load methods differ in their source: one works from the current selections
 * and master tables, the other from the checkpoint. Both pass through the same Entry methods,
 * which follow master rows from characters to skills, and from skills to effects, sounds and
 * gimmicks. Nothing here filters repeats, so one bundle may be entered several times.
 */
#include "battle/flow/resources/mission_resource_services.h"

#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/resources/in_game_load_resource_service.h"
#include "battle/flow/resources/master_rows.h"
#include "battle/rules/characters/character_factories.h"
#include "battle/rules/characters/team_factories.h"
#include "data/master_repositories.h"
#include "domain/skill/skill_factories.h"
#include "domain/story/json_param.h"

namespace Vantle {
namespace {

// A voice id is its bundle id followed by three digits, as GetVoiceKey writes it.
constexpr int VoicesPerBundle = 1000;

// Only the ids are kept; EntryFieldObjects finds each row again by its id.
template <class Repository>
std::vector<int> AllRowIds() {
  std::vector<int> ids;
  for (const auto& row : Repository().GetAll()) ids.push_back(row->id);
  return ids;
}

}  // namespace

// Sounds are named by master id, and only the row tells which bundle holds them. An id of 0 passes
// without a warning.
void MissionResourceServiceBase::EntrySoundId(int soundId) {
  if (const auto row = FindResourceRow<MasterSoundRepository>(soundId, "MasterSoundDto"))
    entryAssetBundle(row->assetbundleId);
}

void MissionResourceServiceBase::EntryItem(int itemId) {
  if (const auto row = FindResourceRow<MasterItemRepository>(itemId, "MasterItemDto"))
    entryAssetBundle(row->assetbundleId);
}

void MissionResourceServiceBase::EntryStory(int storyId) {
  const auto story = FindResourceRow<MasterStoryRepository>(storyId, "MasterStoryDto");
  if (!story) return;
  entryAssetBundle(story->assetbundleId);
  // A missing actor is skipped by itself; the others and the story's sounds are still entered.
  for (const int id : JsonParam::Read(story->storyCharacterJson)) {
    const auto actor = FindResourceRow<MasterStoryCharacterRepository>(id, "MasterStoryCharacterDto");
    if (actor) entryAssetBundle(actor->assetbundleId);
  }
  for (const int id : JsonParam::Read(story->seJson)) EntrySoundId(id);
  // Effects go through their master rows, but a voice's bundle is worked out from its id: 12053 /
  // 1000 gives 12.
  for (const int id : JsonParam::Read(story->voiceJson)) entryAssetBundle(id / VoicesPerBundle);
}

// One group can have several effects, each with its own bundle and sound. A group without rows
// enters nothing and logs nothing.
void MissionResourceServiceBase::EntryStageEffects(int effectGroupId) {
  if (effectGroupId < 1) return;
  for (const auto& effect : MasterSkillEffectRepository().FindByGroupId(effectGroupId)) {
    entryAssetBundle(effect->assetbundleId);
    EntrySoundId(effect->soundId);
  }
}

// A skill can set gimmicks on the field, which bring their own bundles and effects. The chain ends
// there, because EntryFieldObjects never comes back to skills.
void MissionResourceServiceBase::EntrySkill(const SkillInformationBase& skill) {
  EntryStageEffects(skill.StageEffectGroupId);
  FieldObjectIds setBySkill;
  setBySkill.AddGimmicksSetBy(skill);
  EntryFieldObjects(setBySkill);
}

void MissionResourceServiceBase::EntryArea(const std::shared_ptr<MissionAreaInformation>& area, bool isSkipStory) {
  if (!area) return Log::Warning("MissionAreaInformation Data Null");
  entryAssetBundle(area->AssetBundleId);
  // Despite its name, this field is used as a master sound id, not as a bundle id.
  EntrySoundId(area->BgmAssetBundleId);
  if (isSkipStory) return;
  // A story id below 1 is dropped in EntryStory, so an area need not have all three.
  for (const int storyId : {area->StartStoryId, area->BossStoryId, area->AccomplishedStoryId}) EntryStory(storyId);
}

void MissionResourceServiceBase::EntryPlayerCharacter(const InGameCharacterData& player) {
  const int job = static_cast<int>(player.CharacteristicType);
  // The row is found by job and sex together, and it also names the attack sound, which therefore
  // cannot be a fixed key in InGameSound.
  if (const auto model = MasterPlayerRepository().FindByJobAndSex(job, player.Sex)) {
    entryAssetBundle(model->assetbundleId);
    EntrySoundId(model->attackSoundId);
  } else {
    Log::Warning("Not Found MasterPlayerDto occupationId:{0}, Sex:{1}", job, player.Sex);
  }
  // Equipment is optional; its model and its item are entered independently, so a missing
  // equipment row does not stop the item.
  if (const auto& equipment = player.Equipment) {
    const auto row = FindResourceRow<MasterEquipmentRepository>(equipment->EquipmentId, "MasterEquipmentDto");
    if (row) entryAssetBundle(row->assetbundleId);
    EntryItem(equipment->ItemId);
  }
  for (const auto& skill : SkillsOf(player)) EntrySkill(*skill);
}

void MissionResourceServiceBase::EntryMembers(const MemberList& members) {
  for (const auto& member : members) {
    if (const auto row = FindResourceRow<MasterCharacterRepository>(member->CharacterId, "MasterCharacterDto")) {
      entryAssetBundle(row->assetbundleId);
      EntryItem(row->itemId);
    }
    // Stands outside the row check: the voice bundle comes from the member itself and is entered
    // even when the master row is missing.
    entryAssetBundle(member->VoiceAssetBundleId);
    for (const auto& skill : SkillsOf(*member)) EntrySkill(*skill);
  }
}

void MissionResourceServiceBase::EntryEnemy(int enemyId) {
  const auto row = FindResourceRow<MasterEnemyRepository>(enemyId, "MasterEnemyDto");
  if (!row) return;
  entryAssetBundle(row->assetbundleId);
  // The emergency group is entered as well, because the enemy may switch to it during the battle.
  for (const int groupId : {row->enemySkillGroupId, row->emergencyEnemySkillGroupId}) {
    if (groupId < 1) continue;
    const auto group = MasterEnemySkillGroupRepository().FindByGroupId(groupId);
    for (const auto& skill : EnemyCharacterSkillInformationFactory().CreateList(group)) EntrySkill(*skill);
  }
}

// Gimmicks need more than their model: they also bring a sound and an effect group. Barricades and
// items have only a bundle.
void MissionResourceServiceBase::EntryFieldObjects(const FieldObjectIds& ids) {
  for (const int id : ids.Gimmicks) {
    if (const auto row = FindResourceRow<MasterGimmickRepository>(id, "MasterGimmickDto")) {
      entryAssetBundle(row->assetbundleId);
      EntrySoundId(row->soundId);
      EntryStageEffects(row->effectGroupId);
    }
  }
  for (const int id : ids.Barricades) {
    if (const auto row = FindResourceRow<MasterBarricadeRepository>(id, "MasterBarricadeDto"))
      entryAssetBundle(row->assetbundleId);
  }
  for (const int id : ids.Items) {
    if (const auto row = FindResourceRow<MasterFieldItemRepository>(id, "MasterFieldItemDto"))
      entryAssetBundle(row->assetbundleId);
  }
}

void MissionResourceServiceBase::EntryBattleSounds() {
  // The rows are already at hand, so their bundles are entered without going through EntrySoundId.
  for (const auto& sound : MasterSoundRepository().FindByLoadTiming(InGameLoadResourceService::LOAD_TIMING_INGAME)) {
    entryAssetBundle(sound->assetbundleId);
  }
}

void LoadMissionResourceService::Load() {
  ReadAheadWhileHeld();
  const auto area = MissionAreaInformationRepository::SelectedArea();
  EntryArea(area, InGameConfigurationRepository().Configuration()->IsSkipStory);

  // Throw-away copies of what the set-up will build.
  if (const auto organization = OrganizationInformationRepository::SelectedOrganization()) {
    // The team comes first because the player's factory reads it. The null stands for the wave's
    // player layout, which BattleSetup passes once the waves are known.
    const auto team =
        InGameEntryTeamFactory().Create(*organization, SupportPlayerInformationRepository::SelectedSupportPlayer());
    EntryPlayerCharacter(*InGamePlayerCharacterFactory().Create(*organization, *team, nullptr));
    EntryMembers(team->GetAll());
  } else {
    Log::Warning("Player Data Null");
  }

  for (const auto& npc : MasterEnemyRepository().GetAllNpcs()) EntryEnemy(npc->id);
  // EntryArea has already warned about a null area, so this only avoids reading its id.
  if (area) {
    for (const auto& row : AreaEnemyRepository().Find(area->AreaId)) EntryEnemy(row->enemyId);
  }

  FieldObjectIds everything;
  everything.Gimmicks = AllRowIds<MasterGimmickRepository>();
  everything.Barricades = AllRowIds<MasterBarricadeRepository>();
  everything.Items = AllRowIds<MasterFieldItemRepository>();
  EntryFieldObjects(everything);
  EntryBattleSounds();
  LoadLoaders();
}

// Enters less than LoadMissionResourceService does, since the checkpoint names the battle's actual
// characters, and its waves name the field objects.
void LoadResumeMissionResourceService::Load() {
  // Without a checkpoint nothing is entered here, but the loaders still run.
  if (const auto checkpoint = InGameSuspendData::Load()) {
    EntryArea(checkpoint->InGameStatus->MissionArea, checkpoint->InGameConfiguration->IsSkipStory);
    EntryPlayerCharacter(*checkpoint->PuzzleField->PlayerCharacter);
    EntryMembers(checkpoint->InGameEntryTeam->GetAll());
    // NPCs and enemies share the enemy master table, so both go through EntryEnemy by CharacterId.
    for (const auto& npc : checkpoint->InGameNonPlayerCharacterList) EntryEnemy(npc->CharacterId);
    for (const auto& enemy : checkpoint->InGameEnemyCharacterList) EntryEnemy(enemy->CharacterId);
    EntryFieldObjects(FieldObjectIds(checkpoint->WaveInformationList));
    EntryBattleSounds();
  }
  LoadLoaders();
}

}  // namespace Vantle
