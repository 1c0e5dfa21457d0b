#pragma once

// Awakening turns a member at its maximum level into another character, for money and material members.

#include "domain/member/member_payloads.h"

namespace Vantle {

enum class AwakeningConditionStatus : int {
  None = 0,   // There is no such awakening.
  Error = 1,  // The awakening has no material rows.
  Possible = 2,
  LackMoney = 3,
  LackMaterial = 4,
  LackBaseCharacterLevel = 5,
};

// The text that the awakening check pairs with a status.
const char* AwakeningConditionMessage(AwakeningConditionStatus status);

struct AwakeningMaterialPayload {
  int CharacterId = 0;
  int ItemId = 0;
  Vantle::Rarity Rarity = Vantle::Rarity::Rarity1;
  int RequiredCount = 0;
  int PossessionCount = 0;
  bool Lacking = false;      // Too few are neither protected nor in a team.
  bool IsProtected = false;  // Lacking, and some are protected.
  bool IsPatry = false;      // Lacking, and some are in a team.
};

struct AwakeningConditionPayload {
  AwakeningConditionStatus Status = AwakeningConditionStatus::None;
  std::string Message;
  int Cost = 0;
  std::shared_ptr<MemberInformation> BaseMember;
  int AfterCharacterId = 0;
  std::string AfterCharacterName;
  std::optional<SharedList<AwakeningMaterialPayload>> Materials;  // Absent for None.
  bool IsMaterialHighRarity = false;
  std::string AfterSkillDescription;
  Rarity CharacterRarity{};
  int RarityIconColorId = 0;
  Rarity AfterCharacterRarity{};
  int AfterRarityIconColorId = 0;
};

struct AwakeningResultPayload {
  int BeforeMoney = 0;
  int AfterMoney = 0;
  int BeforeCharacterId = 0;
  std::shared_ptr<MemberPayload> AfterMember;
  std::shared_ptr<MemberInformation> BeforeMember;
  SharedList<MemberInformation> Materials;
  int MemberCount = 0;
};

// What the awakening screens have chosen so far: the base member, and the character that it is to become.
class AwakeningBaseMemberInformationRepository {
 public:
  static std::shared_ptr<MemberInformation> SelectedMember();
  static int AfterCharacterId();
  void SetSelectMember(std::shared_ptr<MemberInformation> value) const;
  void SetSelectAfterCharacterId(int value) const;
};

}  // namespace Vantle
