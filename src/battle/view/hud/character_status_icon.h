// One slot of a status strip: the picture of a buff or an ailment, and the turns that it has left.
#pragma once

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class CharacterStatusIcon : public Component {
 public:
  // Below Poison a value is 45 * direction + 9 * stat + filter. It is also the index of the picture.
  // clang-format off
  enum class Type : int {
    AttackUp, AttackUpSpade, AttackUpHeart, AttackUpClubs, AttackUpDiamond,
    AttackUpSoldier, AttackUpSniper, AttackUpEngineer, AttackUpCommand,
    DefenceUp, DefenceUpSpade, DefenceUpHeart, DefenceUpClubs, DefenceUpDiamond,
    DefenceUpSoldier, DefenceUpSniper, DefenceUpEngineer, DefenceUpCommand,
    CriticalUp, CriticalUpSpade, CriticalUpHeart, CriticalUpClubs, CriticalUpDiamond,
    CriticalUpSoldier, CriticalUpSniper, CriticalUpEngineer, CriticalUpCommand,
    EvasionUp, EvasionUpSpade, EvasionUpHeart, EvasionUpClubs, EvasionUpDiamond,
    EvasionUpSoldier, EvasionUpSniper, EvasionUpEngineer, EvasionUpCommand,
    RecoveryUp, RecoveryUpSpade, RecoveryUpHeart, RecoveryUpClubs, RecoveryUpDiamond,
    RecoveryUpSoldier, RecoveryUpSniper, RecoveryUpEngineer, RecoveryUpCommand,
    AttackDown, AttackDownSpade, AttackDownHeart, AttackDownClubs, AttackDownDiamond,
    AttackDownSoldier, AttackDownSniper, AttackDownEngineer, AttackDownCommand,
    DefenceDown, DefenceDownSpade, DefenceDownHeart, DefenceDownClubs, DefenceDownDiamond,
    DefenceDownSoldier, DefenceDownSniper, DefenceDownEngineer, DefenceDownCommand,
    CriticalDown, CriticalDownSpade, CriticalDownHeart, CriticalDownClubs, CriticalDownDiamond,
    CriticalDownSoldier, CriticalDownSniper, CriticalDownEngineer, CriticalDownCommand,
    EvasionDown, EvasionDownSpade, EvasionDownHeart, EvasionDownClubs, EvasionDownDiamond,
    EvasionDownSoldier, EvasionDownSniper, EvasionDownEngineer, EvasionDownCommand,
    RecoveryDown, RecoveryDownSpade, RecoveryDownHeart, RecoveryDownClubs, RecoveryDownDiamond,
    RecoveryDownSoldier, RecoveryDownSniper, RecoveryDownEngineer, RecoveryDownCommand,
    Poison, Burn, Paralysis, Sleep, Regenerate, Uncontrollable,
    Buff, DeBuff,
    MAX,  // An empty slot.
  };
  // clang-format on
  static constexpr int FilterCount = 9;  // None, the four suits, the four jobs.
  static constexpr int NoTurns = -1;

  void Bind(Binder& bind) override;
  void Initilaize();
  void Reset();
  void SetIcon(Type newType, int turns);
  void Show();
  void Hide();

  Type ShownType() const;  // MAX while hidden.
  int DurationTurn() const { return durationTurn; }

 private:
  Ref<Image> icon;
  Ref<NumericImageText> text;  // Optional.
  // The suit or job that a buff is limited to, as a badge on the picture.
  Ref<Image> filterIcon;
  std::vector<SpritePtr> filterSprites;
  Type type = Type::MAX;
  int durationTurn = NoTurns;
};

}  // namespace Vantle
