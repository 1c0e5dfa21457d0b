#pragma once

// Changes to a team. They stay on the device until the team is saved, when a team page is left or a battle starts.

#include "domain/organization/organization_information.h"

namespace Vantle {

// Which kinds of change the player has confirmed since the selected team was last sent to the server. One flag a
// kind, in one place, in place of a class-wide `changeFlag` on each change popup, so that leaving a team page sends
// the party whichever popup made the change, and clears them all.
struct OrganizationChangeFlags {
  bool Member = false;          // `changeFlag` of OrganizationMemberChangePopup.
  bool Equipment = false;       // `changeFlag` of EquipmentChangePopup.
  bool Characteristic = false;  // Also set by a skill chosen on its own: the skill travels with the characteristic.

  // The process-wide flags.
  static OrganizationChangeFlags& Get();

  bool Any() const { return Member || Equipment || Characteristic; }
  void Clear() { *this = {}; }
};

class ChangeOrganizationActiveSkillService {
 public:
  void Change(OrganizationInformation& team, int userActiveSkillId) const {
    team.SetUserActiveSkillId(userActiveSkillId);
  }
};

class ChangeOrganizationEquipmentlService {
 public:
  void Change(OrganizationInformation& team, int userEquipmentId) const { team.SetUserEquipmentId(userEquipmentId); }
};

// Gives the team the characteristic and its latest skill, or none when it has learnt no skill. No lock is looked at.
void SetOrganizationCharacteristic(OrganizationInformation& team, CharacteristicType type);

class ChangeOrganizationCharacteristicService {
 public:
  // Also gives the team the characteristic's latest skill, or none when it has no skills. Does nothing until the last
  // characteristic has been unlocked and the player has seen that.
  void Change(OrganizationInformation& team, CharacteristicType type) const;
};

// Puts a member into the selected slot of the selected team. The two differ when the member already has another slot
// of that team: Change swaps the two slots, Remove leaves the other one empty.
class ChangeOrganizationMemberService {
 public:
  void Change(int sourceUserCharacterId) const;
  void Remove(int sourceUserCharacterId) const;
};

}  // namespace Vantle
