// The counter that shows while chained active skills are played.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Vantle {

class EffectAnimationController;
class GradientLabel;

// How the counter is painted at one count.
class LabelFontColor : public Component {
 public:
  Color color;
  // Top left, top right, bottom left, bottom right. They multiply the colour.
  std::array<Color, 4> cornerColors;

  void Bind(Binder& bind) override;
};

class SkillComboCountEffect : public Component {
 public:
  enum class Status : int { None = 0, Open = 1, Close = 2 };

  void Bind(Binder& bind) override;
  void Initialize();

  // Opens the counter, or changes the open one. A count below 1 shows nothing.
  void Play(int count);
  void Open();
  void Change();
  void Close();

 private:
  void playEffect(std::string_view name, const Handler<>& callback);
  void OnCharacterAnimationHandler(const std::string& name);
  void onCloseComplete();

  Ref<EffectAnimationController> eController;
  Ref<GradientLabel> eCountText;
  std::vector<Ref<LabelFontColor>> eComboFontColors;  // By count; higher counts take the last.
  Status mStatus = Status::None;
  int mComboCount = 0;
};

}  // namespace Vantle
