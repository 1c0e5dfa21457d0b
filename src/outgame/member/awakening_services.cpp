/*
 * Works out what an awakening takes, and carries the server's answer into the player's data. The
 * base and its target live in AwakeningBaseMemberInformationRepository, which ties the services
 * together: Select writes both, Get reads the base and rewrites the target, and Awake sends
 * whatever is stored there at that moment. A base must therefore be selected before Get can tell
 * anything, and before Awake may run. Apply then swaps the awakened member into the stores, takes
 * out the consumed ones and builds the result that OnCompleteHandler receives.
 */
#include "outgame/member/awakening_services.h"

#include "base/log.h"
#include "data/master_repositories.h"
#include "domain/item/item_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "net/requests/character_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

constexpr int AnyTeam = 0;

bool InSomeTeam(const MemberInformation& member) {
  // The lookup may give no list or an empty one; both mean that the member is in no team.
  const auto slots = MemberOrganizationInformationRepository().FindByUserCharacterId(member.UserCharacterId);
  return slots && !slots->empty();
}

// One material row. The base counts as owned but can never be spent on itself.
std::shared_ptr<AwakeningMaterialPayload> MaterialOf(const MasterCharacterDto& character, int amount, int baseId) {
  const auto owned = MemberInformationRepository().FindByCharacterId(character.id);
  int usable = 0, inTeam = 0, protectedCount = 0;
  int possession = 0;
  if (owned) {
    possession = static_cast<int>(owned->size());
    for (const auto& member : *owned) {
      // Skipped after possession was taken from the full list. With the base, one team member and
      // one protected member owned and 2 required, the row shows 3 owned, yet usable is 0 and the
      // row is lacking.
      if (member->UserCharacterId == baseId) continue;
      if (InSomeTeam(*member)) {
        ++inTeam;
      } else if (!member->IsProtected) {
        ++usable;
      }
      // Counted apart from the branches above, so a protected member in a team adds to both
      // reasons. Only a member with neither mark is usable.
      if (member->IsProtected) ++protectedCount;
    }
  }
  auto material = std::make_shared<AwakeningMaterialPayload>();
  material->CharacterId = character.id;
  material->ItemId = character.itemId;
  material->Rarity = static_cast<Rarity>(character.characterRarityId);
  material->RequiredCount = amount;
  material->PossessionCount = possession;
  material->Lacking = usable < amount;
  // The two reasons are given only when the row is lacking. With enough usable copies, others in
  // teams or under protection do not matter.
  material->IsPatry = material->Lacking && inTeam > 0;
  material->IsProtected = material->Lacking && protectedCount > 0;
  return material;
}

bool FirstCopyIsRare(int characterId) {
  constexpr Rarity HighestCommonRarity = Rarity::Rarity2;
  // Reads the rarity from the player's own first copy, not from the master row, so a character the
  // player does not own counts as not rare.
  const auto owned = MemberInformationRepository().FindByCharacterId(characterId);
  return owned && !owned->empty() && owned->front()->Rarity > HighestCommonRarity;
}

}  // namespace

void SelectAwakeningBaseCharacterService::Select(int userCharacterId) const {
  const auto member = MemberInformationRepository().Find(userCharacterId);
  // Read before anything is stored: a member with an empty target list makes at(0) throw, and the
  // earlier selection stays as it was.
  const int target = Deref(member, "the awakening base").AfterAwakeningCharacterIds.at(0);
  const AwakeningBaseMemberInformationRepository selection;
  selection.SetSelectMember(member);
  selection.SetSelectAfterCharacterId(target);
}

