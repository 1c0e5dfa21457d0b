// Tells about the skill of a footer button while that is held. The player's two skills take turns.
#pragma once

#include "battle/view/hud/windows/information_window.h"

namespace Vantle {

class BattleConductor;
struct ActiveSkillInformationBase;

class InPlayerSkillInfomation : public InformationWindow {
 public:
  static constexpr float SWITCH_TIME = 1.0f;

  void Bind(Binder& bind) override;
  void Initilaize();
  void OpenPlayerSkill();
  void OpenMemberSkill(const MemberPtr& member);
  void Close() override;

 private:
  enum class SkillKind { Active, Equipment };
  struct Slot {
    std::shared_ptr<const ActiveSkillInformationBase> Skill;
    SkillKind Kind;
  };

  void OnUpdate() override;
  void Open(std::vector<Slot> skills);
  void DisplaySlot(std::size_t index);

  Ref<BattleConductor> eInGameScreen;
  std::vector<SpritePtr> skillLabelSprites;  // These two are by kind.
  std::vector<std::string> skillLabelTexts;
  Ref<Image> skillLabelImage;
  Ref<Label> skillLabel;
  Ref<Label> skillName;
  Ref<Label> skillDescription;
  std::vector<Slot> slots;
  std::size_t displayIndex = 0;
  float time = 0;
  PuzzleBoardPoint position;
  bool isOpen = false;
};

}  // namespace Vantle
