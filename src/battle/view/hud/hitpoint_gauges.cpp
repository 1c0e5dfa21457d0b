/*
 * Hands out a fixed set of small gauges to the characters and gimmicks of a battle and routes each
 * change to the right one. SetParameter binds by list position; from then on a gauge is found by
 * id, and a subject without one is skipped. Damage and recovery arrive as points and leave as
 * shares of the maximum. HitpointGauges holds the pools beside the player's gauge, and its
 * MatchRules sets the bars to the battle's own numbers.
 */
#include "battle/view/hud/hitpoint_gauges.h"

#include <algorithm>
#include "battle/flow/battle_session.h"

#include "battle/rules/battle.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// Serves characters and gimmicks alike, as both have Hitpoint.Max. A change of 30 against a
// maximum of 120 gives 0.25.
template <class Owner>
float ShareOfHitpoints(const DamagePtr& change, const Owner& owner) {
  return HitpointRatio(Deref(change).Value, owner->Hitpoint.Max);
}

void MatchLiving(CharacterGaugePool& pool, const CharacterList& characters) {
  for (const auto& character : characters) {
    // The dead are passed over, so a gauge still bound to one is left as it is here.
    if (character->Hitpoint.Value > 0) pool.SetValue(character, character->Hitpoint.Percentage(), true);
  }
}

}  // namespace

VANTLE_COMPONENT(EnemyHitPoint)
VANTLE_COMPONENT(NpcHitpoint)
VANTLE_COMPONENT(GimmickHitpoint)
VANTLE_COMPONENT(HitpointGauges)

void CharacterGaugePool::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(hitPointGauges);
}

void CharacterGaugePool::Initilaize() {
  for (const auto& gauge : hitPointGauges) {
    gauge->Initilaize();
    gauge->SetActive(false);
  }
}

// An enemy's gauge ignores null, so those past the list stay as they are; an NPC's is freed.
void CharacterGaugePool::SetParameter(const CharacterList& characters) {
  for (std::size_t i = 0; i < hitPointGauges.size(); ++i) {
    hitPointGauges[i]->SetCharacter(i < characters.size() ? characters[i] : nullptr);
  }
}

void CharacterGaugePool::Reset(const CharacterPtr& character) {
  if (const auto gauge = GetGauge(character)) gauge->Reset();
}

void CharacterGaugePool::AllReset() {
  for (const auto& gauge : hitPointGauges) gauge->Reset();
}

void CharacterGaugePool::SetPosition(const CharacterPtr& character, PuzzleBoardPoint position, Size size) {
  if (const auto gauge = GetGauge(character)) gauge->SetPosition(position, size);
}

void CharacterGaugePool::SetPosition(const CharacterPtr& character, Vec3 position) {
  if (const auto gauge = GetGauge(character)) gauge->SetPosition(position);
}

void CharacterGaugePool::Show(const CharacterPtr& character, bool /*animation*/) {
  if (const auto gauge = GetGauge(character)) gauge->Show();
}

void CharacterGaugePool::Hide(const CharacterPtr& character) {
  const auto gauge = GetGauge(character);
  if (!gauge) return;
  gauge->Hide();
  // After this the gauge has no id, so later calls for this character find nothing until
  // SetParameter binds one again.
  if (character->Hitpoint.Value < 1) gauge->Reset();
}

void CharacterGaugePool::AllShow() {
  for (const auto& gauge : hitPointGauges) gauge->Show();
}

void CharacterGaugePool::AllHide() {
  for (const auto& gauge : hitPointGauges) gauge->Hide();
}

void CharacterGaugePool::SetValue(const CharacterPtr& character, float value, bool animation) {
  if (const auto gauge = GetGauge(character)) gauge->SetValue(value, animation);
}

// A hidden gauge is moved and changed but stays hidden; NpcHitpoint's override adds the Show.
void CharacterGaugePool::ShowSubtract(const CharacterPtr& character, const DamagePtr& damage, Vec3 position,
                                      bool animation) {
  const auto gauge = GetGauge(character);
  if (!gauge) return;
  gauge->SetPosition(position);
  gauge->SubtractValue(ShareOfHitpoints(damage, character), animation);
}

void CharacterGaugePool::ShowAdd(const CharacterPtr& character, const DamagePtr& recovery, Vec3 position,
                                 bool animation) {
  const auto gauge = GetGauge(character);
  if (!gauge) return;
  gauge->Show();
  gauge->SetPosition(position);
  gauge->AddValue(ShareOfHitpoints(recovery, character), animation);
}

// Free gauges answer FreeId, -1, and so match no character whose id is 0 or more. The first match
// wins, so an id should be bound to one gauge only.
Ref<FieldCharacterGauge> CharacterGaugePool::GetGauge(const CharacterPtr& character) const {
  if (!character) return nullptr;
  for (const auto& gauge : hitPointGauges) {
    if (gauge->Id() == character->Id) return gauge;
  }
  return nullptr;
}

void NpcHitpoint::ShowSubtract(const CharacterPtr& character, const DamagePtr& damage, Vec3 position, bool animation) {
  Show(character);
  // The qualified name calls the shared version; without it this override would call itself
  // without end.
  CharacterGaugePool::ShowSubtract(character, damage, position, animation);
}

