// Master rows for items, equipment, recipes and the shops.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// Anything that can be given: currency, material, equipment or member.
struct MasterItemDto {
  int id = 0;
  std::string name;
  std::string description;
  int itemTypeId = 0;
  int itemCategoryId = 0;
  int value = 0;
  int saleGameMoney = 0;
  bool availableSaleFlag = false;
  bool enableItemBoxFlag = false;
  int dropRarityId = 0;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, name, description, itemTypeId, itemCategoryId, value, saleGameMoney, availableSaleFlag,
                enableItemBoxFlag, dropRarityId, assetbundleId)
};

// A kind of equipment. Its stats are base values that the level row scales.
struct MasterEquipmentDto {
  int id = 0;
  int itemId = 0;  // Supplies the name, description and icon.
  int equipmentNumber = 0;
  int equipmentTypeId = 0;
  int equipmentLevelGroupId = 0;
  std::string name;
  std::string description;
  int rarityId = 0;
  int attributeId = 0;
  int hitPoint = 0;
  int attack = 0;
  int defense = 0;
  int recover = 0;
  float dexterity = 0.0f;
  float critical = 0.0f;
  int skillId = 0;             // A MasterPlayerSkillDto.
  int synthesisGameMoney = 0;  // Base cost of a reinforcement.
  int givingSaleGameMoney = 0;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, itemId, equipmentNumber, equipmentTypeId, equipmentLevelGroupId, name, description, rarityId,
                attributeId, hitPoint, attack, defense, recover, dexterity, critical, skillId, synthesisGameMoney,
                givingSaleGameMoney, assetbundleId)
};

// One step of an equipment's growth. Every correction is a factor.
struct MasterEquipmentLevelDto {
  int id = 0;
  int equipmentLevelGroupId = 0;
  std::string name;
  int nextEquipmentLevelId = 0;
  int levelNumber = 0;
  float hitPointCorrection = 0.0f;
  float attackCorrection = 0.0f;
  float defenseCorrection = 0.0f;
  float recoverCorrection = 0.0f;
  float dexterityCorrection = 0.0f;
  float criticalCorrection = 0.0f;
  int skillLevelNumber = 0;
  float givingSaleGameMoneyCorrection = 0.0f;
  float synthesisGameMoneyCorrection = 0.0f;
  bool maxLevelFlag = false;
  int equipmentMaterialGroupId = 0;  // What the step to the next level consumes.
  VANTLE_FIELDS(id, equipmentLevelGroupId, name, nextEquipmentLevelId, levelNumber, hitPointCorrection,
                attackCorrection, defenseCorrection, recoverCorrection, dexterityCorrection, criticalCorrection,
                skillLevelNumber, givingSaleGameMoneyCorrection, synthesisGameMoneyCorrection, maxLevelFlag,
                equipmentMaterialGroupId)
};

// Something a reinforcement consumes.
struct MasterEquipmentLevelupMaterialDto {
  int id = 0;
  int equipmentMaterialGroupId = 0;
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, equipmentMaterialGroupId, itemId, amount)
};

// A passive skill that a piece of equipment can carry.
struct MasterEquipmentPassiveSkillDto {
  int id = 0;
  int skillId = 0;
  std::string name;
  int rarityId = 0;
  int gradeId = 0;
  std::string description;
  bool noDuplicationFlag = false;
  int skillEffectId = 0;
  float skill1Value = 0.0f;
  float skill2Value = 0.0f;
  int attributeId = 0;
  VANTLE_FIELDS(id, skillId, name, rarityId, gradeId, description, noDuplicationFlag, skillEffectId, skill1Value,
                skill2Value, attributeId)
};

// How to forge a piece of equipment.
struct MasterRecipeDto {
  int id = 0;
  std::string name;
  int itemId = 0;
  int equipmentId = 0;
  int recipeMaterialGroupId = 0;
  int synthesisGameMoney = 0;
  VANTLE_FIELDS(id, name, itemId, equipmentId, recipeMaterialGroupId, synthesisGameMoney)
};

// Something a recipe consumes.
struct MasterRecipeMaterialDto {
  int id = 0;
  int recipeMaterialGroupId = 0;
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, recipeMaterialGroupId, itemId, amount)
};

// A service sold for diamonds.
struct MasterShopDto {
  int id = 0;
  int itemId = 0;
  std::string name;
  int amount = 0;
  int chargeMoney = 0;  // The price.
  bool chargeMoneyPermissionFlag = false;
  int gameMoney = 0;
  bool gameMoneyPermissionFlag = false;
  int gachaPoint = 0;
  bool gachaPointPermissionFlag = false;
  VANTLE_FIELDS(id, itemId, name, amount, chargeMoney, chargeMoneyPermissionFlag, gameMoney, gameMoneyPermissionFlag,
                gachaPoint, gachaPointPermissionFlag)
};

// A diamond pack.
struct MasterPaymentDto {
  int id = 0;
  std::string name;
  std::string description;
  std::string additionalDescription;
  std::string productId;
  int itemId = 0;
  int price = 0;
  int amount = 0;
  int bonusAmount = 0;
  int paymentDisplayTypeId = 0;  // 2 if it can be bought only `value` times.
  int paymentTypeId = 0;         // 1 consumable, 2 non-consumable, 3 subscription.
  int value = 0;
  std::string startDate;
  std::string endDate;
  int orderNumber = 0;
  VANTLE_FIELDS(id, name, description, additionalDescription, productId, itemId, price, amount, bonusAmount,
                paymentDisplayTypeId, paymentTypeId, value, startDate, endDate, orderNumber)
};

// An extra bundled with a diamond pack. Downloaded but not kept.
struct MasterPaymentBonusItemDto {
  int id = 0;
  int paymentId = 0;
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, paymentId, itemId, amount)
};

}  // namespace Vantle
