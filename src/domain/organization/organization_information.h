#pragma once

// The player's teams: four member slots each, plus the protagonist's characteristic, active skill and equipment.

#include <map>

#include "base/fields.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/record_repository.h"

namespace Vantle {

struct UserPlayerSetDto;

// One slot. The same object sits in its team's list and in the slot repository.
struct MemberOrganizationInformation {
  int SetNumber = 0;
  int OrderNumber = 0;      // 1 to 4.
  int UserCharacterId = 0;  // 0 when empty.
  VANTLE_FIELDS(SetNumber, OrderNumber, UserCharacterId)

  void SetUserCharacterId(int value) { UserCharacterId = value; }
};

struct OrganizationInformation {
  int SetNumber = 0;  // 1 to 6.
  Vantle::CharacteristicType CharacteristicType = Vantle::CharacteristicType::None;
  SharedList<MemberOrganizationInformation> MemberOrganizationInformations;
  int UserActiveSkillId = 0;  // 0 for none.
  int UserEquipmentId = 0;    // 0 for none.
  VANTLE_FIELDS(SetNumber, CharacteristicType, MemberOrganizationInformations, UserActiveSkillId, UserEquipmentId)

  // Null when the team has no such slot.
  std::shared_ptr<MemberOrganizationInformation> GetMemberOrganizationInformation(int orderNumber) const;

  void SetMemberOrganizationInformations(SharedList<MemberOrganizationInformation> slots) {
    MemberOrganizationInformations = std::move(slots);
  }
  void SetCharacteristicType(Vantle::CharacteristicType value) { CharacteristicType = value; }
  void SetUserActiveSkillId(int value) { UserActiveSkillId = value; }
  void SetUserEquipmentId(int value) { UserEquipmentId = value; }
};

class MemberOrganizationInformationFactory {
 public:
  std::shared_ptr<MemberOrganizationInformation> Create(int setNumber, int orderNumber, int userCharacterId) const;
};

class OrganizationInformationFactory {
 public:
  std::shared_ptr<OrganizationInformation> Create(const UserPlayerSetDto& userPlayerSetDto,
                                                  SharedList<MemberOrganizationInformation> slots) const;
};

// Finds slots by team and by member. To change a slot's member: Remove it, change it, Set it.
class MemberOrganizationInformationRepository {
 public:
  using Slot = std::shared_ptr<MemberOrganizationInformation>;

  void Set(Slot slot) const;
  void Remove(Slot slot) const;
  // Leaves the selected slot.
  void Clear() const;

  // The team's slots by order number. Throws when none was ever stored for it.
  std::map<int, Slot> FindBySetNumber(int setNumber) const;
  // The stored list of the member's slots in all teams; null when the member never held one.
  std::shared_ptr<SharedList<MemberOrganizationInformation>> FindByUserCharacterId(int userCharacterId) const;
  Slot FindBySetNumberAndUserCharacterId(int userCharacterId, int setNumber) const;
  bool IsInAnyTeam(int userCharacterId) const;

  // The slot that the player is filling.
  static Slot SelectedMemberOrganizationInformation();
  Slot GetSelect() const { return SelectedMemberOrganizationInformation(); }
  void SetSelect(Slot slot) const;
};

class OrganizationInformationRepository
    : public TableRepository<OrganizationInformation, &OrganizationInformation::SetNumber> {
 public:
  static std::shared_ptr<OrganizationInformation> SelectedOrganization();
  void SetSelect(std::shared_ptr<OrganizationInformation> team) const;
};

}  // namespace Vantle
