#pragma once

// Reading the player for a screen, and crediting earned experience.

#include "domain/player/player.h"

namespace Vantle {

struct EquipmentInformation;
struct PlayerActiveSkillInformation;
struct PlayerCharacteristic;

struct PlayerPayload {
  std::shared_ptr<Vantle::Player> Player;
};

struct PlayerDetailPayload {
  std::shared_ptr<Vantle::Player> Player;
  std::shared_ptr<PlayerCharacteristic> Characteristic;
  std::shared_ptr<EquipmentInformation> Equipment;
  std::shared_ptr<PlayerActiveSkillInformation> ActiveSkill;
  std::string Comment;
};

class GetPlayerService {
 public:
  // The logged-in player, with the action points brought up to date.
  std::shared_ptr<PlayerPayload> Get() const;
};

class PlayerLevelUpService {
 public:
  // A level-up raises the maximum of the action points and nothing else. At the level cap nothing is earned.
  void AddExperiencePoint(int earnExperiencePoints) const;
};

}  // namespace Vantle
