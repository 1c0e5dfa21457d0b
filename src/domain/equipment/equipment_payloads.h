#pragma once

// What the equipment screens show: lists, comparisons, and the checks and results of creation, reinforcement and sale.

#include <optional>

#include "domain/equipment/equipment_recipe_information.h"
#include "domain/item/material_payload.h"
#include "domain/player/player.h"

namespace Vantle {

struct OrganizationInformation;

struct EquipmentPayload {
  std::shared_ptr<Vantle::EquipmentInformation> EquipmentInformation;
  bool Equipped = false;  // A team carries it.
};

class EquipmentPayloadFactory {
 public:
  // Marks the equipment of the selected team only, or that of every team.
  explicit EquipmentPayloadFactory(bool selectedParty);
  std::shared_ptr<EquipmentPayload> Create(const std::shared_ptr<EquipmentInformation>& equipment) const;

 private:
  SharedList<OrganizationInformation> teams;
};

struct EquipmentDifferencePayload {
  std::shared_ptr<EquipmentPayload> Before;
  std::shared_ptr<EquipmentPayload> After;
  int HitpointDifference = 0;
  int AttackPowerDifference = 0;
  int RecoveryPowerDifference = 0;
  int DefenceDifference = 0;
  float EvasionRateDifference = 0.0f;
  float CriticalRateDifference = 0.0f;
};

struct EquipmentSelectStartPayload {
  std::shared_ptr<Vantle::Player> Player;
  SharedList<EquipmentPayload> Equipments;
};

struct EquipmentDetailPayload {
  std::shared_ptr<Vantle::EquipmentInformation> EquipmentInformation;
  bool Recipe = false;  // A recipe's preview, not an owned equipment.
};

struct EquipmentRecipePayload {
  std::shared_ptr<EquipmentRecipeInformation> RecipeInformation;
  bool MaterialsComplete = false;  // Never true for a recipe without materials.
};

class EquipmentRecipePayloadFactory {
 public:
  std::shared_ptr<EquipmentRecipePayload> Create(const std::shared_ptr<EquipmentRecipeInformation>& recipe) const;
  // The recipes of the sort list.
  SharedList<EquipmentRecipePayload> CreateList() const;
};

struct EquipmentStartPayload {
  std::shared_ptr<Vantle::Player> Player;
  SharedList<EquipmentPayload> Equipments;
  SharedList<EquipmentRecipePayload> Receipes;
  int EquipmentRecepeMaxCount = 0;  // How many recipes there are, owned or not.
};

using EquipmentMaterialPayload = MaterialPayload;
using EquipmentMaterialPayloadFactory = MaterialPayloadFactory;

// LackMoney wins over LackMaterial.
enum class EquipmentCreateConditionStatus : int { None = 0, Error = 1, Possible = 2, LackMaterial = 3, LackMoney = 4 };

struct EquipmentCreateConditionPayload {
  EquipmentCreateConditionStatus Status = EquipmentCreateConditionStatus::None;
  std::shared_ptr<EquipmentRecipeInformation> RecipeInformation;
  int Cost = 0;
  std::shared_ptr<Vantle::Player> Player;                         // Absent for Error.
  std::optional<SharedList<EquipmentMaterialPayload>> Materials;  // Absent for Error.
};

struct EquipmentCreateResultPayload {
  std::shared_ptr<EquipmentPayload> Equipment;
  int Money = 0;  // What is left.
};

using EquipmentReinforcementMaterialPayload = MaterialPayload;
using EquipmentReinforcementMaterialPayloadFactory = MaterialPayloadFactory;

// LackMoney wins over LackMaterial.
enum class EquipmentReinforcementConditionStatus : int {
  None = 0,
  Error = 1,
  Possible = 2,
  LackMaterial = 3,
  LackMoney = 4,
  LevelLimit = 5,
};

struct EquipmentReinforcementConditionPayload {
  EquipmentReinforcementConditionStatus Status;
  std::shared_ptr<EquipmentInformation> BeforeEquipmentInformation;
  int AfterHitpoint;
  int AfterAttackPower;
  int AfterDefence;
  int AfterRecoveryPower;
  int DifferenceHitpoint;
  int DifferenceAttackPower;
  int DifferenceDefence;
  int DifferenceRecoveryPower;
  int Cost;
  std::shared_ptr<Vantle::Player> Player;
  std::optional<SharedList<EquipmentReinforcementMaterialPayload>> Materials;  // Absent for Error and LevelLimit.

  // Throws without the equipment.
  EquipmentReinforcementConditionPayload(EquipmentReinforcementConditionStatus status,
                                         const std::shared_ptr<EquipmentInformation>& before, int afterHitpoint,
                                         int afterAttackPower, int afterDefence, int afterRecoveryPower, int cost,
                                         std::shared_ptr<Vantle::Player> player,
                                         std::optional<SharedList<EquipmentReinforcementMaterialPayload>> materials);
};

struct ReinforceEquipmentResultPayload {
  std::shared_ptr<EquipmentPayload> Equipment;
  int Money = 0;  // What is left.
};

struct SellEquipmentResultPayload {
  std::shared_ptr<Vantle::Player> Player;
  std::shared_ptr<Vantle::EquipmentInformation> EquipmentInformation;
};

}  // namespace Vantle
