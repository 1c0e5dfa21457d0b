// Builds the battle team from the chosen party and support player.
#pragma once

#include <memory>

#include "battle/rules/characters/in_game_entry_team.h"
#include "domain/member/member_information.h"
#include "domain/organization/organization_information.h"

namespace Vantle {

class InGameTeamMemberFactory {
 public:
  MemberPtr Create(const MemberInformation& member) const;
};

class InGameSupportMemberFactory {
 public:
  MemberPtr Create(const SupportPlayerInformation& supportPlayer) const;
};

class InGameEntryTeamFactory {
 public:
  // Without a support player the support slot stays empty.
  std::shared_ptr<InGameEntryTeam> Create(const OrganizationInformation& organization,
                                          const std::shared_ptr<SupportPlayerInformation>& supportPlayer) const;
};

}  // namespace Vantle
