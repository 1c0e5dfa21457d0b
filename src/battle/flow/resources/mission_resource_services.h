// Downloads every bundle that a battle may need before its scene opens, so that it never waits for the network.
#pragma once

#include <memory>

#include "assets/resources/load_resource_service_base.h"
#include "battle/flow/resources/battle_contents.h"

namespace Vantle {

struct MissionAreaInformation;

// Ids below 1 mean none. A missing master row is logged as a warning and skipped.
class MissionResourceServiceBase : public LoadResourceServiceBase {
 protected:
  void EntryArea(const std::shared_ptr<MissionAreaInformation>& area, bool isSkipStory);
  void EntryPlayerCharacter(const InGameCharacterData& player);
  void EntryMembers(const MemberList& members);
  // Its model, and the skills of both its groups.
  void EntryEnemy(int enemyId);
  void EntryFieldObjects(const FieldObjectIds& ids);
  void EntryBattleSounds();

 private:
  void EntrySoundId(int soundId);
  void EntryItem(int itemId);
  void EntryStory(int storyId);
  void EntrySkill(const SkillInformationBase& skill);
  void EntryStageEffects(int effectGroupId);
};

// For the selected area, team and support player. The waves are not known yet, so it takes every NPC, gimmick,
// barricade and field item that there is. Held while the sortie's curtain closes, it reads the bundles ahead for the
// battle's loading.
class LoadMissionResourceService : public MissionResourceServiceBase {
 public:
  void Load();
};

// For what the checkpoint holds.
class LoadResumeMissionResourceService : public MissionResourceServiceBase {
 public:
  void Load();
};

}  // namespace Vantle
