// Shows the skill points that a quick wave has earned, and sends them to the members' gauges.
#pragma once

#include <array>

#include "battle/view/hud/hud_types.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

class InGameFooter;
class ParticleSystem;

class TurnBonusWindow : public Component {
 public:
  // A second after the top labels have appeared.
  Handler<> OnCompleteOpenHandler;
  Handler<> OnCompleteCloseHandler;

  void Bind(Binder& bind) override;
  void Open();
  void ShowParticle();
  void HideParticle();
  // Reports at once.
  void Close() { OnCompleteClose(); }
  void OnCompleteClose();
  void Show();
  void Hide();

 private:
  template <class T>
  using ByAttribute = std::array<Ref<T>, 5>;

  void showText();
  void hideTopLabel();
  void showTopLabel();
  void onOpenComplete();
  void onShowTopLabelComplete() { OnCompleteOpenHandler(); }
  void playParticle(std::size_t index, Attribute attribute, Vec3 targetPosition);

  Ref<EffectAnimationController> eContoller;
  ByAttribute<Animator> eTopLabels;
  ByAttribute<Label> eTexts;
  Ref<InGameFooter> eFooter;
  std::vector<Ref<ParticleSystem>> eParticles;  // One for each place in the team.
  ByAttribute<Node> eParticleStartPosiiton;
};

// A read-out of one attribute's bonus.
class TurnBonusIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(int point, bool isTop);

 private:
  Ref<Label> topText;
  Ref<Label> pointText;
};

}  // namespace Vantle
