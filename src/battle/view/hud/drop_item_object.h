// The treasure that springs from a defeated enemy, and the pool that it comes from.
#pragma once

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class DropItemObjectContainer;

// `offset` lifts it above the enemy, so that the drops of one enemy do not cover each other.
class DropItemObject : public Component {
 public:
  // Told the rarity index, or the amount of money, when the effect is over.
  Handler<void(int)> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void SetContainer(const Ref<DropItemObjectContainer>& pool);
  void ShowDropItem(int rarityIndex, PuzzleBoardPoint start, int offset, Size size, float delay);
  void ShowDropCharacter(int rarityIndex, PuzzleBoardPoint start, int offset, Size size, float delay);
  void ShowDropGold(int amount, PuzzleBoardPoint start, int offset, Size size, float delay);

 private:
  void Launch(PuzzleBoardPoint start, int offset, Size size, float delay);
  void Play();
  void OnFlyToCounter(float seconds);
  void OnComplete();

  std::vector<Ref<EffectAnimationController>> eItemEffects;  // By rarity index.
  std::vector<Ref<EffectAnimationController>> eCharacterEffects;
  Ref<EffectAnimationController> eGoldEffect;
  // Where the header's counters are.
  Vec2 itemCounter;
  Vec2 characterCounter;
  Vec2 goldCounter;

  Ref<DropItemObjectContainer> container;
  int value = 0;
  Ref<EffectAnimationController> current;
  Vec2 counter;
  Tween flight;
};

class DropItemObjectContainer : public Component {
 public:
  // The one that was initialised first; empty outside a battle.
  static Ref<DropItemObjectContainer> Instance();

  void Bind(Binder& bind) override;
  void Initilaize();
  // Empty, with an error in the log, when all are in use.
  Ref<DropItemObject> GetUnusedDropItemObject();
  void SetUnusedObject(const Ref<DropItemObject>& object);
  bool IsDropEffectComplete() const { return unusedList.size() == dropItemObjects.size(); }

 private:
  std::vector<Ref<DropItemObject>> dropItemObjects;
  std::vector<Ref<DropItemObject>> unusedList;
};

}  // namespace Vantle
