/*
 * Turns the turns left in a cleared wave into skill power for the player and the team. The player
 * gets the base bonus as it is. Members whose attribute has the highest move count get it scaled
 * by how many share that attribute, and the others get the base. Gauges are raised directly, while
 * the result notes the same amounts.
 */
#include "battle/flow/turn/turn_bonus_service.h"

#include <algorithm>
#include <array>

#include "base/whole_numbers.h"
#include "battle/rules/current_battle.h"
#include "core/catalogues/all_attribute.h"
#include "core/constants/in_game_constant.h"

namespace Vantle {
namespace {

// The index is the number of turns left; the last entry also serves every higher number.
constexpr std::array BonusByTurnsLeft{
    InGameConstant::TURN_BONUS_POINT_REST_00, InGameConstant::TURN_BONUS_POINT_REST_01,
    InGameConstant::TURN_BONUS_POINT_REST_02, InGameConstant::TURN_BONUS_POINT_REST_03,
    InGameConstant::TURN_BONUS_POINT_REST_04, InGameConstant::TURN_BONUS_POINT_REST_05,
    InGameConstant::TURN_BONUS_POINT_REST_06, InGameConstant::TURN_BONUS_POINT_REST_07,
    InGameConstant::TURN_BONUS_POINT_REST_08, InGameConstant::TURN_BONUS_POINT_REST_09,
    InGameConstant::TURN_BONUS_POINT_REST_10, InGameConstant::TURN_BONUS_POINT_REST_11_or_more,
};

// The index is the number of members sharing the attribute, so slot 0 only keeps index and count
// equal.
constexpr std::array TopRateByMemberCount{
    0.0f,
    InGameConstant::TURN_BONUS_TOP_RATE_1,
    InGameConstant::TURN_BONUS_TOP_RATE_2,
    InGameConstant::TURN_BONUS_TOP_RATE_3,
    InGameConstant::TURN_BONUS_TOP_RATE_4,
    InGameConstant::TURN_BONUS_TOP_RATE_5,
};

int BaseTurnBonus(int turnsLeft) {
  // The negative side is clamped before the cast, which would otherwise make a huge index. So -2
  // reads entry 0, and 15 reads entry 11.
  return BonusByTurnsLeft[std::min(static_cast<std::size_t>(std::max(turnsLeft, 0)), BonusByTurnsLeft.size() - 1)];
}

}  // namespace

std::shared_ptr<TurnBonusResultData> TurnBonusService::Calculate() const {
  const CurrentBattle battle(*this->battle);
  const MemberList members = battle.Team->GetAll();
  const int bonus = BaseTurnBonus(battle.Status->RemainingWaveTurnCount());

  // Only attributes present in the team compete: with 9 moves on an absent one and 6 and 4 on
  // present ones, the top is 6.
  int topMoveCount = 0;
  for (const Attribute attribute : AllAttribute::Get()) {
    if (GetMemberCount(attribute, members) > 0)
      topMoveCount = std::max(topMoveCount, battle.Status->GetMoveCount(attribute));
  }

  auto result = std::make_shared<TurnBonusResultData>();
  battle.Player->ActiveSkillPower.AddValue(bonus);
  result->SetPlayerBonus(bonus);
  for (const auto& member : members) {
    // Attributes that tie are all top, even at zero moves.
    const bool isTop = battle.Status->GetMoveCount(member->Attribute) == topMoveCount;
    const int memberBonus = isTop ? GetBonusPoint(bonus, member->Attribute, members) : bonus;
    member->ActiveSkillPower.AddValue(memberBonus);
    // Members of one attribute get equal amounts, so writing the same key again changes nothing.
    result->SetMemberBonus(member->Attribute, memberBonus);
    result->SetMemberTopBonus(member->Attribute, isTop);
  }
  return result;
}

int TurnBonusService::GetMemberCount(Attribute attribute, const MemberList& members) const {
  return static_cast<int>(std::ranges::count(members, attribute, &InGameTeamMemberData::Attribute));
}

int TurnBonusService::GetBonusPoint(int bonusPoint, Attribute attribute, const MemberList& members) const {
  const auto count = static_cast<std::size_t>(GetMemberCount(attribute, members));
  if (count >= TopRateByMemberCount.size()) return 0;
  return TruncateToInt(static_cast<float>(bonusPoint) * TopRateByMemberCount[count]);
}

}  // namespace Vantle
