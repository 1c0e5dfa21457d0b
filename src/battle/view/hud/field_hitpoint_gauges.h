// The small gauges that float over enemies, NPCs and gimmicks.
#pragma once

#include <array>

#include "battle/view/hud/hitpoint_bar.h"

namespace Vantle {

class CharacterHitpointGauge;

// What enemy and NPC gauges have in common.
class FieldCharacterGauge : public StatusIconGauge {
 public:
  static constexpr int FreeId = -1;

  // Frees the gauge.
  virtual void Initilaize() = 0;
  void Reset() { Initilaize(); }
  // Does not show it.
  virtual void SetCharacter(const CharacterPtr& character) = 0;
  virtual void Show() = 0;  // Only while it is bound.
  virtual void Hide() = 0;

  // That of the bound character.
  int Id();
  float Value();
  bool IsMax();
  void SetValue(float value, bool animation);
  void SubtractValue(float value, bool animation);
  void AddValue(float value, bool animation);
  void SetPosition(PuzzleBoardPoint position, Size size);
  void SetPosition(Vec3 position);
  CharacterStatusIcons& StatusIcons() override;

 private:
  virtual CharacterHitpointGauge& Current() = 0;
};

class CharacterHitpointGauge : public FieldCharacterGauge {
 public:
  void Bind(Binder& bind) override;
  void Initilaize() override;
  void SetCharacter(const CharacterPtr& character) override;
  void Show() override;
  void Hide() override { SetActive(false); }
  void SetSize(Size characterSize);

 private:
  friend class FieldCharacterGauge;
  CharacterHitpointGauge& Current() override { return *this; }

  std::vector<SpritePtr> attributeSprites;
  float GaugeWidth = 0;  // These two are for a character one square wide.
  float FrameWidth = 0;
  HitpointBar bar;
  Ref<Image> frame;
  Ref<Image> attributeIcon;
  Ref<CharacterStatusIcons> statusIcons;
  int id = FreeId;
};

// Four gauges, of which the one that suits the enemy is in use.
class EnemyHitpointGauge : public FieldCharacterGauge {
 public:
  enum class GaugeType : int { EnemySize1 = 0, EnemySize2 = 1, BossSize1 = 2, BossSize2 = 3 };

  void Bind(Binder& bind) override;
  void Initilaize() override;
  void SetCharacter(const CharacterPtr& character) override;
  void Show() override;
  void Hide() override;

 private:
  CharacterHitpointGauge& Current() override { return *gauges.at(static_cast<std::size_t>(type)); }

  std::array<Ref<CharacterHitpointGauge>, 4> gauges;
  GaugeType type = GaugeType::EnemySize1;
};

class GimmickHitpointGauge : public Component {
 public:
  // For each square of the gimmick's width.
  static constexpr float GAUGE_WiDTH = 66;
  static constexpr float FRAME_WiDTH = 76;

  int GimmickId = 0;  // Of the gimmick shown, which a battle put back from a copy keeps; 0 while the gauge is free.

  void Bind(Binder& bind) override;
  // Frees and hides the gauge.
  void Initilaize();
  void Reset() { Initilaize(); }
  // It stays free for a gimmick that nothing can attack.
  void SetGimmick(const GimmickPtr& gimmick);
  void Show();
  void Hide() { SetActive(false); }

  float Value() const { return bar.Value(); }
  bool IsMax() const { return bar.IsMax(); }
  void SetValue(float value, bool animation) { bar.Set(value, animation); }
  void SubtractValue(float value, bool animation) { bar.Subtract(value, animation); }
  void AddValue(float value, bool animation) { bar.Add(value, animation); }
  void SetPosition(PuzzleBoardPoint position, Size size);
  void SetSize(Size size);

 private:
  HitpointBar bar;
  Ref<Node> content;
  Ref<Image> frame;
};

}  // namespace Vantle
