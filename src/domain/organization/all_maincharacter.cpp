/*
 * Draws at random from the main characters or from the voiced members of the current team. The
 * second choice rests on a stored id list, which UpdatePartyMember builds by following the
 * player's team to its members, their characters and their voice bundles. GetRandomMemberId builds
 * that list on first use, and from then on only another UpdatePartyMember renews it.
 */
#include "domain/organization/all_maincharacter.h"

#include "core/random/random_generator.h"
#include "data/master_repositories.h"
#include "domain/member/member_information.h"
#include "domain/organization/organization_information.h"
#include "domain/organization/title_call_file_names.h"
#include "domain/player/player.h"

namespace Vantle {

namespace {

// Character ids; absent until first built.
StaticStore<std::optional<std::vector<int>>> voicedMembers;

// The list must not be empty, as there would be no element to return.
template <class Value>
Value AnyOf(const std::vector<Value>& values) {
  return values[RandomGenerator().Next(static_cast<int>(values.size()))];
}

// Empty without a player or a team. A slot whose member is not found is left out, so the result
// can be shorter than the team.
SharedList<MemberInformation> CurrentTeamMembers() {
  const auto player = PlayerRepository::Player();
  const auto team = player ? OrganizationInformationRepository().Find(player->PartySetNumber) : nullptr;
  if (!team) return {};
  SharedList<MemberInformation> members;
  for (const auto& slot : team->MemberOrganizationInformations) {
    if (auto member = MemberInformationRepository().Find(slot->UserCharacterId)) members.push_back(std::move(member));
  }
  return members;
}

}  // namespace

const std::vector<Maincharacter>& AllMaincharacter::Get() {
  static const std::vector characters = {Maincharacter::Ilvera, Maincharacter::Tamsel, Maincharacter::Quorin,
                                         Maincharacter::Fennet, Maincharacter::Ysolde};
  return characters;
}

Maincharacter AllMaincharacter::GetRandom() { return AnyOf(Get()); }

void AllMaincharacter::UpdatePartyMember() {
  // Starts an empty list that already counts as built, so a team without voices is not looked up
  // again at each draw.
  std::vector<int>& characterIds = voicedMembers->emplace();
  std::vector<std::string> fileNames;
  for (const auto& member : CurrentTeamMembers()) {
    const auto character = MasterCharacterRepository().Find(member->CharacterId);
    const auto voice = character ? MasterAssetbundleRepository().Find(character->voiceAssetbundleId) : nullptr;
    // Skipping here keeps the member out of both lists.
    if (!voice) continue;
    characterIds.push_back(member->CharacterId);
    fileNames.push_back(voice->fileName);
  }
  TitleCallFileNames().SaveFileName(fileNames);
}

int AllMaincharacter::GetRandomMemberId() {
  if (!*voicedMembers) UpdatePartyMember();
  const std::vector<int>& characterIds = Deref(*voicedMembers);
  return characterIds.empty() ? 0 : AnyOf(characterIds);
}

}  // namespace Vantle
