// Fires an active skill of the player, of the equipment or of a member, and asks how the wave goes on.
//
// `comboCount` is the skill's place in the current chain, from 1. While the skill's gauge is not
// full, a service changes nothing and returns null.
#pragma once

#include <memory>
#include <utility>

#include "battle/rules/battle_types.h"
#include "battle/rules/skills/skill_action_base.h"
#include "core/enums/battle_enums.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

struct BattleSession;

// What the skill did, and how the battle stands afterwards.
struct ActiveSkillResultPayload : DomainPayloadObjectBase, SkillActions {
  ActiveSkillResultPayload(WaveAdvanceStatus status, const SkillActions& skill) : SkillActions(skill), Status(status) {}

  WaveAdvanceStatus Status;
};

struct PlayerActiveSkillResultPayload : ActiveSkillResultPayload {
  PlayerActiveSkillResultPayload(WaveAdvanceStatus status, CharacterPtr player, const SkillActions& skill)
      : ActiveSkillResultPayload(status, skill), InGamePlayerCharacter(std::move(player)) {}

  CharacterPtr InGamePlayerCharacter;
};

struct EquipmentActiveSkillResultPayload : PlayerActiveSkillResultPayload {
  using PlayerActiveSkillResultPayload::PlayerActiveSkillResultPayload;
};

struct MemberActiveSkillResultPayload : ActiveSkillResultPayload {
  MemberActiveSkillResultPayload(WaveAdvanceStatus status, MemberPtr member, const SkillActions& skill)
      : ActiveSkillResultPayload(status, skill), MemberCharacter(std::move(member)) {}

  MemberPtr MemberCharacter;
};

class UsePlayerActiveSkillService {
 public:
  explicit UsePlayerActiveSkillService(BattleSession& session) : session(&session) {}

  std::shared_ptr<PlayerActiveSkillResultPayload> Use(int comboCount) const;

 private:
  BattleSession* session;
};

class UseEquipmentActiveSkillService {
 public:
  explicit UseEquipmentActiveSkillService(BattleSession& session) : session(&session) {}

  std::shared_ptr<EquipmentActiveSkillResultPayload> Use(int comboCount) const;

 private:
  BattleSession* session;
};

class UseMemberActiveSkillService {
 public:
  explicit UseMemberActiveSkillService(BattleSession& session) : session(&session) {}

  // Throws when the team has no such member, or the member no skill.
  std::shared_ptr<MemberActiveSkillResultPayload> Use(int userCharacterId, int comboCount) const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
