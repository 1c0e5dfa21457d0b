// Decides which of the battle screen's five groups of controls can be touched.
#pragma once

#include <optional>

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class BlockInputBoard;
class EnemyInputBoard;
class ImageButton;
class InGameFooter;
class ToggleButton;

// What the tutorial forces outlasts every input set, and narrows it.
class InGameInputManager : public MonoSingletonBase<InGameInputManager> {
 public:
  static Ref<InGameInputManager> Instance() { return GetInstance(); }

  void Bind(Binder& bind) override;
  void Initialize() { GetInstance(); }

  void SetEnableAll(bool enable);
  void WaitLoad();
  void StartPlayerTurn() { WaitLoad(); }
  void StartSelectBlock();
  void ClearSelectBlock();
  void StartPlayerInAction();
  void AutoPlay() { StartPlayerInAction(); }
  void StartActiveSkill();
  void OpenSkillInformation();
  void CloseSkillInformation();

  // Only the blocks stay usable.
  void ForceMove();
  // Only one flick does: 0 is the player's skill, 1 the equipment's, and the member slots follow from 2.
  void ForceSkill(int index);
  bool IsForceSkill() const { return mForceSkillIndex >= 0; }
  // These two switch nothing back on: the next input set does.
  void ClearForceMove() { mIsForceMove = false; }
  void ClearForceSkill() { mForceSkillIndex = NoSkill; }

  // Changes the button's picture only.
  void CheckAutoButton(bool enable);

 private:
  static constexpr int NoSkill = -1;

  // A group that is not named stays as it is.
  struct InputSet {
    std::optional<bool> Menu{};
    std::optional<bool> Auto{};
    std::optional<bool> Blocks{};
    std::optional<bool> EnemyInformation{};
    std::optional<bool> Footer{};
  };

  void Apply(const InputSet& set);
  void SetEnableFooter(bool enable);
  bool IsGuided() const { return mIsForceMove || mForceSkillIndex != NoSkill; }

  Ref<ImageButton> menuButton;
  Ref<ToggleButton> autoButton;
  Ref<BlockInputBoard> blockInputBoard;
  Ref<EnemyInputBoard> enemyInputBoard;
  Ref<InGameFooter> footer;
  bool mIsForceMove = false;
  int mForceSkillIndex = NoSkill;
};

}  // namespace Vantle
