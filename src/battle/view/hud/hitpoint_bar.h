// The two halves that hit point gauges are made of: a fill bar and a strip of status icons.
#pragma once

#include "base/require.h"
#include "battle/view/hud/character_status_icons.h"

namespace Vantle {

// Changes start from the ratio last asked for, not from the one on screen, so that quick hits add up exactly.
class HitpointBar {
 public:
  static constexpr float AnimationTime = 0.2f;
  static constexpr float NothingShown = -1;

  void Bind(Binder& bind);
  // The bar keeps its picture, and takes whatever ratio comes next.
  void Reset();
  void Set(float ratio, bool animation);
  void Subtract(float ratio, bool animation);
  void Add(float ratio, bool animation);
  float Value() const { return value; }
  bool IsMax() const { return value >= 1; }
  void SetWidth(float width);

 private:
  void MoveTo(float ratio, bool animation);

  Ref<Image> gauge;
  Ref<Image> back;  // Trails behind the fill, and so shows what a hit took.
  Tween tween;
  Tween trail;
  float value = NothingShown;
};

// The share of a maximum that a hit or a recovery stands for.
float HitpointRatio(int points, int max);

// A gauge with status icons. Changes to the lists show at the next ShowChangeStatus.
class StatusIconGauge : public Component {
 public:
  using BufferPtr = CharacterStatusIcons::BufferPtr;
  using AilmentPtr = CharacterStatusIcons::AilmentPtr;

  void SetChangeStatusData(const CharacterPtr& character) { StatusIcons().CopyStatuses(Deref(character)); }
  void ShowChangeStatus() { StatusIcons().Show(); }
  void HideChangeStatus() { StatusIcons().Hide(); }
  void AddStatusBuffer(const BufferPtr& buffer) { StatusIcons().AddStatusBuffer(buffer); }
  void RemoveStatusBuffer(const BufferPtr& buffer) { StatusIcons().RemoveStatusBuffer(buffer); }
  void SetStatusBuffers(std::vector<BufferPtr> list) { StatusIcons().SetStatusBuffers(std::move(list)); }
  void AddAStatusAilment(const AilmentPtr& ailment) { StatusIcons().AddStatusAilment(ailment); }
  void RemoveStatusAilment(const AilmentPtr& ailment) { StatusIcons().RemoveStatusAilment(ailment); }
  void SetStatusAilments(std::vector<AilmentPtr> list) { StatusIcons().SetStatusAilments(std::move(list)); }

  virtual CharacterStatusIcons& StatusIcons() = 0;
};

}  // namespace Vantle
