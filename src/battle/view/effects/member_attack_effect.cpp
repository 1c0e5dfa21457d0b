/*
 * Stages the members' joint attack: the cut-ins appear together, then the balls leave one member
 * after another. SetParameter must come first, since it gives each member an effect and fills the
 * table that Attack looks them up in. Attack shuffles the results and hands each to its member's
 * effect, which throws at the damaged targets once its delay has passed. A timer then hides the
 * cut-in, and another one reports the end of the whole.
 */
#include "battle/view/effects/member_attack_effect.h"

#include <algorithm>

#include "base/log.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/actions/player_attack_records.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/effects/effect_playback.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "core/random/list_utility.h"
#include "core/random/math_util.h"
#include "core/util/color_utility.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

constexpr float TimeBetweenMembers = 0.05f;
constexpr float TimeAfterLastMember = 0.7f;
constexpr float CutInTimeAfterThrow = 0.5f;

}  // namespace

VANTLE_COMPONENT(MemberAttackEffect)
VANTLE_COMPONENT(MemberAttackActionEffect)

void MemberAttackEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(animator, portrait, aura);
  BIND_PEERS(characterBoard, ballContainer, gimmickBoard);
}

void MemberAttackEffect::SetParameter(const MemberPtr& member) {
  UserCharacterId = member->UserCharacterId;
  ShowCutinImage(portrait, member->CutinAssetBundleId);
  aura->Color = ColorUtility::GetAttributeColor(member->Attribute);
}

void MemberAttackEffect::Show(float delay) {
  // The last attack's timer must not cut this one short.
  hideTimer.Kill();
  if (delay <= 0) return animator->Restart("Attack");
  Delay(delay, [this] { Show(0); });
}

void MemberAttackEffect::Attack(float delay, const std::shared_ptr<MemberCharacterAttackResult>& result) {
  // The third member in the shuffled order has a delay of 0.1 and throws after 0.1 + 0.2 = 0.3 s.
  Delay(delay + DELAY_TIME, [this, result] { LaunchBalls(*result); });
}

void MemberAttackEffect::Hide() { animator->Play("Idle"); }

// Where no ball can fly, the hit is shown at once: the gauges must not fall behind the rules.
void MemberAttackEffect::LaunchBalls(const MemberCharacterAttackResult& result) {
  InGameSound::PlaySe(InGameSound::SE_MEMBER_ATTACK);
  for (const CharacterPtr& target : result.Targets) {
    const DamagePtr hit = result.GetDamage(target);
    if (!hit) continue;
    const auto view = characterBoard->GetEnemyCharacter(target->Id);
    // A ball is asked for just when there is a view to fly to, so a missing view logs no shortage
    // of balls. When none is free, the else branch is taken too.
    if (const Ref<MemberAttackBall> ball = view ? TakeBall() : nullptr) {
      ball->Attack(view, hit, target);
    } else {
      MemberAttackHit::ShowOnEnemy(ballContainer->Gauges(), view, hit, target);
    }
  }
  for (const GimmickPtr& gimmick : result.TargetGimmicks) {
    const DamagePtr hit = result.GetGimmickDamage(gimmick);
    if (!hit) continue;
    const auto square = gimmickBoard->GetGimmick(gimmick);
    if (const Ref<MemberAttackBall> ball = square ? TakeBall() : nullptr) {
      ball->AttackGimmick(square, hit, gimmick);
    } else {
      MemberAttackHit::ShowOnGimmick(ballContainer->Gauges(), square, hit, gimmick);
    }
  }
  hideTimer = Delay(CutInTimeAfterThrow, [this] { Hide(); });
}

Ref<MemberAttackBall> MemberAttackEffect::TakeBall() {
  const auto ball = ballContainer->GetUnuseBall();
  // A ball flies from wherever it is, and after an earlier throw that is the old target, so it is
  // moved to this cut-in first.
  if (ball) ball->GetNode()->SetWorldPosition(GetNode()->WorldPosition());
  return ball;
}

void MemberAttackActionEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(effects);
}

void MemberAttackActionEffect::SetParameter(const MemberList& members) {
  using MemberType = InGameTeamMemberData::MemberType;
  // Members of the previous team must no longer be found.
  effectTable.clear();
  MemberPtr support;
  for (std::size_t i = 0; i < std::min(members.size(), effects.size()); ++i) {
    if (members[i]->Type == MemberType::TeamMemeber) Assign(effects[i], members[i]);
    if (members[i]->Type == MemberType::SupportMember) support = members[i];
  }
  // Assigned after the loop, so that the last effect shows the support member even if a team
  // member was given it before. Support is set inside the loop, so effects has at least one entry
  // here.
  if (support) Assign(effects.back(), support);
}

void MemberAttackActionEffect::Assign(const Ref<MemberAttackEffect>& effect, const MemberPtr& member) {
  effect->SetParameter(member);
  effectTable[member->UserCharacterId] = effect;
}

Ref<MemberAttackEffect> MemberAttackActionEffect::GetEffect(const MemberPtr& member) const {
  const auto found = effectTable.find(member->UserCharacterId);
  return found == effectTable.end() ? nullptr : found->second;
}

void MemberAttackActionEffect::Attack(const std::shared_ptr<PlayerCharacterAttack>& action) {
  const auto results = ListUtility::Shuffle(action->MemberAttackResults);
  float delay = 0;
  for (const auto& result : results) {
    if (const auto effect = GetEffect(result->Member)) {
      effect->Show(0);
      effect->Attack(delay, result);
    } else {
      Log::Error("Not Found MemberAttackEffect:{0}", result->Member->UserCharacterId);
    }
    // Advances for a result without an effect too, which leaves a gap in the rhythm.
    delay += TimeBetweenMembers;
  }
  // Drawing a speaker needs at least one result. Without any there is no voice, but the completion
  // below still comes.
  if (!results.empty()) {
    const MemberPtr& speaker = results[MathUtil::Random(0, static_cast<int>(results.size()))]->Member;
    PlayEffectVoice(speaker->VoiceAssetBundleId, InGameSound::VOICE_ATTACK);
  }
  // Four results leave the delay at 0.2, so completion comes after 0.9 s. The last throw is at
  // 0.15 + 0.2 = 0.35 s, and its balls fly for 0.4 s, until 0.75 s.
  Delay(delay + TimeAfterLastMember, [this] { OnCompleteHandler(); });
}

}  // namespace Vantle
