// The way to every hit point gauge: the player's, and the three pools of small ones.
#pragma once

#include "battle/view/hud/field_hitpoint_gauges.h"
#include "battle/view/hud/player_character_hitpoint_gauge.h"

namespace Vantle {

// Every operation does nothing for a character that is null or has no gauge. Positions are in the screen's space.
class CharacterGaugePool : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initilaize();
  void SetParameter(const CharacterList& characters);
  void Reset(const CharacterPtr& character);
  void AllReset();

  void SetPosition(const CharacterPtr& character, PuzzleBoardPoint position, Size size);
  void SetPosition(const CharacterPtr& character, Vec3 position);
  void Show(const CharacterPtr& character, bool animation = false);
  // Also frees the gauge of one who is dead.
  void Hide(const CharacterPtr& character);
  void AllShow();
  void AllHide();

  void SetValue(const CharacterPtr& character, float value, bool animation);
  virtual void ShowSubtract(const CharacterPtr& character, const DamagePtr& damage, Vec3 position, bool animation);
  void ShowAdd(const CharacterPtr& character, const DamagePtr& recovery, Vec3 position, bool animation);
  Ref<FieldCharacterGauge> GetGauge(const CharacterPtr& character) const;

 private:
  std::vector<Ref<FieldCharacterGauge>> hitPointGauges;
};

class EnemyHitPoint : public CharacterGaugePool {};

class NpcHitpoint : public CharacterGaugePool {
 public:
  // Unlike an enemy's, an NPC's gauge comes into view when it is hit.
  void ShowSubtract(const CharacterPtr& character, const DamagePtr& damage, Vec3 position, bool animation) override;
};

class GimmickHitpoint : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initilaize() { AllReset(); }
  void SetParameter(const GimmickList& gimmicks);
  // Leaves the bound gauges alone.
  void AddParameter(const GimmickList& gimmicks);
  void Reset(const GimmickPtr& gimmick);
  void AllReset();

  void Show(const GimmickPtr& gimmick, bool animation = false);
  // Also frees the gauge of one that is broken.
  void Hide(const GimmickPtr& gimmick);
  void AllShow();
  void AllHide();

  void ShowSubtract(const GimmickPtr& gimmick, const DamagePtr& damage, bool animation);
  void ShowAdd(const GimmickPtr& gimmick, const DamagePtr& recovery, bool animation);
  Ref<GimmickHitpointGauge> GetGauge(const GimmickPtr& gimmick) const;

 private:
  std::vector<Ref<GimmickHitpointGauge>> hitPointGauges;
};

class HitpointGauges : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initilaize();
  // These two leave the player's gauge alone.
  void AllShow();
  void AllHide();
  // For the end of a payload: the player and every living enemy and NPC that has a gauge get the rules' hit points.
  void MatchRules();

  Ref<PlayerCharacterHitpointGauge> PlayerHitpoint() const { return playerCharacterHitpointGauge; }
  Ref<EnemyHitPoint> EnemyHitpoint() const { return enemyHitpont; }
  Ref<NpcHitpoint> NpcHitpont() const { return npcHitpont; }
  Ref<Vantle::GimmickHitpoint> GimmickHitpoint() const { return gimmickHitpont; }

  // For code that treats all kinds of character alike. The player has no pool, and a dead character no gauge.
  Ref<CharacterGaugePool> PoolOf(const CharacterPtr& character) const;
  Ref<StatusIconGauge> GaugeOf(const CharacterPtr& character) const;

 private:
  Ref<PlayerCharacterHitpointGauge> playerCharacterHitpointGauge;
  Ref<EnemyHitPoint> enemyHitpont;
  Ref<NpcHitpoint> npcHitpont;
  Ref<Vantle::GimmickHitpoint> gimmickHitpont;
};

}  // namespace Vantle