std::shared_ptr<AwakeningConditionPayload> GetAwakeningConditionService::Get(int afterAwaikingIndex) const {
  auto payload = std::make_shared<AwakeningConditionPayload>();
  const auto base = AwakeningBaseMemberInformationRepository::SelectedMember();
  payload->BaseMember = base;
  // Returns a payload that holds just the base, and leaves the stored target alone. With two
  // targets, indexes 0 and 1 go on and 2 stops here.
  if (!base || afterAwaikingIndex < 0 || afterAwaikingIndex >= std::ssize(base->AfterAwakeningCharacterIds))
    return payload;

  const int target = base->AfterAwakeningCharacterIds[afterAwaikingIndex];
  // Asking for a condition also moves the selection, so that a later Awake sends the target whose
  // condition was asked for last.
  AwakeningBaseMemberInformationRepository().SetSelectAfterCharacterId(target);
  const auto& evolve = Deref(MasterCharacterEvolveGroupRepository().FindByCharacterId(base->CharacterId, target),
                             "the awakening's master row");
  const auto& after = Deref(MasterCharacterRepository().Find(target), "the awakened character");
  const auto skill = MasterCharacterSkillRepository().Find(after.skillId);
  const auto& before = Deref(MasterCharacterRepository().Find(base->CharacterId), "the base's character");

  SharedList<AwakeningMaterialPayload> materials;
  bool isHighRarity = false;
  for (const auto& row : MasterCharacterMaterialRepository().FindList(evolve.evolveGroupId)) {
    // Only character items become material rows. Rows of another category, or whose item leads to
    // no character, affect neither the list nor the status.
    if (row->itemCategoryId != static_cast<int>(ItemCategory::Character)) continue;
    const auto character = MasterCharacterRepository().FindByItemId(row->itemId);
    if (!character) continue;
    materials.push_back(MaterialOf(*character, row->amount, base->UserCharacterId));
    isHighRarity = isHighRarity || FirstCopyIsRare(character->id);
  }

  // The first failing check decides: materials, gold, copies, then level. With 500 gold against a
  // cost of 1000 and a lacking material, the answer is LackMoney. The empty list must be caught
  // first, because the loop over materials would find nothing lacking in it. This also has to run
  // before the list is moved into the payload.
  const auto status = [&] {
    if (materials.empty()) {
      Log::Info("素材の判定処理異常 materials.Count={0}", materials.size());
      return AwakeningConditionStatus::Error;
    }
    if (PlayerRepository::LoggedInPlayer().Money < evolve.gameMoney) return AwakeningConditionStatus::LackMoney;
    for (const auto& material : materials) {
      if (material->Lacking) return AwakeningConditionStatus::LackMaterial;
    }
    return base->IsMaxLevel() ? AwakeningConditionStatus::Possible : AwakeningConditionStatus::LackBaseCharacterLevel;
  }();

  payload->Status = status;
  payload->Message = AwakeningConditionMessage(status);
  payload->Cost = evolve.gameMoney;
  payload->AfterCharacterId = target;
  payload->AfterCharacterName = evolve.name;
  payload->Materials = std::move(materials);
  payload->IsMaterialHighRarity = isHighRarity;
  payload->AfterSkillDescription = skill ? skill->description : "";
  payload->CharacterRarity = static_cast<Rarity>(before.characterRarityId);
  payload->RarityIconColorId = before.characterRarityIconId;
  payload->AfterCharacterRarity = static_cast<Rarity>(after.characterRarityId);
  payload->AfterRarityIconColorId = after.characterRarityIconId;
  return payload;
}

void AwakeMemberService::Awake() {
  // Kept here because Apply takes the former entry out of the member store, while the result still
  // has to show the member as it was.
  beforeMemberInformation = AwakeningBaseMemberInformationRepository::SelectedMember();
  Require(beforeMemberInformation != nullptr, "an awakening needs its base");
  const auto request = RequestFor<EvolutionRequest>(
      this, [this](const EvolutionResponseDto& reply) { return Apply(reply); },
      [this](const auto& result) { OnCompleteHandler(result); });
  // A weak pointer, so this service does not keep the request alive by itself.
  evolutionRequest = request;
  request->Send(beforeMemberInformation->UserCharacterId, AwakeningBaseMemberInformationRepository::AfterCharacterId());
}

std::shared_ptr<AwakeningResultPayload> AwakeMemberService::Apply(const EvolutionResponseDto& response) {
  const MemberInformationRepository members;
  const auto awakened =
      MemberInformationFactory().Create(Deref(response.userCharacterDto), PlayerRepository::LoggedInPlayer().Id);
  const int awakenedId = awakened->UserCharacterId;
  // The awakened member keeps its id, so this finds the entry from before the awakening. It must
  // be looked up before Set puts the new one under the same id.
  const auto former = members.Find(awakenedId);
  // Covers an answer applied without a preceding Awake on this object.
  if (!beforeMemberInformation) beforeMemberInformation = former;
  members.Remove(former);
  members.Set(awakened);
  members.SetSortList(awakened);

  SharedList<MemberInformation> consumed;
  for (const auto& deleted : response.deletedUserCharacterDtoList) {
    if (deleted.id == awakenedId) continue;
    const auto member = members.Find(deleted.id);
    // Ids that the store does not know are passed over, so the result lists only members that were
    // really removed here.
    if (!member) continue;
    members.Remove(member);
    consumed.push_back(member);
  }

  // If the detail page's member is the one awakened, its stored subject is replaced too; otherwise
  // it would go on holding the former character.
  if (const auto subject = MemberDetailRepository::Member(); subject && subject->UserCharacterId == awakenedId)
    MemberDetailRepository().Set(awakened, nullptr);

  Player& player = PlayerRepository::LoggedInPlayer();
  // Must be read before SetMoney, since the answer carries the new total and not the amount spent.
  const int beforeMoney = player.Money;
  player.SetMoney(response.totalGameMoney);

  auto result = std::make_shared<AwakeningResultPayload>();
  result->BeforeMoney = beforeMoney;
  result->AfterMoney = player.Money;
  result->BeforeCharacterId = beforeMemberInformation ? beforeMemberInformation->CharacterId : 0;
  result->AfterMember = MemberPayloadFactory().Create(awakened, AnyTeam);
  result->BeforeMember = beforeMemberInformation;
  result->Materials = std::move(consumed);
  // Counted after the removals. The awakened member replaces its former self, so 50 members with 3
  // consumed give 47.
  result->MemberCount = members.Count();
  return result;
}

}  // namespace Vantle
