/*
 * Answers the questions of the training tab and carries the training out: whether a selection
 * holds a high rarity, what the materials would give, and the training request with its reply. The
 * estimate is worked out from stored members and master tables and changes nothing. The training
 * keeps its ids and the reply in the service, updates the stored base member, removes the
 * materials and hands the outcome to OnCompleteHandler. In both, the base member must exist, while
 * a material that is not found is passed over.
 */
#include "outgame/member/training_services.h"

#include <algorithm>
#include <cmath>

#include "base/whole_numbers.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "domain/player/player.h"
#include "net/requests/character_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

constexpr int AnyTeam = 0;

// What one material gives, in single precision: the level's correction first, then the bonus for a shared suit.
std::optional<int> ExperienceOf(const MemberInformation& material, const MemberInformation& base) {
  const auto character = MasterCharacterRepository().Find(material.CharacterId);
  const auto level = MasterCharacterLevelRepository().Find(material.LevelGroupId, material.Level);
  if (!character || !level) return std::nullopt;
  const float factor = material.Attribute == base.Attribute ? GameConstant::CHARACTER_MIXED_ATTRIBUTE_RATE_MATCH
                                                            : GameConstant::CHARACTER_MIXED_ATTRIBUTE_RATE_NOMATCH;
  const float giving =
      static_cast<float>(character->givingSynthesisExperience) * level->givingSynthesisExperienceCorrection;
  const float experience = factor * giving;
  // Each material is rounded up by itself before the sum. A giving of 125 with a factor of 1.5 is
  // 187.5 and counts as 188, so two of them give 376, not 375.
  return CeilToInt(experience);
}

std::vector<UserCharacterDto> IdsOnly(const std::vector<int>& userCharacterIds) {
  std::vector<UserCharacterDto> records(userCharacterIds.size());
  for (size_t i = 0; i < records.size(); ++i) records[i].id = userCharacterIds[i];
  return records;
}

}  // namespace

// True from Rarity3 upwards. An unknown id does not count, and an empty selection gives false.
bool CheckSelectSaleRarityService::CheckHighRarity(const std::vector<int>& userCharacterIds) const {
  return std::ranges::any_of(userCharacterIds, [](int id) {
    const auto member = MemberInformationRepository().Find(id);
    return member && member->Rarity >= Rarity::Rarity3;
  });
}

TrainingEstimatePayload GetTrainingEstimateService::Get(int baseCharacterId,
                                                        const std::vector<int>& userCharacterIds) const {
  const auto base = NotNull(MemberInformationRepository().Find(baseCharacterId), "the member to train");
  const int cost = GetTrainingCostService().Get(baseCharacterId, userCharacterIds);

  int total = 0;
  int sameCharacter = 0;
  for (const int id : userCharacterIds) {
    const auto material = MemberInformationRepository().Find(id);
    if (!material) continue;
    const auto experience = ExperienceOf(*material, *base);
    // A material without its master rows is left out altogether, so it does not count towards the
    // limit break or luck either.
    if (!experience) continue;
    total += *experience;
    // The same character is recognised by its book number, not its character id. Each match adds
    // one to the limit break and one to luck, both held at their limits below.
    if (material->BookNumber == base->BookNumber) ++sameCharacter;
  }

  const int beforeLevel = base->Level;
  const int afterLimit = std::min(base->LimitBreak + sameCharacter, GameConstant::LIMIT_BREAK_LIMIT);
  const int afterLuck = std::min(base->Luck + sameCharacter, base->MaxLuck);
  const auto levelRow = [&](int level) { return MasterCharacterLevelRepository().Find(base->LevelGroupId, level); };
  const auto present = NotNull(levelRow(beforeLevel), "the level of the member to train");
  ExperiencePoint after = base->ExperiencePoint;
  // Captures `after` by reference, so its Max and Value have to be set before each call.
  const auto estimate = [&](int afterLevel, int gained, bool isMaxBefore, bool isMaxAfter) {
    return TrainingEstimatePayload(cost, beforeLevel, afterLevel, gained, after, base->LimitBreak, afterLimit,
                                   base->Luck, afterLuck, isMaxBefore, isMaxAfter);
  };

  if (base->IsMaxLevel()) {
    after.Max = present->levelExperience;
    after.Value += total;
    return estimate(beforeLevel, 0, true, true);
  }
  if (after.Value + total < present->levelExperience) {
    after.Max = present->levelExperience;
    after.Value += total;
    return estimate(beforeLevel, total, false, false);
  }

  // Reaching the threshold exactly is a level. The walk follows the level table to its last row; the member's own
  // maximum only decides whether the display says MAX.
  int rest = total - after.Difference();
  int level = beforeLevel + 1;
  auto row = levelRow(level);
  while (row && !row->maxLevelFlag) {
    after.Max = row->levelExperience;
    if (rest < row->levelExperience) break;
    rest -= row->levelExperience;
    row = levelRow(++level);
  }
  // On the last level there is nothing more to fill, so the gauge is shown full and the remaining
  // experience is dropped.
  after.Value = !row || row->maxLevelFlag ? after.Max : rest;
  return estimate(level, total, beforeLevel >= base->MaxLevel, level >= base->MaxLevel);
}