void GimmickHitpoint::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(hitPointGauges);
}

// Gauges beyond the list are freed by null. A gimmick that cannot be attacked still takes its
// place in the count, and the gauge at that index stays free.
void GimmickHitpoint::SetParameter(const GimmickList& gimmicks) {
  for (std::size_t i = 0; i < hitPointGauges.size(); ++i) {
    hitPointGauges[i]->SetGimmick(i < gimmicks.size() ? gimmicks[i] : nullptr);
  }
}

// The list moves on only at a free gauge. With gauges holding 7, 0, 9 and 0 and two new gimmicks,
// the second and fourth gauges get them; a third gimmick would go without. Once the list is used
// up, null leaves the remaining free gauges free.
void GimmickHitpoint::AddParameter(const GimmickList& gimmicks) {
  auto next = gimmicks.begin();
  for (const auto& gauge : hitPointGauges) {
    if (gauge->GimmickId == 0) gauge->SetGimmick(next != gimmicks.end() ? *next++ : nullptr);
  }
}

void GimmickHitpoint::Reset(const GimmickPtr& gimmick) {
  if (const auto gauge = GetGauge(gimmick)) gauge->Reset();
}

void GimmickHitpoint::AllReset() {
  for (const auto& gauge : hitPointGauges) gauge->Reset();
}

void GimmickHitpoint::Show(const GimmickPtr& gimmick, bool /*animation*/) {
  if (const auto gauge = GetGauge(gimmick)) gauge->Show();
}

void GimmickHitpoint::Hide(const GimmickPtr& gimmick) {
  const auto gauge = GetGauge(gimmick);
  if (!gauge) return;
  gauge->Hide();
  // Reset sets the id to 0, so a broken gimmick has no gauge from here on and AddParameter can
  // reuse it.
  if (gimmick->IsBroken()) gauge->Reset();
}

void GimmickHitpoint::AllShow() {
  for (const auto& gauge : hitPointGauges) gauge->Show();
}

void GimmickHitpoint::AllHide() {
  for (const auto& gauge : hitPointGauges) gauge->Hide();
}

void GimmickHitpoint::ShowSubtract(const GimmickPtr& gimmick, const DamagePtr& damage, bool animation) {
  const auto gauge = GetGauge(gimmick);
  if (!gauge) return;
  gauge->SubtractValue(ShareOfHitpoints(damage, gimmick), animation);
  gauge->Show();
}

void GimmickHitpoint::ShowAdd(const GimmickPtr& gimmick, const DamagePtr& recovery, bool animation) {
  const auto gauge = GetGauge(gimmick);
  if (!gauge) return;
  gauge->AddValue(ShareOfHitpoints(recovery, gimmick), animation);
  gauge->Show();
}

// Free gauges hold 0, so a gimmick's id must not be 0, or it would match one of them.
Ref<GimmickHitpointGauge> GimmickHitpoint::GetGauge(const GimmickPtr& gimmick) const {
  if (!gimmick) return nullptr;
  for (const auto& gauge : hitPointGauges) {
    if (gauge->GimmickId == gimmick->Id) return gauge;
  }
  return nullptr;
}

void HitpointGauges::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(playerCharacterHitpointGauge, enemyHitpont, npcHitpont, gimmickHitpont);
}

void HitpointGauges::Initilaize() {
  playerCharacterHitpointGauge->Initilaize();
  enemyHitpont->Initilaize();
  npcHitpont->Initilaize();
  gimmickHitpont->Initilaize();
}

void HitpointGauges::AllShow() {
  enemyHitpont->AllShow();
  npcHitpont->AllShow();
  gimmickHitpont->AllShow();
}

void HitpointGauges::AllHide() {
  enemyHitpont->AllHide();
  npcHitpont->AllHide();
  gimmickHitpont->AllHide();
}

// Sets the ratios outright, so small errors from summed shares do not last. HitpointBar ignores a
// ratio equal to its own, so pool bars that already agree do not move.
void HitpointGauges::MatchRules() {
  const Battle& battle = SessionOf(*this).Battle;
  if (const auto& player = battle.PlayerCharacter) {
    // The player's gauge takes points and maximum, where the pools take a ratio.
    playerCharacterHitpointGauge->SetValue(player->Hitpoint.Value, player->Hitpoint.Max, true);
  }
  MatchLiving(*enemyHitpont, battle.Enemies);
  MatchLiving(*npcHitpont, battle.NonPlayerCharacters);
}

Ref<CharacterGaugePool> HitpointGauges::PoolOf(const CharacterPtr& character) const {
  if (character && character->IsEnemy()) return enemyHitpont;
  if (character && character->IsNonPlayer()) return npcHitpont;
  return nullptr;
}

// The player is tested first, as PoolOf has nothing for the player.
Ref<StatusIconGauge> HitpointGauges::GaugeOf(const CharacterPtr& character) const {
  if (character && character->IsPlayer()) return playerCharacterHitpointGauge;
  const auto pool = PoolOf(character);
  return pool ? pool->GetGauge(character) : nullptr;
}

}  // namespace Vantle