// Checks the money before sending anything. A shortage is reported within this call, so
// OnCompleteHandler has to be set beforehand; money equal to the cost is enough.
void TrainMemberService::Train(int baseCharacterId, std::vector<int> userCharacterIds) {
  this->baseCharacterId = baseCharacterId;
  this->userCharacterIds = std::move(userCharacterIds);
  // The parameter has been moved from and hides the field of the same name, so from here on the
  // ids must be read through `this`.
  const int cost = GetTrainingCostService().Get(baseCharacterId, this->userCharacterIds);
  if (PlayerRepository::LoggedInPlayer().Money < cost) {
    OnCompleteHandler(Share(TrainingResultPayload{.Status = TrainingResultStatus::LackMoney}));
    return;
  }
  const auto request = RequestFor<MixRequest>(
      this,
      [this](const MixResponseDto& reply) {
        answer = reply;
        return OnMixSuccessResponse();
      },
      [this](const auto& result) { OnCompleteHandler(result); });
  mixRequest = request;
  UserCharacterDto base;
  base.id = baseCharacterId;
  request->Send(base, IdsOnly(this->userCharacterIds));
}

std::shared_ptr<TrainingResultPayload> TrainMemberService::OnMixSuccessResponse() {
  const MemberInformationRepository members;
  const auto base = NotNull(members.Find(baseCharacterId), "the trained member");
  // Copied before the update below. Taken later it would hold the new values, and the effect would
  // find no level gained.
  const auto before = MemberInformationFactory().Create(*base);
  // Refers to the member itself, so it shows the new values.
  const auto basePayload = MemberPayloadFactory().Create(base, AnyTeam);
  // Trained on a copy first, so that a record that cannot be applied leaves the member as it was.
  MemberInformation trained = *base;
  UpdateMemberInformation(trained, Deref(answer.userCharacterDto, "the trained member's record"));
  *base = std::move(trained);

  // The materials leave the store only after the base has been updated. They are kept in the
  // payload, as they can no longer be looked up by id.
  SharedList<MemberInformation> materials;
  for (const int id : userCharacterIds) {
    if (auto material = members.Find(id)) {
      members.Remove(material);
      materials.push_back(std::move(material));
    }
  }
  Player& player = PlayerRepository::LoggedInPlayer();
  const int beforeMoney = player.Money;
  // The reply's total is taken as it is instead of subtracting the cost computed here. The old
  // amount is read first, so that the payload can carry both.
  player.SetMoney(answer.totalGameMoney);
  return Share(TrainingResultPayload{.Status = TrainingResultStatus::Success,
                                     .ResultType = static_cast<GachaResultType>(answer.mixedReslutTypeId),
                                     .BaseMember = basePayload,
                                     .BeforeBaseMember = before,
                                     .Materials = std::move(materials),
                                     .BeforeMoney = beforeMoney,
                                     .Money = player.Money,
                                     .AfterCharacterCount = static_cast<int>(members.Count())});
}

// The limit break goes first, as the level recomputes the stats with it.
void TrainMemberService::UpdateMemberInformation(MemberInformation& member, const UserCharacterDto& record) const {
  member.SetLimitBreak(record.limitBreakValue);
  member.SetLevel(record.characterLevelNumber);
  member.SetLuck(record.fortuneValue);
  // Looked up after SetLevel, because the threshold must be that of the new level. Without a row
  // it is 0.
  const auto row = MasterCharacterLevelRepository().Find(member.LevelGroupId, member.Level);
  member.SetExperiencePoint(ExperiencePoint(row ? row->levelExperience : 0, record.characterLevelExperience));
  member.SetActiveSkillLevel(record.skillLevelNumber);
}

}  // namespace Vantle
